#include "transport/connection/GestionReponseLogin.h"

#include <gtest/gtest.h>

namespace {

using E = TypeEtatConnexionClients;
using R = TypeResultatReponseLogin;

// The data machine with its requests open to the test, to stand in the
// states the state actions enter.
class TMachineDonneesEssai : public TMachineEtatsSimpleClientsDonnees
{
    CV_CLASSE(TMachineDonneesEssai, TMachineEtatsSimpleClientsDonnees)

    using TMachineEtatsSimpleClientsDonnees::TMachineEtatsSimpleClientsDonnees;
    using TMachineEtatsSimpleClients::Demander;
};

class TUtilisateurEssai : public TObjetInterfacable, public virtual IUtilisateurConnecteLogin, public virtual IBaseUtilisateursReponseLogin
{
    CV_CLASSE(TUtilisateurEssai, TObjetInterfacable)
    CV_INTERFACES(TUtilisateurEssai, IUtilisateurConnecteLogin, IBaseUtilisateursReponseLogin)

    TUtilisateurEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    void Enregistrer(const TypeConnexionUtilisateurLogin& AConnexion) override { Connexion = AConnexion; }
    TypeConnexionUtilisateurLogin Lire() override { return Connexion; }
    void Reinitialiser() override { Connexion = {}; }
    bool MotDePasseTemporaire(Cardinal AUtilisateur) override { return Temporaire && AUtilisateur == Connexion.IdUtilisateur; }
    QString LoginUtilisateur(Cardinal) override { return QStringLiteral("dupont"); }
    QString NomServeurDonnees() override { return Serveur; }

    TypeConnexionUtilisateurLogin Connexion;
    bool Temporaire = false;
    QString Serveur;
};

class TInterfaceEssai : public TObjetInterfacable, public virtual IInterfaceReponseLogin
{
    CV_CLASSE(TInterfaceEssai, TObjetInterfacable)
    CV_INTERFACES(TInterfaceEssai, IInterfaceReponseLogin)

    TInterfaceEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    void FermerDialogueIdentification(bool AChanger) override { Journal << QStringLiteral("fermer %1").arg(AChanger); }
    void MasquerDialogueIdentification() override { Journal << QStringLiteral("masquer"); }
    void ReactiverDialogueIdentification() override { Journal << QStringLiteral("reactiver"); }
    void AfficherMessage(const QString& ATitre, const QString& ATexte, const QString& ASuite) override
    {
        Journal << QStringLiteral("message [%1] %2%3").arg(ATitre, ATexte, ASuite);
    }
    bool ModifierMotDePasseTemporaire(Cardinal AUtilisateur, const TypeMotDePasseChiffre&, TypeMotDePasseChiffre& ANouveau) override
    {
        Journal << QStringLiteral("temporaire %1").arg(AUtilisateur);
        if (Valider)
            ANouveau = TypeMotDePasseChiffre::Create(QStringLiteral("choisi"));
        return Valider;
    }
    void TerminerReponse(Cardinal, Byte, bool AAccepte, TypeResultatReponseLogin) override
    {
        Journal << QStringLiteral("terminer %1").arg(AAccepte);
    }
    void SetModeModification(bool AModification) override { Journal << QStringLiteral("modification %1").arg(AModification); }
    bool ClientDonneesConnecte() override { return Connecte; }
    void FermerBaseAfficheeAvecConfirmation() override { Journal << QStringLiteral("fermer base"); }

    bool Valider = true;
    bool Connecte = false;
    QStringList Journal;
};

// Finds no interlocutor: every remote call of a login fails.
class TFournisseurVide : public TObjetInterfacable, public virtual IFournisseurInterlocuteur
{
    CV_CLASSE(TFournisseurVide, TObjetInterfacable)
    CV_INTERFACES(TFournisseurVide, IFournisseurInterlocuteur)

