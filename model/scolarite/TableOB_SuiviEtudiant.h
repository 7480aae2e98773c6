#pragma once
// Dated follow-up notes on a student, with who wrote them.

#include "model/scolarite/TableOB_SuiviEtudiant.decl.h"

class TXiSuiviEtudiant : public TXiSuiviEtudiant_Base
{
    CV_CLASSE(TXiSuiviEtudiant, TXiSuiviEtudiant_Base)

    using TXiSuiviEtudiant_Base::TXiSuiviEtudiant_Base;

    TCardinalDynArray ListeParRedacteur(Cardinal ANumero, TypeGenreModifiant AGenre) const
    {
        TypeSuiviEtudiant cle{};
        cle.Redacteur.Genre = AGenre;
        cle.Redacteur.Numero = ANumero;
        return IndexRedacteur()->GetNumerosArticles(cle);
    }
};
