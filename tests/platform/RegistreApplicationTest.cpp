#include "platform/RegistreApplication.h"

#include "compat/win/Registre.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;

TMoniteur Moniteur(TRect ABornes, TRect ATravail, bool APrincipal)
{
    TMoniteur m;
    m.BoundsRect = ABornes;
    m.WorkareaRect = ATravail;
    m.Primary = APrincipal;
    return m;
}

// A primary monitor of 1920 x 1080 (work area 1920 x 1040) and a second one
// of 1280 x 1024 on its right.
const QList<TMoniteur> cDeuxMoniteurs = {
    Moniteur(TRect(0, 0, 1920, 1080), TRect(0, 0, 1920, 1040), true),
    Moniteur(TRect(1920, 0, 3200, 1024), TRect(1920, 0, 3200, 984), false),
};

TEST(RegistreApplication, KeyOfTheApplication)
{
    EXPECT_EQ(CalculerCleRegistreApplication(u"Client"_s, u"2.5.3"_s), u"Software\\Calvern Systems\\Client\\2.5\\"_s);
    EXPECT_EQ(CalculerCleRegistreApplication(u"Client"_s, u"2025.1"_s), u"Software\\Calvern Systems\\Client\\2025.1\\"_s);
}

TEST(RegistreApplication, PlacementTexts)
{
    const TPlacementFiche p{true, TRect(100, 50, 900, 650)};
    EXPECT_EQ(TextePlacementFiche(p), u"1;50;100;650;900"_s);
    TPlacementFiche relu;
    ASSERT_TRUE(LireTextePlacementFiche(u"1;50;100;650;900"_s, relu));
    EXPECT_EQ(relu, p);
    for (const QString& mauvais : {u"1;50;100;650"_s, u"1;50;100;650;900;1"_s, u"1;5a;100;650;900"_s, u"1;50 ;100;650;900"_s,
                                   u""_s, u"0;50;100;650;"_s})
        EXPECT_FALSE(LireTextePlacementFiche(mauvais, relu)) << mauvais.toStdString();
}

TEST(RegistreApplication, PlacementKeptOnAVisibleScreen)
{
    struct Cas
    {
        const char* Nom;
        const char16_t* Texte; // nullptr: nothing stored
        Integer Mode;
        std::optional<Integer> MoniteurPrincipal;
        TPlacementFiche Attendu;
    };
    const TSize taille(400, 300);
    const Cas cas[] = {
        {"restauré tel quel", u"1;50;100;650;900", 1, {}, {true, TRect(100, 50, 900, 650)}},
        {"sur le second moniteur", u"0;100;2000;500;2500", 1, {}, {false, TRect(2000, 100, 2500, 500)}},
        {"mode 2 sans placement", nullptr, 2, {}, {false, TRect(192, 104, 192 + 1536, 104 + 832)}},
        {"mode 1 sans placement", nullptr, 1, {}, {false, TRect(760, 370, 1160, 670)}},
        {"mode 1 sur le moniteur de la fiche principale", nullptr, 1, 1, {false, Bounds(1920 + 640 - 200, 492 - 150, 400, 300)}},
        {"mode 2 ignore la fiche principale", nullptr, 2, 1, {false, TRect(192, 104, 192 + 1536, 104 + 832)}},
        {"quatre parties", u"0;50;100;650", 2, {}, {false, TRect(192, 104, 192 + 1536, 104 + 832)}},
        {"un blanc après les chiffres", u"0;50 ;100;650;900", 1, {}, {false, TRect(760, 370, 1160, 670)}},
        {"moniteur débranché, déplacé", u"0;100;4000;400;4300", 1, {}, {false, TRect(0, 0, 300, 300)}},
        {"moniteur débranché, déborde", u"1;100;4000;1200;6000", 2, {}, {true, TRect(192, 104, 192 + 1536, 104 + 832)}},
        {"à cheval hors du bureau", u"0;900;1800;1300;2200", 1, {}, {false, TRect(760, 370, 1160, 670)}},
        {"à cheval sur deux moniteurs", u"0;100;1800;500;2200", 1, {}, {false, TRect(1800, 100, 2200, 500)}},
    };
    for (const Cas& c : cas) {
        const QString texte = c.Texte ? QString::fromUtf16(c.Texte) : QString();
        const TPlacementFiche p = CalculerPlacementFiche(c.Texte ? &texte : nullptr, c.Mode, cDeuxMoniteurs, c.MoniteurPrincipal, taille);
        EXPECT_EQ(p.Maximise, c.Attendu.Maximise) << c.Nom;
        EXPECT_EQ(TextePlacementFiche(p), TextePlacementFiche(c.Attendu)) << c.Nom;
    }
}

