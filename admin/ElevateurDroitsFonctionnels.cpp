#include "admin/ElevateurDroitsFonctionnels.h"

TGestionnaireElevateurDroitsFonctionnels::~TGestionnaireElevateurDroitsFonctionnels()
{
    for (TElevateurDroitsFonctionnels* e : FElevateurs)
        e->FGestionnaire = nullptr;
}

void TGestionnaireElevateurDroitsFonctionnels::AjouterDroitsPourElevation(
    const TypeDroitsFonctionnelsElevers& ADroitFonctionnel)
{
    ADroitFonctionnel.PourChaque([this](TypeDroitFonctionnelElever d) { FListeString.Append(NomValeur(d)); });
}

void TGestionnaireElevateurDroitsFonctionnels::SupprimerDroitsPourElevation(
    const TypeDroitsFonctionnelsElevers& ADroitFonctionnel)
{
    ADroitFonctionnel.PourChaque([this](TypeDroitFonctionnelElever d) { FListeString.RemoveOnce(NomValeur(d)); });
}

bool TGestionnaireElevateurDroitsFonctionnels::EstUnDroitElever(TypeDroitFonctionnelElever ADroitFonctionnel) const
{
    return FListeString.IndexOf(NomValeur(ADroitFonctionnel)) >= 0;
}

Ref<IElevateurDroitsFonctionnels>
TGestionnaireElevateurDroitsFonctionnels::Elever(const TypeDroitsFonctionnelsElevers& ADroitFonctionnel)
{
    return NouveauRef<IElevateurDroitsFonctionnels, TElevateurDroitsFonctionnels>(this, ADroitFonctionnel);
}

TElevateurDroitsFonctionnels::TElevateurDroitsFonctionnels(TGestionnaireElevateurDroitsFonctionnels* AGestionnaire,
                                                           const TypeDroitsFonctionnelsElevers& ADroitFonctionnel,
                                                           TLiberation ALiberation)
    : TObjetInterfacable(ALiberation), FGestionnaire(AGestionnaire), FDroitFonctionnel(ADroitFonctionnel)
{
    if (FGestionnaire) {
        FGestionnaire->FElevateurs.append(this);
        FGestionnaire->AjouterDroitsPourElevation(FDroitFonctionnel);
    }
}

TElevateurDroitsFonctionnels::~TElevateurDroitsFonctionnels()
{
    if (FGestionnaire) {
        FGestionnaire->FElevateurs.removeOne(this);
        FGestionnaire->SupprimerDroitsPourElevation(FDroitFonctionnel);
    }
}
