// The server program's objects: its options, its data folder and user
// base (made at first start, reused after), the base clients receive
// without passwords, and a client connection on an ephemeral loopback port.

#include "server/core/ServeurOrbalis.h"
#include "server/core/StockageServeur.h"

#include "tests/transport/orders/BoucleLocale.h"

#include "transport/invocation/InvocateursMultiples.h"

#include <QDir>

#include <algorithm>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using essai_orders::Attendre;
using essai_orders::Tourner;

namespace {

struct CasOptions
{
    QStringList Arguments;
    QString Refus;
    TypeOptionsServeur Attendu;
};

TEST(OptionsServeur, ValuesDefaultsAndRefusals)
{
    TypeOptionsServeur complet;
    complet.Port = 0;
    complet.Ecoute = u"::1"_s;
    complet.Donnees = u"/tmp/d"_s;
    complet.Base = u"b.ob"_s;
    const QList<CasOptions> cas = {
        {{}, {}, {}},
        {{u"--port"_s, u"0"_s, u"--ecoute"_s, u"::1"_s, u"--donnees"_s, u"/tmp/d"_s, u"--base"_s, u"b.ob"_s}, {}, complet},
        {{u"--port"_s, u"65536"_s}, u"Port invalide : 65536"_s, {}},
        {{u"--port"_s, u"-1"_s}, u"Port invalide : -1"_s, {}},
        {{u"--ecoute"_s, u"ici"_s}, u"Adresse d'écoute invalide : ici"_s, {}},
        {{u"--donnees"_s}, u"Valeur manquante pour l'option --donnees"_s, {}},
        {{u"--donnees"_s, QString()}, u"Valeur manquante pour l'option --donnees"_s, {}},
        {{u"-Adresse"_s, u"x"_s}, u"Option inconnue : -Adresse"_s, {}},
    };
    for (const CasOptions& c : cas) {
        TypeOptionsServeur options;
        EXPECT_EQ(AnalyserOptionsServeur(c.Arguments, options), c.Refus) << c.Arguments.join(u' ').toStdString();
        if (c.Refus.isEmpty()) {
            EXPECT_EQ(options.Port, c.Attendu.Port);
            EXPECT_EQ(options.Ecoute, c.Attendu.Ecoute);
            EXPECT_EQ(options.Donnees, c.Attendu.Donnees);
            EXPECT_EQ(options.Base, c.Attendu.Base);
        }
    }
}

TEST(StockageServeur, AReplacedFileKeepsOwnerOnlyPermissionsAndLeavesNothingBeside)
{
    QTemporaryDir racine;
    const QString dossier = racine.filePath(u"a/b"_s);
    ASSERT_EQ(PreparerDossierDonnees(dossier), QString());
    EXPECT_EQ(QFileInfo(dossier).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
    const QString nom = QDir(dossier).filePath(u"f"_s);
    ASSERT_EQ(EcrireFichierProtege(nom, "un"), QString());
    QFile::setPermissions(nom, QFileDevice::Permissions(0x6644));
    ASSERT_EQ(EcrireFichierProtege(nom, "deux"), QString());
    QByteArray lu;
    ASSERT_TRUE(LireFichier(nom, lu));
    EXPECT_EQ(lu, "deux");
    EXPECT_EQ(QFileInfo(nom).permissions() & 0x0777, QFileDevice::Permissions(0x0600));
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files | QDir::Hidden), QStringList{u"f"_s});
    EXPECT_FALSE(EcrireFichierProtege(racine.filePath(u"absent/f"_s), "x").isEmpty());
}

TypeUtilisateur Superviseur(TBaseUtilisateursServeur& ABase)
{
    TypeUtilisateur u;
    EXPECT_TRUE(ABase.Xi()->Utilisateurs()->EssayerLireUtilisateur(cIdentSuperviseurServeur, u));
    return u;
}

// The passwords of a test: the supervisor's is k7#Lq9!zR2, the others
// their login reversed.
QString MotDePasse(const QString& ALogin)
{
    if (ALogin == u"SPR")
        return u"k7#Lq9!zR2"_s;
    QString inverse = ALogin;
    std::reverse(inverse.begin(), inverse.end());
    return inverse;
}

