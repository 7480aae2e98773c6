#include "transport/connection/ActionsConnexion.h"

#include "compat/win/Temps.h"

#include <gtest/gtest.h>

namespace {

using E = TypeEtatConnexionClients;
using G = TypeGenreBaseDemandee;

class TClientEssai : public TObjetInterfacable, public virtual IClientDonneesConnexion
{
    CV_CLASSE(TClientEssai, TObjetInterfacable)
    CV_INTERFACES(TClientEssai, IClientDonneesConnexion)

    TClientEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void ReinitialiserRefus() override { Refuse = false; }
    bool EstRefuse() override { return Refuse; }
    bool EstConnecte() override { return Connecte; }
    void Connecter(const QString& AAdresse, const QString& APort) override { Connexions.append(AAdresse + u':' + APort); }
    void Desactiver(bool AAvecUdp) override
    {
        Desactivations.append(AAvecUdp);
        throw Exception(QStringLiteral("déjà arrêté"));
    }
    bool TryChargerProxiesBases() override { return Proxies; }
    void Deloguer(bool) override { ++Delogins; }
    void ChargerBase(const Ref<IInterface>& ANetBase, bool APubliee, const Ref<IInterface>& ATelechargeur, G AGenre) override
    {
        Chargements.append(AGenre);
        Publiee = APubliee;
        Telechargeur = ATelechargeur;
    }

    bool Refuse = false;
    bool Connecte = false;
    bool Proxies = true;
    Integer Delogins = 0;
    bool Publiee = false;
    Ref<IInterface> Telechargeur;
    QStringList Connexions;
    QList<bool> Desactivations;
    QList<G> Chargements;
};

class TObjetEssai : public TObjetInterfacable
{
    CV_CLASSE(TObjetEssai, TObjetInterfacable)
    TObjetEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
};

class TServicesEssai : public TObjetInterfacable, public virtual IServicesConnexion
{
    CV_CLASSE(TServicesEssai, TObjetInterfacable)
    CV_INTERFACES(TServicesEssai, IServicesConnexion)

    TServicesEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    bool LireConnexion(Integer AIdent, QString& AAdresse, QString& APort) override
    {
        if (AIdent != 3)
            return false;
        AAdresse = QStringLiteral("serveur");
        APort = QStringLiteral("49300");
        return true;
    }
    void NoterProduitServeur(Integer AIdent) override { ProduitsNotes.append(AIdent); }
    void FermerBaseAffichee(bool AConfirmation) override { Fermetures.append(AConfirmation); }
    bool NetBaseChargee() override { return BaseChargee; }
    void ArreterControleActivite() override { ++ArretsControle; }
    void DemarrerControlePolitique() override { ++DemarragesControle; }
    void AfficherMessagesALire() override { ++MessagesLus; }
    void EffacerModeModification() override { ++ModesEffaces; }
    TypeControlePlanning ControlerPlanning() override { return Planning; }
    bool PreparerChargement(G AGenre, const QString& ANomBase, Ref<IInterface>& ANetBase, Ref<IInterface>& ATelechargeur,
                            bool& APubliee) override
    {
        Noms.append(ANomBase);
        ANetBase = Ref<IInterface>(Nouveau<TObjetEssai>());
        ATelechargeur = Ref<IInterface>(Nouveau<TObjetEssai>());
        APubliee = AGenre == G::GBD_BasePubliee;
        return true;
    }

    bool BaseChargee = false;
    TypeControlePlanning Planning = TypeControlePlanning::CP_SansContexte;
    QList<Integer> ProduitsNotes;
    QList<bool> Fermetures;
    QStringList Noms;
    Integer ArretsControle = 0;
    Integer DemarragesControle = 0;
    Integer MessagesLus = 0;
    Integer ModesEffaces = 0;
};

class TLoginEssai : public TObjetInterfacable, public virtual IManagerGestionnairesLoginClient
{
    CV_CLASSE(TLoginEssai, TObjetInterfacable)
    CV_INTERFACES(TLoginEssai, IManagerGestionnairesLoginClient, IGestionnaireLoginClient, IGestionnaireLogin)

    TLoginEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return nullptr; }
    void SetGestionnaireEvenements(TGestionnaireInvocateursMultiples*) override {}
    TypeResultatReponseLogin Loguer(const Ref<IInfosLogin>& AInfos) override
    {
        Logins.append(AInfos ? AInfos->GetDemandeJeton() : TypeDemandeJeton::DJ_Forcee);
        return TypeResultatReponseLogin::LoginOk;
    }
    TypeResultatReponseLogin Reloguer(bool) override
    {
        ++Relogins;
        return TypeResultatReponseLogin::LoginOk;
    }
    void Deloguer() override {}
    TypeResultatReponseLogin ChangerDeLogin(const Ref<IInfosLogin>&) override { return TypeResultatReponseLogin::LoginOk; }
    void MemoriserInfosLoginService(const QString&, const TypeLoginChiffre&, const TypeMotDePasseChiffre&) override {}
    TGUID GetGUIDServiceLogin() override { return {}; }
    TGestionnaireInvocateursMultiples* GetEvenements() override { return nullptr; }
    void AjouterGestionnaire(const TGUID&, const Ref<IGestionnaireLoginClient>&) override {}

    QList<TypeDemandeJeton> Logins;
    Integer Relogins = 0;
};

class ActionsConnexion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FSource = DefinirSourceMaintenant([this] { return TDateTime(45000.0 + Secondes / 86400.0); });
        TypeCollaborateursMachine collab;
        Informations = NouveauRef<IInformationsMachineAEtats, TInformationsMachineAEtats>();
        Informations->SetInfosLogin(NouveauRef<IInfosLogin, TInfosLoginCalvern>(QString(), TypeLoginChiffre::Create(QStringLiteral("dupont")),
                                                                        TypeMotDePasseChiffre::Create(QStringLiteral("x")),
                                                                        TypeModeDeLogin::ML_ModeAdministratif,
                                                                        TypeMethodeDeLogin::ML_Standard,
                                                                        TypeStatutConnexion::DemandeModif, TypeDemandeJeton::DJ_Oui,
                                                                        nullptr));
        collab.Informations = Informations;
        Login = Nouveau<TLoginEssai>();
        collab.GestionnairesLogin = Ref<IManagerGestionnairesLoginClient>(Login);
        Fenetres = Nouveau<TFenetresConnexionSansAffichage>();
        Client = Nouveau<TClientEssai>();
        Services = Nouveau<TServicesEssai>();
        Objet = Nouveau<TMachineEtatsSimpleClientDonnees>(collab, Ref<IFenetresConnexion>(Fenetres),
                                                          Ref<IClientDonneesConnexion>(Client), Ref<IServicesConnexion>(Services));
        Machine = Ref<IMachineEtatsSimpleClientsDonnees>(Objet);
    }
    void TearDown() override
    {
        Machine = nullptr;
        DefinirSourceMaintenant(FSource);
    }

    // Idle turns until the machine rests (at most AMax); the states passed.
    QList<E> Tourner(int AMax = 20)
    {
        QList<E> etats;
        for (int i = 0; i < AMax; ++i) {
            if (Machine->Executer())
                break;
            etats.append(Machine->GetEtat());
        }
        return etats;
    }

    void JusquAuLoginSaisi()
    {
        Objet->DemarrerConnexion(3, true, false);
        Tourner();
        Machine->PasserConnecte();
        Machine->PasserConnexionPrete();
        Tourner();
        Machine->SaisirLogin(G::GBD_BasePubliee, QStringLiteral("Planning"), TypeStatutConnexion::DemandeModif);
        Tourner();
    }

    double Secondes = 0;
    Ref<IInformationsMachineAEtats> Informations;
    TLoginEssai* Login = nullptr;
    TFenetresConnexionSansAffichage* Fenetres = nullptr;
    TClientEssai* Client = nullptr;
    TServicesEssai* Services = nullptr;
    TMachineEtatsSimpleClientDonnees* Objet = nullptr;
    Ref<IMachineEtatsSimpleClientsDonnees> Machine;

private:
    TSourceMaintenant FSource;
};

} // namespace

