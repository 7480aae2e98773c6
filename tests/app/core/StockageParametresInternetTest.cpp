#include "app/core/StockageParametresInternet.h"

#include "tests/core/trace/ServicesApplicationEssai.h"

#include "compat/win/Registre.h"
#include "compat/win/VCLRegis.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace essai_smtp {

class StockageParametresInternet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DefinirFichierRacineRegistre(HKEY_CURRENT_USER, FTemp.filePath(QStringLiteral("Utilisateur.ini")));
        Dossiers = NouveauRef<IDossierSpecial, essai_services_application::TDossierSpecialEssai>(FTemp.path() + u'/');
        TStockageParametresInternet::StockageDansRegistre() = false;
    }
    void TearDown() override
    {
        TStockageParametresInternet::StockageDansRegistre() = false;
        DefinirFichierRacineRegistre(HKEY_CURRENT_USER, QString());
    }
    QString Partage() const { return FTemp.filePath(QStringLiteral("Config.xcfg")); }
    QByteArray Lire(const QString& AChemin) const
    {
        QFile f(AChemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void EcrireUtilisateur(const QByteArray& AContenu)
    {
        QFile f(FichierRacineRegistre(HKEY_CURRENT_USER));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
    }
    static TypeParametresSmtp Complets()
    {
        TypeParametresSmtp p;
        p.Confirmes = true;
        p.NomServeur = QStringLiteral("smtp.lycee.fr");
        p.NomExpediteur = QStringLiteral("Vie scolaire");
        p.AdresseExpediteur = QStringLiteral("vie.scolaire@lycee.fr");
        p.AvecAuthentification = true;
        p.Identifiant = TypeLoginChiffre::Create(QStringLiteral("envoi"));
        p.MotDePasse = TypeMotDePasseChiffre::Create(QStringLiteral("s3cret"));
        return p;
    }

    QTemporaryDir FTemp;
    Ref<IDossierSpecial> Dossiers;
};

TEST_F(StockageParametresInternet, IncompleteParameters)
{
    struct TCas
    {
        const char* Nom;
        std::function<void(TypeParametresSmtp&)> Changer;
        bool Incomplets;
    };
    const TCas cas[] = {
        {"complets", [](TypeParametresSmtp&) {}, false},
        {"non confirmés", [](TypeParametresSmtp& p) { p.Confirmes = false; }, true},
        {"port 0", [](TypeParametresSmtp& p) { p.PortTcpServeur = 0; }, true},
        {"copie sans adresse", [](TypeParametresSmtp& p) { p.ConserverUneCopie = true; }, true},
        {"mot de passe vide", [](TypeParametresSmtp& p) { p.MotDePasse = TypeMotDePasseChiffre::Create(QString()); }, true},
        {"sans authentification",
         [](TypeParametresSmtp& p) {
             p.AvecAuthentification = false;
             p.MotDePasse = TypeMotDePasseChiffre::Create(QString());
         },
         false},
    };
    for (const TCas& c : cas) {
        TypeParametresSmtp p = Complets();
        c.Changer(p);
        EXPECT_EQ(p.SontIncomplets(), c.Incomplets) << c.Nom;
    }
}

TEST_F(StockageParametresInternet, SharedFileNeverHoldsTheCredentials)
{
    TStockageParametresInternet::EcrireParametresSmtp(Complets(), Dossiers);
    const QByteArray partage = Lire(Partage());
    EXPECT_TRUE(partage.contains("<NomServeur>smtp.lycee.fr</NomServeur>"));
    EXPECT_FALSE(partage.contains("Identifiant"));
    EXPECT_FALSE(partage.contains("MotDePasse"));
    EXPECT_TRUE(Lire(FichierRacineRegistre(HKEY_CURRENT_USER)).contains("MotDePasseChiffre"));
    const TypeParametresSmtp relus = TStockageParametresInternet::LireParametresSmtp(Dossiers);
    EXPECT_TRUE(relus.Confirmes);
    EXPECT_EQ(relus.NomServeur, QStringLiteral("smtp.lycee.fr"));
    EXPECT_EQ(relus.Identifiant.GetValeur(), QStringLiteral("envoi"));
    EXPECT_EQ(relus.MotDePasse.GetValeur(), QStringLiteral("s3cret"));
    EXPECT_FALSE(relus.SontIncomplets());
}

TEST_F(StockageParametresInternet, OlderSharedFileWithCredentialsIsStillRead)
{
    const TypeParametresSmtp p = Complets();
    QFile f(Partage());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><ParametresSMTP VERSION=\"1\"><NomServeur>ancien</NomServeur>"
            "<PortIpServeur>25</PortIpServeur><IdentifiantChiffre>" + p.Identifiant.GetValeurHexa().toLatin1()
            + "</IdentifiantChiffre><MotDePasseChiffre>" + p.MotDePasse.GetValeurHexa().toLatin1()
            + "</MotDePasseChiffre><TousEnCopieCachee>false</TousEnCopieCachee></ParametresSMTP></ROOT>");
    f.close();
    const TypeParametresSmtp relus = TStockageParametresInternet::LireParametresSmtp(Dossiers);
    EXPECT_EQ(relus.NomServeur, QStringLiteral("ancien"));
    EXPECT_EQ(relus.PortTcpServeur, 25);
    EXPECT_FALSE(relus.TousEnCopieCachee);
    EXPECT_EQ(relus.TimeOut, 10000u);
    EXPECT_EQ(relus.MotDePasse.GetValeur(), QStringLiteral("s3cret"));
}

