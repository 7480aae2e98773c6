#include "CommunProduits/Affichage/ListeNoeuds.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ListeDeNoeuds : public ::testing::Test
{
protected:
    void SetUp() override { FListe = CreerListeNoeuds(); }
    void TearDown() override { DetruireListeNoeuds(FListe); }

    // Appends n nodes carrying the values 1..n.
    std::vector<TNoeud*> Remplir(int n)
    {
        std::vector<TNoeud*> noeuds;
        for (int i = 0; i < n; ++i) {
            TNoeud* noeud = CreerNoeud();
            noeud->Donnee = &FValeurs[i];
            InsererNoeud(noeud, i + 1, FListe);
            noeuds.push_back(noeud);
        }
        return noeuds;
    }

    // The list read forwards, and checked backwards against it.
    std::vector<TNoeud*> Lire() const
    {
        std::vector<TNoeud*> avant, arriere;
        for (TNoeud* n = FListe->Premier; n; n = n->Suivant)
            avant.push_back(n);
        for (TNoeud* n = FListe->Dernier; n; n = n->Precedent)
            arriere.insert(arriere.begin(), n);
        EXPECT_EQ(avant, arriere);
        return avant;
    }

    TListeNoeuds* FListe = nullptr;
    int FValeurs[8] = {1, 2, 3, 4, 5, 6, 7, 8};
};

TEST_F(ListeDeNoeuds, InsertionsEtPositions)
{
    std::vector<TNoeud*> n = Remplir(3);
    TNoeud* loin = CreerNoeud();
    InsererNoeud(loin, 10, FListe);
    EXPECT_EQ(PositionNoeud(loin, FListe), 4) << "past the end appends";
    TNoeud* tete = CreerNoeud();
    InsererNoeud(tete, 1, FListe);
    TNoeud* milieu = CreerNoeud();
    InsererNoeud(milieu, 3, FListe);
    EXPECT_EQ(Lire(), (std::vector<TNoeud*>{tete, n[0], milieu, n[1], n[2], loin}));
    EXPECT_EQ(NombreNoeuds(FListe), 6);
    EXPECT_EQ(NoeudALaPosition(6, FListe), loin);
    EXPECT_EQ(NoeudALaPosition(7, FListe), nullptr);
    EXPECT_EQ(NoeudALaPosition(0, FListe), nullptr);
}

TEST_F(ListeDeNoeuds, PositionSousUnRefuseeSurUneListeNonVide)
{
    Remplir(2);
    TNoeud* noeud = CreerNoeud();
    EXPECT_THROW(InsererNoeud(noeud, 0, FListe), EListError);
    EXPECT_THROW(InsererNoeud(noeud, -3, FListe), EListError);
    EXPECT_EQ(NombreNoeuds(FListe), 2) << "the list is unchanged";
    LibererNoeud(noeud, FListe);

    TListeNoeuds* vide = CreerListeNoeuds();
    TNoeud* seul = CreerNoeud();
    InsererNoeud(seul, 0, vide);
    EXPECT_EQ(vide->Premier, seul);
    DetruireListeNoeuds(vide);
    EXPECT_EQ(vide, nullptr);
}

TEST_F(ListeDeNoeuds, ExtraireLeSeulNoeudVideLaListe)
{
    std::vector<TNoeud*> n = Remplir(1);
    TNoeud* extrait = ExtraireNoeud(1, FListe);
    EXPECT_EQ(extrait, n[0]);
    EXPECT_EQ(FListe->Premier, nullptr);
    EXPECT_EQ(FListe->Dernier, nullptr);
    EXPECT_EQ(extrait->Suivant, nullptr);
    EXPECT_EQ(extrait->Precedent, nullptr);
    EXPECT_EQ(ExtraireNoeud(1, FListe), nullptr);
    LibererNoeud(extrait, FListe);
}

TEST_F(ListeDeNoeuds, DetacherUnNoeudDUneAutreListeNeChangeRien)
{
    std::vector<TNoeud*> n = Remplir(3);
    TListeNoeuds* autre = CreerListeNoeuds();
    TNoeud* etranger = CreerNoeud();
    InsererNoeud(etranger, 1, autre);
    DetacherNoeud(etranger, FListe);
    DetacherNoeud(n[1], autre);
    EXPECT_EQ(Lire(), n);
    EXPECT_EQ(autre->Premier, etranger);
    EXPECT_FALSE(ContientNoeud(etranger, FListe));
    EXPECT_EQ(PositionNoeud(etranger, FListe), 0);
    DetruireListeNoeuds(autre);

    LibererNoeud(n[1], FListe);
    EXPECT_EQ(Lire(), (std::vector<TNoeud*>{n[0], n[2]}));
    LibererNoeud(n[2], FListe);
    EXPECT_EQ(FListe->Dernier, n[0]);
    EXPECT_EQ(*static_cast<int*>(FListe->Dernier->Donnee), 1);
}

} // namespace
