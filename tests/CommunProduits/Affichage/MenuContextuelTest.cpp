#include "CommunProduits/Affichage/MenuContextuel.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <gtest/gtest.h>

namespace {

class MenuContextuelEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        FEcran = Nouveau<TComponent>();
        FSource = Nouveau<TPopupMenu>(FEcran);
        FPopup = Nouveau<TPopupMenu>(FEcran);
        FMenu = NouveauRef<TMenuContextuel>(FPopup);
    }
    void TearDown() override
    {
        FMenu = nullptr;
        Liberer(FEcran);
    }
    TMenuItem* Commande(const QString& ACaption, TMenuItem* APere = nullptr)
    {
        auto* m = Nouveau<TMenuItem>(FEcran);
        m->SetCaption(ACaption);
        (APere ? APere : FSource->Items())->Add(m);
        return m;
    }
    QStringList Captions(TMenuItem* AItem = nullptr) const
    {
        TMenuItem* racine = AItem ? AItem : FPopup->Items();
        QStringList r;
        for (Integer i = 0; i < racine->Count(); ++i)
            r.append(racine->Items(i)->Caption());
        return r;
    }
    TComponent* FEcran = nullptr;
    TPopupMenu* FSource = nullptr;
    TPopupMenu* FPopup = nullptr;
    Ref<TMenuContextuel> FMenu;
};

TEST_F(MenuContextuelEssai, LesGroupesSeSuiventSepares)
{
    FMenu->AjouterMenuItem(Commande(QStringLiteral("Copier")), 2, 1);
    FMenu->AjouterMenuItem(Commande(QStringLiteral("Ouvrir")), 1, 1);
    FMenu->AjouterMenuItem(Commande(QStringLiteral("Coller")), 2, 2);
    FMenu->Construire(FPopup);
    EXPECT_EQ(Captions(), (QStringList{QStringLiteral("Ouvrir"), QStringLiteral("-"), QStringLiteral("Copier"),
                                       QStringLiteral("Coller")}));
    // Rebuilt at each popup, not added to.
    FMenu->Construire(FPopup);
    EXPECT_EQ(Captions().size(), 4);
}

TEST_F(MenuContextuelEssai, MemeGroupeEtRangParLibelleSansCasse)
{
    FMenu->AjouterMenuItem(Commande(QStringLiteral("beta")), 1, 5);
    FMenu->AjouterMenuItem(Commande(QStringLiteral("Alpha")), 1, 5);
    FMenu->AjouterMenuItem(Commande(QStringLiteral("gamma")), 1, 5);
    FMenu->Construire(FPopup);
    EXPECT_EQ(Captions(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("gamma")}));
}

TEST_F(MenuContextuelEssai, UnSousMenuSansEntreeVisibleEstCache)
{
    TListeMenuContextuelItem liste;
    TMenuContextuelItem* d = liste.AjouterDeployable(QStringLiteral("Exporter"), 1, 1, QString(), -1, -1);
    TMenuItem* texte = Commande(QStringLiteral("Texte"));
    texte->SetVisible(false);
    d->ListeSousMenus()->Ajouter(texte, 1, 1, QString(), -1, -1);
    FMenu->AjouterListe({1}, &liste, false);
    FMenu->Construire(FPopup);
    ASSERT_EQ(FPopup->Items()->Count(), 1);
    EXPECT_FALSE(FPopup->Items()->Items(0)->Visible());
}

TEST_F(MenuContextuelEssai, UnElementSousUnPereDesactiveEstInvisible)
{
    TMenuItem* pere = Commande(QStringLiteral("Fichier"));
    TMenuItem* fils = Commande(QStringLiteral("Enregistrer"), pere);
    pere->SetEnabled(false);
    FMenu->AjouterMenuItem(fils, 1, 1);
    FMenu->Construire(FPopup);
    ASSERT_EQ(FPopup->Items()->Count(), 1);
    EXPECT_FALSE(FPopup->Items()->Items(0)->Visible());
}

