#include "transport/connection/GestionParametresConnexion.h"

#include "transport/connection/ActionsConnexion.h"

#include "transport/client/ClientServeur.h"

#include "app/core/LigneDeCommande.h"

#include "compat/win/Registre.h"
#include "compat/win/Temps.h"
#include "compat/win/VCLRegis.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using M = TypeModeConnexion;

class TConnexionsEssai : public TObjetInterfacable, public virtual IParametresConnexionClient
{
    CV_CLASSE(TConnexionsEssai, TObjetInterfacable)
    CV_INTERFACES(TConnexionsEssai, IParametresConnexionClient)

    TConnexionsEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    bool Connexion(Integer AIdentifiant, TypeConnexionClient& AConnexion) override
    {
        if (AIdentifiant < 0 || AIdentifiant >= Liste.size())
            return false;
        AConnexion = Liste.at(AIdentifiant);
        return true;
    }
    bool AjouterConnexion(const TypeConnexionClient& AConnexion, bool AOrigine, Integer& AIdentifiant) override
    {
        for (const TypeConnexionClient& c : Liste)
            if (c.AdresseServeur.compare(AConnexion.AdresseServeur, Qt::CaseInsensitive) == 0 &&
                c.PortServeur.compare(AConnexion.PortServeur, Qt::CaseInsensitive) == 0) {
                AIdentifiant = c.Identifiant;
                return false;
            }
        TypeConnexionClient c = AConnexion;
        c.Identifiant = Integer(Liste.size());
        c.OrigineLigneDeCommande = AOrigine;
        Liste.append(c);
        AIdentifiant = c.Identifiant;
        return true;
    }
    QList<TypeConnexionClient> Liste;
};

class TDemarreurEssai : public TObjetInterfacable, public virtual IMachineEtatsSimpleClients, public virtual IDemarreurConnexion
{
    CV_CLASSE(TDemarreurEssai, TObjetInterfacable)
    CV_INTERFACES(TDemarreurEssai, IMachineEtatsSimpleClients, IDemarreurConnexion)

    TDemarreurEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Ref<TypeInvocateurAbonnesMachine> GetAbonnes() override { return nullptr; }
    Byte GetGenreMachine() override { return 1; }
    TypeEtatConnexionClients GetEtat() override { return TypeEtatConnexionClients::ECC_ConnexionSuspendue; }
    bool EstLogue() override { return false; }
    bool GetReserve() override { return false; }
    bool GetConnexionDirecteServeur() override { return Directe; }
    void SetConnexionDirecteServeur(bool AValeur) override { Directe = AValeur; }
    bool GetLoginAutomatique() override { return false; }
    void SetLoginAutomatique(bool) override {}
    bool Executer() override { return true; }
    void SuspendreConnexion() override { ++Suspensions; }
    void Deconnecter() override {}
    void PasserEnCoursDeConnexion() override {}
    void PasserConnecte() override {}
    void PasserConnexionPrete() override {}
    void PasserDelogue() override {}
    void PasserALoguer() override {}
    void PasserLoginSaisi() override {}
    void PasserLoginAccepte() override {}
    void Rechercher() override {}
    void PasserADeloguer() override {}
    void PasserBaseChargee() override {}
    void DemarrerConnexion(Integer AIdent, bool AAvecRecherche, bool) override
    {
        Demarrages.append(AIdent);
        AvecRecherche = AAvecRecherche;
    }
    void AnnulerConnexion() override {}

    bool Directe = false;
    bool AvecRecherche = true;
    Integer Suspensions = 0;
    QList<Integer> Demarrages;
};

class TMessagesEssai : public TObjetInterfacable, public virtual IGestionMessagesEvenementsReseau
{
    CV_CLASSE(TMessagesEssai, TObjetInterfacable)
    CV_INTERFACES(TMessagesEssai, IGestionMessagesEvenementsReseau)
    TMessagesEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void AjouterMessage(Byte AGenre, const QString& ATitre, const QString& ATexte) override
    {
        Messages.append(QString::number(AGenre) + u'|' + ATitre + u'|' + ATexte);
    }
    QStringList Messages;
};

