#include "ApplicationEssai.h"

#include "CommunProduits/Affichage/CVSmartSearch.h"

#include "compat/vclgraphics/Ecran.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QStringList Textes(const QList<TCVListBoxForm::TCandidat>& AListe)
{
    QStringList r;
    for (const auto& c : AListe)
        r << c.Texte;
    return r;
}

TEST(SmartSearch, Normalisation)
{
    EXPECT_EQ(NormaliserTexteRecherche(QStringLiteral("Hélène")), QStringLiteral("HELENE"));
    EXPECT_EQ(NormaliserTexteRecherche(QStringLiteral("çà et là")), QStringLiteral("CA ET LA"));
    // A text in decomposed form keeps one character per character.
    const QString decompose = QStringLiteral("e\u0301");
    EXPECT_EQ(NormaliserTexteRecherche(decompose).size(), decompose.size());
    EXPECT_EQ(MotsRecherche(QStringLiteral(" mar  \"de la\" dup ")), (QStringList{"mar", "de la", "dup"}));
}

TEST(SmartSearch, RechercheParMots)
{
    AssurerApplication();
    TCVListBoxForm liste;
    for (const char* c : {"Hélène Martin", "Dupont Marie", "Durand Paul", "Elise Morel"})
        liste.AjouterCandidat(QString::fromUtf8(c));
    struct TCas
    {
        const char* Texte;
        QStringList Attendus;
        QString Ligne;
    };
    const QList<TCas> cas = {
        {"el", {"Hélène Martin", "Elise Morel"}, "2 résultats "},
        {"lène", {"Hélène Martin"}, "1 résultat "},
        {"mar dup", {"Dupont Marie"}, "1 résultat "},
        {"dup paul", {}, "Aucun résultat "},
        // One letter keeps the rows of the previous search.
        {"e", {}, "Aucun résultat "},
        {"  ", {}, "Aucun résultat "},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Texte);
        liste.Rechercher(QString::fromUtf8(c.Texte));
        EXPECT_EQ(Textes(liste.Resultats()), c.Attendus);
        EXPECT_EQ(liste.TexteLigneResultats(), c.Ligne);
    }
    liste.Rechercher(QStringLiteral("el"));
    liste.Rechercher(QStringLiteral("e"));
    EXPECT_EQ(liste.Resultats().size(), 2);
    liste.Rechercher(QString());
    EXPECT_TRUE(liste.Resultats().isEmpty());
    liste.ResolvePosition = false;
    liste.Rechercher(QStringLiteral("x"));
    EXPECT_EQ(liste.Resultats().size(), 4);
}

TEST(SmartSearch, PlacementDeLaListe)
{
    TParametresPositionListe p;
    p.OrigineSaisie = TPoint{100, 100};
    p.LargeurSaisie = 200;
    p.HauteurSaisie = 21;
    p.BornesMoniteur = TRect(0, 0, 1024, 768);
    p.HauteurLigne = 20;
    p.NombreLignes = 120;
    p.DropDownCount = 8;
    EXPECT_EQ(NombreLignesAffichees(120, 8), 8);
    EXPECT_EQ(NombreLignesAffichees(120, 80), 50);
    EXPECT_EQ(CalculerPositionListe(p), TRect(99, 120, 299, 120 + 8 * 20 + 4));
    // Near the bottom of the monitor it opens upward.
    p.OrigineSaisie = TPoint{100, 700};
    const TRect haut = CalculerPositionListe(p);
    EXPECT_EQ(haut.Bottom, 700);
    EXPECT_EQ(haut.Bottom - haut.Top, 8 * 20 + 4);
    // Past the right edge it moves left.
    p.OrigineSaisie = TPoint{900, 100};
    EXPECT_EQ(CalculerPositionListe(p).Right, 1024);
}

TEST(SmartSearch, ListeDeroulanteSansActivation)
{
    AssurerApplication();
    TCVListBoxForm liste;
    EXPECT_TRUE(liste.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(liste.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(liste.testAttribute(Qt::WA_ShowWithoutActivating));
}

} // namespace

namespace {

void PomperSaisie(int AMs = 20)
{
    QElapsedTimer t;
    t.start();
    // At least twenty passes: chains of posted messages go through even on
    // a loaded machine.
    for (int passe = 0; t.elapsed() < AMs || passe < 20; ++passe) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
}

class SaisieRecherche : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        Fiche = Nouveau<TForm>();
        Fiche->SetBounds(100, 100, 400, 300);
        Saisie = Nouveau<TCVSmartSearch>(Fiche);
        Saisie->SetParent(Fiche);
        Saisie->SetBounds(10, 10, 200, 23);
        for (const char* c : {"Hélène Martin", "Dupont Marie", "Durand Paul", "Marc Dupuis"})
            Saisie->AjouterCandidat(QString::fromUtf8(c));
        Fiche->Show();
        Saisie->SetFocus();
    }
    void TearDown() override { Liberer(Fiche); }
    QStringList Lignes() const
    {
        QStringList l;
        for (const auto& r : Saisie->ListeDeroulante()->Resultats())
            l << r.Texte;
        return l;
    }
    void Taper(const QString& ATexte)
    {
        Saisie->setText(ATexte);
        PomperSaisie();
    }
    TForm* Fiche = nullptr;
    TCVSmartSearch* Saisie = nullptr;
};