class ServeurOrbalis : public ::testing::Test
{
protected:
    TypeOptionsServeur Options()
    {
        TypeOptionsServeur options;
        options.Port = 0;
        options.Donnees = FRacine.filePath(u"donnees"_s);
        return options;
    }
    QString Profils() { return QDir(FRacine.filePath(u"donnees"_s)).filePath(cNomFichierProfils); }

    QTemporaryDir FRacine;
};

TEST_F(ServeurOrbalis, FirstStartMakesAndSavesTheUserBaseASecondStartReusesIt)
{
    QByteArray premier;
    {
        TServeurOrbalis serveur;
        ASSERT_EQ(serveur.Demarrer(Options(), MotDePasse), QString());
        EXPECT_TRUE(serveur.BaseUtilisateurs().Creee());
        EXPECT_NE(serveur.Port(), 0);
        EXPECT_EQ(QFileInfo(FRacine.filePath(u"donnees"_s)).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
        EXPECT_EQ(QFileInfo(Profils()).permissions() & 0x0777, QFileDevice::Permissions(0x0600));
        ASSERT_TRUE(LireFichier(Profils(), premier));
    }
    TServeurOrbalis serveur;
    ASSERT_EQ(serveur.Demarrer(Options(), [](const QString&) { return u"autre"_s; }), QString());
    EXPECT_FALSE(serveur.BaseUtilisateurs().Creee());
    const TypeUtilisateur u = Superviseur(serveur.BaseUtilisateurs());
    EXPECT_EQ(u.LoginUtilisateur.GetValeur(), "SPR");
    // The demonstration users, groups and assignments were saved.
    TBaseXiUTI* xi = serveur.BaseUtilisateurs().Xi();
    EXPECT_EQ(xi->Utilisateurs()->NbArticles(), 4u);
    EXPECT_EQ(xi->Groupes()->NbArticles(), 3u);
    EXPECT_EQ(xi->Affectations()->NbArticles(), 3u);
    for (const TypeUtilisateurDemonstration& d : UtilisateursDemonstration()) {
        TypeUtilisateur lu;
        ASSERT_TRUE(xi->Utilisateurs()->EssayerLireUtilisateur(d.Ident, lu));
        EXPECT_EQ(lu.LoginUtilisateur.GetValeur(), d.Login);
        EXPECT_EQ(xi->Affectations()->GetNumeroGroupe(d.Ident, cIdentServeurDonneesServeur), d.Groupe) << d.Login.toStdString();
    }
    EXPECT_TRUE(u.MotDePasse.MemeValeurQue(u"k7#Lq9!zR2"_s)) << "the password of the first start";
    QByteArray second;
    ASSERT_TRUE(LireFichier(Profils(), second));
    EXPECT_EQ(second, premier);
}

TEST_F(ServeurOrbalis, AnUnreadableUserBaseIsRefusedAndLeftAsItIs)
{
    ASSERT_EQ(PreparerDossierDonnees(FRacine.filePath(u"donnees"_s)), QString());
    ASSERT_EQ(EcrireFichierProtege(Profils(), "pas une base"), QString());
    TServeurOrbalis serveur;
    EXPECT_FALSE(serveur.Demarrer(Options(), MotDePasse).isEmpty());
    EXPECT_EQ(serveur.Hub(), nullptr);
    QByteArray lu;
    ASSERT_TRUE(LireFichier(Profils(), lu));
    EXPECT_EQ(lu, "pas une base");
}

TEST_F(ServeurOrbalis, TheBaseClientsReceiveHoldsNoPasswordTheLoginReadsThem)
{
    TServeurOrbalis serveur;
    ASSERT_EQ(serveur.Demarrer(Options(), MotDePasse), QString());
    TBaseUtilisateursServeur& base = serveur.BaseUtilisateurs();
    {
        TypeUtilisateur u = Superviseur(base);
        u.MotDePasseTelechargementCertificat = TypeMotDePasseChiffre::Create(u"certif"_s);
        ASSERT_TRUE(base.Xi()->Utilisateurs()->AppliquerModification(cIdentSuperviseurServeur, u));
    }
    const QByteArray envoye = base.OctetsSansMotsDePasse();
    EXPECT_FALSE(envoye.contains(Superviseur(base).MotDePasse.GetValeurHexa().toLatin1()));
    TBaseUtilisateursServeur recue;
    ASSERT_EQ(recue.LireOctets(envoye), QString());
    const TypeUtilisateur u = Superviseur(recue);
    EXPECT_EQ(u.LoginUtilisateur.GetValeur(), "SPR");
    EXPECT_TRUE(u.MotDePasse.MemeValeurQue(QString()));
    EXPECT_TRUE(u.MotDePasseTelechargementCertificat.MemeValeurQue(QString()));
    EXPECT_TRUE(Superviseur(base).MotDePasse.MemeValeurQue(u"k7#Lq9!zR2"_s)) << "the served base keeps its passwords";

    const Ref<IBaseUtilisateursServeurLogin> login = NouveauRef<IBaseUtilisateursServeurLogin, TBaseLoginServeur>(&base);
    EXPECT_EQ(login->Utilisateurs(), (QList<Cardinal>{1, 2, 3, 4}));
    TypeUtilisateurServeurLogin lu;
    ASSERT_TRUE(login->LireUtilisateur(cIdentSuperviseurServeur, lu));
    EXPECT_TRUE(lu.MotDePasse.MemeValeurQue(u"k7#Lq9!zR2"_s));
    EXPECT_FALSE(login->LireUtilisateur(99, lu));
    EXPECT_TRUE(login->Niveau(cIdentSuperviseurServeur).Superviseur);
    EXPECT_FALSE(login->Niveau(99).AvecGroupe);
    // The teachers and the guest through their groups on this server.
    const std::pair<Cardinal, TypeGenreAutorisation> niveaux[] = {
        {2, TypeGenreAutorisation::GA_Consult}, {3, TypeGenreAutorisation::GA_Modif}, {4, TypeGenreAutorisation::GA_Consult}};
    for (const auto& [ident, autorisation] : niveaux) {
        const TypeNiveauServeurLogin niveau = login->Niveau(ident);
        EXPECT_FALSE(niveau.Superviseur) << ident;
        EXPECT_TRUE(niveau.AvecGroupe) << ident;
        EXPECT_EQ(niveau.Autorisation, autorisation) << ident;
    }
    TBaseUtilisateursServeur recueParLogin;
    ASSERT_EQ(recueParLogin.LireOctets(login->OctetsBase()), QString());
    EXPECT_TRUE(Superviseur(recueParLogin).MotDePasse.MemeValeurQue(QString()));
}

struct TTemoinClient
{
    TEnvoiHostServeur Host;
    bool Recu = false;
    bool HostServeur(TObject*, Integer, const TypeAdresseDistante&, TEnvoiHostServeur* AHost)
    {
        Host.NomFichier = AHost->NomFichier;
        Host.Host = AHost->Host;
        Host.PortTCP = AHost->PortTCP;
        Host.IdentServeurDonnees = AHost->IdentServeurDonnees;
        Host.NomPlanning = AHost->NomPlanning;
        Host.IdentifiantBase = AHost->IdentifiantBase;
        Recu = true;
        return true;
    }
};

TEST_F(ServeurOrbalis, AClientOnLoopbackReceivesItsIdentifiersAndTheServersAnnouncement)
{
    TServeurOrbalis serveur;
    ASSERT_EQ(serveur.Demarrer(Options(), MotDePasse), QString());
    TTemoinClient temoin;
    auto* gestionnaire = Nouveau<TGestionnaireInvocateursMultiples>();
    auto* client = Nouveau<TCommunicationTcpClient>(gestionnaire);
    client->AdresseDistant = u"127.0.0.1"_s;
    client->SetPortDistant(QString::number(serveur.Port()));
    client->OnReceptionHostServeur = TSurReceptionHostServeur::De<&TTemoinClient::HostServeur>(&temoin);
    ASSERT_TRUE(client->Activer(false));
    ASSERT_TRUE(Attendre([&] { return temoin.Recu; }));
    EXPECT_TRUE(client->Connecte());
    EXPECT_NE(client->IdentConnexionDirecte(), 0);
    EXPECT_NE(client->IdentConnexionServeurDonnees(), 0);
    EXPECT_NE(temoin.Host.IdentServeurDonnees, 0u);
    EXPECT_EQ(temoin.Host.PortTCP, serveur.Port());
    EXPECT_EQ(temoin.Host.Host, "127.0.0.1");
    EXPECT_EQ(temoin.Host.NomPlanning, "Planning");
    EXPECT_EQ(temoin.Host.NomFichier, cNomFichierProfils);
    EXPECT_FALSE(temoin.Host.IdentifiantBase.isEmpty());
    EXPECT_EQ(client->InfosFluxDonnees().VersionFormatPaquet, 2);
    ASSERT_EQ(serveur.Hub()->Connexions().size(), 1);
    Liberer(client);
    Liberer(gestionnaire);
    Tourner(20);
}

} // namespace

