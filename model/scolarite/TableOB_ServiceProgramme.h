#pragma once
// A programme applied to a subject.

#include "model/scolarite/TableOB_ServiceProgramme.decl.h"

class TXiServiceProgramme : public TXiServiceProgramme_Base
{
    CV_CLASSE(TXiServiceProgramme, TXiServiceProgramme_Base)

    using TXiServiceProgramme_Base::TXiServiceProgramme_Base;

    TCardinalDynArray ListeParMatiereEtProgramme(Cardinal AMatiere, Cardinal AProgramme) const
    {
        return ListeParProgrammeEtMatiere(AProgramme, AMatiere);
    }
    // The label of the service's subject; empty when either is absent.
    QString GetLibelleMatiere(Cardinal ANumero) const;
};
