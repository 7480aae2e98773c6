#pragma once
// One subject inside one curriculum or one module, mandatory or elective.

#include "model/scolarite/TableOB_MatiereCursus.decl.h"

class TXiMatiereCursus : public TXiMatiereCursus_Base
{
    CV_CLASSE(TXiMatiereCursus, TXiMatiereCursus_Base)

    using TXiMatiereCursus_Base::TXiMatiereCursus_Base;

    // By subject.
    TCardinalDynArray MatieresCursusDeLElement(Cardinal AElement, TypeGenreApport AGenre) const
    {
        return ListeParGenreEtElement(AGenre, AElement);
    }
    Integer NombreMatieresCursusDeLElement(Cardinal AElement, TypeGenreApport AGenre) const
    {
        return NombreParGenreEtElement(AGenre, AElement);
    }
};
