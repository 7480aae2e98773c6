#pragma once
// Cancelled sessions of courses, each a copy of what its course was.

#include "model/TableOB_AnnulationCours.decl.h"
#include "model/TableOB_Cours.h"
#include "model/TableOB_MotifAnnulation.h"

class TXiAnnulationCours : public TXiAnnulationCours_Base
{
    CV_CLASSE(TXiAnnulationCours, TXiAnnulationCours_Base)

    using TXiAnnulationCours_Base::TXiAnnulationCours_Base;

    TCardinalDynArray AnnulationsDuModifiant(TypeGenreModifiant AGenre, Cardinal ANumero) const
    {
        TypeAnnulationCours cle;
        cle.Modifiant.Init(AGenre, ANumero);
        return IndexModifiant()->GetNumerosArticles(cle);
    }
};