class ParametresReseau : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int argc = 1;
        static char nom[] = "tests_transport_connection";
        static char* argv[] = {nom, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, FTemp.filePath(QStringLiteral("machine.ini")));
        DefinirFichierRacineRegistre(HKEY_CURRENT_USER, FTemp.filePath(QStringLiteral("utilisateur.ini")));
        Connexions = Nouveau<TConnexionsEssai>();
        Machine = Nouveau<TDemarreurEssai>();
        Controleur = Nouveau<TDemarreurEssai>();
        Env.Connexions = Ref<IParametresConnexionClient>(Connexions);
        Env.MachineDonnees = Ref<IMachineEtatsSimpleClients>(Machine);
        Env.MachineControleur = Ref<IMachineEtatsSimpleClients>(Controleur);
        TLigneDeCommande::DefinirParametres({QStringLiteral("orbalis")});
    }
    void TearDown() override { TLigneDeCommande::DefinirParametres({}); }

    QString Fichier() const { return FTemp.filePath(QStringLiteral("Config.xcfg")); }
    void EcrireFichier(const QByteArray& AContenu, const QString& AChemin = QString())
    {
        QFile f(AChemin.isEmpty() ? Fichier() : AChemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(AContenu);
    }
    Ref<IPersistanceParametresApplicatif> Persistance()
    {
        return NouveauRef<IPersistanceParametresApplicatif, TPersistanceParametresApplicatif>(Fichier(), nullptr);
    }
    std::unique_ptr<TParametresReseauClientObFichierXcfg> LireFichier()
    {
        auto jeu = std::make_unique<TParametresReseauClientObFichierXcfg>(Persistance(), Env);
        jeu->Initialiser();
        jeu->Lire();
        return jeu;
    }

    QTemporaryDir FTemp;
    TypeEnvironnementParametresReseau Env;
    TConnexionsEssai* Connexions = nullptr;
    TDemarreurEssai* Machine = nullptr;
    TDemarreurEssai* Controleur = nullptr;
};

QByteArray Section(const char* AContenu)
{
    return QByteArray("<ROOT VERSION=\"1\"><PARAMETRESCONNEXION VERSION=\"1\">") + AContenu + "</PARAMETRESCONNEXION></ROOT>";
}

} // namespace

