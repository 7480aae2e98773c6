#include "app/core/RecuperateurConfiguration.h"

#include "app/core/DossierSpecial.h"
#include "app/core/InformationApplication.h"

#include "tests/app/core/ApplicationEssai.h"
#include "tests/core/trace/ServicesApplicationEssai.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace essai_recuperateur {

// Folders that fail.
class TDossiersEnPanne : public essai_services_application::TDossierSpecialEssai
{
    CV_CLASSE(TDossiersEnPanne, essai_services_application::TDossierSpecialEssai)
    TDossiersEnPanne() = default;
    QString DossierSpecial(Byte, TypeNiveauDossierSpecial, Byte, const QString&) override
    {
        throw Exception(QStringLiteral("dossiers indisponibles"));
    }
};

class RecuperateurConfiguration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dossiers = NouveauRef<IDossierSpecial, TDossierSpecial>(Information(VersionDe({2018, 1, 4})), nullptr);
        Modeles = Dossiers->DossierSpecial(0, TypeNiveauDossierSpecial::NDS_ApplicationCommun, cDossierCreer, QStringLiteral("Modeles"));
        QDir(Modeles).removeRecursively();
        QDir().mkpath(Modeles);
    }
    void TearDown() override { QDir(Modeles).removeRecursively(); }

    static Ref<IInformationApplication> Information(const TypeVersion& AVersion)
    {
        return NouveauRef<IInformationApplication, TInformationApplicationOB>(TypeGenreApplicationCalvern::GAC_Client, AVersion);
    }
    void Modele(const QString& ANom, const QByteArray& AContenu = "<ROOT><Section VERSION=\"2\"/></ROOT>")
    {
        QFile f(Modeles + ANom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
    }
    Ref<IRecuperateurConfiguration> Recuperateur(const TypeVersion& AVersion = VersionDe({2018, 1, 4}))
    {
        return NouveauRef<IRecuperateurConfiguration, TRecuperateurConfiguration>(Information(AVersion), Dossiers);
    }

    Ref<IDossierSpecial> Dossiers;
    QString Modeles;
};

TEST_F(RecuperateurConfiguration, MostRecentEarlierModelIsChosen)
{
    for (const char* nom : {"2017_3.mxcfg", "2018_0.mxcfg", "2018_1.mxcfg", "2018_2.mxcfg", "2017_3_1.mxcfg", "abc_1.mxcfg"})
        Modele(QString::fromLatin1(nom));
    QString fichier;
    const Ref<IRecuperateurConfiguration> garde = Recuperateur();
    auto* r = static_cast<TRecuperateurConfiguration*>(ObjetDe(garde));
    ASSERT_TRUE(r->ChercherModelePrecedent(fichier));
    EXPECT_EQ(QFileInfo(fichier).fileName(), QStringLiteral("2018_0.mxcfg"));
    EXPECT_EQ(r->FichierModeleVersion(), Modeles + QStringLiteral("2018_1.mxcfg"));
}

TEST_F(RecuperateurConfiguration, ModelNamesReadAsTwoNumbers)
{
    struct TCas
    {
        const char* Nom;
        bool Lu;
        TypeVersion Version;
    };
    const TCas cas[] = {{"2017-3", true, VersionDe({2017, 3})}, {"2017_3", true, VersionDe({2017, 3})},
                        {"2017_3_1", false, {}},                {"abc_1", false, {}},
                        {"-1_2", false, {}},                    {"99999999999_1", false, {}}};
    for (const TCas& c : cas) {
        TypeVersion v;
        EXPECT_EQ(TRecuperateurConfiguration::VersionDeNomModele(QString::fromLatin1(c.Nom), v), c.Lu) << c.Nom;
        if (c.Lu) {
            EXPECT_EQ(v, c.Version);
        }
    }
}

TEST_F(RecuperateurConfiguration, NoDocumentWithoutAnEarlierReadableModel)
{
    TDocumentXml d;
    Modele(QStringLiteral("2018_1.mxcfg"));
    EXPECT_FALSE(Recuperateur()->RecupererModelePrecedent(d)) << "only the running version's model";
    Modele(QStringLiteral("2017_9.mxcfg"), "<CONFIG/>");
    EXPECT_FALSE(Recuperateur()->RecupererModelePrecedent(d)) << "a root other than ROOT";
    Modele(QStringLiteral("2017_9.mxcfg"), "<ROOT><A>");
    EXPECT_FALSE(Recuperateur()->RecupererModelePrecedent(d)) << "unreadable";
    Modele(QStringLiteral("2017_9.mxcfg"));
    ASSERT_TRUE(Recuperateur()->RecupererModelePrecedent(d));
    EXPECT_EQ(d.DocumentElement().Xml(), QStringLiteral("<ROOT><Section VERSION=\"2\"/></ROOT>"));
}

TEST_F(RecuperateurConfiguration, SavedSettingsLeaveTheirModelAndFeedTheNextVersion)
{
    QTemporaryDir temp;
    const QString fichier = temp.filePath(QStringLiteral("Client.xcfg"));
    {
        const Ref<IPersistanceParametresApplicatif> p =
            NouveauRef<IPersistanceParametresApplicatif, TPersistanceParametresApplicatif>(fichier, Recuperateur(VersionDe({2017, 2})));
        p->SectionPourEcriture(QStringLiteral("Fenetres"), 3, false).SetText(QStringLiteral("gardé"));
        ASSERT_TRUE(p->Enregistrer());
    }
    EXPECT_TRUE(QFileInfo::exists(Modeles + QStringLiteral("2017_2.mxcfg")));
    QFile::remove(fichier);
    const Ref<IPersistanceParametresApplicatif> suivante =
        NouveauRef<IPersistanceParametresApplicatif, TPersistanceParametresApplicatif>(fichier, Recuperateur(VersionDe({2018, 0})));
    TNoeudXml section;
    bool recuperateur = false;
    Integer version = 0;
    ASSERT_TRUE(suivante->TrouverSection(QStringLiteral("Fenetres"), section, recuperateur, version));
    EXPECT_TRUE(recuperateur);
    EXPECT_EQ(version, 3);
    EXPECT_EQ(section.Text(), QStringLiteral("gardé"));
}

TEST_F(RecuperateurConfiguration, ModelsOfTheFormerLayoutMoveIn)
{
    const QString ancien = Dossiers->DossierSpecial(0, TypeNiveauDossierSpecial::NDS_Application, cDossierCreer);
    QFile f(ancien + QStringLiteral("2016_4.mxcfg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<ROOT/>");
    f.close();
    Recuperateur();
    EXPECT_FALSE(QFileInfo::exists(ancien + QStringLiteral("2016_4.mxcfg")));
    EXPECT_TRUE(QFileInfo::exists(Modeles + QStringLiteral("2016_4.mxcfg")));
}

TEST_F(RecuperateurConfiguration, FailedSpecialFoldersDisableTheRetriever)
{
    const Ref<IRecuperateurConfiguration> r = NouveauRef<IRecuperateurConfiguration, TRecuperateurConfiguration>(
        Information(VersionDe({2018, 1})), NouveauRef<IDossierSpecial, TDossiersEnPanne>());
    auto* objet = static_cast<TRecuperateurConfiguration*>(ObjetDe(r));
    EXPECT_EQ(objet->DossierModeles(), QString());
    TDocumentXml d = TDocumentXml::Creer(true);
    d.LoadXML(QStringLiteral("<ROOT/>"));
    EXPECT_NO_THROW(r->EnregistrerModele(d));
    EXPECT_FALSE(r->RecupererModelePrecedent(d));
}

} // namespace essai_recuperateur
