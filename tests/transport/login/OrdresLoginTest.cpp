#include "transport/login/CommandesLogin.h"
#include "transport/login/GestionnaireLogin.h"

#include "tests/support/Octets.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/serialization/FormateurBinaire.h"

#include <gtest/gtest.h>

using namespace essai;

namespace {

QByteArray Contenu(TOrdreReseau* AOrdre)
{
    TMemoryStream flux;
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    AOrdre->Serialiser(f.Get(), TFSTout::Format());
    return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
}

template <class T>
T* Relire(TOrdreReseau* AOrdre, Ref<IOrdreReseau>& ATenu)
{
    ATenu = OrdresSerialises::Lire(OrdresSerialises::Ecrire(AOrdre));
    return dynamic_cast<T*>(ObjetDe(ATenu.Get()));
}

// The server's record of its clients.
class TServeurEssai : public TObjetInterfacable, public virtual IServeur, public virtual IGestionJetonsLogin
{
    CV_CLASSE(TServeurEssai, TObjetInterfacable)
    CV_INTERFACES(TServeurEssai, IServeur, IGestionJetonsLogin)

    TServeurEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    bool LireClient(Integer AIdentConnexion, TypeClientServeurLogin& AClient) override
    {
        if (!Clients.contains(AIdentConnexion))
            return false;
        AClient = Clients.value(AIdentConnexion);
        return true;
    }
    void EcrireClient(const TypeClientServeurLogin& AClient) override
    {
        Clients.insert(AClient.IdentConnexion, AClient);
        ++Ecritures;
    }
    void ReinitialiserFluxClient(Integer AIdentConnexion) override { FluxReinitialises.append(AIdentConnexion); }
    void EnregistrerJeton(const TGUID&, Integer, Integer AIdentConnexion, Integer, Byte, Cardinal, Cardinal, TypeStatutConnexion,
                          TypeStatutConnexion, Cardinal AJeton) override
    {
        Jetons.append({AIdentConnexion, AJeton});
    }

    QHash<Integer, TypeClientServeurLogin> Clients;
    Integer Ecritures = 0;
    QList<Integer> FluxReinitialises;
    QList<std::pair<Integer, Cardinal>> Jetons;
};

// A registry and a server in the extension dictionary for one test.
struct TServeurRecense
{
    TServeurRecense()
    {
        Serveur = Nouveau<TServeurEssai>();
        RefServeur = Ref<IInterface>(static_cast<IServeur*>(Serveur));
        TSingletonDictionnaireExtensions::AjouterExtensions({IServeur::IID, IGestionJetonsLogin::IID}, RefServeur);
        Registre = NouveauRef<IManagerGestionnairesLoginClient, TManagerGestionnairesLoginClient>();
        TSingletonDictionnaireExtensions::AjouterExtension(IManagerGestionnairesLoginClient::IID, Ref<IInterface>(Registre));
        Registre->GetEvenements()->GetInvocateur<TEvenementReponseLogin>()->Abonner(
            TEvenementReponseLogin::De<&TServeurRecense::SurLogin>(this));
        Registre->GetEvenements()->GetInvocateur<TEvenementReponseIdentification>()->Abonner(
            TEvenementReponseIdentification::De<&TServeurRecense::SurIdentification>(this));
        Registre->GetEvenements()->GetInvocateur<TEvenementAnnulationLogin>()->Abonner(
            TEvenementAnnulationLogin::De<&TServeurRecense::SurAnnulation>(this));
        TypeClientServeurLogin client;
        client.IdentConnexion = 12;
        client.IdentConnexionParent = 12;
        client.Statut = TypeStatutConnexion::DemandeModif;
        Serveur->Clients.insert(12, client);
    }
    ~TServeurRecense()
    {
        TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionJetonsLogin::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IManagerGestionnairesLoginClient::IID);
    }
    TServeurRecense(const TServeurRecense&) = delete;
    TServeurRecense& operator=(const TServeurRecense&) = delete;