TEST_F(ParametresReseau, SettingsFileCases)
{
    struct Cas
    {
        const char* Nom;
        QByteArray Contenu;
        QStringList Ligne;
        M Mode;
        const char* AdresseServeur;
        const char* PortServeur;
        const char* AdresseControleur;
        const char* PortControleur;
        bool Verrouillage;
        Integer Identifiant;
    };
    const Cas cas[] = {
        {"no section", "<ROOT VERSION=\"1\"/>", {}, M::MC_Controleur, "localhost", "", "localhost", "", true, -1},
        {"every value",
         Section("<MODECONNEXION>1</MODECONNEXION><VERROUILLAGEAUTOMATIQUE>FALSE</VERROUILLAGEAUTOMATIQUE>"
                 "<ADRESSEIPSERVEUR> srv </ADRESSEIPSERVEUR><PORTTCPSERVEUR>21201 </PORTTCPSERVEUR>"
                 "<RECHERCHEUDP>true</RECHERCHEUDP><PORTUDPCONTROLEUR>21200</PORTUDPCONTROLEUR>"
                 "<PORTTCPCONTROLEUR>21300</PORTTCPCONTROLEUR><ADRESSEIPCONTROLEUR>ctl</ADRESSEIPCONTROLEUR>"),
         {}, M::MC_Serveur, "srv", "21201", "ctl", "21300", false, -1},
        {"a mode that is not a number, a lock of 1", Section("<MODECONNEXION>x</MODECONNEXION><VERROUILLAGEAUTOMATIQUE>1</VERROUILLAGEAUTOMATIQUE>"),
         {}, M::MC_Controleur, "localhost", "", "localhost", "", true, -1},
        {"option Serveur alone registers the file's server",
         Section("<ADRESSEIPSERVEUR>srv</ADRESSEIPSERVEUR><PORTTCPSERVEUR>21201</PORTTCPSERVEUR>"),
         {QStringLiteral("-Serveur"), QStringLiteral("{A-GUID}")}, M::MC_Serveur, "srv", "21201", "localhost", "", true, 0},
        {"Adresse with PortTcp", "<ROOT VERSION=\"1\"/>",
         {QStringLiteral("-Adresse"), QStringLiteral(" hote "), QStringLiteral("/PortTcp"), QStringLiteral("21205")}, M::MC_Serveur,
         "localhost", "", "localhost", "", true, 0},
        {"Adresse without PortTcp", "<ROOT VERSION=\"1\"/>", {QStringLiteral("-Adresse"), QStringLiteral("hote")}, M::MC_Controleur,
         "localhost", "", "localhost", "", true, -1},
    };
    for (const Cas& k : cas) {
        Connexions->Liste.clear();
        Machine->Demarrages.clear();
        EcrireFichier(k.Contenu);
        TLigneDeCommande::DefinirParametres(QStringList{QStringLiteral("orbalis")} + k.Ligne);
        const auto jeu = LireFichier();
        EXPECT_EQ(jeu->ModeConnexion, k.Mode) << k.Nom;
        EXPECT_EQ(jeu->ParametresConnexionAuServeur()->AdresseIpServeur(), QString::fromUtf8(k.AdresseServeur)) << k.Nom;
        EXPECT_EQ(jeu->ParametresConnexionAuServeur()->PortTcpServeur(), QString::fromUtf8(k.PortServeur)) << k.Nom;
        EXPECT_EQ(jeu->ParametresConnexionAuControleur()->AdresseIpServeur(), QString::fromUtf8(k.AdresseControleur)) << k.Nom;
        EXPECT_EQ(jeu->ParametresConnexionAuControleur()->PortTcpServeur(), QString::fromUtf8(k.PortControleur)) << k.Nom;
        EXPECT_FALSE(jeu->ParametresConnexionAuControleur()->RechercheUdpActivee) << k.Nom << ": RECHERCHEUDP is not read";
        EXPECT_EQ(jeu->VerrouillageAutomatique, k.Verrouillage) << k.Nom;
        EXPECT_EQ(jeu->IdentifiantConnexion, k.Identifiant) << k.Nom;
        if (k.Identifiant >= 0) {
            ASSERT_EQ(Connexions->Liste.size(), 1) << k.Nom;
            EXPECT_TRUE(Connexions->Liste.first().OrigineLigneDeCommande);
            EXPECT_EQ(Machine->Demarrages, QList<Integer>{k.Identifiant}) << k.Nom;
            EXPECT_FALSE(Machine->AvecRecherche);
            EXPECT_GE(Controleur->Suspensions, 1);
        } else {
            EXPECT_TRUE(Machine->Demarrages.isEmpty()) << k.Nom;
        }
    }
    // The registered connection of "Adresse" and "PortTcp" is the options' own, trimmed.
    EcrireFichier("<ROOT VERSION=\"1\"/>");
    Connexions->Liste.clear();
    TLigneDeCommande::DefinirParametres({QStringLiteral("orbalis"), QStringLiteral("-Adresse"), QStringLiteral(" hote "),
                                         QStringLiteral("-PortTcp"), QStringLiteral("21205")});
    LireFichier();
    ASSERT_EQ(Connexions->Liste.size(), 1);
    EXPECT_EQ(Connexions->Liste.first().AdresseServeur, QStringLiteral("hote"));
    EXPECT_EQ(Connexions->Liste.first().PortServeur, QStringLiteral("21205"));
    EXPECT_EQ(Connexions->Liste.first().Description, QStringLiteral("hote"));
}

