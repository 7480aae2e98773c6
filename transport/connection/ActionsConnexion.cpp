#include "transport/connection/ActionsConnexion.h"

#include "compat/win/Temps.h"

#include <algorithm>
#include <cmath>

namespace {

using E = TypeEtatConnexionClients;

double SecondesEntre(TDateTime A, TDateTime B)
{
    return std::fabs(double(A) - double(B)) * 86400.0;
}

// Integer halves, as the platform centres a window.
Integer Moitie(Integer A)
{
    return A >= 0 ? A / 2 : -((-A + 1) / 2);
}

} // namespace

TPoint PositionCentree(const TRect& AParent, Integer AW, Integer AH)
{
    return TPoint(AParent.Left + Moitie(AParent.Width() - AW), AParent.Top + Moitie(AParent.Height() - AH));
}

TMachineEtatsSimpleClientDonnees::TMachineEtatsSimpleClientDonnees(const TypeCollaborateursMachine& ACollaborateurs,
                                                                   const Ref<IFenetresConnexion>& AFenetres,
                                                                   const Ref<IClientDonneesConnexion>& AClient,
                                                                   const Ref<IServicesConnexion>& AServices)
    : TMachineEtatsSimpleClientsDonnees(ACollaborateurs),
      FFenetres(AFenetres ? AFenetres : NouveauRef<IFenetresConnexion, TFenetresConnexionSansAffichage>()),
      FClient(AClient),
      FServices(AServices)
{
}

bool TMachineEtatsSimpleClientDonnees::Executer()
{
    const bool transition = Etape();
    if (transition || EstEtatScrute(GetEtat()))
        Agir();
    return !transition;
}

void TMachineEtatsSimpleClientDonnees::SurEntreeEtat()
{
    TMachineEtatsSimpleClientsDonnees::SurEntreeEtat();
    FFenetres->ActualiserStatut();
}

void TMachineEtatsSimpleClientDonnees::AfficherMessage(const QString& ATitre, const QString& ATexte)
{
    FFenetres->AfficherMessage(ATitre, ATexte);
}

void TMachineEtatsSimpleClientDonnees::PasserLogue(Byte AValeur)
{
    TMachineEtatsSimpleClientsDonnees::PasserLogue(AValeur);
    if (FIdentConnexion >= 0 && FServices)
        FServices->NoterProduitServeur(FIdentConnexion);
}

void TMachineEtatsSimpleClientDonnees::DemarrerConnexion(Integer AIdentConnexion, bool AAvecRecherche, bool)
{
    if (FClient)
        FClient->ReinitialiserRefus();
    FIdentConnexion = AIdentConnexion;
    FTentativeFaite = false;
    if (const Ref<IInformationsMachineAEtats> informations = Informations())
        informations->SetEnAttenteReconnexion(!AAvecRecherche);
    if (AAvecRecherche)
        Rechercher();
    else
        Deconnecter();
}

void TMachineEtatsSimpleClientDonnees::AnnulerConnexion()
{
    if (const Ref<IInformationsMachineAEtats> informations = Informations())
        informations->SetEnAttenteReconnexion(false);
    SuspendreConnexion();
}

void TMachineEtatsSimpleClientDonnees::Desactiver(bool AAvecUdp)
{
    if (!FClient)
        return;
    try {
        FClient->Desactiver(AAvecUdp);
    } catch (...) {
        // The client is being left: its failure to stop changes nothing.
    }
}

void TMachineEtatsSimpleClientDonnees::AbandonnerLoginCAS()
{
    Desactiver(false);
    SuspendreConnexion();
}

void TMachineEtatsSimpleClientDonnees::BasculerVersLoginDirect()
{
    FFenetres->CacherCas();
    FFenetres->AfficherIdentificationCentree();
}

void TMachineEtatsSimpleClientDonnees::CreerFicheLoginCAS()
{
    FFenetres->CreerFicheLoginCas();
}

void TMachineEtatsSimpleClientDonnees::LibererFicheLoginCAS()
{
    FFenetres->LibererFicheLoginCas();
}

bool TMachineEtatsSimpleClientDonnees::TentativePermise()
{
    const Ref<IInformationsMachineAEtats> informations = Informations();
    if (!informations || !informations->GetEnAttenteReconnexion())
        return true;
    if (!FTentativeFaite)
        return true;
    // Progressive spacing, at least the minimum and never beyond the maximum.
    const double depuis = SecondesEntre(Maintenant(), FDerniereTentative);
    if (depuis < cDelaiMinTentatives)
        return false;
    return depuis >= cDelaiMaxTentatives || informations->TentativeAutorisee(cDelaiMinTentatives, 0, true);
}

