#include "transport/session/EtatModeExclusif.h"

#include "transport/client/ClientServeur.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/trace/Journal.h"

namespace {

using GAC = TypeGenreApplicationCalvern;

bool A(TypeAbonnementsChangementModeExclusif AEnsemble, TypeAbonnementChangementModeExclusif AValeur)
{
    return (AEnsemble >> Integer(AValeur)) & 1;
}

// Byte-sized enumerations travel as 4-byte integers; the low byte is kept.
template <class E>
E LireEnumeration(IFormatter* AFormateur)
{
    Integer valeur = 0;
    AFormateur->LireLongInt(valeur);
    return E(Byte(valeur & 0xFF));
}

bool LireBooleen(IFormatter* AFormateur)
{
    TBooleenOctet b;
    AFormateur->LireBooleen(b);
    return bool(b);
}

} // namespace

// ---------------------------------------------------------------------------
// Subscribers.

TAbonneChangementModeExclusif::TAbonneChangementModeExclusif(TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                                                             TypeAbonnementsChangementModeExclusif ATypeAbonnements)
    : FGestionnaireEvenements(AGestionnaireEvenements), FTypeAbonnements(ATypeAbonnements)
{
    Abonner(true);
}

TAbonneChangementModeExclusif::~TAbonneChangementModeExclusif()
{
    Abonner(false);
}

void TAbonneChangementModeExclusif::Abonner(bool AAbonner)
{
    if (!FGestionnaireEvenements)
        return;
    const auto faire = [AAbonner](auto AInvocateur, auto AMethode) {
        if (AAbonner)
            AInvocateur->Abonner(AMethode);
        else
            AInvocateur->Desabonner(AMethode);
    };
    using T = TAbonneChangementModeExclusif;
    if (A(FTypeAbonnements, TypeAbonnementChangementModeExclusif::ACME_ModeExclusif))
        faire(FGestionnaireEvenements->GetInvocateur<TEvenementChangementModeExclusif>(),
              TEvenementChangementModeExclusif::De<&T::SurChangementModeExclusif>(this));
    if (A(FTypeAbonnements, TypeAbonnementChangementModeExclusif::ACME_ModeExclusifNonFiltre))
        faire(FGestionnaireEvenements->GetInvocateur<TEvenementChangementModeExclusifNonFiltre>(),
              TEvenementChangementModeExclusifNonFiltre::De<&T::SurChangementModeExclusifNonFiltre>(this));
    if (A(FTypeAbonnements, TypeAbonnementChangementModeExclusif::ACME_Verrou))
        faire(FGestionnaireEvenements->GetInvocateur<TEvenementChangementVerrouModeExclusif>(),
              TEvenementChangementVerrouModeExclusif::De<&T::SurChangementVerrouModeExclusif>(this));
    if (A(FTypeAbonnements, TypeAbonnementChangementModeExclusif::ACME_VerrouNonFiltre))
        faire(FGestionnaireEvenements->GetInvocateur<TEvenementChangementVerrouModeExclusifNonFiltre>(),
              TEvenementChangementVerrouModeExclusifNonFiltre::De<&T::SurChangementVerrouModeExclusifNonFiltre>(this));
}

// ---------------------------------------------------------------------------
// State.

TGestionEtatModeExclusif::TGestionEtatModeExclusif(TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                                                   const QList<TAbonneChangementModeExclusif*>& AAbonnes, bool AVerrouNotifications)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FGestionnaireEvenements(AGestionnaireEvenements),
      FAbonnes(AAbonnes),
      FVerrouNotifications(AVerrouNotifications)
{
}

TGestionEtatModeExclusif::~TGestionEtatModeExclusif()
{
    LibererAbonnes();
}

void TGestionEtatModeExclusif::LibererAbonnes()
{
    const QList<TAbonneChangementModeExclusif*> abonnes = FAbonnes;
    FAbonnes.clear();
    for (TAbonneChangementModeExclusif* a : abonnes) {
        a->ConsultationEtatModeExclusif = nullptr;
        delete a;
    }
}

bool TGestionEtatModeExclusif::ChangerModeExclusif(bool aModeExclusif, TypeGenreApplicationCalvern aGenreApplication,
                                                   Integer aIdentConnexion)
{
    bool change = false;
    if (aGenreApplication == GAC::GAC_Client)
        change = ChangerModeExclusifClient(aModeExclusif, aIdentConnexion);
    else if (aGenreApplication == GAC::GAC_ServeurDonnees) {
        // A locked base-level mode ignores the changes.
        if (aModeExclusif != FBaseEnModeExclusif && !FBaseVerrouModeExclusif) {
            FBaseEnModeExclusif = aModeExclusif;
            change = true;
        }
    }
    if (change)
        NotifierModeExclusifModifie(aModeExclusif, aGenreApplication, aIdentConnexion);
    return change;
}