TEST_F(ParametresReseau, WrittenThenReadTheSearchIsOff)
{
    EcrireFichier("<ROOT VERSION=\"1\"/>");
    {
        auto jeu = LireFichier();
        jeu->ParametresConnexionAuControleur()->RechercheUdpActivee = true;
        jeu->ParametresConnexionAuControleur()->SetPortUdpServeur(QStringLiteral("21200"));
        jeu->ParametresConnexionAuControleur()->SetAdresseIpServeur(QStringLiteral("ctl"));
        jeu->ModeConnexion = M::MC_Serveur;
        jeu->VerrouillageAutomatique = false;
        jeu->Ecrire();
        jeu->Ecrire();
    }
    const Ref<IPersistanceParametresApplicatif> p = Persistance();
    EXPECT_EQ(p->Racine().SelectNodes(QStringLiteral("PARAMETRESCONNEXION")).Length(), 1);
    EXPECT_EQ(p->Racine().SelectSingleNode(QStringLiteral("PARAMETRESCONNEXION/RECHERCHEUDP")).Text(), QStringLiteral("true"));
    const auto relu = LireFichier();
    EXPECT_FALSE(relu->ParametresConnexionAuControleur()->RechercheUdpActivee);
    EXPECT_EQ(relu->ParametresConnexionAuControleur()->AdresseIpServeur(), QStringLiteral("ctl"));
    EXPECT_EQ(relu->ParametresConnexionAuControleur()->PortUdpServeur(), QStringLiteral("21200"));
    EXPECT_EQ(relu->ModeConnexion, M::MC_Serveur);
    EXPECT_FALSE(relu->VerrouillageAutomatique);
}

TEST_F(ParametresReseau, CommandLineCases)
{
    struct Cas
    {
        const char* Nom;
        QStringList Ligne;
        bool Present;
        M Mode;
        const char* Guid;
        const char* AdresseServeur;
        const char* PortServeur;
        const char* AdresseControleur;
        const char* PortControleur;
        bool Recherche;
    };
    const Cas cas[] = {
        {"one bare parameter", {QStringLiteral("{GUID}")}, true, M::MC_Controleur, "{GUID}", "localhost", "", "localhost", "", false},
        {"nothing", {}, false, M::MC_Controleur, "", "localhost", "", "localhost", "", false},
        {"ST without SA", {QStringLiteral("-ST"), QStringLiteral("21201")}, true, M::MC_Serveur, "", "localhost", "21201", "localhost", "",
         false},
        {"CT and ST", {QStringLiteral("-CT"), QStringLiteral("21300"), QStringLiteral("-CA"), QStringLiteral("ctl"), QStringLiteral("-ST"),
                       QStringLiteral("21201"), QStringLiteral("-SA"), QStringLiteral("srv")},
         true, M::MC_Serveur, "", "srv", "21201", "ctl", "21300", false},
        {"CU", {QStringLiteral("-CU"), QStringLiteral("21200")}, true, M::MC_Controleur, "", "localhost", "", "localhost", "", true},
        {"Serveur", {QStringLiteral("-Serveur"), QStringLiteral("{G}")}, true, M::MC_Controleur, "{G}", "localhost", "", "localhost", "",
         false},
    };
    for (const Cas& k : cas) {
        TLigneDeCommande::DefinirParametres(QStringList{QStringLiteral("orbalis")} + k.Ligne);
        TParametresReseauClientObLigneDeCommande jeu(Env);
        jeu.Initialiser();
        Machine->Directe = false;
        jeu.Lire();
        EXPECT_EQ(jeu.PrmCnxPresent, k.Present) << k.Nom;
        EXPECT_EQ(jeu.ModeConnexion, k.Mode) << k.Nom;
        EXPECT_EQ(jeu.GuidServeurDonnees, QString::fromUtf8(k.Guid)) << k.Nom;
        EXPECT_EQ(jeu.ParametresConnexionAuServeur()->AdresseIpServeur(), QString::fromUtf8(k.AdresseServeur)) << k.Nom;
        EXPECT_EQ(jeu.ParametresConnexionAuServeur()->PortTcpServeur(), QString::fromUtf8(k.PortServeur)) << k.Nom;
        EXPECT_EQ(jeu.ParametresConnexionAuControleur()->AdresseIpServeur(), QString::fromUtf8(k.AdresseControleur)) << k.Nom;
        EXPECT_EQ(jeu.ParametresConnexionAuControleur()->PortTcpServeur(), QString::fromUtf8(k.PortControleur)) << k.Nom;
        EXPECT_EQ(jeu.ParametresConnexionAuControleur()->RechercheUdpActivee, k.Recherche) << k.Nom;
        EXPECT_EQ(Machine->Directe, k.Present && *k.Guid != 0) << k.Nom << ": a designated server is a direct connection";
    }
}