TEST_F(ActionsConnexion, FromSuspensionToEditing)
{
    EXPECT_EQ(Machine->GetEtat(), E::ECC_ConnexionSuspendue);
    Objet->DemarrerConnexion(3, true, false);
    EXPECT_EQ(Tourner(), (QList<E>{E::ECC_EnRecherche, E::ECC_EnCoursDeConnexion}));
    EXPECT_EQ(Client->Connexions, QStringList{QStringLiteral("serveur:49300")});
    EXPECT_EQ(Fenetres->ConnexionSelectionnee, 3);

    Machine->PasserConnecte();
    EXPECT_EQ(Tourner(), QList<E>{E::ECC_Connecte});
    EXPECT_EQ(Fenetres->ConnexionSelectionnee, -1);
    Machine->PasserConnexionPrete();
    EXPECT_EQ(Tourner(), (QList<E>{E::ECC_ConnexionPrete, E::ECC_EnCoursDeSaisieDuLogin}));
    EXPECT_EQ(Fenetres->Principal, cFenetreInactive);
    EXPECT_EQ(Fenetres->Identification, cFenetreActive) << "no CAS without display: the dialog";
    EXPECT_TRUE(Fenetres->ValidationActive);

    Machine->SaisirLogin(G::GBD_BasePubliee, QStringLiteral("Planning"), TypeStatutConnexion::DemandeModif);
    EXPECT_EQ(Tourner(), (QList<E>{E::ECC_LoginSaisi, E::ECC_EnCoursDeLogin}));
    EXPECT_EQ(Login->Logins, QList<TypeDemandeJeton>{TypeDemandeJeton::DJ_Oui});
    EXPECT_EQ(Fenetres->Identification, cFenetreCachee);
    EXPECT_EQ(Services->ModesEffaces, 1);

    Machine->PasserLogue(0);
    EXPECT_EQ(Tourner(), (QList<E>{E::ECC_Logue, E::ECC_EnCoursDeChargementBase}));
    EXPECT_EQ(Services->ProduitsNotes, QList<Integer>{3});
    EXPECT_EQ(Client->Chargements, QList<G>{G::GBD_BasePubliee});
    EXPECT_TRUE(Client->Publiee);
    EXPECT_EQ(Services->Noms, QStringList{QStringLiteral("Planning")});
    EXPECT_EQ(Services->Fermetures.last(), true);

    Machine->PasserBaseChargee();
    EXPECT_EQ(Tourner(), (QList<E>{E::ECC_BaseChargee, E::ECC_EnEdition}));
    EXPECT_EQ(Services->DemarragesControle, 1);
    EXPECT_EQ(Services->MessagesLus, 1);
    EXPECT_EQ(Fenetres->Principal, cFenetreActive);
    EXPECT_EQ(Fenetres->Lanceur, cFenetreCachee);
    // Editing is polled: each idle turn shows the main window again.
    const Integer traitements = Fenetres->TraitementsPeriodiques;
    Fenetres->Principal = cFenetreInactive;
    EXPECT_TRUE(Machine->Executer());
    EXPECT_EQ(Fenetres->Principal, cFenetreActive);
    EXPECT_EQ(Fenetres->TraitementsPeriodiques, traitements + 1);

    // Logout: back to the identification.
    Machine->PasserADeloguer();
    EXPECT_EQ(Tourner(), (QList<E>{E::ECC_ADeloguer, E::ECC_EnCoursDeDelogin, E::ECC_Delogue, E::ECC_ConnexionPrete,
                                   E::ECC_EnCoursDeSaisieDuLogin}));
    EXPECT_EQ(Client->Delogins, 1);
    EXPECT_TRUE(Fenetres->MessagesEvenements.contains(TypeGenreMessageReseau::GM_Delogin));
    EXPECT_EQ(Fenetres->Identification, cFenetreActive);
}

TEST_F(ActionsConnexion, ALostConnectionIsRetriedWithProgressivePacing)
{
    Objet->DemarrerConnexion(3, false, false);
    EXPECT_TRUE(Informations->GetEnAttenteReconnexion());
    // Each failure of the TCP connection: disconnected, then a new search.
    QList<double> tentatives;
    for (int tour = 0; tour < 4000 && tentatives.size() < 12; ++tour) {
        const int avant = int(Client->Connexions.size());
        Tourner();
        if (int(Client->Connexions.size()) > avant) {
            tentatives.append(Secondes);
            Machine->Deconnecter();
        }
        Secondes += 0.05;
    }
    ASSERT_EQ(tentatives.size(), 12);
    for (qsizetype i = 1; i < tentatives.size(); ++i) {
        const double ecart = tentatives[i] - tentatives[i - 1];
        EXPECT_GE(ecart, 0.25 - 1e-9) << i;
        EXPECT_LE(ecart, 30.0 + 0.05 + 1e-9) << i;
        if (i >= 2) {
            EXPECT_GE(ecart + 0.05 + 1e-9, tentatives[i - 1] - tentatives[i - 2]) << "never closer than the previous " << i;
        }
    }
    EXPECT_GT(tentatives.last() - tentatives[tentatives.size() - 2], 29.0) << "the pacing reaches its cap";
    EXPECT_EQ(Machine->GetEtat(), E::ECC_EnRecherche);

    // The user cancels: suspended, nothing more is tried.
    const qsizetype connexions = Client->Connexions.size();
    Objet->AnnulerConnexion();
    Tourner();
    EXPECT_EQ(Machine->GetEtat(), E::ECC_ConnexionSuspendue);
    Secondes += 100;
    Tourner();
    EXPECT_EQ(Client->Connexions.size(), connexions);
    EXPECT_EQ(Fenetres->Lanceur, cFenetreActive);
}

