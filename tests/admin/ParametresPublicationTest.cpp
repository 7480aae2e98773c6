// The addresses of a published server built from its settings.

#include "admin/ParametresPublication.h"

#include <gtest/gtest.h>

#include <netdb.h>
#include <netinet/in.h>

namespace {

TypeParametresPublication Parametres(const QString& AAdresse, const QString& APort, bool AChiffre, const QString& ARacine,
                                     const QString& AMachine = QString(), const QString& APublique = QString())
{
    TypeParametresPublication p;
    p.AdresseIPEcoute = AAdresse;
    p.PortTcpEcoute = APort;
    p.Chiffre = AChiffre;
    p.Racine = ARacine;
    p.NomMachineLocal = AMachine;
    p.AdressePublique = APublique;
    return p;
}

TEST(ParametresPublication, UrlEcoute)
{
    struct Cas
    {
        TypeParametresPublication Parametres;
        const char* Attendu;
    };
    const Cas cas[] = {
        {Parametres({}, "80", false, {}), "http://+:80/"},
        {Parametres("0.0.0.0", "8080", true, "planning"), "https://+:8080/planning/"},
        {Parametres("10.0.0.2", "443", true, {}), "https://10.0.0.2:443/"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(UrlEcoute(c.Parametres), QString::fromUtf8(c.Attendu));
}

TEST(ParametresPublication, UrlLocale)
{
    struct Cas
    {
        const char* Port;
        bool Chiffre;
        const char* Racine;
        const char* Attendu;
    };
    const Cas cas[] = {
        {"8080", false, "planning", "http://serveur-edt:8080/planning/"},
        {"80", false, "", "http://serveur-edt"},
        // Neither a number nor a TCP service, 0, or past 65535: the HTTP port.
        {"pas-un-service", false, "", "http://serveur-edt"},
        {"0", false, "", "http://serveur-edt"},
        {"70000", true, "", "https://serveur-edt:80"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(UrlLocale(Parametres({}, QString::fromUtf8(c.Port), c.Chiffre, QString::fromUtf8(c.Racine),
                                       QStringLiteral("Serveur-EDT"))),
                  QString::fromUtf8(c.Attendu))
            << c.Port;
    EXPECT_EQ(UrlLocale(Parametres({}, "80", false, {})), QString());
    // A TCP service by its name, where the system knows it.
    if (const servent* s = getservbyname("gopher", "tcp")) {
        EXPECT_EQ(UrlLocale(Parametres({}, "gopher", false, {}, "poste")),
                  QStringLiteral("http://poste:") + QString::number(ntohs(quint16(s->s_port))));
    } else {
        GTEST_LOG_(INFO) << "no TCP service database: the service-name case is not run";
    }
}

TEST(ParametresPublication, UrlPubliqueEtHote)
{
    EXPECT_EQ(UrlPublique(Parametres({}, "80", false, {})), QString());
    EXPECT_EQ(UrlPublique(Parametres({}, "80", false, {}, "poste")), QStringLiteral("http://poste"));
    EXPECT_EQ(UrlPublique(Parametres({}, "80", false, {}, "poste", "https://edt.univ.fr/x/")),
              QStringLiteral("https://edt.univ.fr/x/"));
    EXPECT_EQ(HotePublic(Parametres({}, "80", false, {}, "poste")), QStringLiteral("poste"));
    EXPECT_EQ(HotePublic(Parametres({}, "80", false, {}, "poste", "https://edt.univ.fr:8443/x/")),
              QStringLiteral("edt.univ.fr"));
    // Not a URL: no host, rather than the machine's name.
    EXPECT_EQ(HotePublic(Parametres({}, "80", false, {}, "poste", "pas une url")), QString());
}

} // namespace