// The challenge login over the server's own user base, through the
// client's login manager.
#include "tests/server/login/LoginServeurEssai.h"

namespace {

TEST_F(ServeurOrbalis, TheSupervisorLogsInWrongPasswordAndUnknownLoginAreRefusedAlike)
{
    TServeurOrbalis serveur;
    ASSERT_EQ(serveur.Demarrer(Options(), MotDePasse), QString());
    {
        essai_login_serveur::TClientServeurLogin banc(
            NouveauRef<IBaseUtilisateursServeurLogin, TBaseLoginServeur>(&serveur.BaseUtilisateurs()));
        banc.Service->MaxEchecsParConnexion = 3;
        EXPECT_EQ(banc.Registre->Loguer(banc.Infos(u"SPR"_s, u"k7#Lq9!zR"_s)), TypeResultatReponseLogin::MotDePasseIncorrect);
        EXPECT_EQ(banc.Registre->Loguer(banc.Infos(u"INCONNU"_s, u"k7#Lq9!zR2"_s)), TypeResultatReponseLogin::MotDePasseIncorrect);
        EXPECT_TRUE(banc.Liaison->Cle.isEmpty());
        EXPECT_EQ(banc.Registre->Loguer(banc.Infos(u"spr"_s, u"k7#Lq9!zR2"_s)), TypeResultatReponseLogin::LoginOk);
        EXPECT_FALSE(banc.Liaison->Cle.isEmpty());
        EXPECT_EQ(banc.Utilisateur->Connexion.IdUtilisateur, cIdentSuperviseurServeur);
        // The user base the client received holds no password.
        TBaseUtilisateursServeur recue;
        ASSERT_EQ(recue.LireOctets(banc.Utilisateur->Base), QString());
        EXPECT_EQ(Superviseur(recue).LoginUtilisateur.GetValeur(), "SPR");
        EXPECT_TRUE(Superviseur(recue).MotDePasse.MemeValeurQue(QString()));
    }
    // A teacher with the password given at first start.
    essai_login_serveur::TClientServeurLogin enseignant(
        NouveauRef<IBaseUtilisateursServeurLogin, TBaseLoginServeur>(&serveur.BaseUtilisateurs()));
    EXPECT_EQ(enseignant.Registre->Loguer(enseignant.Infos(u"BERNARD"_s, u"DRANREB"_s)), TypeResultatReponseLogin::LoginOk);
    EXPECT_EQ(enseignant.Utilisateur->Connexion.StatutObtenu, TypeStatutConnexion::AutoriseModif);
}

} // namespace

