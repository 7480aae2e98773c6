#pragma once
// The kinds of course, with the initial set and the "Aucun" typology that
// cannot be deleted.

#include "model/TableOB_Matiere.h"
#include "model/TableOB_TypologieCours.decl.h"

#include "core/containers/Listes.h"

namespace RS_TableOB_TypologieCours {
CV_RESOURCESTRING(TableOB_TypologieCours, SAucun, "Aucun")
CV_RESOURCESTRING(TableOB_TypologieCours, SCours, "Cours")
CV_RESOURCESTRING(TableOB_TypologieCours, STD, "TD")
CV_RESOURCESTRING(TableOB_TypologieCours, STP, "TP")
CV_RESOURCESTRING(TableOB_TypologieCours, SOption, "Option")
} // namespace RS_TableOB_TypologieCours

class TXiTypologieCours : public TXiTypologieCours_Base
{
    CV_CLASSE(TXiTypologieCours, TXiTypologieCours_Base)

    using TXiTypologieCours_Base::TXiTypologieCours_Base;

    // The button-face colour (the owner comes from the generated defaults).
    void InitialiserEnregistrement(TypeTypologieCours& ATypologie) override;

    bool AjouterArticleInitial(Cardinal ANumero) { return FArticlesInitiaux.Add(ANumero); }
    const TypeEnsembleCardinal& ArticlesInitiaux() const { return FArticlesInitiaux; }
    Cardinal NumeroAucune() const { return FNumeroAucune; }
    void SetNumeroAucune(Cardinal ANumero) { FNumeroAucune = ANumero; }

    // The typology exists and is named exactly "Aucun".
    bool EstAucune(Cardinal ANumero) const;
    static QString LibelleAucune() { return RS_TableOB_TypologieCours::SAucun; }
    static TypeCouleur CouleurAucune() { return CCouleurFaceBouton; }
    // Every typology in name order, the "none" one left out.
    TypeListeCardinal ListeSansAucune() const;
    bool SuppressionPossible(Cardinal ANumero, const TVerificationSuppression& AVerification);
    // Empties the initial set; the "none" number stays.
    void Vider() override;

private:
    TypeEnsembleCardinal FArticlesInitiaux;
    Cardinal FNumeroAucune = 0;
};