TEST_F(ActionsConnexion, RefusalsAndFailuresSuspend)
{
    struct Cas
    {
        const char* Nom;
        bool AvecRecherche;
        bool Refuse;
        Integer Ident;
    };
    const Cas cas[] = {
        {"one failure of a start with search", true, false, 3},
        {"a connection the server refused", false, true, 3},
        {"an entry that does not exist", false, false, 8},
        {"no entry", false, false, -1},
    };
    for (const Cas& k : cas) {
        SetUp();
        Objet->DemarrerConnexion(k.Ident, k.AvecRecherche, false);
        Tourner();
        Client->Refuse = k.Refuse;
        Machine->Deconnecter();
        Tourner();
        EXPECT_EQ(Machine->GetEtat(), E::ECC_ConnexionSuspendue) << k.Nom;
        EXPECT_EQ(Objet->IdentConnexion(), -1) << k.Nom;
        EXPECT_FALSE(Client->Desactivations.isEmpty()) << k.Nom << ": its failure to stop is swallowed";
        EXPECT_EQ(Fenetres->Principal, cFenetreCachee) << k.Nom;
        TearDown();
    }
    SetUp();
}

TEST_F(ActionsConnexion, ProxiesThatCannotBeLoadedSuspend)
{
    Client->Proxies = false;
    Objet->DemarrerConnexion(3, true, false);
    Tourner();
    Machine->PasserConnecte();
    Machine->PasserConnexionPrete();
    Tourner();
    EXPECT_EQ(Machine->GetEtat(), E::ECC_ConnexionSuspendue);
}

TEST_F(ActionsConnexion, AReloginWithTheBaseStillLoadedSkipsTheLoad)
{
    JusquAuLoginSaisi();
    Services->BaseChargee = true;
    Machine->Reconnecter();
    Machine->PasserConnexionPrete();
    const QList<E> etats = Tourner();
    EXPECT_EQ(etats, (QList<E>{E::ECC_Connecte, E::ECC_ConnexionPrete, E::ECC_EnCoursDeSaisieDuLogin, E::ECC_LoginSaisi,
                               E::ECC_EnCoursDeLogin}));
    EXPECT_EQ(Login->Relogins, 1) << "no dialog: the login is made again";
    EXPECT_EQ(Informations->GetInfosLogin()->GetStatutDemande(), TypeStatutConnexion::DemandeAutomatique);
    Services->Planning = TypeControlePlanning::CP_Inexistant;
    Machine->PasserLogue(0);
    EXPECT_EQ(Tourner(), (QList<E>{E::ECC_Logue, E::ECC_BaseChargee, E::ECC_EnEdition}));
    EXPECT_TRUE(Client->Chargements.isEmpty());
    EXPECT_FALSE(Fenetres->Termine) << "a relogin does not check the planning";
}

TEST_F(ActionsConnexion, TheLoadByKindOfBase)
{
    struct Cas
    {
        G Genre;
        bool Charge;
        TypeDemandeJeton Jeton;
    };
    const Cas cas[] = {
        {G::GBD_BasePubliee, true, TypeDemandeJeton::DJ_Oui},
        {G::GBD_BaseArchive, true, TypeDemandeJeton::DJ_Non},
        {G::GBD_BaseSauvegarde, true, TypeDemandeJeton::DJ_Non},
        {G::GBD_BaseLocaleClient, true, TypeDemandeJeton::DJ_Non},
        {G::GBD_Nul, false, TypeDemandeJeton::DJ_Oui},
        {G::GBD_BaseAnneePrecedente, false, TypeDemandeJeton::DJ_Non},
    };
    for (const Cas& k : cas) {
        for (const bool connecte : {true, false}) {
            SetUp();
            Client->Connecte = connecte;
            Objet->DemarrerConnexion(3, true, false);
            Tourner();
            Machine->PasserConnecte();
            Machine->PasserConnexionPrete();
            Tourner();
            Machine->SaisirLogin(k.Genre, QStringLiteral("B"), TypeStatutConnexion::DemandeModif);
            Tourner();
            EXPECT_EQ(Login->Logins, QList<TypeDemandeJeton>{k.Jeton}) << NomValeur(k.Genre).toStdString();
            Machine->PasserLogue(0);
            const QList<E> etats = Tourner();
            if (k.Charge) {
                EXPECT_EQ(Client->Chargements, QList<G>{k.Genre});
                EXPECT_TRUE(Fenetres->Erreurs.isEmpty());
            } else {
                EXPECT_TRUE(Client->Chargements.isEmpty()) << NomValeur(k.Genre).toStdString();
                EXPECT_EQ(Fenetres->Erreurs, QStringList{QStringLiteral("Impossible de charger la base")});
                EXPECT_EQ(Machine->GetEtat(), E::ECC_EnCoursDeSaisieDuLogin) << "the identification again";
                EXPECT_EQ(Client->Delogins, connecte ? 1 : 0);
                EXPECT_TRUE(etats.contains(connecte ? E::ECC_ConnexionPrete : E::ECC_Delogue));
            }
            TearDown();
        }
    }
    SetUp();
}