    void SurLogin(bool AClient, Integer AIdent, Byte, Cardinal, Cardinal, bool, TypeStatutConnexion, TypeStatutConnexion AObtenu,
                  TypeResultatReponseLogin AResultat, const QString&)
    {
        Evenements << QStringLiteral("login %1 %2 %3 %4").arg(AClient).arg(AIdent).arg(NomValeur(AObtenu), NomValeur(AResultat));
    }
    void SurIdentification(const TypeReponseIdentification& AReponse)
    {
        Evenements << QStringLiteral("identification %1 %2 %3").arg(AReponse.Client).arg(AReponse.IdentConnexion).arg(
                          NomValeur(AReponse.Resultat));
    }
    void SurAnnulation(bool AClient, Integer AIdent) { Evenements << QStringLiteral("annulation %1 %2").arg(AClient).arg(AIdent); }

    TServeurEssai* Serveur;
    Ref<IInterface> RefServeur;
    Ref<IManagerGestionnairesLoginClient> Registre;
    QStringList Evenements;
};

} // namespace

// Each order writes its fields only, in its order; each is declared and
// reads back what it wrote.
TEST(OrdresLogin, GoldenBytesOfTheSixOrders)
{
    auto* identification = Nouveau<TSignalerReponseIdentificationClient>();
    const Ref<IOrdreReseau> t1(identification);
    identification->IdentConnexion = 0x0102;
    identification->Resultat = TypeResultatReponseLogin::GroupeInconnu;
    identification->GenreUtilisateur = 3;
    identification->IdUtilisateur = 0x80000001;
    identification->IdEtendu = 9;
    identification->Texte = QStringLiteral("é");
    EXPECT_EQ(Hex(Contenu(identification)), Hex("02 01 00 00 04 03 01 00 00 80 09 00 00 00 02 00 00 00 C3 A9"));

    auto* authentification = Nouveau<TSignalerReponseAuthentificationClient>();
    const Ref<IOrdreReseau> t2(authentification);
    authentification->IdentConnexion = 5;
    authentification->Texte = QStringLiteral("A");
    authentification->CleSession = QStringLiteral("k");
    EXPECT_EQ(Hex(Contenu(authentification)), Hex("05 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 41 01 00 00 00 6B"));

    auto* login = Nouveau<TSignalerReponseLoginClient>();
    const Ref<IOrdreReseau> t3(login);
    login->IdInterlocuteurSource = TGUID::FromString(QStringLiteral("{00112233-4455-6677-8899-AABBCCDDEEFF}"));
    login->IdentConnexion = 7;
    login->StatutDemande = TypeStatutConnexion::DemandeConsult;
    login->StatutObtenu = TypeStatutConnexion::AutoriseConsult;
    login->Jeton = 0xA1B2C3D4;
    const QByteArray guid("{00112233-4455-6677-8899-AABBCCDDEEFF}");
    const QByteArray attendu = QByteArray("26 00 00 00 ") + guid.toHex(' ') + " 07 00 00 00 05 02 D4 C3 B2 A1";
    EXPECT_EQ(Hex(Contenu(login)), Hex(attendu.constData()));

    auto* delogue = Nouveau<TSignalerClientDelogue>();
    const Ref<IOrdreReseau> t4(delogue);
    delogue->IdentConnexion = -2;
    EXPECT_EQ(Hex(Contenu(delogue)), Hex("FE FF FF FF"));

    auto* reconnexion = Nouveau<TSignalerReconnexion>();
    const Ref<IOrdreReseau> t5(reconnexion);
    EXPECT_TRUE(Contenu(reconnexion).isEmpty());
    auto* chiffres = Nouveau<TSignalerEnvoisChiffres>();
    const Ref<IOrdreReseau> t6(chiffres);
    EXPECT_TRUE(Contenu(chiffres).isEmpty());

    Ref<IOrdreReseau> tenu;
    const auto* i = Relire<TSignalerReponseIdentificationClient>(identification, tenu);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->IdUtilisateur, 0x80000001u);
    EXPECT_EQ(i->Resultat, TypeResultatReponseLogin::GroupeInconnu);
    EXPECT_EQ(i->Texte, QStringLiteral("é"));
    const auto* a = Relire<TSignalerReponseAuthentificationClient>(authentification, tenu);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->CleSession, QStringLiteral("k"));
    const auto* l = Relire<TSignalerReponseLoginClient>(login, tenu);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->IdInterlocuteurSource, login->IdInterlocuteurSource);
    EXPECT_EQ(l->Jeton, 0xA1B2C3D4u);
    EXPECT_EQ(l->StatutObtenu, TypeStatutConnexion::AutoriseConsult);
    EXPECT_TRUE(Relire<TSignalerClientDelogue>(delogue, tenu));
    EXPECT_TRUE(Relire<TSignalerReconnexion>(reconnexion, tenu));
}

