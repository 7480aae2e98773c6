#pragma once
// The data-connection state machine of the client with the action of each
// state: connect to the chosen planning's server, identify, log in, load
// the base, watch the user's activity, edit. The machine reaches the rest
// of the client through three interfaces, each possibly replaced in tests:
// its windows (IFenetresConnexion; a headless form records what would be
// shown), the data client module (IClientDonneesConnexion) and the
// session's services (IServicesConnexion).
//
// Reconnection pacing: while the client waits for its server, attempts
// are at least 0.25 s apart and space out progressively, never more than
// 30 s apart, without end until a connection succeeds or the user cancels.

#include "transport/connection/MachineEtats.h"

#include "core/xi/XiClientIP.h"

#include "compat/vclgraphics/Types.h"

#include "compat/rtl/DateTime.h"
#include "compat/rtl/ResourceStrings.h"

#include <QList>
#include <QString>

namespace RS_ActionsConnexion {
CV_RESOURCESTRING(ActionsConnexion, SLancementImpossible, "Lancement d'ORBALIS Client impossible")
CV_RESOURCESTRING(ActionsConnexion, SPlanningInexistant, "Le planning n'existe plus sur le contrôleur.")
CV_RESOURCESTRING(ActionsConnexion, SMauvaisPlanning, "Vous n'êtes pas connecté au bon planning.")
CV_RESOURCESTRING(ActionsConnexion, SChargementImpossible, "Impossible de charger la base")
CV_RESOURCESTRING(ActionsConnexion, SBasculerLoginDirect, "S'authentifier directement sur le serveur")
} // namespace RS_ActionsConnexion

CV_ENUM(TypeGenreMessageReseau, GM_Deconnexion, GM_Delogin, GM_MessagesMetiers)

// How a window is shown: hidden, shown and enabled, shown disabled.
inline constexpr Byte cFenetreCachee = 0;
inline constexpr Byte cFenetreActive = 1;
inline constexpr Byte cFenetreInactive = 2;

// Where a window of size AW x AH goes, centred over its popup parent.
TPoint PositionCentree(const TRect& AParent, Integer AW, Integer AH);

// The windows the machine shows and hides.
struct IFenetresConnexion : virtual IInterface
{
    CV_INTERFACE(IFenetresConnexion, IInterface, "{4B8C2F71-0E6A-4F3D-9B52-7C1D83A6E9F0}")
    // The main window, the launcher-mode window and the identification
    // (dialog or CAS window), each hidden, active or inactive (see above);
    // the launcher's own identification dialog always ends hidden.
    virtual void AfficherFenetres(Byte APrincipal, Byte ALanceur, Byte AIdentification) = 0;
    // The identification dialog shown centred over its parent.
    virtual void AfficherIdentificationCentree() = 0;
    virtual void CacherCas() = 0;
    virtual void ActiverValidationIdentification() = 0;
    // The launcher-mode window: the connection entry selected (-1: none) and
    // its status display refreshed.
    virtual void SelectionnerConnexion(Integer AIdent) = 0;
    virtual void ActualiserStatut() = 0;
    virtual void AfficherMessage(const QString& ATitre, const QString& ATexte) = 0;
    virtual void AfficherErreur(const QString& ATexte) = 0;
    // The first pending network-event message of the kind, if any.
    virtual void AfficherMessageEvenement(TypeGenreMessageReseau AGenre) = 0;
    virtual void ErreurCritiqueEtTerminer(const QString& ATitre, const QString& ATexte) = 0;
    // The CAS window.
    virtual void CreerFicheLoginCas() = 0;
    virtual void LibererFicheLoginCas() = 0;
    virtual bool EstCasConfigure() = 0;
    virtual void ChargerConfigurationCas() = 0;
    virtual bool CasVisible() = 0;
    // True when a ticket came and the CAS login information was stored.
    virtual bool TraiterTicketRecu() = 0;
    // The main window's periodic treatment.
    virtual void TraitementPeriodique() = 0;
};

