#include "transport/orders/EnvoiHost.h"

#include <gtest/gtest.h>

namespace {

template <class T>
struct Objet
{
    T* o = Nouveau<T>();
    ~Objet() { Liberer(o); }
    T* operator->() { return o; }
};

TEST(EnvoiHost, ServerAnnouncementIsItsGoldenDocumentAndReadsBack)
{
    Objet<TEnvoiHostServeur> host;
    host->GenreProduit = TypeProduitCalvernSystems::PCV_OB;
    host->GenreApplication = TypeGenreApplicationCalvern::GAC_ServeurDonnees;
    host->Version.Numeros = {2026, 1, 0, 4};
    host->StrVersion = QStringLiteral("2026.1");
    host->VersionWindows = QStringLiteral("Linux");
    host->NomFichier = QStringLiteral("base.ob");
    host->Host = QStringLiteral("serveur");
    host->PortTCP = 21201;
    host->IdentServeurDonnees = 0xFFFFFFFE;
    host->NomPlanning = QStringLiteral("Emploi du temps");
    host->IdentifiantBase = QStringLiteral("{B}");
    const QByteArray attendu =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Root><GenreProduit>PCV_OB</GenreProduit>"
        "<GenreApplication>GAC_ServeurDonnees</GenreApplication><GenreProcess>GP_Serveur</GenreProcess>"
        "<NumeroVersion>2026</NumeroVersion><NumeroVersion>1</NumeroVersion><NumeroVersion>0</NumeroVersion>"
        "<NumeroVersion>4</NumeroVersion><StrVersion>2026.1</StrVersion><PaysDistribution>FRANCE</PaysDistribution>"
        "<VersionFormatPaquet>2</VersionFormatPaquet><VersionWindows>Linux</VersionWindows>"
        "<NomFichier>base.ob</NomFichier><Host>serveur</Host><PortTcp>21201</PortTcp>"
        "<IdentServeurDonnees>-2</IdentServeurDonnees><NomPlanning>Emploi du temps</NomPlanning>"
        "<IdentifiantBase>{B}</IdentifiantBase></Root>\r\n";
    const QByteArray document = host->Serialiser(TypeVersionHostServeur::VHS_HostServeur);
    EXPECT_EQ(document, attendu);
    EXPECT_TRUE(host->Serialiser(TypeVersionHostServeur::VHS_HostServeur3).isEmpty());

    Objet<TEnvoiHostServeur> lu;
    ASSERT_TRUE(lu->Deserialiser(document));
    EXPECT_EQ(lu->Version.Numeros, host->Version.Numeros);
    EXPECT_EQ(lu->IdentServeurDonnees, 0xFFFFFFFEu);
    EXPECT_EQ(lu->PortTCP, 21201);
    EXPECT_EQ(lu->VersionFormatPaquet, 2);
    EXPECT_EQ(lu->GenreProduit, TypeProduitCalvernSystems::PCV_OB);
}

TEST(EnvoiHost, ClientAnnouncementIsItsGoldenDocument)
{
    Objet<TEnvoiHostClient> host;
    host->GenreProduit = TypeProduitCalvernSystems::PCV_OB;
    host->GenreApplication = TypeGenreApplicationCalvern::GAC_Client;
    host->Version.Numeros = {1, 2};
    host->Host = QStringLiteral("poste.domaine");
    host->AdressesIpLocales = {0x0100007F, 0xFE01A8C0};
    host->IdSession = QStringLiteral("/moi");
    const QByteArray attendu =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Root><GenreProduit>PCV_OB</GenreProduit>"
        "<GenreApplication>GAC_Client</GenreApplication><GenreProcess>GP_Client</GenreProcess>"
        "<NumeroVersion>1</NumeroVersion><NumeroVersion>2</NumeroVersion><StrVersion/>"
        "<PaysDistribution>FRANCE</PaysDistribution><VersionFormatPaquet>2</VersionFormatPaquet><VersionWindows/>"
        "<Host>poste.domaine</Host><AdresseIpLocale>16777343</AdresseIpLocale><AdresseIpLocale>-33445696</AdresseIpLocale>"
        "<Options>;</Options><IdSession>/moi</IdSession></Root>\r\n";
    EXPECT_EQ(host->Serialiser(TypeVersionHostClient::VHC_HostClient), attendu);
    EXPECT_TRUE(host->Serialiser(TypeVersionHostClient::VHC_HostClientAvant2013).isEmpty());
    host->Options = host->Options + TypeOptionLancement::OL_MiseAJour;
    Objet<TEnvoiHostClient> lu;
    ASSERT_TRUE(lu->Deserialiser(host->Serialiser(TypeVersionHostClient::VHC_HostClient)));
    EXPECT_TRUE(lu->Options.Contient(TypeOptionLancement::OL_MiseAJour));
    EXPECT_EQ(lu->AdressesIpLocales, host->AdressesIpLocales);
}

TEST(EnvoiHost, ServerAnnouncementReadingRules)
{
    const QByteArray serveur =
        "<?xml version=\"1.0\"?><Root><GenreProduit>PCV_OB</GenreProduit><GenreProcess>GP_Serveur</GenreProcess>"
        "<NumeroVersion>3</NumeroVersion><NomFichier/><Host/><PortTcp>1</PortTcp>"
        "<IdentServeurDonnees>7</IdentServeurDonnees><IdentifiantBase/></Root>";
    Objet<TEnvoiHostServeur> lu;
    ASSERT_TRUE(lu->Deserialiser(serveur));
    EXPECT_EQ(lu->GenreApplication, TypeGenreApplicationCalvern::GAC_ServeurDonnees);
    EXPECT_EQ(lu->VersionFormatPaquet, 1); // element missing
    EXPECT_EQ(lu->NomPlanning, "???");

    struct Cas
    {
        const char* Nom;
        QByteArray Document;
    };
    QByteArray sansHost = serveur;
    sansHost.replace("<Host/>", "");
    QByteArray versionTexte = serveur;
    versionTexte.replace("<NumeroVersion>3", "<NumeroVersion>x");
    const Cas refuses[] = {
        {"not XML", "Root"},
        {"two bytes", "<?"},
        {"not well formed", "<?xml version=\"1.0\"?><Root>"},
        {"with a DTD", "<?xml version=\"1.0\"?><!DOCTYPE Root [<!ENTITY e \"x\">]><Root/>"},
        {"required element missing", sansHost},
        {"version number not an integer", versionTexte},
    };
    for (const Cas& c : refuses) {
        SCOPED_TRACE(c.Nom);
        Objet<TEnvoiHostServeur> h;
        EXPECT_FALSE(h->Deserialiser(c.Document));
    }
}

} // namespace
