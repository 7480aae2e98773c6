#include "app/display/MoteurAffichageMenu.h"

#include "tests/app/display/ApplicationEssai.h"

#include <gtest/gtest.h>

namespace {

class TGroupesEssai : public TCVGroupesDeTravail
{
    CV_CLASSE(TGroupesEssai, TCVGroupesDeTravail)
public:
    TGroupesEssai() : TCVGroupesDeTravail(nullptr) {}
};

int GAffichagesDetruits = 0;

struct TMasque
{
    QString Cache;
    void MiseAJour(TObject*, TObjetAffichage* AObjet, TSetupMiseAJourAffichage& ASetup) { ASetup.Visible = AObjet->ID != Cache; }
};

class TAffichageCompte : public TAffichageParametre
{
    CV_CLASSE(TAffichageCompte, TAffichageParametre)
public:
    TAffichageCompte() = default;
    ~TAffichageCompte() override { ++GAffichagesDetruits; }
};

// P1 { O1 }, P2 { O2 }, P3 { O3 }: one settings display per tab.
class MenuParametres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplicationAffichage();
        auto* groupes = Nouveau<TGroupesEssai>();
        groupes->InstancierDictionnaireObjets();
        for (int i = 1; i <= 3; ++i) {
            auto* g = Nouveau<TCVGroupeDeTravail>(groupes, QStringLiteral("P%1").arg(i));
            g->Libelle = QStringLiteral("Thème %1").arg(i);
            g->OnMiseAJour = TMiseAJourObjetAffichageEvent::De<&TMasque::MiseAJour>(&Masque);
            auto* o = Nouveau<TOngletParametre>(g->Enfants, QStringLiteral("O%1").arg(i));
            o->Libelle = QStringLiteral("Page %1").arg(i);
            o->SetAffichageParametre(Nouveau<TAffichageParametre>());
            Groupes << g;
        }
        M = Ref<TMoteurAffichageParametre>(Nouveau<TMoteurAffichageParametre>(groupes, Nouveau<TCVCompositionAffichage>()));
        Racine = Nouveau<TMenuItem>();
        Racine->SetCaption(QStringLiteral("Paramètres"));
        M->ConstruireMenu(Racine);
    }
    void TearDown() override
    {
        Liberer(Racine);
        M = Ref<TMoteurAffichageParametre>();
    }
    QStringList Visibles()
    {
        Racine->OnClick(Racine);
        QStringList l;
        for (Integer i = 0; i < Racine->Count(); ++i)
            if (Racine->Items(i)->Visible())
                l << Racine->Items(i)->Caption();
        return l;
    }

    Ref<TMoteurAffichageParametre> M;
    QList<TCVGroupeDeTravail*> Groupes;
    TMenuItem* Racine = nullptr;
    TMasque Masque;
};

TEST_F(MenuParametres, EntreesEtSeparateurs)
{
    EXPECT_EQ(Visibles(), (QStringList{"THÈME 1", "   Page 1", "-", "THÈME 2", "   Page 2", "-", "THÈME 3", "   Page 3"}));
    // A hidden group hides its entries, its tabs' and the separators beside them.
    Masque.Cache = QStringLiteral("P2");
    EXPECT_EQ(Visibles(), (QStringList{"THÈME 1", "   Page 1", "THÈME 3", "   Page 3"}));
}

TEST_F(MenuParametres, NouvelleColonneSansSeparateur)
{
    Liberer(Racine);
    Racine = Nouveau<TMenuItem>();
    M->SetIDGroupeNouvelleColonne(QStringLiteral("P3"));
    M->ConstruireMenu(Racine);
    EXPECT_EQ(Visibles(), (QStringList{"THÈME 1", "   Page 1", "-", "THÈME 2", "   Page 2", "THÈME 3", "   Page 3"}));
    EXPECT_EQ(Racine->Items(6)->Break(), TMenuBreak::mbBarBreak);
}

TEST_F(MenuParametres, ChoixActiveEtDeuxiemeAffichageLibereLePremier)
{
    Racine->Items(4)->Click();
    EXPECT_EQ(M->GetGroupesDeTravail()->ObjetAffichageCourant(), Groupes[1]);
    auto* onglet = static_cast<TOngletParametre*>(Groupes[0]->Onglets()->GetItemFromIndex(0));
    GAffichagesDetruits = 0;
    onglet->SetAffichageParametre(Nouveau<TAffichageCompte>());
    onglet->SetAffichageParametre(Nouveau<TAffichageParametre>());
    EXPECT_EQ(GAffichagesDetruits, 1);
    EXPECT_EQ(onglet->Enfants->ObjetAffichageCourant(), onglet->AffichageParametre());
    EXPECT_EQ(onglet->AffichageParametre()->ID, QStringLiteral("AFFICHAGESEUL"));
}

TEST(GroupeClient, JeuDeCouleursEnGris)
{
    auto* groupes = Nouveau<TGroupesEssai>();
    auto* g = Nouveau<TCVGroupeDeTravail>(groupes, QStringLiteral("G"));
    g->SetJeuCouleurs(JeuxCouleursFraise());
    EXPECT_EQ(g->GetJeuCouleurs(), JeuxCouleursFraise());
    groupes->AffichageEnGris = true;
    EXPECT_EQ(g->GetJeuCouleurs(), JeuxCouleursParDefaut());
    EXPECT_EQ(g->JeuCouleursPropre(), JeuxCouleursFraise());
    Liberer(groupes);
}

} // namespace