// What the machine asks of the data client module.
struct IClientDonneesConnexion : virtual IInterface
{
    CV_INTERFACE(IClientDonneesConnexion, IInterface, "{9D3E5A12-6B47-4C8E-A1F0-2E7B94C5D836}")
    virtual void ReinitialiserRefus() = 0;
    virtual bool EstRefuse() = 0;
    virtual bool EstConnecte() = 0;
    virtual void Connecter(const QString& AAdresse, const QString& APort) = 0;
    // TCP alone, or UDP and TCP.
    virtual void Desactiver(bool AAvecUdp) = 0;
    virtual bool TryChargerProxiesBases() = 0;
    virtual void Deloguer(bool AAttendre) = 0;
    // The base read into ANetBase from ATelechargeur; the module requests
    // the next state when it is read or has failed.
    virtual void ChargerBase(const Ref<IInterface>& ANetBase, bool APubliee, const Ref<IInterface>& ATelechargeur,
                             TypeGenreBaseDemandee AGenre) = 0;
};

CV_ENUM(TypeControlePlanning, CP_SansContexte, CP_Correct, CP_Inexistant, CP_Different)

// The session's services that the machine uses.
struct IServicesConnexion : virtual IInterface
{
    CV_INTERFACE(IServicesConnexion, IInterface, "{C61F0B94-3A85-4D27-8E39-5B0A7D1E4C62}")
    virtual bool LireConnexion(Integer AIdent, QString& AAdresse, QString& APort) = 0;
    // The entry's server runs this product (written back when it changes).
    virtual void NoterProduitServeur(Integer AIdent) = 0;
    virtual void FermerBaseAffichee(bool AAvecConfirmation) = 0;
    virtual bool NetBaseChargee() = 0;
    virtual void ArreterControleActivite() = 0;
    // The automatic-disconnection policy's subscriber made and the control started.
    virtual void DemarrerControlePolitique() = 0;
    virtual void AfficherMessagesALire() = 0;
    // The current modification mode set to 0 without telling anyone.
    virtual void EffacerModeModification() = 0;
    // The execution context's planning compared with the server connected to.
    virtual TypeControlePlanning ControlerPlanning() = 0;
    // Network base 0 and its downloader for the kind asked; false when that
    // kind has no source.
    virtual bool PreparerChargement(TypeGenreBaseDemandee AGenre, const QString& ANomBase, Ref<IInterface>& ANetBase,
                                    Ref<IInterface>& ATelechargeur, bool& APubliee) = 0;
};

struct IDemarreurConnexion : virtual IInterface
{
    CV_INTERFACE(IDemarreurConnexion, IInterface, "{DEA62516-5DCF-4326-BCFA-B2BD6B8DC55A}")
    // With search: one attempt, a failure suspends; without: from the
    // disconnected state, retried until it succeeds.
    virtual void DemarrerConnexion(Integer AIdentConnexion, bool AAvecRecherche, bool AInutilise) = 0;
    // The user gives up waiting for the server.
    virtual void AnnulerConnexion() = 0;
};

struct IGestionVerificationCAS : virtual IInterface
{
    CV_INTERFACE(IGestionVerificationCAS, IInterface, "{2B19E96A-8422-4DC2-8BD0-5B533E4DBA7B}")
    virtual void SurLoginCASValide() = 0;
    virtual void AbandonnerLoginCAS() = 0;
    virtual void BasculerVersLoginDirect() = 0;
    virtual void CreerFicheLoginCAS() = 0;
    virtual void LibererFicheLoginCAS() = 0;
};