bool TGestionEtatModeExclusif::ChangerVerrouModeExclusif(bool aVerrou, TypeGenreApplicationCalvern aGenreApplication,
                                                         Integer aIdentConnexion)
{
    bool change = false;
    if (aGenreApplication == GAC::GAC_Client)
        change = ChangerVerrouClient(aVerrou, aIdentConnexion);
    else if (aGenreApplication == GAC::GAC_ServeurDonnees && aVerrou != FBaseVerrouModeExclusif) {
        FBaseVerrouModeExclusif = aVerrou;
        change = true;
    }
    if (change)
        NotifierVerrouModeExclusifModifie(aVerrou, aGenreApplication, aIdentConnexion);
    return change;
}

void TGestionEtatModeExclusif::NotifierModeExclusifModifie(bool AMode, TypeGenreApplicationCalvern AGenre, Integer AIdentConnexion)
{
    if (!FGestionnaireEvenements)
        return;
    try {
        FGestionnaireEvenements->GetInvocateur<TEvenementChangementModeExclusifNonFiltre>()->Invocateur()(
            AMode, AGenre, AIdentConnexion, FModificationsValidees, FAction, FIdentClientDemandeur, FIdentUtilisateurDemandeur,
            FVerrouNotifications, FPassageBaseChargeePossible);
    } catch (...) {
        // The unfiltered subscribers only watch.
    }
    if (!FVerrouNotifications)
        FGestionnaireEvenements->GetInvocateur<TEvenementChangementModeExclusif>()->Invocateur()(
            AMode, AGenre, AIdentConnexion, FModificationsValidees, FAction, FIdentClientDemandeur, FIdentUtilisateurDemandeur);
    else if (!AMode && AGenre == GAC::GAC_ServeurDonnees && FModificationsValidees)
        FPassageBaseChargeePossible = false;
}

void TGestionEtatModeExclusif::NotifierVerrouModeExclusifModifie(bool AVerrou, TypeGenreApplicationCalvern AGenre,
                                                                 Integer AIdentConnexion)
{
    if (!FGestionnaireEvenements)
        return;
    try {
        FGestionnaireEvenements->GetInvocateur<TEvenementChangementVerrouModeExclusifNonFiltre>()->Invocateur()(
            AVerrou, AGenre, AIdentConnexion, FVerrouNotifications);
    } catch (...) {
        // The unfiltered subscribers only watch.
    }
    if (FVerrouNotifications)
        return;
    try {
        FGestionnaireEvenements->GetInvocateur<TEvenementChangementVerrouModeExclusif>()->Invocateur()(AVerrou, AGenre,
                                                                                                     AIdentConnexion);
    } catch (const Exception& e) {
        JournaliserException(e, QStringLiteral("TGestionEtatModeExclusif.NotifierVerrouModeExclusifModifie ()"));
    }
}

bool TGestionEtatModeExclusif::DeverrouillerNotifications()
{
    if (FPassageBaseChargeePossible) {
        FVerrouNotifications = false;
        RejouerEtat();
    }
    return FPassageBaseChargeePossible;
}

void TGestionEtatModeExclusif::VerrouillerNotifications()
{
    FVerrouNotifications = true;
    FPassageBaseChargeePossible = true;
}

// ---------------------------------------------------------------------------
// Client.

TGestionEtatModeExclusifClient::TGestionEtatModeExclusifClient(TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                                                               TGestionnaireInvocateursMultiples* AEvenementsClient,
                                                               TGestionnaireInvocateursMultiples* AEvenementsLogin,
                                                               TFournisseurIdentConnexion AIdentConnexion,
                                                               const QList<TAbonneChangementModeExclusif*>& AAbonnes)
    : TGestionEtatModeExclusif(AGestionnaireEvenements, AAbonnes, true),
      FEvenementsClient(AEvenementsClient),
      FEvenementsLogin(AEvenementsLogin),
      FIdentConnexion(std::move(AIdentConnexion))
{
    using T = TGestionEtatModeExclusifClient;
    if (FEvenementsClient)
        FEvenementsClient->GetInvocateur<TEvenementChangementActivationTcp>()->Abonner(
            TEvenementChangementActivationTcp::De<&T::SurChangementActivationTcp>(this));
    if (FEvenementsLogin) {
        FEvenementsLogin->GetInvocateur<TEvenementReponseLogin>()->Abonner(TEvenementReponseLogin::De<&T::SurReponseLogin>(this));
        FEvenementsLogin->GetInvocateur<TEvenementAnnulationLogin>()->Abonner(
            TEvenementAnnulationLogin::De<&T::SurAnnulationLogin>(this));
    }
}

TGestionEtatModeExclusifClient::~TGestionEtatModeExclusifClient()
{
    using T = TGestionEtatModeExclusifClient;
    if (FEvenementsClient)
        FEvenementsClient->GetInvocateur<TEvenementChangementActivationTcp>()->Desabonner(
            TEvenementChangementActivationTcp::De<&T::SurChangementActivationTcp>(this));
    if (FEvenementsLogin) {
        FEvenementsLogin->GetInvocateur<TEvenementReponseLogin>()->Desabonner(TEvenementReponseLogin::De<&T::SurReponseLogin>(this));
        FEvenementsLogin->GetInvocateur<TEvenementAnnulationLogin>()->Desabonner(
            TEvenementAnnulationLogin::De<&T::SurAnnulationLogin>(this));
    }
}