    TFournisseurVide() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Ref<IInterlocuteur> InterlocuteurObligatoire(Integer) override { throw ELoginClient(QStringLiteral("Interlocuteur non trouvé.")); }
    Ref<IInterlocuteur> Interlocuteur(Integer) override { return nullptr; }
};

struct TBanc
{
    TBanc()
    {
        Registre = NouveauRef<IManagerGestionnairesLoginClient, TManagerGestionnairesLoginClient>();
        Informations = NouveauRef<IInformationsMachineAEtats, TInformationsMachineAEtats>();
        Informations->SetInfosLogin(NouveauRef<IInfosLogin, TInfosLoginCalvern>(
            QString(), TypeLoginChiffre::Create(QStringLiteral("dupont")), TypeMotDePasseChiffre::Create(QStringLiteral("tape")),
            TypeModeDeLogin::ML_ModeAdministratif, TypeMethodeDeLogin::ML_Standard, TypeStatutConnexion::DemandeAutomatique,
            TypeDemandeJeton::DJ_Oui, nullptr));
        TypeCollaborateursMachine collabMachine;
        collabMachine.GestionnairesLogin = Registre;
        collabMachine.Informations = Informations;
        Machine = Nouveau<TMachineDonneesEssai>(collabMachine);
        RefMachine = Ref<IMachineEtatsSimpleClientsDonnees>(Machine);
        Utilisateur = Nouveau<TUtilisateurEssai>();
        RefUtilisateur = Ref<IUtilisateurConnecteLogin>(Utilisateur);
        Ihm = Nouveau<TInterfaceEssai>();
        RefIhm = Ref<IInterfaceReponseLogin>(Ihm);
        TypeCollaborateursReponseLogin collab;
        collab.GestionnairesLogin = Registre;
        collab.Utilisateur = RefUtilisateur;
        collab.Machine = RefMachine;
        collab.Informations = Informations;
        collab.Base = Ref<IBaseUtilisateursReponseLogin>(Utilisateur);
        collab.Interface = RefIhm;
        Reponse = NouveauRef<IGestionReponseLogin, TGestionReponseLoginClientsOB>(collab);
        Utilisateur->Connexion.IdUtilisateur = 7;
        // In login, as the state actions leave it.
        Machine->Demander(E::ECC_EnCoursDeLogin);
        Machine->Executer();
    }

    void Repondre(R AResultat, Byte AGenre = 0, bool ARelogin = false, const QString& AMessage = QString(),
                  TypeStatutConnexion AObtenu = TypeStatutConnexion::AutoriseModif)
    {
        Registre->GetEvenements()->GetInvocateur<TEvenementReponseLogin>()->Invocateur()(
            true, 12, AGenre, 7, 0, ARelogin, TypeStatutConnexion::DemandeAutomatique, AObtenu, AResultat, AMessage);
    }

    Ref<IManagerGestionnairesLoginClient> Registre;
    Ref<IInformationsMachineAEtats> Informations;
    TMachineDonneesEssai* Machine;
    Ref<IMachineEtatsSimpleClientsDonnees> RefMachine;
    TUtilisateurEssai* Utilisateur;
    Ref<IUtilisateurConnecteLogin> RefUtilisateur;
    TInterfaceEssai* Ihm;
    Ref<IInterfaceReponseLogin> RefIhm;
    Ref<IGestionReponseLogin> Reponse;
};

const QString cCauses = QStringLiteral(
    "message [Accès à la base impossible !] Causes possibles : \r\n- identifiant invalide\r\n- mot de passe incorrect\r\n"
    "- autorisations insuffisantes");

} // namespace

// Each result: what the user sees and the state the machine is asked for.
TEST(GestionReponseLogin, ResultsAndTheirStateRequests)
{
    struct Cas
    {
        const char* Nom;
        R Resultat;
        Byte Genre;
        bool Relogin;
        bool Temporaire;
        bool Valider;
        bool Reessai;
        bool Connecte;
        QList<E> Suite;
        QStringList Journal;
    };
    const QString reac = QStringLiteral("reactiver");
    const Cas cas[] = {
        {"ok", R::LoginOk, 0, false, false, true, false, false, {E::ECC_Logue},
         {QStringLiteral("terminer 1"), QStringLiteral("modification 1"), reac}},
        {"ok relogin", R::LoginOk, 0, true, false, true, false, false, {E::ECC_Logue},
         {QStringLiteral("terminer 1"), QStringLiteral("modification 1"), reac}},
        {"temporary, chosen", R::LoginOk, 0, false, true, true, false, false, {E::ECC_Logue},
         {QStringLiteral("temporaire 7"), QStringLiteral("terminer 1"), QStringLiteral("modification 1"), reac}},
        {"temporary, cancelled", R::LoginOk, 0, false, true, false, false, true, {E::ECC_ConnexionPrete, E::ECC_Delogue},
         {QStringLiteral("temporaire 7"), QStringLiteral("terminer 0"), QStringLiteral("fermer base"), QStringLiteral("fermer 0"), reac}},
        {"temporary, not a user of the base", R::LoginOk, 1, false, true, false, false, false, {E::ECC_Logue},
         {QStringLiteral("terminer 1"), QStringLiteral("modification 1"), reac}},
        {"wrong password", R::MotDePasseIncorrect, 0, false, false, true, false, false, {E::ECC_ConnexionPrete},
         {cCauses, QStringLiteral("terminer 0"), reac}},
        {"wrong password, automatic", R::MotDePasseIncorrect, 0, false, false, true, true, false, {E::ECC_SuspendreConnexion},
         {cCauses, QStringLiteral("terminer 0"), reac}},
        {"no group", R::GroupeInconnu, 0, false, false, true, false, false, {E::ECC_ConnexionPrete},
         {QStringLiteral("message [Accès à la base impossible !] L'utilisateur dupont n'a été affecté a aucun profil d'utilisation "
                         "pour le planning .\r\nEffectuez cette opération dans Serveur ORBALIS (Utilisateurs > Affectation des "
                         "utilisateurs)."),
          QStringLiteral("terminer 0"), reac}},
        {"incompatible", R::DemandeIncompatibleAvecGroupe, 0, false, false, true, false, false, {E::ECC_SuspendreConnexion},
         {QStringLiteral("message [Accès à la base impossible !] Vous n'êtes pas autorisé à utiliser ce mode de connexion."),
          QStringLiteral("terminer 0"), reac}},
        {"refused", R::ConnexionRefusee, 0, false, false, true, false, true, {E::ECC_ConnexionPrete, E::ECC_Delogue},
         {QStringLiteral("masquer"), QStringLiteral("message [] Vous n'êtes pas autorisé à vous connecter !"), QStringLiteral("terminer 0"),
          QStringLiteral("fermer base"), QStringLiteral("fermer 0"), reac}},
        {"cas", R::ErreurCas, 0, false, false, true, false, false, {E::ECC_SuspendreConnexion},
         {QStringLiteral("message [Connexion impossible] Ticket refusé"), QStringLiteral("terminer 0"), reac}},
        {"client kind", R::GenreClientNonAutorise, 0, false, false, true, false, false, {E::ECC_ConnexionPrete},
         {QStringLiteral("terminer 0"), reac}},
    };
    for (const Cas& c : cas) {
        TBanc banc;
        banc.Utilisateur->Temporaire = c.Temporaire;
        banc.Ihm->Valider = c.Valider;
        banc.Ihm->Connecte = c.Connecte;
        banc.Machine->SetLoginAutomatique(c.Reessai);
        banc.Repondre(c.Resultat, c.Genre, c.Relogin, c.Resultat == R::ErreurCas ? QStringLiteral("Ticket refusé") : QString());
        EXPECT_EQ(banc.Machine->Suite(), c.Suite) << c.Nom;
        EXPECT_EQ(banc.Ihm->Journal, c.Journal) << c.Nom;
        if (c.Resultat == R::LoginOk && c.Suite == QList<E>{E::ECC_Logue}) {
            EXPECT_EQ(banc.Machine->ValeurLogue(), c.Relogin ? 0 : 1) << c.Nom;
        }
        // The machine leaves the login in its next step.
        EXPECT_TRUE(banc.Machine->Executer()) << c.Nom;
        EXPECT_NE(banc.Machine->GetEtat(), E::ECC_EnCoursDeLogin) << c.Nom;
    }
}

