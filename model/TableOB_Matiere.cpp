#include "model/TableOB_Matiere.h"

void TXiMatiere::InitialiserEnregistrement(TypeMatiere& AMatiere)
{
    inherited::InitialiserEnregistrement(AMatiere);
    AMatiere.EspacePublie = {TypeEspacePublie::EP_TousSaufInvite, TypeEspacePublie::EP_Invite};
    AMatiere.CouleurMatiere = CCouleurGrise;
}

TypeRessourceEx TXiMatiere::GetRessourceEx(Cardinal ANumero) const
{
    return TypeRessourceEx::Create(TypeGenreRessourceEx::MatiereEx, ANumero);
}

TypeEnsembleRessourceEx TXiMatiere::GetEnsembleRessourceEx(TTableauOuvert<Cardinal> ANumeros) const
{
    TypeEnsembleRessourceEx resultat;
    for (Cardinal n : ANumeros)
        resultat.Add(GetRessourceEx(n));
    return resultat;
}

bool TXiMatiere::SuppressionPossible(Cardinal ANumero, const TVerificationSuppression& AVerification)
{
    return AVerification && AVerification(ANumero, this);
}
