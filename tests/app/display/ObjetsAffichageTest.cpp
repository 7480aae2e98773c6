#include "app/display/ObjetsAffichage.h"

#include "compat/vclgraphics/Graphiques.h"

#include <gtest/gtest.h>

namespace {

// Records the notifications of a tree and answers the veto a test sets.
struct TTemoin
{
    QStringList Evenements;
    QString Refus; // the identifier of the node that refuses
    QHash<QString, bool> Visibles;

    void Activation(TObjetAffichage* AObjet, bool, bool AEstCible)
    {
        Evenements << QStringLiteral("+") + AObjet->ID + (AEstCible ? QStringLiteral("*") : QString());
    }
    void Desactivation(TObjetAffichage* AObjet, bool) { Evenements << QStringLiteral("-") + AObjet->ID; }
    void Question(TObjetAffichage* AObjet, bool, bool& AActiver)
    {
        Evenements << QStringLiteral("?") + AObjet->ID;
        if (AObjet->ID == Refus)
            AActiver = false;
    }
    void MiseAJour(TObject*, TObjetAffichage* AObjet, TSetupMiseAJourAffichage& ASetup)
    {
        if (Visibles.contains(AObjet->ID))
            ASetup.Visible = Visibles.value(AObjet->ID);
    }

    void Brancher(TObjetAffichage* AObjet)
    {
        AObjet->OnActivation = TActivationObjetAffichageEvent::De<&TTemoin::Activation>(this);
        AObjet->OnDesactivation = TDesactivationObjetAffichageEvent::De<&TTemoin::Desactivation>(this);
        AObjet->OnQueryActivation = TQueryActivationObjetAffichageEvent::De<&TTemoin::Question>(this);
        AObjet->OnMiseAJour = TMiseAJourObjetAffichageEvent::De<&TTemoin::MiseAJour>(this);
        if (AObjet->Enfants)
            for (Integer i = 0; i < AObjet->Enfants->Nombre(); ++i)
                Brancher(AObjet->Enfants->GetItemFromIndex(i));
    }
};

class TGroupesEssai : public TGroupesDeTravail
{
    CV_CLASSE(TGroupesEssai, TGroupesDeTravail)
public:
    TGroupesEssai() : TGroupesDeTravail(nullptr) {}
    void OnQueryActivation(TObjetAffichage*, bool, bool& AActivate) override { AActivate = true; }
};

// G1 { T1 { A1, A2 }, T2 { A3 }, T3 { A4 } }, G2 { T4 { A5 } }
class ArbreAffichage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Groupes = Nouveau<TGroupesEssai>();
        Groupes->InstancierDictionnaireObjets();
        G1 = Nouveau<TGroupeDeTravail>(Groupes, QStringLiteral("G1"));
        G2 = Nouveau<TGroupeDeTravail>(Groupes, QStringLiteral("G2"));
        T1 = Nouveau<TOnglet>(G1->Enfants, QStringLiteral("T1"));
        T2 = Nouveau<TOnglet>(G1->Enfants, QStringLiteral("T2"));
        T3 = Nouveau<TOnglet>(G1->Enfants, QStringLiteral("T3"));
        T4 = Nouveau<TOnglet>(G2->Enfants, QStringLiteral("T4"));
        A1 = Nouveau<TAffichage>(T1->Enfants, QStringLiteral("A1"));
        A2 = Nouveau<TAffichage>(T1->Enfants, QStringLiteral("A2"));
        A3 = Nouveau<TAffichage>(T2->Enfants, QStringLiteral("A3"));
        A4 = Nouveau<TAffichage>(T3->Enfants, QStringLiteral("A4"));
        A5 = Nouveau<TAffichage>(T4->Enfants, QStringLiteral("A5"));
        Temoin.Brancher(G1);
        Temoin.Brancher(G2);
        ASSERT_TRUE(ActiverObjetAffichage(A1, true, false));
        Temoin.Evenements.clear();
    }
    void TearDown() override { Liberer(Groupes); }

    TGroupesEssai* Groupes = nullptr;
    TGroupeDeTravail *G1 = nullptr, *G2 = nullptr;
    TOnglet *T1 = nullptr, *T2 = nullptr, *T3 = nullptr, *T4 = nullptr;
    TAffichage *A1 = nullptr, *A2 = nullptr, *A3 = nullptr, *A4 = nullptr, *A5 = nullptr;
    TTemoin Temoin;
};