TEST_F(ParametresReseau, RegistryPrecedenceAndModes)
{
    const QString cle = QStringLiteral("Software\\Calvern Systems\\Orbalis\\Client\\Connexion");
    struct Cas
    {
        const char* Nom;
        const char* DateUtilisateur;
        const char* DateMachine;
        Integer ModeUtilisateur;
        Integer RechercheUtilisateur; // -1: absent
        const char* Gagnant;
        M Mode;
        bool Recherche;
    };
    const Cas cas[] = {
        {"the user's more recent", "02/03/2020 10:00:00", "01/03/2020 10:00:00", 2, -1, "utilisateur", M::MC_Serveur, false},
        {"equal stamps: the machine's", "01/03/2020 10:00:00", "01/03/2020 10:00:00", 2, -1, "machine", M::MC_Controleur, true},
        {"no stamps: the machine's", nullptr, nullptr, 1, -1, "machine", M::MC_Controleur, true},
        {"search off gives the default mode 1", "02/03/2020 10:00:00", "01/03/2020 10:00:00", -1, 0, "utilisateur", M::MC_Controleur,
         false},
        {"low byte of the mode", "02/03/2020 10:00:00", "01/03/2020 10:00:00", 0x100, -1, "utilisateur", M::MC_Controleur, true},
    };
    for (const Cas& k : cas) {
        QFile::remove(FTemp.filePath(QStringLiteral("machine.ini")));
        QFile::remove(FTemp.filePath(QStringLiteral("utilisateur.ini")));
        VCLRegis::TRegistre r;
        r.Racine = cle;
        if (k.DateUtilisateur)
            r.EcrireChaineUtilisateur(QStringLiteral("Derniere Sauvegarde"), QString::fromUtf8(k.DateUtilisateur));
        if (k.DateMachine)
            r.EcrireChaineMachine(QStringLiteral("Derniere Sauvegarde"), QString::fromUtf8(k.DateMachine));
        r.EcrireChaineUtilisateur(QStringLiteral("Adresse IP du Serveur"), QStringLiteral("utilisateur"));
        r.EcrireChaineMachine(QStringLiteral("Adresse IP du Serveur"), QStringLiteral("machine"));
        if (k.ModeUtilisateur >= 0) {
            r.EcrireEntierUtilisateur(QStringLiteral("Mode Connexion Serveur"), k.ModeUtilisateur);
            r.EcrireEntierMachine(QStringLiteral("Mode Connexion Serveur"), 0);
        }
        if (k.RechercheUtilisateur >= 0)
            r.EcrireEntierUtilisateur(QStringLiteral("Activer Recherche UDP"), k.RechercheUtilisateur);
        TParametresReseauClientObRegistre jeu(QStringLiteral("Client"), Env);
        jeu.Initialiser();
        jeu.Lire();
        EXPECT_EQ(jeu.ParametresConnexionAuServeur()->AdresseIpServeur(), QString::fromUtf8(k.Gagnant)) << k.Nom;
        EXPECT_EQ(jeu.ModeConnexion, k.Mode) << k.Nom;
        EXPECT_EQ(jeu.ParametresConnexionAuControleur()->RechercheUdpActivee, k.Recherche) << k.Nom;
    }
    // Written to both hives and read back.
    TParametresReseauClientObRegistre jeu(QStringLiteral("Client"), Env);
    jeu.Initialiser();
    jeu.ModeConnexion = M::MC_Serveur;
    jeu.ParametresConnexionAuServeur()->SetAdresseIpServeur(QStringLiteral("srv"));
    jeu.VerrouillageAutomatique = false;
    jeu.Ecrire();
    VCLRegis::TRegistre r;
    r.Racine = cle;
    EXPECT_EQ(r.LireEntierMachine(QStringLiteral("Mode Connexion Serveur"), -1), 2);
    EXPECT_EQ(r.LireEntierUtilisateur(QStringLiteral("Mode Connexion Serveur"), -1), 2);
    EXPECT_EQ(r.LireEntierUtilisateur(QStringLiteral("Activer Recherche UDP"), -7), -7) << "never written";
    TParametresReseauClientObRegistre relu(QStringLiteral("Client"), Env);
    relu.Initialiser();
    relu.Lire();
    EXPECT_EQ(relu.ModeConnexion, M::MC_Serveur);
    EXPECT_EQ(relu.ParametresConnexionAuServeur()->AdresseIpServeur(), QStringLiteral("srv"));
    EXPECT_FALSE(relu.VerrouillageAutomatique);
}

