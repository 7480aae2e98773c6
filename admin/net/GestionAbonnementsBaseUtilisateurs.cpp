#include "admin/net/GestionAbonnementsBaseUtilisateurs.h"

// ---------------------------------------------------------------------------
// Subscribers

TCustomAbonneEvenementsBaseUtilisateurs::TCustomAbonneEvenementsBaseUtilisateurs(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI)
    : TObjetInterfacable(TLiberation::ParLeProprietaire), FBaseXiUTI(ABaseXiUTI), FNetBaseUTI(ANetBaseUTI)
{
    if (FNetBaseUTI)
        FNetBaseUTI->AbonnerEvenements(TEvenementNetBase::De<&TCustomAbonneEvenementsBaseUtilisateurs::SurEvenementNetBase>(this));
}

TCustomAbonneEvenementsBaseUtilisateurs::~TCustomAbonneEvenementsBaseUtilisateurs()
{
    // The descendants have detached; only the net base's events may remain.
    if (FNetBaseUTI)
        FNetBaseUTI->DesabonnerEvenements(TEvenementNetBase::De<&TCustomAbonneEvenementsBaseUtilisateurs::SurEvenementNetBase>(this));
}

void TCustomAbonneEvenementsBaseUtilisateurs::Initialiser()
{
    TObjetInterfacable::Initialiser();
    if (FNetBaseUTI)
        Abonner(true);
}

void TCustomAbonneEvenementsBaseUtilisateurs::Detacher()
{
    if (!FNetBaseUTI)
        return;
    FNetBaseUTI->DesabonnerEvenements(TEvenementNetBase::De<&TCustomAbonneEvenementsBaseUtilisateurs::SurEvenementNetBase>(this));
    Abonner(false);
    FNetBaseUTI = nullptr;
    FBaseXiUTI = nullptr;
}

void TCustomAbonneEvenementsBaseUtilisateurs::SurEvenementNetBase(TNetBase*, TypeEvenementNetBase AEvenement)
{
    if (AEvenement == TypeEvenementNetBase::evt_FinLectureBase)
        SurFinLectureBase();
    else if (AEvenement == TypeEvenementNetBase::evt_DestructionBase)
        Detacher();
}

void TAbonneTousEvenementsBaseUtilisateurs::Abonner(bool AActiver)
{
    if (AActiver) {
        TGestionnaireInvocateursMultiples* g = NetBaseUTI() ? NetBaseUTI()->GestionnaireEvenements() : nullptr;
        FInvocateur = g ? g->GetInvocateur<Ref<INotifieurCSModificationsBaseUTI>>() : nullptr;
        if (FInvocateur)
            FInvocateur->Abonner(Ref<INotifieurCSModificationsBaseUTI>(this));
    } else if (FInvocateur) {
        FInvocateur->Desabonner(Ref<INotifieurCSModificationsBaseUTI>(this));
        FInvocateur = nullptr;
    }
}

QList<TXiClientServeur_*> TAbonneActualisateurSurToutEvevement::Tables() const
{
    TBaseXiUTI* b = BaseXiUTI();
    return {b->Utilisateurs(), b->Affectations(), b->Groupes(), b->ServeursDonnees(), b->ServeursSecondaires(), b->ComptesO365()};
}

void TAbonneActualisateurSurToutEvevement::Abonner(bool AActiver)
{
    if (TPublisherBaseXi* p = BaseXiUTI() ? BaseXiUTI()->Publisher() : nullptr) {
        const auto rappel = TypeCallbackNotificationXi::De<&TAbonneActualisateurSurToutEvevement::SurChangementTable>(this);
        for (TXiClientServeur_* t : Tables())
            if (AActiver)
                p->AbonnerTable(rappel, t);
            else
                p->DesabonnerTable(rappel, t);
    }
    TAbonneTousEvenementsBaseUtilisateurs::Abonner(AActiver);
}

void TAbonneActualisateurSurToutEvevement::SurChangementTable(const TypeOperationXi&)
{
    if (FActualisable)
        FActualisable->Actualiser();
}

// ---------------------------------------------------------------------------
// Instanciators of subscribers

void TCustomInstanciateurAbonneEvenementsBaseUtilisateurs::AjouterAbonne(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI)
{
    TCustomAbonneEvenementsBaseUtilisateurs* abonne = CreerAbonne(ABaseXiUTI, ANetBaseUTI);
    if (!abonne)
        return;
    FClasseAbonne = abonne->ClassType();
    ABaseXiUTI->EnregistrerObjet(FClasseAbonne, abonne, true);
}

void TCustomInstanciateurAbonneEvenementsBaseUtilisateurs::RetirerAbonne(TBaseXiUTI* ABaseXiUTI)
{
    if (ABaseXiUTI && FClasseAbonne)
        ABaseXiUTI->DeEnregistrerObjet(FClasseAbonne, true);
}

TCustomAbonneEvenementsBaseUtilisateurs* TInstanciateurActualisateurSurToutEvevement::CreerAbonne(TBaseXiUTI* ABaseXiUTI,
                                                                                                   TNetBaseUTI* ANetBaseUTI)
{
    return Nouveau<TAbonneActualisateurSurToutEvevement>(ABaseXiUTI, ANetBaseUTI, FActualisable);
}

// ---------------------------------------------------------------------------
// Dispatcher

TGestionEvenementsBaseUtilisateurs::TGestionEvenementsBaseUtilisateurs(
    const Ref<ISourceBaseUtilisateurs>& AGestionNetBaseUtilisateurs,
    const Ref<IInstanciateurAbonneEvenementsBaseUtilisateurs>& AInstanciateurAbonne)
    : FGestionNetBaseUtilisateurs(AGestionNetBaseUtilisateurs), FInstanciateurAbonne(AInstanciateurAbonne)
{
    if (!FGestionNetBaseUtilisateurs)
        return;
    if (TGestionnaireInvocateursMultiples* g = FGestionNetBaseUtilisateurs->InvocateursEvenements())
        g->GetInvocateur<TEvenementCreationBaseUtilisateurs>()->Abonner(
            TEvenementCreationBaseUtilisateurs::De<&TGestionEvenementsBaseUtilisateurs::SurCreationBaseUtilisateurs>(this));
    if (TBaseXiUTI* base = FGestionNetBaseUtilisateurs->BaseXiUTI())
        SurCreationBaseUtilisateurs(base, FGestionNetBaseUtilisateurs->NetBaseUTI());
}

TGestionEvenementsBaseUtilisateurs::~TGestionEvenementsBaseUtilisateurs()
{
    if (!FGestionNetBaseUtilisateurs)
        return;
    if (TBaseXiUTI* base = FGestionNetBaseUtilisateurs->BaseXiUTI(); base && FInstanciateurAbonne)
        FInstanciateurAbonne->RetirerAbonne(base);
    if (TGestionnaireInvocateursMultiples* g = FGestionNetBaseUtilisateurs->InvocateursEvenements())
        g->GetInvocateur<TEvenementCreationBaseUtilisateurs>()->Desabonner(
            TEvenementCreationBaseUtilisateurs::De<&TGestionEvenementsBaseUtilisateurs::SurCreationBaseUtilisateurs>(this));
}

void TGestionEvenementsBaseUtilisateurs::SurCreationBaseUtilisateurs(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI)
{
    if (FInstanciateurAbonne && ABaseXiUTI)
        FInstanciateurAbonne->AjouterAbonne(ABaseXiUTI, ANetBaseUTI);
}
