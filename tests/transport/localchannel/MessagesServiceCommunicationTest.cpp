#include "transport/localchannel/ConnecteurServiceCommunication.h"
#include "transport/localchannel/MessagesServiceCommunication.h"

#include <gtest/gtest.h>

using namespace MessagesServiceCommunication;

namespace {

const TGUID cIdConnecteur = GuidDe("{00112233-4455-6677-8899-AABBCCDDEEFF}");

TEST(MessagesServiceCommunication, Format3HasItsGoldenHeaderAndBodies)
{
    TypeMessage m;
    m.Version = 3;
    m.Genre = 4 | 256;
    m.Numero = 0x01020304;
    m.Marqueur = 1;
    m.IdConnecteur = cIdConnecteur;
    m.Charge = "PQ";
    const QByteArray octets = Ecrire(m);
    EXPECT_EQ(octets.toHex(), QByteArray("03000000" "04010000" "04030201" "02000000" "01000000"
                                         "33221100554477668899aabbccddeeff" "5051"));
    const TypeMessage lu = Lire(octets, 3);
    EXPECT_EQ(lu.Genre, m.Genre);
    EXPECT_EQ(lu.Numero, m.Numero);
    EXPECT_EQ(lu.Marqueur, 1);
    EXPECT_EQ(lu.IdConnecteur, cIdConnecteur);
    EXPECT_EQ(lu.Charge, "PQ");

    // The request GUID in memory order, then the request data.
    EXPECT_EQ(CorpsRequete3("R").toHex(), QByteArray("eaca7617feeae141b08c067413c03608" "52"));
    EXPECT_EQ(DonneesRequete3(CorpsRequete3("R")), "R");
    // An answer: status 0, length 2, "ok" goes as length, status, padding.
    const QByteArray reponse = QByteArray::fromHex("00" "02000000") + "ok";
    EXPECT_EQ(CorpsReponse3(reponse).toHex(), QByteArray("02000000" "00" "000000" "6f6b"));
    EXPECT_EQ(DonneesReponse3(CorpsReponse3(reponse)), reponse);
    const QByteArray minimale = QByteArray::fromHex("0100000000");
    EXPECT_EQ(CorpsReponse3(minimale).size(), 8);
    EXPECT_EQ(DonneesReponse3(CorpsReponse3(minimale)), minimale);
    EXPECT_THROW(CorpsReponse3("1234"), Exception);
}

TEST(MessagesServiceCommunication, Format7HasItsGoldenHeader)
{
    TypeMessage m;
    m.Version = 7;
    m.Genre = 8;
    m.Numero = 5;
    m.IdConnecteur = cIdConnecteur;
    m.Charge = "Z";
    const QByteArray octets = Ecrire(m);
    EXPECT_EQ(octets.toHex(), QByteArray("07000000" "08000000" "05000000" "33221100554477668899aabbccddeeff"
                                         "01000000" "5a"));
    EXPECT_EQ(Lire(octets, 7).Charge, "Z");
}

TEST(MessagesServiceCommunication, BadlyFormedMessagesAreRefused)
{
    TypeMessage m;
    m.Version = 3;
    m.Charge = "abc";
    const QByteArray bon = Ecrire(m);
    struct Cas
    {
        const char* Nom;
        QByteArray Octets;
        Cardinal Version;
    };
    const Cas cas[] = {
        {"fewer than 4 bytes", "\3\0", 3},
        {"other version", bon, 7},
        {"short header", bon.left(20), 3},
        {"length beyond the bytes", bon.left(bon.size() - 1), 3},
        {"bytes beyond the length", bon + "x", 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        try {
            Lire(c.Octets, c.Version);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Les données reçues ont un format incorrect");
        }
    }
    EXPECT_THROW(DonneesRequete3(QByteArray(15, 'r')), Exception);
    EXPECT_THROW(DonneesReponse3(QByteArray(7, 'r')), Exception);
}

TEST(ConnecteurServiceCommunication, KeysAndCiphers)
{
    const TGUID defaut = GuidDe("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
    Ref<IConnecteurServiceCommunication> c = NouveauRef<IConnecteurServiceCommunication, TConnecteurServiceCommunication>(
        QStringLiteral("/nulle/part"), 3, Ref<IFabriqueInvocateursInterlocuteurs>(), cIdConnecteur, defaut);
    EXPECT_EQ(c->GetVersionFormat(), 3u);
    EXPECT_EQ(c->GetIdConnecteur(), cIdConnecteur);
    EXPECT_FALSE(c->EstConnecte());

    // Routing kinds use the default key, which the other end shares.
    const QByteArray clair("message de routage");
    Ref<IConnecteurServiceCommunication> autre = NouveauRef<IConnecteurServiceCommunication, TConnecteurServiceCommunication>(
        QStringLiteral("/nulle/part"), 3, Ref<IFabriqueInvocateursInterlocuteurs>(), cIdConnecteur, defaut);
    const QByteArray chiffre = c->Chiffrer(clair, 256 | 4);
    EXPECT_NE(chiffre, clair);
    EXPECT_EQ(autre->Dechiffrer(chiffre, 256 | 8), clair);

    // No current key yet.
    try {
        c->Chiffrer(clair, 4);
        ADD_FAILURE() << "no key";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Clé de chiffrement non définie.");
    }
    EXPECT_TRUE(c->Dechiffrer(chiffre, 16).isEmpty());

    const TGUID cle = c->GetCle();
    EXPECT_EQ(c->GetCle(), cle);
    autre->SetCle(cle);
    EXPECT_EQ(autre->Dechiffrer(c->Chiffrer(clair, 4), 8), clair);
    c->OublierCle();
    EXPECT_NE(c->GetCle(), cle);
}

} // namespace

#include "transport/localchannel/ServiceNT.h"

namespace {

TEST(ServiceMiseAJour, DefaultPathIsUnderTheRuntimeFolder)
{
    const QByteArray avant = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", "/run/user/1000");
    EXPECT_EQ(CheminServiceMiseAJourParDefaut(), "/run/user/1000/CalvernSystems/ServiceMiseAJour/v1.0");
    if (avant.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", avant);
}

TEST(ServiceNT, TheSvcSwitchWithADashOrASlashInAnyCase)
{
    const struct
    {
        QStringList Arguments;
        bool Lance;
    } cas[] = {
        {{"prog", "-svc"}, true}, {{"prog", "/SVC"}, true}, {{"prog", "x", "-Svc"}, true},
        {{"prog", "svc"}, false}, {{"prog", "-svcx"}, false}, {{"-svc"}, false}, {{"prog"}, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ServiceNT::EstLance(c.Arguments), c.Lance) << c.Arguments.join(u' ').toStdString();
}

} // namespace