#include <QTcpSocket>
#include <QtEndian>

namespace {

QByteArray Trame(char AVersion, char AFormat, quint32 ALongueur, const QByteArray& ACorps)
{
    QByteArray t;
    t.append(AVersion).append(AFormat);
    char longueur[4];
    qToLittleEndian(ALongueur, longueur);
    t.append(longueur, 4);
    return t + ACorps;
}

// Each bad frame closes the connection that sent it; the other client
// stays connected and known to the hub.
TEST_F(ServeurOrbalis, ABadFrameClosesItsConnectionOnly)
{
    TServeurOrbalis serveur;
    ASSERT_EQ(serveur.Demarrer(Options(), MotDePasse), QString());
    TTemoinClient temoin;
    auto* gestionnaire = Nouveau<TGestionnaireInvocateursMultiples>();
    auto* client = Nouveau<TCommunicationTcpClient>(gestionnaire);
    client->AdresseDistant = u"127.0.0.1"_s;
    client->SetPortDistant(QString::number(serveur.Port()));
    client->OnReceptionHostServeur = TSurReceptionHostServeur::De<&TTemoinClient::HostServeur>(&temoin);
    ASSERT_TRUE(client->Activer(false));
    ASSERT_TRUE(Attendre([&] { return temoin.Recu; }));
    const Integer ident = client->IdentConnexionDirecte();

    const std::pair<const char*, QByteArray> cas[] = {
        {"version byte", Trame(7, 1, 4, QByteArray(4, 'x'))},
        {"over-long length", Trame(2, 1, 0xFFFFFFF0u, QByteArray(16, 'x'))},
        {"garbage cipher block", Trame(2, 2, 32, QByteArray(32, '\x5A'))},
    };
    for (const auto& [nom, octets] : cas) {
        QTcpSocket intrus;
        intrus.connectToHost(u"127.0.0.1"_s, serveur.Port());
        ASSERT_TRUE(Attendre([&] { return serveur.Hub()->Connexions().size() == 2; })) << nom;
        intrus.write(octets);
        EXPECT_TRUE(Attendre([&] { return intrus.state() == QAbstractSocket::UnconnectedState; })) << nom;
        EXPECT_TRUE(Attendre([&] { return serveur.Hub()->Connexions() == QList<Integer>{ident}; })) << nom;
        EXPECT_TRUE(client->Connecte()) << nom;
    }
    Liberer(client);
    Liberer(gestionnaire);
    Tourner(20);
}

} // namespace

