#include "core/trace/GestionnaireAssertions.h"

#include "compat/rtl/Exceptions.h"
#include "compat/win/Assertions.h"
#include "compat/win/BoiteMessage.h"
#include "compat/win/Processus.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

struct BoiteVue
{
    QString Titre, Texte;
};

// The message box, the debugger and the options are the test's; the
// handler is removed after each test.
class GestionnaireAssertionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FOptions = OptionsLibrairies();
        DefinirFournisseurBoiteMessage([this](const QString& t, const QString& m, Cardinal, const QStringList&) {
            FBoites.push_back({t, m});
            if (FReponses.empty())
                return IDNO;
            const Integer r = FReponses.front();
            FReponses.erase(FReponses.begin());
            return r;
        });
        DefinirSortieDebogueur([this](const QString& m) { FSortie.append(m); });
        DefinirPointArretDebogueur([this] { ++FArrets; });
        DefinirDebogueurPresent(false);
    }
    void TearDown() override
    {
        RetirerGestionnaireAssertions();
        SetAssertErrorProc(nullptr);
        OptionsLibrairies() = FOptions;
        DefinirFournisseurBoiteMessage({});
        DefinirSortieDebogueur({});
        DefinirPointArretDebogueur({});
        DefinirDebogueurPresent(std::nullopt);
    }

    static void Mode(TypeOptionAssert principal, TypeOptionAssert autre = cAssertStd)
    {
        OptionsLibrairies().assertions.OptionAssertThreadPrincipal = principal;
        OptionsLibrairies().assertions.OptionAssertAutreThread = autre;
    }

    TypeOptionsLibrairies FOptions;
    std::vector<Integer> FReponses;
    std::vector<BoiteVue> FBoites;
    QStringList FSortie;
    int FArrets = 0;
};

TEST_F(GestionnaireAssertionsTest, OptionsParDefaut)
{
    const TypeOptionsLibrairies defaut;
    EXPECT_EQ(defaut.assertions.OptionAssertThreadPrincipal, cAssertStd);
    EXPECT_EQ(defaut.assertions.OptionAssertAutreThread, cAssertStd);
    EXPECT_EQ(int(cAssertDialogue), 2);
    EXPECT_EQ(sizeof(TypeOptionAssert), 1u);
}

TEST_F(GestionnaireAssertionsTest, ModeStandardCommeSansGestionnaire)
{
    InstallerGestionnaireAssertions();
    EXPECT_TRUE(GestionnaireAssertionsInstalle());
    EXPECT_THROW(CV_ASSERT_MSG(false, u"standard"_s), EAssertionFailed);
    EXPECT_TRUE(FBoites.empty());
}

TEST_F(GestionnaireAssertionsTest, DialogueEtAssertionDesactiveeParFichierEtLigne)
{
    Mode(cAssertDialogue);
    InstallerGestionnaireAssertions();
    int ligne = 0;
    auto echec = [&ligne](int n) {
        for (int i = 0; i < n; ++i) {
            ligne = __LINE__; CV_ASSERT_MSG(false, u"compte faux"_s); // one line: the assertion's own
        }
    };

    FReponses = {IDCANCEL, IDYES};
    echec(1);
    ASSERT_EQ(FBoites.size(), 2u);
    EXPECT_EQ(FBoites[0].Titre, u"Assertion non valide : compte faux"_s);
    const QString lieu = u"GestionnaireAssertionsTest.cpp (ligne "_s + QString::number(ligne) + u')';
    EXPECT_EQ(FBoites[0].Texte, lieu + u"\r\n\r\ncompte faux"_s);
    EXPECT_TRUE(FBoites[1].Texte.startsWith(u"Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n"_s
                                            + QString::fromUtf8(__FILE__) + u"\r\nLigne : "_s
                                            + QString::number(ligne) + u"\r\n\r\n"_s));

    // The same assertion again: nothing shown, even inside a loop.
    echec(3);
    EXPECT_EQ(FBoites.size(), 2u);
    // Another line still asks.
    CV_ASSERT(false);
    ASSERT_EQ(FBoites.size(), 3u);
    EXPECT_EQ(FBoites[2].Titre, u"Echec de l'assertion"_s);

    // Removal and a new installation forget what was silenced.
    RetirerGestionnaireAssertions();
    InstallerGestionnaireAssertions();
    echec(1);
    EXPECT_EQ(FBoites.size(), 4u);
}

TEST_F(GestionnaireAssertionsTest, MessageVideEtDebogueur)
{
    Mode(cAssertDialogue);
    DefinirDebogueurPresent(true);
    InstallerGestionnaireAssertions();
    FReponses = {IDYES};
    CV_ASSERT_MSG(false, u"  \t "_s);
    const QString ligne = QString::number(__LINE__ - 1);
    ASSERT_EQ(FBoites.size(), 1u);
    const QString lieu = u"GestionnaireAssertionsTest.cpp (ligne "_s + ligne + u')';
    EXPECT_EQ(FBoites[0].Titre, u"Assertion non valide : "_s + lieu);
    EXPECT_EQ(FBoites[0].Texte, lieu + u"\r\n\r\n(Aucun message)"_s);
    EXPECT_EQ(FSortie, QStringList{u"Assertion non valide "_s + QString::fromUtf8(__FILE__) + u'(' + ligne
                                   + u") :  \t "_s});
    EXPECT_EQ(FArrets, 1) << "Arrêter (INT3) avec un débogueur";
}

TEST_F(GestionnaireAssertionsTest, PointDArretAutomatique)
{
    Mode(cAssertAsmInt3);
    InstallerGestionnaireAssertions();
    EXPECT_NO_THROW(CV_ASSERT(false));
    EXPECT_EQ(FArrets, 0) << "sans débogueur, le programme continue";
    DefinirDebogueurPresent(true);
    CV_ASSERT(false);
    EXPECT_EQ(FArrets, 1);
    EXPECT_TRUE(FBoites.empty());
}

TEST_F(GestionnaireAssertionsTest, ModeDesAutresThreads)
{
    Mode(cAssertDialogue, cAssertStd);
    InstallerGestionnaireAssertions();
    bool leve = false;
    std::thread autre([&] {
        try {
            CV_ASSERT(false);
        } catch (const EAssertionFailed&) {
            leve = true;
        }
    });
    autre.join();
    EXPECT_TRUE(leve);
    EXPECT_TRUE(FBoites.empty());
}

void GestionnaireTiers(const QString&, const QString&, Integer)
{
}

TEST_F(GestionnaireAssertionsTest, InstallationEtRetrait)
{
    SetAssertErrorProc(&GestionnaireTiers);
    InstallerGestionnaireAssertions();
    InstallerGestionnaireAssertions();
    RetirerGestionnaireAssertions();
    EXPECT_EQ(AssertErrorProc(), &GestionnaireTiers) << "le premier gestionnaire remplacé revient";

    InstallerGestionnaireAssertions();
    SetAssertErrorProc(nullptr);
    RetirerGestionnaireAssertions();
    EXPECT_EQ(AssertErrorProc(), &AssertionStandard) << "un gestionnaire posé depuis reste en place";
    EXPECT_FALSE(GestionnaireAssertionsInstalle());
}

} // namespace
