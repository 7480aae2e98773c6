#include "compat/net/UtilitairesWinsock.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstring>
#include <netdb.h>
#include <sys/socket.h>

namespace {

TEST(AdresseSocket, ZerosDeTeteRetiresAvantLaLecture)
{
    const std::pair<const char*, const char*> cas[] = {
        {"010.001.002.000", "10.1.2.0"}, {"1..2", "1.0.2"},         {"1.2.3.", "1.2.3.0"},
        {"0.0.0.0", "0.0.0.0"},          {"192.168.001.010", "192.168.1.10"}, {"", "0"},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(SansZerosDeTete(QString::fromLatin1(texte)), QString::fromLatin1(attendu)) << texte;
}

struct CasAdresse
{
    Word Famille;
    const char* Texte;
    const char* Relu; // nullptr when refused
};

TEST(AdresseSocket, LectureEtEcriture)
{
    const CasAdresse cas[] = {
        {AF_INET_STOCKE, "192.168.001.010", "192.168.1.10"},
        {AF_INET_STOCKE, "0.0.0.0", "0.0.0.0"},
        {AF_INET_STOCKE, "1..2", "1.0.0.2"},
        {AF_INET_STOCKE, "1.2.3.", "1.2.3.0"},
        {AF_INET_STOCKE, "10.0.0.1:8080", "10.0.0.1:8080"},
        {AF_INET_STOCKE, "10.0.0.1:70000", nullptr},
        {AF_INET_STOCKE, "serveur", nullptr},
        {AF_INET_STOCKE, "::1", nullptr},
        {AF_INET6_STOCKE, "fe80::0001", "fe80::1"},
        {AF_INET6_STOCKE, "[2001:db8::5]:443", "[2001:db8::5]:443"},
        {AF_INET6_STOCKE, "fe80::1%3", "fe80::1%3"},
        {AF_INET6_STOCKE, "10.0.0.1", nullptr},
        {AF_INET6_STOCKE, "[::1", nullptr},
        {7, "10.0.0.1", nullptr},
    };
    for (const CasAdresse& c : cas) {
        if (c.Relu) {
            const TypeAdresseSocket a = ChaineEnAdresseSocket(c.Famille, QString::fromLatin1(c.Texte));
            EXPECT_EQ(a.Famille(), c.Famille);
            EXPECT_EQ(AdresseSocketEnChaine(a), QString::fromLatin1(c.Relu)) << c.Texte;
        } else {
            try {
                ChaineEnAdresseSocket(c.Famille, QString::fromLatin1(c.Texte));
                ADD_FAILURE() << c.Texte;
            } catch (const Exception& e) {
                EXPECT_TRUE(e.Message().startsWith("Adresse invalide (WSAStringToAddress, ")) << e.Message().toStdString();
            }
        }
    }
}

// The stored bytes are those a peer of the other system reads: family
// 23 for IPv6 whatever the local number, port in network order.
TEST(AdresseSocket, FormeStockeeAvecLesNumerosDeFamilleDesPairs)
{
    TypeAdresseSocket a = ChaineEnAdresseSocket(AF_INET6_STOCKE, "::1");
    EXPECT_EQ(a.Octets[0], 23);
    EXPECT_EQ(a.Octets[1], 0);
    AffecterPortIPv6(a, 0x1F90);
    EXPECT_EQ(a.Octets[2], 0x1F);
    EXPECT_EQ(a.Octets[3], 0x90);
    EXPECT_EQ(a.Octets[23], 1);
    const sockaddr_in6 s = AdresseSocketIPv6(a);
    EXPECT_EQ(s.sin6_family, AF_INET6);
    EXPECT_EQ(ntohs(s.sin6_port), 0x1F90);
    try {
        AffecterPortIPv4(a, 80);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("L'adresse n'est pas une adresse valide pour ce protocole."));
    }
    EXPECT_THROW(AdresseSocketIPv4(a), Exception);

    TypeAdresseSocket b = ChaineEnAdresseSocket(AF_INET_STOCKE, "127.0.0.1");
    AffecterPortIPv4(b, 443);
    EXPECT_EQ(b.Octets[0], 2);
    const sockaddr_in s4 = AdresseSocketIPv4(b);
    EXPECT_EQ(s4.sin_family, AF_INET);
    EXPECT_EQ(ntohs(s4.sin_port), 443);
    EXPECT_EQ(s4.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
    EXPECT_THROW(AdresseSocketIPv6(b), Exception);

    sockaddr_storage sys{};
    socklen_t longueur = 0;
    ASSERT_TRUE(VersAdresseSysteme(a, sys, longueur));
    EXPECT_EQ(longueur, sizeof(sockaddr_in6));
    EXPECT_EQ(DepuisAdresseSysteme(reinterpret_cast<const sockaddr*>(&sys), longueur), a);
}

TEST(AdresseSocket, ResolutionDesAdressesLitterales)
{
    const TypeTableauAdressesWinsock v4 = ResoudreNom("127.0.0.1", "80", AI_NUMERICHOST, AF_INET_STOCKE, SOCK_STREAM);
    ASSERT_EQ(v4.size(), 1u);
    EXPECT_EQ(AdresseSocketEnChaine(v4[0]), QStringLiteral("127.0.0.1:80"));
    const TypeTableauAdressesWinsock v6 = ResoudreNom("::1", "443", AI_NUMERICHOST, 0, SOCK_STREAM);
    ASSERT_EQ(v6.size(), 1u);
    EXPECT_EQ(v6[0].Famille(), AF_INET6_STOCKE);
    EXPECT_EQ(AdresseSocketEnChaine(v6[0]), QStringLiteral("[::1]:443"));
    try {
        ResoudreNom("pas une adresse", "", AI_NUMERICHOST);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Échec de la résolution DNS du nom \"pas une adresse\" (GetAddrInfoW, ")));
    }
}

} // namespace