TEST_F(StockageParametresInternet, BadSharedSectionFallsBackToTheUsersSettingsWhichAreThenShared)
{
    QFile f(Partage());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<ROOT><ParametresSMTP><NomServeur>x</NomServeur><PortIpServeur>abc</PortIpServeur></ParametresSMTP></ROOT>");
    f.close();
    const TypeParametresSmtp p = Complets();
    EcrireUtilisateur("[Software\\Calvern Systems\\Parametres SMTP]\nNomServeur=smtp.utilisateur.fr\nPortIpServeur=465\n"
                      "NomExpediteur=Moi\nAdresseExpediteur=moi@lycee.fr\nAvecAuthentification=1\nIdentifiantChiffre="
                      + p.Identifiant.GetValeurHexa().toLatin1() + "\nMotDePasseChiffre=" + p.MotDePasse.GetValeurHexa().toLatin1() + "\n");
    TStockageParametresInternet::StockageDansRegistre() = true;
    TypeParametresSmtp relus = TStockageParametresInternet::LireParametresSmtp(Dossiers);
    EXPECT_EQ(relus.NomServeur, QStringLiteral("smtp.utilisateur.fr"));
    EXPECT_TRUE(relus.Confirmes);
    EXPECT_TRUE(Lire(Partage()).contains("<PortIpServeur>abc</PortIpServeur>")) << "not written while the user's settings rule";
    TStockageParametresInternet::StockageDansRegistre() = false;
    relus = TStockageParametresInternet::LireParametresSmtp(Dossiers);
    EXPECT_EQ(relus.PortTcpServeur, 465);
    const QByteArray partage = Lire(Partage());
    EXPECT_TRUE(partage.contains("<NomServeur>smtp.utilisateur.fr</NomServeur>")) << partage.toStdString();
    EXPECT_FALSE(partage.contains("MotDePasse"));
}

TEST_F(StockageParametresInternet, UserSettingsWithoutEncipheredValuesAreUnconfirmed)
{
    EcrireUtilisateur("[Software\\Calvern Systems\\Parametres SMTP]\nNomServeur=s\nIdentifiant=ancien\n");
    const TypeParametresSmtp p = TStockageParametresInternet::LireParametresSmtp(Dossiers);
    EXPECT_FALSE(p.Confirmes);
    EXPECT_EQ(p.Identifiant.GetValeur(), QStringLiteral("ancien"));
    EXPECT_TRUE(p.SontIncomplets());
    EXPECT_FALSE(QFile::exists(Partage())) << "nothing unconfirmed is shared";
}

TEST_F(StockageParametresInternet, NothingStoredGivesTheDefaults)
{
    const TypeParametresSmtp p = TStockageParametresInternet::LireParametresSmtp(Dossiers);
    EXPECT_FALSE(p.Confirmes);
    EXPECT_EQ(p.PortTcpServeur, 587);
    EXPECT_TRUE(p.TousEnCopieCachee);
    EXPECT_EQ(p.TimeOut, 10000u);
    EXPECT_EQ(p.ProtectionEnvoiHorsCalvernSystems, TypeProtectionEnvoiEmailsHorsCalvernSystems::peeCasParCas);
}

} // namespace essai_smtp
