#include "transport/orders/AdresseIP.h"

#include <gtest/gtest.h>

namespace {

TEST(AdresseIP, ParseAndTextForms)
{
    const auto a = TIPAddress::Parse(QStringLiteral(" 192.168.1.10 "));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->ToString(), "192.168.1.10");
    EXPECT_EQ(a->Address(), 0x0A01A8C0u);
    const auto b = TIPAddress::Parse(QStringLiteral("192.168.1.10/24"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Scope(), 104);
    EXPECT_EQ(b->ToString(), "192.168.1.10");
    const auto c = TIPAddress::Parse(QStringLiteral("fe80::1/64"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->AddressFamily(), TIPAddress::AF_INET6_);
    EXPECT_EQ(c->ToString(), "fe80::1/64");
    const auto d = TIPAddress::Parse(QStringLiteral("255.255.255.255"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Address(), 0xFFFFFFFFu);
    EXPECT_FALSE(TIPAddress::Parse(QStringLiteral("256.1.1.1")));
    EXPECT_FALSE(TIPAddress::Parse(QStringLiteral("serveur")));
    EXPECT_EQ(TIPAddress::TryParse(QStringLiteral("serveur")), "la chaîne serveur n'est pas une adresse valide");
    EXPECT_TRUE(TIPAddress::Parse(QStringLiteral("127.5.6.7"))->IsLoopback());
    EXPECT_TRUE(TIPAddress::Loopback().IsLoopback());
    EXPECT_EQ(TIPAddress::Any().ToString(), "0.0.0.0");
}

TEST(AdresseIP, PortClassesAndChecks)
{
    const struct
    {
        const char* Texte;
        Integer Classe;
    } cas[] = {{"0", 2}, {"80", 3}, {"21201", 4}, {"50000", 5}, {"70000", 1}, {"-1", 1}, {"service-inexistant-xyz", 0}};
    for (const auto& c : cas) {
        Integer port = 0;
        EXPECT_EQ(Ports::ClasserPort(QString::fromUtf8(c.Texte), TypeDefinitionProtocole::TCP, port), c.Classe) << c.Texte;
    }
    QString message;
    EXPECT_TRUE(Ports::VerifierPort(QStringLiteral("80"), TypeDefinitionProtocole::TCP, false, message));
    EXPECT_EQ(message, "80 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité "
                       "avec d'autres applications.");
    EXPECT_TRUE(Ports::VerifierPort(QStringLiteral("80"), TypeDefinitionProtocole::TCP, true, message));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_FALSE(Ports::VerifierPort(QStringLiteral("70000"), TypeDefinitionProtocole::TCP, true, message));
    EXPECT_EQ(message, "70000 n'est pas un numéro de port valide.");
    EXPECT_EQ(Ports::PortDepuisTexte(QStringLiteral("21201"), TypeDefinitionProtocole::TCP), 21201);
    EXPECT_THROW(Ports::PortDepuisTexte(QStringLiteral("0"), TypeDefinitionProtocole::TCP), EConvertError);
}

} // namespace

TEST(AdresseIP, ReverseLookupOfTheLoopback)
{
    // The loopback is in every host database; the name is the system's.
    EXPECT_FALSE(TIPAddress::NomDeLAdresse(TIPAddress::Loopback().Address()).isEmpty());
}
