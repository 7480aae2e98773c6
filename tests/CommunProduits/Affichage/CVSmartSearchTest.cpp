#include "ApplicationEssai.h"

#include "CommunProduits/Affichage/CVSmartSearch.h"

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