TEST_F(ActionsConnexion, ThePlanningOfTheExecutionContext)
{
    struct Cas
    {
        TypeControlePlanning Controle;
        const char* Erreur;
    };
    const Cas cas[] = {
        {TypeControlePlanning::CP_SansContexte, nullptr},
        {TypeControlePlanning::CP_Correct, nullptr},
        {TypeControlePlanning::CP_Inexistant, "Lancement d'ORBALIS Client impossible|Le planning n'existe plus sur le contrôleur."},
        {TypeControlePlanning::CP_Different, "Lancement d'ORBALIS Client impossible|Vous n'êtes pas connecté au bon planning."},
    };
    for (const Cas& k : cas) {
        SetUp();
        JusquAuLoginSaisi();
        Services->Planning = k.Controle;
        Machine->PasserLogue(0);
        Tourner();
        if (k.Erreur) {
            EXPECT_TRUE(Fenetres->Termine);
            EXPECT_EQ(Fenetres->Erreurs, QStringList{QString::fromUtf8(k.Erreur)});
            EXPECT_TRUE(Client->Chargements.isEmpty());
        } else {
            EXPECT_FALSE(Fenetres->Termine);
            EXPECT_EQ(Client->Chargements.size(), 1);
        }
        TearDown();
    }
    SetUp();
}

TEST_F(ActionsConnexion, AutomaticLoginAndCasCallbacks)
{
    Machine->SetLoginAutomatique(true);
    Objet->DemarrerConnexion(3, true, false);
    Tourner();
    Machine->PasserConnecte();
    Machine->PasserConnexionPrete();
    Tourner();
    EXPECT_EQ(Fenetres->Identification, cFenetreCachee) << "never the dialog";
    EXPECT_EQ(Login->Logins, QList<TypeDemandeJeton>{TypeDemandeJeton::DJ_Oui});
    EXPECT_EQ(Informations->GetInfosLogin()->GetStatutDemande(), TypeStatutConnexion::DemandeAutomatique);
    EXPECT_FALSE(Machine->GetLoginAutomatique());

    Ref<IGestionVerificationCAS> cas = Supports<IGestionVerificationCAS>(Machine);
    ASSERT_TRUE(cas);
    cas->BasculerVersLoginDirect();
    EXPECT_EQ(Fenetres->Identification, cFenetreActive);
    cas->AbandonnerLoginCAS();
    Tourner();
    EXPECT_EQ(Machine->GetEtat(), E::ECC_ConnexionSuspendue);
    EXPECT_EQ(Client->Desactivations.first(), false) << "TCP alone";
    EXPECT_TRUE(Supports<IDemarreurConnexion>(Machine));
}

TEST(PositionCentree, IntegerHalves)
{
    struct Cas
    {
        TRect Parent;
        Integer W, H;
        TPoint Attendu;
    };
    const Cas cas[] = {
        {TRect(100, 50, 900, 650), 400, 300, TPoint(300, 200)},
        {TRect(0, 0, 101, 101), 50, 50, TPoint(25, 25)},
        {TRect(10, 10, 110, 60), 300, 100, TPoint(-90, -15)},
    };
    for (const Cas& k : cas) {
        const TPoint p = PositionCentree(k.Parent, k.W, k.H);
        EXPECT_EQ(p.X, k.Attendu.X);
        EXPECT_EQ(p.Y, k.Attendu.Y);
    }
}