class RegistreApplicationFichiers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        DefinirFichierRacineRegistre(HKEY_CURRENT_USER, FDossier.filePath(u"Registre.ini"_s));
    }
    void TearDown() override
    {
        LibererRegistreApplication();
        DefinirFichierRacineRegistre(HKEY_CURRENT_USER, QString());
    }
    QTemporaryDir FDossier;
};

TEST_F(RegistreApplicationFichiers, NothingHappensBeforeInitialisation)
{
    EXPECT_EQ(RegistreApplication(), nullptr);
    EcrirePreferenceSession(u"Infos Dynamiques"_s, u"1"_s);
    EXPECT_EQ(LirePreferenceSession(u"Infos Dynamiques"_s), QString());
    TPlacementFiche p;
    EXPECT_FALSE(RestaurerPlacementFiche(u"TFiche"_s, {}, {}, 1, cDeuxMoniteurs, {}, TSize(10, 10), p));
}

TEST_F(RegistreApplicationFichiers, PreferencesAndPlacementsPerVersionAndSuffix)
{
    InitialiserRegistreApplication(u"Client"_s, u"2.5.3"_s);
    EXPECT_EQ(LirePreferenceSession(u"Infos Dynamiques"_s), QString());
    EcrirePreferenceSession(u"Infos Dynamiques"_s, u"désactivées"_s);
    EXPECT_EQ(LirePreferenceSession(u"Infos Dynamiques"_s), u"désactivées"_s);
    TRegistry lecteur;
    ASSERT_TRUE(lecteur.OpenKeyReadOnly(u"Software\\Calvern Systems\\Client\\2.5\\Session"_s));
    EXPECT_EQ(lecteur.ReadString(u"Infos Dynamiques"_s), u"désactivées"_s);

    SauverPlacementFiche(u"TFicheCours"_s, {u"Planning"_s, u"Grille"_s}, u"_A"_s, {true, TRect(100, 50, 900, 650)});
    SauverPlacementFiche(u"TFicheCours"_s, {u"Planning"_s, u"Grille"_s}, u"_B"_s, {false, TRect(10, 20, 410, 320)});
    ASSERT_TRUE(lecteur.OpenKeyReadOnly(u"Software\\Calvern Systems\\Client\\2.5\\Windows\\Planning\\Grille"_s));
    EXPECT_EQ(lecteur.ReadString(u"TFicheCours_A"_s), u"1;50;100;650;900"_s);
    TPlacementFiche p;
    ASSERT_TRUE(RestaurerPlacementFiche(u"TFicheCours"_s, {u"Planning"_s, u"Grille"_s}, u"_A"_s, 1, cDeuxMoniteurs, {}, TSize(1, 1), p));
    EXPECT_EQ(p, (TPlacementFiche{true, TRect(100, 50, 900, 650)}));
    ASSERT_TRUE(RestaurerPlacementFiche(u"TFicheCours"_s, {u"Planning"_s, u"Grille"_s}, u"_B"_s, 1, cDeuxMoniteurs, {}, TSize(1, 1), p));
    EXPECT_EQ(p, (TPlacementFiche{false, TRect(10, 20, 410, 320)}));

    // Another version has its own settings.
    InitialiserRegistreApplication(u"Client"_s, u"2.6.0"_s);
    EXPECT_EQ(LirePreferenceSession(u"Infos Dynamiques"_s), QString());
    ASSERT_TRUE(RestaurerPlacementFiche(u"TFicheCours"_s, {u"Planning"_s, u"Grille"_s}, u"_A"_s, 2, cDeuxMoniteurs, {}, TSize(1, 1), p));
    EXPECT_EQ(p, (TPlacementFiche{false, TRect(192, 104, 192 + 1536, 104 + 832)}));
}

} // namespace