// The password the user chose for a temporary one is the one the next
// re-login proves, though the user base carries none.
TEST(GestionReponseLogin, ChosenPasswordReplacesTheTypedOne)
{
    TBanc banc;
    banc.Utilisateur->Temporaire = true;
    banc.Repondre(R::LoginOk, 0, false, QString(), TypeStatutConnexion::AutoriseConsult);
    EXPECT_EQ(banc.Informations->GetMotDePasseChiffre().GetValeur(), QStringLiteral("choisi"));
    EXPECT_TRUE(banc.Ihm->Journal.contains(QStringLiteral("modification 0")));
}

// Passes the reconnection to the bench's machine without holding it: the
// machine already holds the registry that holds the login manager.
class TReconnexionRelais : public TObjetInterfacable, public virtual IReconnexionLogin
{
    CV_CLASSE(TReconnexionRelais, TObjetInterfacable)
    CV_INTERFACES(TReconnexionRelais, IReconnexionLogin)

public:
    explicit TReconnexionRelais(IReconnexionLogin* AMachine) : TObjetInterfacable(TLiberation::ALaDerniereReference), FMachine(AMachine) {}
    void Reconnecter() override { FMachine->Reconnecter(); }

private:
    IReconnexionLogin* FMachine;
};

// A login that fails in the middle (here no server to reach) still ends
// with its answer: the machine leaves the login.
TEST(GestionReponseLogin, ALoginThatFailsInTheMiddleMovesTheMachine)
{
    TBanc banc;
    TypeCollaborateursLogin collab;
    collab.Interlocuteurs = NouveauRef<IFournisseurInterlocuteur, TFournisseurVide>();
    banc.Registre->AjouterGestionnaire(
        IInfosLoginCalvern::IID,
        NouveauRef<IGestionnaireLoginClient, TGestionnaireLoginClientsOB>(
            collab, NouveauRef<IReconnexionLogin, TReconnexionRelais>(banc.RefMachine.Comme<IReconnexionLogin>().Get())));
    EXPECT_EQ(banc.Registre->Loguer(banc.Informations->GetInfosLogin()), R::LoginInconnu);
    EXPECT_EQ(banc.Ihm->Journal.first(), cCauses);
    EXPECT_TRUE(banc.Machine->Executer());
    EXPECT_EQ(banc.Machine->GetEtat(), E::ECC_ConnexionPrete);
    // The server's request for a new login only asks the machine to
    // reconnect.
    EXPECT_EQ(banc.Registre->Reloguer(true), R::LoginOk);
    EXPECT_TRUE(banc.Machine->EstEnReconnexion());
    EXPECT_EQ(banc.Machine->Suite().last(), E::ECC_Connecte);
}