namespace {

// The password change checked on the server: the base's rules (at least
// 8 characters), and a password other than the current one.
TEST_F(ServeurOrbalis, APasswordChangeFollowsTheRulesDiffersFromTheCurrentOneAndIsSaved)
{
    TServeurOrbalis serveur;
    ASSERT_EQ(serveur.Demarrer(Options(), MotDePasse), QString());
    TBaseUtilisateursServeur& base = serveur.BaseUtilisateurs();
    const std::pair<QString, QString> refus[] = {
        {u"DRANREB"_s, u"Le nouveau mot de passe doit être différent du mot de passe actuel."_s},
        {u"c0urt!"_s, u"Le mot de passe doit contenir au moins 8 caractères."_s},
    };
    for (const auto& [motDePasse, message] : refus)
        EXPECT_EQ(base.ModifierMotDePasse(3, TypeMotDePasseChiffre::Create(motDePasse), false), message) << motDePasse.toStdString();
    EXPECT_EQ(base.ModifierMotDePasse(99, TypeMotDePasseChiffre::Create(u"peu importe 42"_s), false), u"Utilisateur inconnu (99)."_s);
    TypeUtilisateur u;
    ASSERT_TRUE(base.Xi()->Utilisateurs()->EssayerLireUtilisateur(3, u));
    EXPECT_TRUE(u.MotDePasse.MemeValeurQue(u"DRANREB"_s));

    EXPECT_EQ(base.ModifierMotDePasse(3, TypeMotDePasseChiffre::Create(u"Tournesol-1987"_s), false), QString());
    TBaseUtilisateursServeur relue;
    QByteArray octets;
    ASSERT_TRUE(LireFichier(Profils(), octets));
    ASSERT_EQ(relue.LireOctets(octets), QString());
    ASSERT_TRUE(relue.Xi()->Utilisateurs()->EssayerLireUtilisateur(3, u));
    EXPECT_TRUE(u.MotDePasse.MemeValeurQue(u"Tournesol-1987"_s));
}

} // namespace