TEST_F(ArbreAffichage, AjoutEtRecherche)
{
    TOnglet* doublon = Nouveau<TOnglet>(QStringLiteral("t1"));
    EXPECT_EQ(G1->Enfants->Ajouter(doublon), -1);
    EXPECT_EQ(doublon->Collection, nullptr);
    EXPECT_EQ(G1->Enfants->Nombre(), 3);
    Liberer(doublon);
    EXPECT_EQ(G1->Enfants->GetItemFromID(QStringLiteral("t2")), T2);
    EXPECT_EQ(G1->Enfants->GetItemFromIndex(-1), nullptr);
    EXPECT_EQ(G1->Enfants->GetItemFromIndex(3), nullptr);
    EXPECT_EQ(A3->DictionnaireObjets, Groupes->Objets());
}

TEST_F(ArbreAffichage, Adresses)
{
    EXPECT_EQ(TCollectionAffichage::SplitAdresse(QString()), QStringList());
    EXPECT_EQ(TCollectionAffichage::SplitAdresse(QStringLiteral("G1.T1.A2")).size(), 3);
    EXPECT_EQ(TGroupesDeTravail::Adresse(QStringLiteral("G1"), QString(), QStringLiteral("A1")), QStringLiteral("G1"));
    EXPECT_EQ(TGroupesDeTravail::Adresse(QStringLiteral("G1"), QStringLiteral("T1"), QStringLiteral("A1")), QStringLiteral("G1.T1.A1"));
    EXPECT_EQ(A2->GetAdresse(), QStringLiteral("G1.T1.A2"));
    EXPECT_TRUE(A2->EstAdresse(QStringLiteral("G1"), QStringLiteral("T1"), QStringLiteral("A2")));
    EXPECT_EQ(A2->GroupeDeTravailId(), QStringLiteral("G1"));
    EXPECT_EQ(A2->OngletId(), QStringLiteral("T1"));
    EXPECT_EQ(A2->OngletAdresse(), QStringLiteral("G1.T1"));
    EXPECT_EQ(G1->AncetreSousRacine(), nullptr);
    EXPECT_EQ(T1->AncetreSousRacine(), T1);
}

TEST_F(ArbreAffichage, VetoDuSommetNeChangeRien)
{
    Temoin.Refus = QStringLiteral("G2");
    EXPECT_FALSE(ActiverObjetAffichage(A5, true, true));
    // The top is asked first and refuses: nobody below is asked.
    EXPECT_EQ(Temoin.Evenements, QStringList{QStringLiteral("?G2")});
    EXPECT_EQ(Groupes->ObjetAffichageCourant(), G1);
    EXPECT_EQ(G2->Enfants->ObjetAffichageCourant(), nullptr);
}

TEST_F(ArbreAffichage, ActivationAvecParentsOrdreDesEvenements)
{
    EXPECT_TRUE(ActiverObjetAffichage(A3, true, true));
    EXPECT_EQ(Temoin.Evenements, (QStringList{"?G1", "?T2", "?A3", "-G1", "-T1", "-A1", "+G1", "-T1", "-A1", "+T2", "+A3*"}));
    EXPECT_EQ(G1->Enfants->ObjetAffichageCourant(), T2);
    EXPECT_EQ(T2->Enfants->ObjetAffichageCourant(), A3);
}

TEST_F(ArbreAffichage, ReactivationDuCourantDeclencheLesDeuxEvenements)
{
    EXPECT_TRUE(ActiverObjetAffichage(A1, false, false));
    EXPECT_EQ(Temoin.Evenements, (QStringList{"?A1", "-A1", "+A1*"}));
}

TEST_F(ArbreAffichage, RecalculRemplaceUnOngletCacheParLeSuivantActif)
{
    TSetupObjetAffichage::SetActif(T2, false);
    Temoin.Visibles.insert(QStringLiteral("T1"), false);
    TypeChangementsUpdateCollectionAffichage changements;
    Groupes->Update(nullptr, changements);
    EXPECT_TRUE(changements.Contient(TypeChangementUpdateCollectionAffichage::CUCA_Structure));
    EXPECT_FALSE(T1->GetVisible());
    EXPECT_EQ(G1->Enfants->ObjetAffichageCourant(), T3);
    // No notification for the replacement.
    EXPECT_EQ(Temoin.Evenements, QStringList());
}

