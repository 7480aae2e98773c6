#include "model/TableOB_TypologieCours.h"

void TXiTypologieCours::InitialiserEnregistrement(TypeTypologieCours& ATypologie)
{
    inherited::InitialiserEnregistrement(ATypologie);
    ATypologie.Couleur = CCouleurFaceBouton;
}

bool TXiTypologieCours::EstAucune(Cardinal ANumero) const
{
    const TypeTypologieCours* t = Contenu(ANumero);
    return t && t->Nom == u"Aucun";
}

TypeListeCardinal TXiTypologieCours::ListeSansAucune() const
{
    TypeListeCardinal resultat;
    for (Cardinal n : IndexNom()->Numeros())
        if (n != FNumeroAucune)
            resultat.Append(n);
    return resultat;
}

bool TXiTypologieCours::SuppressionPossible(Cardinal ANumero, const TVerificationSuppression& AVerification)
{
    if (EstAucune(ANumero))
        return false;
    return AVerification && AVerification(ANumero, this);
}

void TXiTypologieCours::Vider()
{
    inherited::Vider();
    FArticlesInitiaux.Clear();
}