TEST_F(SaisieRecherche, FrappeEtRecherche)
{
    Taper(QStringLiteral("e"));
    EXPECT_TRUE(Lignes().isEmpty());
    EXPECT_FALSE(Saisie->ListeVisible());
    Taper(QStringLiteral("el"));
    EXPECT_EQ(Lignes(), QStringList{QString::fromUtf8("Hélène Martin")});
    EXPECT_EQ(Saisie->LigneResultats(), QString::fromUtf8("1 résultat "));
    Taper(QStringLiteral("mar dup"));
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("Dupont Marie"), QStringLiteral("Marc Dupuis")}));
    EXPECT_EQ(Saisie->LigneResultats(), QString::fromUtf8("2 résultats "));
    EXPECT_EQ(Saisie->ListeDeroulante()->ItemIndex, 0);
    Taper(QStringLiteral("zz yy"));
    EXPECT_TRUE(Lignes().isEmpty());
    EXPECT_EQ(Saisie->LigneResultats(), QString::fromUtf8("Aucun résultat "));
    EXPECT_FALSE(Saisie->ListeVisible());
}

TEST_F(SaisieRecherche, ValidationDepuisLaListe)
{
    Taper(QStringLiteral("du"));
    ASSERT_EQ(Lignes().size(), 3);
    Word bas = VK_DOWN;
    Saisie->Perform(WM_KEYDOWN, bas);
    Saisie->Selectionner(1, true);
    Saisie->ValiderDepuisListe();
    EXPECT_EQ(Saisie->TexteSelectionne, QStringLiteral("Durand Paul"));
    EXPECT_EQ(Saisie->text(), QStringLiteral("Durand Paul"));
    EXPECT_FALSE(Saisie->ListeVisible());
}

TEST_F(SaisieRecherche, CinquanteLignesAuPlus)
{
    Saisie->ViderCandidats();
    for (int i = 0; i < 120; ++i)
        Saisie->AjouterCandidat(QStringLiteral("Ligne %1").arg(i));
    Saisie->DropDownCount = 80;
    Saisie->ShowResultsLine = false;
    // The search now, before the drop-down's timer looks at the focus.
    Saisie->SetTexteSansRecherche(QStringLiteral("li"));
    Saisie->Rechercher();
    ASSERT_EQ(Lignes().size(), 120);
    ASSERT_TRUE(Saisie->ListeVisible());
    // Fifty rows, unless the monitor has less room below the edit.
    const Integer y = Saisie->ClientToScreen(TPoint(0, 0)).Y + Saisie->Height() - 1;
    const Integer place = Ecran()->MonitorFromPoint(TPoint(0, y)).BoundsRect.Bottom - y;
    EXPECT_EQ(Saisie->ListeDeroulante()->height(), std::min<Integer>(50 * Saisie->DropDownItemHeight() + 4, place));
    Saisie->DropDownCount = 8;
    Saisie->Positionner();
    EXPECT_EQ(Saisie->ListeDeroulante()->height(), 8 * Saisie->DropDownItemHeight() + 4);
}

TEST(FicheSmartSearch, AnnuleeRendUnElementVide)
{
    AssurerApplication();
    TSmartSearchSettings reglages;
    reglages.SetDefault();
    EXPECT_EQ(reglages.FCaption, QStringLiteral("Outil de recherche"));
    TObject objet;
    TStringItem resultat{QStringLiteral("x"), &objet};
    TFicheSmartSearch::ExecutionSimulee() = [](TFicheSmartSearch* AFiche) {
        EXPECT_EQ(AFiche->Caption(), QStringLiteral("Outil de recherche"));
        return mrCancel;
    };
    EXPECT_EQ(TFicheSmartSearch::ChoisirElement({{QStringLiteral("Un"), &objet}}, TPoint(0, 0), reglages, resultat), mrCancel);
    EXPECT_TRUE(resultat.FString.isEmpty());
    EXPECT_EQ(resultat.FObject, nullptr);
    TFicheSmartSearch::ExecutionSimulee() = [&](TFicheSmartSearch* AFiche) {
        AFiche->SmartSearch()->setText(QStringLiteral("un"));
        PomperSaisie();
        AFiche->SmartSearch()->Valider();
        return mrOk;
    };
    EXPECT_EQ(TFicheSmartSearch::ChoisirElement({{QStringLiteral("Un"), &objet}}, TPoint(0, 0), reglages, resultat), mrOk);
    EXPECT_EQ(resultat.FString, QStringLiteral("Un"));
    EXPECT_EQ(resultat.FObject, &objet);
    TFicheSmartSearch::ExecutionSimulee() = nullptr;
}

} // namespace