TEST_F(ArbreAffichage, RecalculSansRemplacantGardeLOngletCache)
{
    Temoin.Visibles.insert(QStringLiteral("T4"), false);
    ASSERT_TRUE(ActiverObjetAffichage(A5, true, false));
    TypeChangementsUpdateCollectionAffichage changements;
    G2->Enfants->Update(nullptr, changements);
    EXPECT_FALSE(T4->GetVisible());
    EXPECT_EQ(G2->Enfants->ObjetAffichageCourant(), T4);
}

TEST_F(ArbreAffichage, OngletDontTousLesAffichagesSontCachesDevientInvisible)
{
    Temoin.Visibles.insert(QStringLiteral("A1"), false);
    Temoin.Visibles.insert(QStringLiteral("A2"), false);
    Temoin.Visibles.insert(QStringLiteral("T1"), true);
    TypeChangementsUpdateCollectionAffichage changements;
    Groupes->Update(nullptr, changements);
    EXPECT_FALSE(T1->GetVisible());
    EXPECT_TRUE(G1->GetVisible());
    EXPECT_EQ(G1->Enfants->ObjetAffichageCourant(), T2);
}

TEST_F(ArbreAffichage, RecalculDesLibellesSignale)
{
    struct TLibelle
    {
        void MiseAJour(TObject*, TObjetAffichage* AObjet, TSetupMiseAJourAffichage&) { AObjet->Libelle = QStringLiteral("Nouveau"); }
    } libelle;
    A4->OnMiseAJour = TMiseAJourObjetAffichageEvent::De<&TLibelle::MiseAJour>(&libelle);
    TypeChangementsUpdateCollectionAffichage changements;
    Groupes->Update(nullptr, changements);
    EXPECT_TRUE(changements.Contient(TypeChangementUpdateCollectionAffichage::CUCA_Libelles));
    EXPECT_FALSE(changements.Contient(TypeChangementUpdateCollectionAffichage::CUCA_Structure));
    Groupes->Update(nullptr, changements);
    EXPECT_FALSE(changements.Contient(TypeChangementUpdateCollectionAffichage::CUCA_Libelles));
}

TEST_F(ArbreAffichage, RemplacantRemonteAuxFreresDuParent)
{
    TSetupObjetAffichage::SetVisible(A2, false);
    EXPECT_EQ(A1->Remplacant(true), nullptr);
    // A1's siblings fail, then T1's siblings.
    EXPECT_EQ(A1->Remplacant(false), T2);
}

} // namespace

namespace {

TEST(ImagesAffichage, BitmapDeMenuEtCacheDeLOnglet)
{
    auto* affichage = Nouveau<TAffichage>(QStringLiteral("A"));
    // An empty picture gives no menu picture.
    EXPECT_EQ(affichage->Bitmap(), nullptr);
    // A strip of two 20-pixel frames: red, then green.
    TBitmap bande(40, 20);
    bande.Canvas()->Brush()->SetColor(TColor(0x0000FF));
    bande.Canvas()->FillRect(TRect(0, 0, 20, 20));
    bande.Canvas()->Brush()->SetColor(TColor(0x00FF00));
    bande.Canvas()->FillRect(TRect(20, 0, 40, 20));
    affichage->SetImage(&bande);
    TGraphic* menu = affichage->Bitmap();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Width(), 16);
    EXPECT_EQ(menu->Height(), 16);
    EXPECT_EQ(menu->VersQImage().pixel(3, 3) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(affichage->Bitmap(), menu);
    affichage->SetImage(nullptr);
    EXPECT_EQ(affichage->Bitmap(), nullptr);
    Liberer(affichage);

    auto* onglet = Nouveau<TCVOnglet>(nullptr, QStringLiteral("T"));
    TGraphic* image = onglet->ImageParNom(QStringLiteral("CroixFermeture"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(onglet->ImageParNom(QStringLiteral("CroixFermeture")), image);
    Liberer(onglet);
}

} // namespace