void TGestionEtatModeExclusifClient::SurReponseLogin(bool AClient, Integer, Byte, Cardinal, Cardinal, bool, TypeStatutConnexion,
                                                     TypeStatutConnexion AStatutObtenu, TypeResultatReponseLogin, const QString&)
{
    using S = TypeStatutConnexion;
    if (AClient && AStatutObtenu != S::AutoriseModif && AStatutObtenu != S::AutoriseModifRestreinte && AStatutObtenu != S::AutoriseConsult)
        ReinitialiserEtat();
}

void TGestionEtatModeExclusifClient::ReinitialiserEtat()
{
    EffacerBase();
    FClientEnModeExclusif = false;
    FClientVerrouModeExclusif = false;
    VerrouillerNotifications();
}

bool TGestionEtatModeExclusifClient::ChangerModeExclusifClient(bool AMode, Integer AIdentConnexion)
{
    const Integer moi = FIdentConnexion ? FIdentConnexion() : 0;
    if (AIdentConnexion != moi || AMode == FClientEnModeExclusif)
        return false;
    FClientEnModeExclusif = AMode;
    return true;
}

bool TGestionEtatModeExclusifClient::ChangerVerrouClient(bool AVerrou, Integer AIdentConnexion)
{
    const Integer moi = FIdentConnexion ? FIdentConnexion() : 0;
    if (AIdentConnexion != moi && AIdentConnexion != 0)
        return false;
    const bool change = AVerrou != FClientVerrouModeExclusif;
    FClientVerrouModeExclusif = AVerrou;
    return change;
}

void TGestionEtatModeExclusifClient::RejouerEtat()
{
    if (BaseEnModeExclusif())
        NotifierModeExclusifModifie(true, GAC::GAC_ServeurDonnees, 0);
    if (BaseVerrouModeExclusif())
        NotifierVerrouModeExclusifModifie(true, GAC::GAC_ServeurDonnees, 0);
    if (FClientEnModeExclusif)
        NotifierModeExclusifModifie(true, GAC::GAC_Client, 0);
    if (FClientVerrouModeExclusif)
        NotifierVerrouModeExclusifModifie(true, GAC::GAC_Client, 0);
}

// ---------------------------------------------------------------------------
// Orders.

void TNotifierChangementModeExclusif::Executer(ICibleOrdreReseau*, const TypeInfosEchange&)
{
    Ref<IManipulationEtatModeExclusif> etat;
    if (!TSingletonDictionnaireExtensions::TryGet(etat))
        return;
    etat->SetModificationsValidees(ModificationsValidees);
    etat->SetAction(Action);
    etat->SetIdentClientDemandeur(IdentClientDemandeur);
    etat->SetIdentUtilisateurDemandeur(IdentUtilisateurDemandeur);
    etat->ChangerModeExclusif(ModeExclusif, GenreApplication, IdentConnexion);
}

void TNotifierChangementModeExclusif::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireLongInt(Integer(GenreApplication));
    AFormateur->EcrireLongInt(IdentConnexion);
    AFormateur->EcrireBooleen(ModeExclusif);
    AFormateur->EcrireBooleen(ModificationsValidees);
    AFormateur->EcrireLongInt(Integer(Action));
    AFormateur->EcrireLongInt(IdentClientDemandeur);
    AFormateur->EcrireCardinal(IdentUtilisateurDemandeur);
}

void TNotifierChangementModeExclusif::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    GenreApplication = LireEnumeration<TypeGenreApplicationCalvern>(AFormateur);
    AFormateur->LireLongInt(IdentConnexion);
    ModeExclusif = LireBooleen(AFormateur);
    ModificationsValidees = LireBooleen(AFormateur);
    Action = LireEnumeration<TypeActionExclusive>(AFormateur);
    AFormateur->LireLongInt(IdentClientDemandeur);
    AFormateur->LireCardinal(IdentUtilisateurDemandeur);
}

void TNotifierChangementVerrouModeExclusif::Executer(ICibleOrdreReseau*, const TypeInfosEchange&)
{
    Ref<IManipulationEtatModeExclusif> etat;
    if (TSingletonDictionnaireExtensions::TryGet(etat))
        etat->ChangerVerrouModeExclusif(Verrou, GenreApplication, IdentConnexion);
}

void TNotifierChangementVerrouModeExclusif::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireLongInt(Integer(GenreApplication));
    AFormateur->EcrireLongInt(IdentConnexion);
    AFormateur->EcrireBooleen(Verrou);
}

void TNotifierChangementVerrouModeExclusif::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    GenreApplication = LireEnumeration<TypeGenreApplicationCalvern>(AFormateur);
    AFormateur->LireLongInt(IdentConnexion);
    Verrou = LireBooleen(AFormateur);
}

void InitialiserUnite_EtatModeExclusif()
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TNotifierChangementModeExclusif>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TNotifierChangementVerrouModeExclusif>();
}