void TMachineEtatsSimpleClientDonnees::AgirEnRecherche()
{
    if (FIdentConnexion < 0) {
        SuspendreConnexion();
        return;
    }
    if (!TentativePermise())
        return;
    FFenetres->SelectionnerConnexion(FIdentConnexion);
    if (const Ref<IInformationsMachineAEtats> informations = Informations())
        informations->NoterTentative();
    FDerniereTentative = Maintenant();
    FTentativeFaite = true;
    PasserEnCoursDeConnexion();
    QString adresse;
    QString port;
    // An entry that is gone cannot be retried.
    if (FServices && FServices->LireConnexion(FIdentConnexion, adresse, port) && FClient)
        FClient->Connecter(adresse, port);
    else
        SuspendreConnexion();
}

void TMachineEtatsSimpleClientDonnees::AgirConnexionPrete()
{
    Demander(E::ECC_EnCoursDeSaisieDuLogin);
    SetConnexionDirecteServeur(false);
    if (!FClient || !FClient->TryChargerProxiesBases()) {
        SuspendreConnexion();
        return;
    }
    FFenetres->AfficherFenetres(cFenetreInactive, cFenetreCachee, cFenetreCachee);
    const Ref<IInformationsMachineAEtats> informations = Informations();
    if (GetLoginAutomatique() || EstEnReconnexion()) {
        Demander(E::ECC_LoginSaisi);
        if (informations) {
            if (const Ref<IInfosLogin> infos = informations->GetInfosLogin())
                infos->SetStatutDemande(TypeStatutConnexion::DemandeAutomatique);
            informations->SetGenreBaseDemandee(Byte(TypeGenreBaseDemandee::GBD_BasePubliee));
        }
        SetLoginAutomatique(false);
    } else {
        FFenetres->ChargerConfigurationCas();
        FFenetres->AfficherFenetres(cFenetreInactive, cFenetreCachee, cFenetreActive);
        FFenetres->ActiverValidationIdentification();
    }
    if (FServices)
        FServices->ArreterControleActivite();
}

void TMachineEtatsSimpleClientDonnees::AgirLoginSaisi()
{
    FFenetres->AfficherFenetres(cFenetreInactive, cFenetreCachee, cFenetreCachee);
    Demander(E::ECC_EnCoursDeLogin);
    if (FServices)
        FServices->EffacerModeModification();
    const Ref<IManagerGestionnairesLoginClient>& login = Collaborateurs().GestionnairesLogin;
    if (login) {
        if (EstEnReconnexion())
            login->Reloguer(false);
        else {
            const Ref<IInformationsMachineAEtats> informations = Informations();
            const Ref<IInfosLogin> infos = informations ? informations->GetInfosLogin() : Ref<IInfosLogin>();
            if (infos) {
                using G = TypeGenreBaseDemandee;
                const auto genre = G(informations->GetGenreBaseDemandee());
                const bool sansJeton = genre == G::GBD_BaseAnneePrecedente || genre == G::GBD_BaseArchive ||
                    genre == G::GBD_BaseSauvegarde || genre == G::GBD_BaseLocaleClient;
                infos->SetDemandeJeton(sansJeton ? TypeDemandeJeton::DJ_Non : TypeDemandeJeton::DJ_Oui);
            }
            login->Loguer(infos);
        }
    }
    if (FServices)
        FServices->ArreterControleActivite();
}

void TMachineEtatsSimpleClientDonnees::AgirBaseChargee()
{
    FFenetres->AfficherFenetres(cFenetreInactive, cFenetreCachee, cFenetreCachee);
    if (FServices) {
        FServices->ArreterControleActivite();
        FServices->DemarrerControlePolitique();
        FServices->AfficherMessagesALire();
    }
    FFenetres->AfficherMessageEvenement(TypeGenreMessageReseau::GM_MessagesMetiers);
    Demander(E::ECC_EnEdition);
}

void TMachineEtatsSimpleClientDonnees::EchecChargement()
{
    FFenetres->AfficherErreur(RS_ActionsConnexion::SChargementImpossible);
    if (FClient && FClient->EstConnecte()) {
        FClient->Deloguer(false);
        PasserConnexionPrete();
    } else
        PasserDelogue();
}

