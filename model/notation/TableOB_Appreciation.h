#pragma once
// The report-card comments: one per student, service and period. The
// three-number forms take the student, the service, then the period.

#include "model/TableOB_Eleve.h"
#include "model/notation/TableOB_Appreciation.decl.h"
#include "model/notation/TableOB_RelationPeriodeNotationServiceNotation.h"

class TXiAppreciation : public TXiAppreciation_Base
{
    CV_CLASSE(TXiAppreciation, TXiAppreciation_Base)

    using TXiAppreciation_Base::TXiAppreciation_Base;
    using TXiAppreciation_Base::GetIntitule;
    using TXiAppreciation_Base::NumeroAppreciation;

    Cardinal NumeroAppreciation(Cardinal AEleve, Cardinal AService, Cardinal APeriode) const
    {
        return NumeroAppreciation(AEleve, RelationsPeriodeService()->NumeroRelation(APeriode, AService));
    }
    QString GetIntitule(Cardinal AEleve, Cardinal AService, Cardinal APeriode) const
    {
        return GetIntitule(NumeroAppreciation(AEleve, AService, APeriode));
    }
    // The comments of each service in the period, service after service; a
    // service listed twice gives its comments twice.
    TCardinalDynArray ListeAppreciationsDeServices(const TCardinalDynArray& AServices, Cardinal APeriode) const
    {
        TCardinalDynArray resultat;
        for (Cardinal s : AServices)
            if (const Cardinal r = RelationsPeriodeService()->NumeroRelation(APeriode, s))
                resultat += ListeAppreciationsDeRelation(r);
        return resultat;
    }
    // Its text is that of a new comment (exact comparison).
    bool EstVide(const TypeAppreciation& AAppreciation)
    {
        TypeAppreciation nouvelle;
        InitialiserEnregistrement(nouvelle);
        return AAppreciation.Intitule == nouvelle.Intitule;
    }
};