// A byte-sized value out of its enumeration, or a GUID that is no GUID,
// is refused rather than taken.
TEST(OrdresLogin, OutOfRangeValuesAreRefused)
{
    auto* login = Nouveau<TSignalerReponseLoginClient>();
    const Ref<IOrdreReseau> tenu(login);
    QByteArray octets = OrdresSerialises::Ecrire(login);
    QByteArray statutHors = octets;
    statutHors[statutHors.size() - 6] = char(10);
    EXPECT_ANY_THROW(OrdresSerialises::Lire(statutHors));
    QByteArray guidFaux = octets;
    guidFaux.replace(QByteArray("{00000000"), QByteArray("{0000000G"));
    EXPECT_ANY_THROW(OrdresSerialises::Lire(guidFaux));
}

// The server-side answers update the client's record and fire the login
// events with AClient false; an unknown connection changes nothing.
TEST(OrdresLogin, ServerAnswersUpdateTheKnownClientOnly)
{
    TServeurRecense bench;
    auto* identification = Nouveau<TSignalerReponseIdentificationClient>();
    const Ref<IOrdreReseau> t1(identification);
    identification->IdentConnexion = 99;
    identification->Executer(nullptr, {});
    EXPECT_EQ(bench.Serveur->Ecritures, 0);
    EXPECT_TRUE(bench.Evenements.isEmpty());

    identification->IdentConnexion = 12;
    identification->IdUtilisateur = 4;
    identification->Texte = QStringLiteral("Dupont");
    identification->Executer(nullptr, {});
    EXPECT_EQ(bench.Serveur->Clients.value(12).IdUtilisateur, 4u);
    EXPECT_EQ(bench.Serveur->Clients.value(12).Texte, QStringLiteral("Dupont"));

    auto* login = Nouveau<TSignalerReponseLoginClient>();
    const Ref<IOrdreReseau> t2(login);
    login->IdentConnexion = 12;
    login->StatutObtenu = TypeStatutConnexion::NonAutorise;
    login->Jeton = 77;
    login->Executer(nullptr, {});
    EXPECT_TRUE(bench.Serveur->Jetons.isEmpty());
    login->StatutObtenu = TypeStatutConnexion::AutoriseModifRestreinte;
    login->Executer(nullptr, {});
    ASSERT_EQ(bench.Serveur->Jetons.size(), 1);
    EXPECT_EQ(bench.Serveur->Jetons.first().second, 77u);
    EXPECT_EQ(bench.Serveur->Clients.value(12).Statut, TypeStatutConnexion::AutoriseModifRestreinte);

    auto* delogue = Nouveau<TSignalerClientDelogue>();
    const Ref<IOrdreReseau> t3(delogue);
    delogue->IdentConnexion = 12;
    delogue->Executer(nullptr, {});
    EXPECT_EQ(bench.Serveur->Clients.value(12).IdUtilisateur, 0u);
    EXPECT_EQ(bench.Serveur->Clients.value(12).Statut, TypeStatutConnexion::NonAutorise);
    EXPECT_EQ(bench.Serveur->FluxReinitialises, QList<Integer>{12});

    EXPECT_EQ(bench.Evenements, QStringList({QStringLiteral("identification 0 12 LoginOk"),
                                             QStringLiteral("login 0 12 NonAutorise LoginOk"),
                                             QStringLiteral("login 0 12 AutoriseModifRestreinte LoginOk"),
                                             QStringLiteral("annulation 0 12")}));
}

// Without a registry, the server's request for a new login does nothing.
TEST(OrdresLogin, ReconnectionWithoutRegistryDoesNothing)
{
    auto* reconnexion = Nouveau<TSignalerReconnexion>();
    const Ref<IOrdreReseau> tenu(reconnexion);
    EXPECT_NO_THROW(reconnexion->Executer(nullptr, {}));
}