// Remote invocation over the hub: a client built from the client's
// libraries (data connection, network connector and interlocutor).
#include "transport/connection/IntermediaireReseau.h"
#include "transport/invocation/GestionnaireInterlocuteurs.h"
#include "transport/invocation/InvocateurInterlocuteur.h"
#include "transport/login/CommandesLogin.h"
#include "transport/login/ServicesLogin.h"

#include "app/client/ServiceGestionTransfertFlux.h"

namespace {

class TClientReseau
{
public:
    explicit TClientReseau(quint16 APort)
    {
        // The calls wait for their answers in a nested loop.
        essai_invocation::PreparerBoucle();
        Client = Nouveau<TCvClientDonnees>();
        Client->SetGenreProduit(TypeProduitCalvernSystems::PCV_OB);
        const Ref<ICommuniquantReseau> communiquant(static_cast<ICommuniquantReseau*>(Client));
        Connecteur = NouveauRef<IConnecteurReseau, TConnecteurReseau>(
            communiquant, TypeDefinitionProtocole::TCP,
            NouveauRef<IFabriqueInvocateursInterlocuteurs, TFabriqueInvocateursInterlocuteurs>(0x2004, nullptr), true);
        Local = Ref<IInterlocuteur>(
            static_cast<IInterlocuteur*>(Nouveau<TInterlocuteurReseau>(FonctionsInterlocuteur::PublicationLienDonnees, Connecteur)));
        Client->Connecter(u"127.0.0.1"_s, QString::number(APort));
    }
    ~TClientReseau()
    {
        Local->SetConnecte(false);
        Local = nullptr;
        Connecteur = nullptr;
        Client->Deconnecter();
        Liberer(Client);
        Tourner(20);
    }
    TClientReseau(const TClientReseau&) = delete;
    TClientReseau& operator=(const TClientReseau&) = delete;

    // The image of the server's interlocutor (functions 2|8); nil before its announcement.
    Ref<IInterlocuteur> ImageServeur() const
    {
        for (const Ref<IInterlocuteur>& i : Local->GetInterlocuteurs())
            if (i->GetEstImage() && (i->GetFonctions() & FonctionsInterlocuteur::ServeurDonnees)
                && (i->GetFonctions() & FonctionsInterlocuteur::ServicesSecondLien))
                return i;
        return nullptr;
    }