class TMachineEtatsSimpleClientDonnees : public TMachineEtatsSimpleClientsDonnees,
                                         public virtual IDemarreurConnexion,
                                         public virtual IGestionVerificationCAS
{
    CV_CLASSE(TMachineEtatsSimpleClientDonnees, TMachineEtatsSimpleClientsDonnees)
    CV_INTERFACES(TMachineEtatsSimpleClientDonnees, IMachineEtatsSimpleClientsDonnees, IMachineEtatsSimpleClients,
                  IReconnexionLogin, IDemarreurConnexion, IGestionVerificationCAS)

    static constexpr double cDelaiMinTentatives = 0.25;
    static constexpr double cDelaiMaxTentatives = 30.0;

    TMachineEtatsSimpleClientDonnees(const TypeCollaborateursMachine& ACollaborateurs, const Ref<IFenetresConnexion>& AFenetres,
                                     const Ref<IClientDonneesConnexion>& AClient, const Ref<IServicesConnexion>& AServices);

    // One idle turn: at most one transition, then the action of the state
    // entered or polled. False when a transition happened.
    bool Executer() override;
    void PasserLogue(Byte AValeur) override;

    void DemarrerConnexion(Integer AIdentConnexion, bool AAvecRecherche, bool AInutilise) override;
    void AnnulerConnexion() override;

    void SurLoginCASValide() override { PasserLoginSaisi(); }
    void AbandonnerLoginCAS() override;
    void BasculerVersLoginDirect() override;
    void CreerFicheLoginCAS() override;
    void LibererFicheLoginCAS() override;

    Integer IdentConnexion() const { return FIdentConnexion; }

protected:
    void SurEntreeEtat() override;
    void AfficherMessage(const QString& ATitre, const QString& ATexte) override;

private:
    void Agir();
    void AgirEnRecherche();
    void AgirConnexionPrete();
    void AgirLoginSaisi();
    void AgirBaseChargee();
    void ExecuterLogue();
    void EchecChargement();
    void Desactiver(bool AAvecUdp);
    bool TentativePermise();
    Ref<IInformationsMachineAEtats> Informations() const { return Collaborateurs().Informations; }

    Ref<IFenetresConnexion> FFenetres;
    Ref<IClientDonneesConnexion> FClient;
    Ref<IServicesConnexion> FServices;
    Integer FIdentConnexion = -1;
    TDateTime FDerniereTentative{};
    bool FTentativeFaite = false;
};

// The windows of a client without display: what would be shown is recorded.
class TFenetresConnexionSansAffichage : public TObjetInterfacable, public virtual IFenetresConnexion
{
    CV_CLASSE(TFenetresConnexionSansAffichage, TObjetInterfacable)
    CV_INTERFACES(TFenetresConnexionSansAffichage, IFenetresConnexion)

    TFenetresConnexionSansAffichage() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    void AfficherFenetres(Byte APrincipal, Byte ALanceur, Byte AIdentification) override;
    void AfficherIdentificationCentree() override { Identification = cFenetreActive; }
    void CacherCas() override {}
    void ActiverValidationIdentification() override { ValidationActive = true; }
    void SelectionnerConnexion(Integer AIdent) override { ConnexionSelectionnee = AIdent; }
    void ActualiserStatut() override { ++Actualisations; }
    void AfficherMessage(const QString& ATitre, const QString& ATexte) override { Messages.append(ATitre + u'|' + ATexte); }
    void AfficherErreur(const QString& ATexte) override { Erreurs.append(ATexte); }
    void AfficherMessageEvenement(TypeGenreMessageReseau AGenre) override { MessagesEvenements.append(AGenre); }
    void ErreurCritiqueEtTerminer(const QString& ATitre, const QString& ATexte) override
    {
        Erreurs.append(ATitre + u'|' + ATexte);
        Termine = true;
    }
    // No CAS window without display: CAS is never configured.
    void CreerFicheLoginCas() override {}
    void LibererFicheLoginCas() override {}
    bool EstCasConfigure() override { return false; }
    void ChargerConfigurationCas() override {}
    bool CasVisible() override { return false; }
    bool TraiterTicketRecu() override { return false; }
    void TraitementPeriodique() override { ++TraitementsPeriodiques; }

    Byte Principal = cFenetreCachee;
    Byte Lanceur = cFenetreCachee;
    Byte Identification = cFenetreCachee;
    bool ValidationActive = false;
    Integer ConnexionSelectionnee = -1;
    Integer Actualisations = 0;
    Integer TraitementsPeriodiques = 0;
    bool Termine = false;
    QStringList Messages;
    QStringList Erreurs;
    QList<TypeGenreMessageReseau> MessagesEvenements;
};