TEST_F(MenuContextuelEssai, DeuxListesFusionnentLeurExporter)
{
    TListeMenuContextuelItem a, b;
    a.AjouterDeployable(QStringLiteral("Exporter"), 1, 1, QString(), -1, -1)
        ->ListeSousMenus()
        ->Ajouter(Commande(QStringLiteral("Texte")), 1, 1, QString(), -1, -1);
    b.AjouterDeployable(QStringLiteral("Exporter"), 1, 1, QString(), -1, -1)
        ->ListeSousMenus()
        ->Ajouter(Commande(QStringLiteral("Tableur")), 1, 2, QString(), -1, -1);
    b.Ajouter(Commande(QStringLiteral("Autre groupe")), 3, 1, QString(), -1, -1);
    FMenu->AjouterListe({1}, &a, true);
    FMenu->AjouterListe({1}, &b, true);
    FMenu->Construire(FPopup);
    ASSERT_EQ(Captions(), QStringList{QStringLiteral("Exporter")});
    EXPECT_EQ(Captions(FPopup->Items()->Items(0)), (QStringList{QStringLiteral("Texte"), QStringLiteral("Tableur")}));
}

TEST_F(MenuContextuelEssai, UneEntreeDesactiveePrendSonImageDesactivee)
{
    TListeMenuContextuelItem liste;
    TMenuItem* m = Commande(QStringLiteral("Supprimer"));
    m->SetEnabled(false);
    liste.Ajouter(m, 1, 1, QString(), 4, 9);
    TMenuItem* actif = Commande(QStringLiteral("Ajouter"));
    liste.Ajouter(actif, 1, 2, QString(), 5, 10);
    FMenu->AjouterListe({1}, &liste, false);
    FMenu->Construire(FPopup);
    EXPECT_EQ(FPopup->Items()->Items(0)->ImageIndex(), 9);
    EXPECT_EQ(FPopup->Items()->Items(1)->ImageIndex(), 5);
}

TEST(MenusActions, CategoriesEnSousMenus)
{
    AssurerApplication();
    auto* racine = Nouveau<TComponent>();
    auto* menu = Nouveau<TMainMenu>(racine);
    auto* pere = Nouveau<TMenuItem>(menu);
    menu->Items()->Add(pere);
    auto* existant = Nouveau<TMenuItem>(menu);
    existant->SetCaption(QStringLiteral("-"));
    pere->Add(existant);
    auto* liste = Nouveau<TActionList>(racine);
    auto action = [&](const QString& ACaption, const QString& ACategorie) {
        auto* a = Nouveau<TAction>(racine);
        a->SetCaption(ACaption);
        a->SetCategory(ACategorie);
        a->SetActionList(liste);
        return a;
    };
    action(QStringLiteral("Ouvrir"), QStringLiteral("Fichier"));
    action(QStringLiteral("Brut"), QStringLiteral("Fichier/Exporter<3>/Texte"));
    action(QStringLiteral("Mis en forme"), QStringLiteral("Fichier/Exporter<3>/Texte"));
    TAction* cache = action(QStringLiteral("Caché"), QStringLiteral("Fichier/Masquee"));
    cache->SetVisible(false);

    const auto niveaux = TUtilAffichageListeActions::NiveauxCategorie(QStringLiteral("Fichier/Exporter<3>/Texte"));
    ASSERT_EQ(niveaux.size(), 2);
    EXPECT_EQ(niveaux[0].FTitre, QStringLiteral("Exporter"));
    EXPECT_EQ(niveaux[0].FIndiceImage, 3);
    EXPECT_EQ(niveaux[1].FIndiceImage, -1);
    EXPECT_EQ(TUtilAffichageListeActions::NiveauxCategorie(QStringLiteral("A/B<x>"))[0].FIndiceImage, -1);

    // The separator is already there: none added.
    const Integer n = TUtilAffichageListeActions::ConstruireMenu(liste, pere, true);
    ASSERT_EQ(pere->Count(), 4);
    EXPECT_EQ(pere->Items(1)->Caption(), QStringLiteral("Ouvrir"));
    TMenuItem* exporter = pere->Items(2);
    EXPECT_EQ(exporter->Caption(), QStringLiteral("Exporter"));
    EXPECT_EQ(exporter->ImageIndex(), 3);
    ASSERT_EQ(exporter->Count(), 1);
    TMenuItem* texte = exporter->Items(0);
    EXPECT_EQ(texte->Caption(), QStringLiteral("Texte"));
    EXPECT_EQ(texte->Count(), 2);
    EXPECT_TRUE(exporter->Visible());
    EXPECT_FALSE(pere->Items(3)->Visible());
    EXPECT_EQ(n, 3);
    Liberer(racine);
}

} // namespace