TEST_F(ParametresReseau, CollectionNamesAndVerification)
{
    TMultiParametresReseau multi;
    EXPECT_EQ(multi.Courants(), nullptr);
    EXPECT_FALSE(multi.Verifier());
    auto* a = new TParametresReseauClientObLigneDeCommande(Env);
    auto* b = new TParametresReseauClientObLigneDeCommande(Env);
    multi.DefinirJeuParametres(QStringLiteral("A"), a);
    multi.DefinirJeuParametres(QStringLiteral("B"), b);
    multi.DefinirJeuParametres(QStringLiteral("A"), new TParametresReseauClientObLigneDeCommande(Env));
    multi.DefinirJeuParametres(QString(), new TParametresReseauClientObLigneDeCommande(Env));
    EXPECT_EQ(multi.GetJeuParametres(QStringLiteral("A")), a);
    EXPECT_EQ(multi.GetJeuParametres(QString()), nullptr);
    multi.SetNomJeuParDefaut(QStringLiteral("A"));
    EXPECT_EQ(multi.Courants(), a) << "no current name: the default";
    multi.SetNomJeuCourant(QStringLiteral("B"));
    multi.SetNomJeuCourant(QStringLiteral("absent"));
    multi.SetNomJeuCourant(QString());
    EXPECT_EQ(multi.Courants(), b);
    EXPECT_EQ(multi.ParDefaut(), a);

    struct Cas
    {
        const char* Port;
        bool Valide;
    };
    const Cas ports[] = {{"21201", true}, {"1", true}, {"65535", true}, {"0", false}, {"65536", false}, {"-3", false},
                         {"", false},     {"abc-nothing", false}, {" 80 ", true}};
    for (const Cas& k : ports) {
        b->ModeConnexion = M::MC_Controleur;
        b->ParametresConnexionAuControleur()->SetPortTcpServeur(QString::fromUtf8(k.Port));
        EXPECT_EQ(multi.Verifier(), k.Valide) << k.Port;
    }
    b->ParametresConnexionAuControleur()->RechercheUdpActivee = true;
    b->ParametresConnexionAuControleur()->SetPortUdpServeur(QStringLiteral("21200"));
    b->ParametresConnexionAuControleur()->SetPortTcpServeur(QStringLiteral("x"));
    EXPECT_TRUE(multi.Verifier()) << "the UDP port is the one checked while searching";
}