void TMachineEtatsSimpleClientDonnees::ExecuterLogue()
{
    if (!EstEnReconnexion() && FServices) {
        switch (FServices->ControlerPlanning()) {
        case TypeControlePlanning::CP_Inexistant:
            FFenetres->ErreurCritiqueEtTerminer(RS_ActionsConnexion::SLancementImpossible, RS_ActionsConnexion::SPlanningInexistant);
            return;
        case TypeControlePlanning::CP_Different:
            FFenetres->ErreurCritiqueEtTerminer(RS_ActionsConnexion::SLancementImpossible, RS_ActionsConnexion::SMauvaisPlanning);
            return;
        default:
            break;
        }
    }
    if (FServices && FServices->NetBaseChargee() && ValeurLogue() == 0) {
        Demander(E::ECC_BaseChargee);
        return;
    }
    FFenetres->AfficherFenetres(cFenetreInactive, cFenetreCachee, cFenetreCachee);
    Demander(E::ECC_EnCoursDeChargementBase);
    if (!FServices) {
        EchecChargement();
        return;
    }
    FServices->ArreterControleActivite();
    FServices->FermerBaseAffichee(true);
    const Ref<IInformationsMachineAEtats> informations = Informations();
    using G = TypeGenreBaseDemandee;
    const auto genre = informations ? G(informations->GetGenreBaseDemandee()) : G::GBD_Nul;
    const QString nom = informations ? informations->GetNomBase() : QString();
    // A kind with no source of its own cannot be loaded.
    Ref<IInterface> netBase;
    Ref<IInterface> telechargeur;
    bool publiee = false;
    if (genre == G::GBD_Nul || genre == G::GBD_BaseAnneePrecedente || Integer(genre) > Integer(G::GBD_BaseLocaleClient) ||
        !FClient || !FServices->PreparerChargement(genre, nom, netBase, telechargeur, publiee) || !netBase || !telechargeur) {
        EchecChargement();
        return;
    }
    FClient->ChargerBase(netBase, publiee, telechargeur, genre);
}

void TMachineEtatsSimpleClientDonnees::Agir()
{
    switch (GetEtat()) {
    case E::ECC_SuspendreConnexion:
        FIdentConnexion = -1;
        FFenetres->AfficherMessageEvenement(TypeGenreMessageReseau::GM_Deconnexion);
        FFenetres->AfficherFenetres(cFenetreCachee, cFenetreActive, cFenetreCachee);
        if (FServices)
            FServices->FermerBaseAffichee(false);
        Demander(E::ECC_ConnexionSuspendue);
        Desactiver(true);
        break;
    case E::ECC_Deconnecte: {
        FFenetres->SelectionnerConnexion(-1);
        FFenetres->AfficherMessageEvenement(TypeGenreMessageReseau::GM_Deconnexion);
        if (FServices)
            FServices->FermerBaseAffichee(false);
        const Ref<IInformationsMachineAEtats> informations = Informations();
        const bool refuse = FClient && FClient->EstRefuse();
        if (!refuse && informations && informations->GetEnAttenteReconnexion() && FIdentConnexion >= 0)
            Rechercher();
        else
            SuspendreConnexion();
        break;
    }
    case E::ECC_EnRecherche: AgirEnRecherche(); break;
    case E::ECC_Connecte: FFenetres->SelectionnerConnexion(-1); break;
    case E::ECC_ConnexionPrete: AgirConnexionPrete(); break;
    case E::ECC_Delogue:
        FFenetres->AfficherMessageEvenement(TypeGenreMessageReseau::GM_Delogin);
        PasserConnexionPrete();
        break;
    case E::ECC_EnCoursDeSaisieDuLogin:
        if (FFenetres->CasVisible() && FFenetres->TraiterTicketRecu())
            SurLoginCASValide();
        break;
    case E::ECC_LoginSaisi: AgirLoginSaisi(); break;
    case E::ECC_Logue: ExecuterLogue(); break;
    case E::ECC_ADeloguer:
        if (FServices)
            FServices->ArreterControleActivite();
        Demander(E::ECC_EnCoursDeDelogin);
        if (FClient)
            FClient->Deloguer(true);
        PasserDelogue();
        SetLoginAutomatique(false);
        break;
    case E::ECC_BaseChargee: AgirBaseChargee(); break;
    case E::ECC_EnEdition:
        FFenetres->AfficherFenetres(cFenetreActive, cFenetreCachee, cFenetreCachee);
        FFenetres->TraitementPeriodique();
        break;
    default:
        break;
    }
}

void TFenetresConnexionSansAffichage::AfficherFenetres(Byte APrincipal, Byte ALanceur, Byte AIdentification)
{
    if (APrincipal <= cFenetreInactive)
        Principal = APrincipal;
    if (ALanceur <= cFenetreInactive)
        Lanceur = ALanceur;
    if (AIdentification <= cFenetreInactive)
        Identification = AIdentification;
}