    TCvClientDonnees* Client;
    Ref<IConnecteurReseau> Connecteur;
    Ref<IInterlocuteur> Local;
};

QSet<TGUID> Guids(const TypeTableauProxies& AProxies)
{
    QSet<TGUID> guids;
    for (const Ref<IProxyServiceInvocable>& p : AProxies)
        guids.insert(p->GetGuidService());
    return guids;
}

// Each client reaches the server's interlocutor through its own connection
// and loads exactly the published services (and the proxy manager).
TEST_F(ServeurOrbalis, TwoClientsReachTheServersInterlocutorAndLoadOnlyThePublishedServices)
{
    TServeurOrbalis serveur;
    ASSERT_EQ(serveur.Demarrer(Options(), MotDePasse), QString());
    TClientReseau premier(serveur.Port());
    TClientReseau second(serveur.Port());
    ASSERT_TRUE(Attendre([&] { return premier.ImageServeur() && second.ImageServeur(); }));
    EXPECT_EQ(serveur.Hub()->Connexions().size(), 2);
    for (TClientReseau* c : {&premier, &second}) {
        const Ref<IInterlocuteur> image = c->ImageServeur();
        ASSERT_NO_THROW(image->ChargerProxies());
        const QSet<TGUID> recus = Guids(image->GetListeProxies()->TableauProxies(0xFFFFFFFF));
        EXPECT_TRUE(recus.contains(IServiceLoginCalvern::IID));
        EXPECT_TRUE(recus.contains(IServiceGestionTransfertFlux::IID));
        QSet<TGUID> admis = Guids(serveur.Proxies()->TableauProxies(0xFFFFFFFF));
        admis.insert(IServiceGestionProxies::IID);
        EXPECT_TRUE(admis.contains(recus));
    }
    // The clients do not see each other's interlocutors through the server:
    // each knows the server's image only.
    for (TClientReseau* c : {&premier, &second})
        EXPECT_EQ(c->Local->GetInterlocuteurs(), TypeInterlocuteurs{c->ImageServeur()});
}

// An order a client may not send (a declared class that is no relayed
// exchange, the cipher signal without a session key, bytes that are no
// order) closes that connection only.
TEST_F(ServeurOrbalis, AnUnservedOrderClosesItsConnectionOnly)
{
    TServeurOrbalis serveur;
    ASSERT_EQ(serveur.Demarrer(Options(), MotDePasse), QString());
    TClientReseau fidele(serveur.Port());
    ASSERT_TRUE(Attendre([&] { return bool(fidele.ImageServeur()); }));
    const Integer ident = fidele.Client->IdentConnexionDirecte();

    auto* relayee = Nouveau<TOrdreIdentConnexionRelayee>(7);
    const Ref<IOrdreReseau> tenu(relayee);
    auto* signal = Nouveau<TSignalerEnvoisChiffres>();
    const Ref<IOrdreReseau> tenuSignal(signal);
    const std::pair<const char*, QByteArray> cas[] = {
        {"undeclared order class", OrdresSerialises::Ecrire(relayee)},
        {"cipher signal before any login", OrdresSerialises::Ecrire(signal)},
        {"no order", QByteArray("\x01\x02\x03", 3)},
    };
    for (const auto& [nom, octets] : cas) {
        TClientReseau intrus(serveur.Port());
        ASSERT_TRUE(Attendre([&] { return bool(intrus.ImageServeur()); })) << nom;
        QByteArray copie = octets;
        intrus.Client->Communication()->EnvoyerOrdreReseau({ident, TypeGenreEchange::GE_Unique}, 0, copie);
        EXPECT_TRUE(Attendre([&] { return serveur.Hub()->Connexions() == QList<Integer>{ident}; })) << nom;
        EXPECT_TRUE(fidele.Client->EstActif(TypeDefinitionProtocole::TCP)) << nom;
    }
    ASSERT_NO_THROW(fidele.ImageServeur()->ChargerProxies());
    EXPECT_TRUE(fidele.ImageServeur()->GetListeProxies()->ProxyRecense(IServiceLoginCalvern::IID));
}

} // namespace

namespace {

// The client's data link over its TCP connection: the session key goes to
// its reception at once, to its emission once the server was told.
class TLiaisonReseau : public TObjetInterfacable, public virtual ILiaisonDonneesLogin
{
    CV_CLASSE(TLiaisonReseau, TObjetInterfacable)
    CV_INTERFACES(TLiaisonReseau, ILiaisonDonneesLogin)

    explicit TLiaisonReseau(TCvClientDonnees* AClient) : TObjetInterfacable(TLiberation::ALaDerniereReference), FClient(AClient) {}

    TypeIdentsConnexionLogin IdentsConnexion() override { return {FClient->IdentConnexionDirecte(), 0, 0}; }
    void InstallerCleSession(Integer, const QString& ACle) override
    {
        Cle = ACle;
        Tcp()->SetCleChiffrement(ACle);
        Tcp()->ChiffrerReception();
    }
    void ChiffrerEmission(Integer AIdentConnexion) override { FClient->SignalerEtChiffrerEmission(AIdentConnexion); }
    void ReinitialiserInfosFlux() override {}

    TCommunicationTcpClient* Tcp() const { return static_cast<TCommunicationTcpClient*>(FClient->Communication()); }