TEST_F(ParametresReseau, PreconfigurationFile)
{
    struct Cas
    {
        const char* Nom;
        QByteArray Contenu;
        bool Applique;
        const char* Refus;
    };
    const Cas cas[] = {
        {"CR LF", "Autre=1\r\nControleur=ctl:21301\r\n", true, ""},
        {"LF", "Autre=1\nControleur=ctl:21301\n", true, ""},
        {"CR", "Autre=1\rControleur=ctl:21301", true, ""},
        {"LF CR", "Autre=1\n\rControleur=ctl:21301", true, ""},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" "Controleur=ctl:21301", true, ""},
        {"two equal signs ignored", "Controleur=ctl:1=2\nAutre=3", false, ""},
        {"no colon refused", "Controleur=ctl\n", false,
         "Mauvais format du fichier de paramètres de connexion : nombre de valeur trouvées = 1"},
        {"other case of the name", "controleur=ctl:21301", false, ""},
    };
    for (const Cas& k : cas) {
        EcrireFichier("<ROOT VERSION=\"1\"/>");
        const QString preconf = FTemp.filePath(QStringLiteral("preconf.txt"));
        EcrireFichier(k.Contenu, preconf);
        TLigneDeCommande::DefinirParametres({QStringLiteral("orbalis"), QStringLiteral("-Preconfiguration"), preconf});
        const Ref<IGestionParametresConnexionClientOB> gestion = NouveauRef<IGestionParametresConnexionClientOB, TGestionParametresConnexionClientOB>(
            cSourceFichier | cSourceLigneDeCommande, QStringLiteral("Client"), nullptr, Persistance(), Env);
        EXPECT_FALSE(QFile::exists(preconf)) << k.Nom << ": the file is deleted in every case";
        TParametresReseauClientOb* courants = gestion->GetParametresCourants();
        ASSERT_NE(courants, nullptr);
        EXPECT_EQ(gestion->GetJeuxParametres()->NomJeuCourant(), QStringLiteral("FichierXcfg")) << k.Nom;
        EXPECT_EQ(courants->ParametresConnexionAuControleur()->AdresseIpServeur(),
                  k.Applique ? QStringLiteral("ctl") : QStringLiteral("localhost")) << k.Nom;
        // Saved to the settings file when applied.
        const Ref<IPersistanceParametresApplicatif> p = Persistance();
        const TNoeudXml port = p->Racine().SelectSingleNode(QStringLiteral("PARAMETRESCONNEXION/PORTTCPCONTROLEUR"));
        EXPECT_EQ(bool(port) && port.Text() == QLatin1String("21301"), k.Applique) << k.Nom;
        auto* objet = dynamic_cast<TGestionParametresConnexionClientOB*>(ObjetDe(gestion.Get()));
        EXPECT_EQ(objet->RefusPreconfiguration(), QString::fromUtf8(k.Refus)) << k.Nom;
    }
}

TEST_F(ParametresReseau, ManagerSourcesAndReportOfWrongParameters)
{
    EcrireFichier(Section("<PORTTCPCONTROLEUR>21300</PORTTCPCONTROLEUR>"));
    TLigneDeCommande::DefinirParametres({QStringLiteral("orbalis"), QStringLiteral("-ST"), QStringLiteral("0")});
    auto* messages = Nouveau<TMessagesEssai>();
    const Ref<IGestionMessagesEvenementsReseau> refMessages(messages);
    const Ref<IGestionParametresConnexionClientOB> gestion = NouveauRef<IGestionParametresConnexionClientOB, TGestionParametresConnexionClientOB>(
        cSourceFichier | cSourceRegistre | cSourceLigneDeCommande, QStringLiteral("Client"), refMessages, Persistance(), Env);
    EXPECT_EQ(gestion->GetJeuxParametres()->NomJeuCourant(), QStringLiteral("LigneDeCommande"));
    EXPECT_EQ(gestion->GetJeuxParametres()->NomJeuParDefaut(), QStringLiteral("FichierXcfg")) << "the file wins over the registry";
    EXPECT_EQ(gestion->GetParametresCourants()->ParametresConnexionAuControleur()->PortTcpServeur(), QStringLiteral("21300"))
        << "the command line starts from the file's values";
    EXPECT_FALSE(gestion->VerifierParametresCourants());
    EXPECT_EQ(messages->Messages, QStringList{QStringLiteral("0|Connexion impossible|Paramètres de connexion erronés.")});
}

TEST_F(ParametresReseau, TheEndsTakeAndGiveTheirPorts)
{
    auto* client = Nouveau<TCvClientDonnees>();
    client->SetPort(QStringLiteral("21201"));
    TypeEnvironnementParametresReseau env = Env;
    env.ClientDonnees = client;
    {
        TParametresReseauClientObLigneDeCommande jeu(env);
        jeu.Initialiser();
        EXPECT_EQ(jeu.ParametresConnexionAuServeur()->PortTcpServeur(), QStringLiteral("21201"));
        jeu.ParametresConnexionAuServeur()->SetPortTcpServeur(QStringLiteral(" 21400 "));
        jeu.ParametresConnexionAuServeur()->SetAdresseIpServeur(QStringLiteral("srv"));
        jeu.Synchroniser();
        EXPECT_EQ(client->GetPort(), QStringLiteral("21400"));
        EXPECT_EQ(client->GetAdresse(), QStringLiteral("srv"));
        EXPECT_TRUE(jeu.ParametresConnexionAuControleur()->ConnexionTcpAutomatique);
    }
    Liberer(client);
}