    QString Cle;

private:
    TCvClientDonnees* FClient;
};

bool Chiffre(const TypeInfosFluxDonnees& AInfos, TypeSensCommunication ASens)
{
    return FormatDe(AInfos, ASens).Genre == TypeGenreFormatDonnees::GFD_Cryptees;
}

// The challenge login over TCP, from the client's login manager to the
// server's user base: refusals alike and without key, then the session key
// on both ends, both directions ciphered, and calls still answered.
TEST_F(ServeurOrbalis, TheLoginOverTcpInstallsTheSessionKeyOnBothEnds)
{
    TServeurOrbalis serveur;
    ASSERT_EQ(serveur.Demarrer(Options(), MotDePasse), QString());
    TClientReseau client(serveur.Port());
    ASSERT_TRUE(Attendre([&] { return bool(client.ImageServeur()); }));
    const Integer ident = client.Client->IdentConnexionDirecte();

    const Ref<IGestionnaireInterlocuteurs> gestion = NouveauRef<IGestionnaireInterlocuteurs, TGestionnaireInterlocuteurs>();
    gestion->Publier(client.Local);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, Ref<IInterface>(gestion));
    {
        const Ref<IInterlocuteur> image =
            InterlocuteurDeNumeroObligatoire(FonctionsInterlocuteur::ServeurDonnees, FonctionsInterlocuteur::LienDonnees);
        image->ChargerProxies();

        auto* liaison = Nouveau<TLiaisonReseau>(client.Client);
        const Ref<ILiaisonDonneesLogin> tenueLiaison(liaison);
        auto* utilisateur = Nouveau<essai_login_serveur::TUtilisateurEssai>();
        const Ref<IUtilisateurConnecteLogin> tenuUtilisateur(utilisateur);
        TypeCollaborateursLogin collab;
        collab.Liaison = tenueLiaison;
        collab.Jeton = NouveauRef<IMemorisationJetonLogin, TMemorisationJetonLogin>();
        collab.Utilisateur = tenuUtilisateur;
        collab.Base = Ref<IChargeurBaseUtilisateursLogin>(utilisateur);
        const Ref<IManagerGestionnairesLoginClient> registre =
            NouveauRef<IManagerGestionnairesLoginClient, TManagerGestionnairesLoginClient>();
        registre->AjouterGestionnaire(IInfosLoginCalvern::IID, NouveauRef<IGestionnaireLoginClient, TGestionnaireLoginClientsOB>(collab, nullptr));
        const auto infos = [](const QString& ALogin, const QString& AMotDePasse) {
            return NouveauRef<IInfosLogin, TInfosLoginCalvern>(
                QString(), TypeLoginChiffre::Create(ALogin), TypeMotDePasseChiffre::Create(AMotDePasse),
                TypeModeDeLogin::ML_ModeAdministratif, TypeMethodeDeLogin::ML_Standard, TypeStatutConnexion::DemandeAutomatique,
                TypeDemandeJeton::DJ_Oui, nullptr);
        };

        EXPECT_EQ(registre->Loguer(infos(u"SPR"_s, u"k7#Lq9!zR"_s)), TypeResultatReponseLogin::MotDePasseIncorrect);
        EXPECT_EQ(registre->Loguer(infos(u"INCONNU"_s, u"k7#Lq9!zR2"_s)), TypeResultatReponseLogin::MotDePasseIncorrect);
        EXPECT_TRUE(liaison->Cle.isEmpty());
        EXPECT_EQ(registre->Loguer(infos(u"SPR"_s, u"k7#Lq9!zR2"_s)), TypeResultatReponseLogin::LoginOk);
        EXPECT_FALSE(liaison->Cle.isEmpty());
        EXPECT_EQ(utilisateur->Connexion.IdUtilisateur, cIdentSuperviseurServeur);

        TypeConnexionHub connexion;
        ASSERT_TRUE(Attendre([&] {
            return serveur.Hub()->ChercherConnexion(ident, connexion) && Chiffre(connexion.InfosFluxDonnees, TypeSensCommunication::SC_Emission)
                   && Chiffre(connexion.InfosFluxDonnees, TypeSensCommunication::SC_Reception);
        }));
        EXPECT_TRUE(Chiffre(liaison->Tcp()->InfosFluxDonnees(), TypeSensCommunication::SC_Emission));
        // A call and its answer through both ciphered directions.
        image->OublierProxies();
        ASSERT_NO_THROW(image->ChargerProxies());
        EXPECT_TRUE(image->GetListeProxies()->ProxyRecense(IServiceLoginCalvern::IID));
        EXPECT_EQ(serveur.Hub()->Connexions(), QList<Integer>{ident});
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
}

} // namespace
