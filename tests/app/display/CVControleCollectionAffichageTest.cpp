#include "app/display/CVControleCollectionAffichage.h"

#include "tests/app/display/ApplicationEssai.h"

#include "compat/vcl/Fenetres.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class TGroupesEssai : public TGroupesDeTravail
{
    CV_CLASSE(TGroupesEssai, TGroupesDeTravail)
public:
    TGroupesEssai() : TGroupesDeTravail(nullptr) {}
    void OnQueryActivation(TObjetAffichage*, bool, bool& AActivate) override { AActivate = true; }
};

struct TTemoinBarre
{
    QStringList Activations;
    QString Refus;
    void Question(TObject*, TObjetAffichage* AObjet, bool& AActiver)
    {
        if (AObjet->ID == Refus)
            AActiver = false;
    }
    void Activation(TObject*, TObjetAffichage* AObjet) { Activations << AObjet->ID; }
};

void Pomper(int AMs)
{
    QElapsedTimer t;
    t.start();
    // At least twenty passes: chains of posted messages go through even on
    // a loaded machine.
    for (int passe = 0; t.elapsed() < AMs || passe < 20; ++passe) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

// Three work groups with two tabs each, the second tab of G1 with three displays.
class Bandeaux : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplicationAffichage();
        Groupes = Nouveau<TGroupesEssai>();
        Groupes->InstancierDictionnaireObjets();
        for (int g = 1; g <= 3; ++g) {
            auto* groupe = Nouveau<TGroupeDeTravail>(Groupes, QStringLiteral("G%1").arg(g));
            groupe->Libelle = QStringLiteral("Groupe de travail numéro %1").arg(g);
            groupe->LibelleCourt = QStringLiteral("G%1").arg(g);
            G << groupe;
        }
        T1 = Nouveau<TOnglet>(G[0]->Enfants, QStringLiteral("T1"));
        T1->Libelle = QStringLiteral("Premier");
        T2 = Nouveau<TOnglet>(G[0]->Enfants, QStringLiteral("T2"));
        T2->Libelle = QStringLiteral("Second");
        for (int a = 1; a <= 3; ++a)
            A << Nouveau<TAffichage>(T2->Enfants, QStringLiteral("A%1").arg(a));
        Nouveau<TAffichage>(T1->Enfants, QStringLiteral("A0"));
    }
    void TearDown() override
    {
        TPopupMenu::ChoixSimule() = nullptr;
        Liberer(Groupes);
    }

    TCVControleCollectionAffichage* NouveauBandeau(Integer ALargeur)
    {
        auto* bandeau = Nouveau<TCVControleCollectionAffichage>();
        bandeau->SetBounds(0, 0, ALargeur, 23);
        return bandeau;
    }

    TGroupesEssai* Groupes = nullptr;
    QList<TGroupeDeTravail*> G;
    TOnglet *T1 = nullptr, *T2 = nullptr;
    QList<TAffichage*> A;
};

TEST_F(Bandeaux, SansPeintreDeSeparateurRienNEstPlace)
{
    std::unique_ptr<TCVControleCollectionAffichage, void (*)(TObject*)> b(NouveauBandeau(2000), Liberer);
    b->SetCollection(Groupes);
    ASSERT_EQ(b->Onglets().size(), 3);
    for (TGraphicTab* o : b->Onglets())
        EXPECT_EQ(o->Left(), 0);
    b->AffecterSeparateur(Ref<IGestionPeintureSeparateur>(
        Nouveau<TGestionPeintureSeparateurCouleursFixes>(1, QList<TColor>{TColor(0x979797)})));
    // Left to right from the first object; one pixel of separator between tabs.
    const auto& o = b->Onglets();
    EXPECT_EQ(o[2]->Objet(), G[0]);
    EXPECT_EQ(o[1]->Left(), o[2]->Left() + o[2]->Width() + 1);
    EXPECT_EQ(o[0]->Left(), o[1]->Left() + o[1]->Width() + 1);
}

TEST_F(Bandeaux, LibellesCourtsPuisRetrecissementProportionnel)
{
    std::unique_ptr<TCVControleCollectionAffichage, void (*)(TObject*)> b(NouveauBandeau(2000), Liberer);
    b->AffecterSeparateur(Ref<IGestionPeintureSeparateur>(
        Nouveau<TGestionPeintureSeparateurCouleursFixes>(1, QList<TColor>{TColor(0x979797)})));
    b->SetCollection(Groupes);
    EXPECT_EQ(b->TypeLibelle(), 0);
    const Integer longue = b->Onglets().first()->Width();

    // Long captions no longer fit, short ones do.
    const Integer courte = b->Onglets().first()->LargeurPour(1);
    b->SetWidth(3 * courte + 30);
    EXPECT_EQ(b->TypeLibelle(), 1);
    EXPECT_EQ(b->Onglets().first()->Libelle(), QStringLiteral("G3"));
    EXPECT_LT(b->Onglets().first()->Width(), longue);

    // Not even the short ones: the current tab keeps its width, the others narrow.
    b->SetWidth(courte * 2);
    TGraphicTab* courant = b->OngletDe(Groupes->ObjetAffichageCourant());
    ASSERT_NE(courant, nullptr);
    EXPECT_EQ(courant->Width(), courte);
    for (TGraphicTab* o : b->Onglets()) {
        if (o != courant) {
            EXPECT_LT(o->Width(), courte);
        }
    }
}

TEST_F(Bandeaux, CollectionSansCourantValideEtDesactivation)
{
    std::unique_ptr<TCVControleCollectionAffichage, void (*)(TObject*)> b(NouveauBandeau(2000), Liberer);
    TTemoinBarre temoin;
    b->OnPageActivate = TNotifyActionObjetAffichage::De<&TTemoinBarre::Activation>(&temoin);
    TSetupObjetAffichage::SetVisible(G[2], false);
    b->SetCollection(Groupes);
    // The last visible object becomes current; no activation event on the objects.
    EXPECT_EQ(Groupes->ObjetAffichageCourant(), G[1]);
    EXPECT_EQ(b->Onglets().size(), 2);
    b->SetEnabled(false);
    EXPECT_EQ(Groupes->ObjetAffichageCourant(), nullptr);
}

TEST_F(Bandeaux, MenuDesEnfantsSansDescription)
{
    std::unique_ptr<TCVControleCollectionAffichage, void (*)(TObject*)> b(NouveauBandeau(2000), Liberer);
    b->SetCollection(Groupes);
    QStringList textes;
    TPopupMenu::ChoixSimule() = [&](TPopupMenu* AMenu, QMenu*) -> TMenuItem* {
        for (Integer i = 0; i < AMenu->Items()->Count(); ++i)
            textes << AMenu->Items()->Items(i)->Caption() + QStringLiteral("/%1").arg(AMenu->Items()->Items(i)->Count());
        return AMenu->Items()->Items(1)->Items(0);
    };
    TGraphicTab* onglet = b->OngletDe(G[0]);
    onglet->OuvrirMenu();
    // T1 holds one display (a submenu), T2 three.
    EXPECT_EQ(textes, (QStringList{QStringLiteral("Premier/1"), QStringLiteral("Second/3")}));
    EXPECT_EQ(T2->Enfants->ObjetAffichageCourant(), A[0]);
    EXPECT_EQ(Groupes->ObjetAffichageCourant(), G[0]);
    textes.clear();
    TPopupMenu::ChoixSimule() = [&](TPopupMenu* AMenu, QMenu*) -> TMenuItem* {
        textes << AMenu->Items()->Items(1)->Items(1)->Caption();
        return nullptr;
    };
    onglet->OuvrirMenu();
    EXPECT_EQ(textes, QStringList{QStringLiteral("A2 Oubli de la description !")});
}

TEST_F(Bandeaux, OngletImageSansMenu)
{
    G[1]->NomImage = QStringLiteral("Inexistante");
    std::unique_ptr<TCVControleCollectionAffichage, void (*)(TObject*)> b(NouveauBandeau(2000), Liberer);
    b->SetCollection(Groupes);
    bool ouvert = false;
    TPopupMenu::ChoixSimule() = [&](TPopupMenu*, QMenu*) -> TMenuItem* { ouvert = true; return nullptr; };
    b->OngletDe(G[1])->OuvrirMenu();
    EXPECT_FALSE(ouvert);
    EXPECT_FALSE(b->OngletDe(G[1])->AvecMenu());
}

TEST_F(Bandeaux, HauteurDeLaBarreSelonLesImages)
{
    std::unique_ptr<TCVControleOngletsEtAffichages, void (*)(TObject*)> barre(Nouveau<TCVControleOngletsEtAffichages>(), Liberer);
    barre->SetBounds(0, 0, 800, 33);
    barre->SetGroupe(G[0]->Onglets());
    EXPECT_EQ(barre->Height(), 28);
    TBitmap image(21, 21);
    A[2]->SetImage(&image);
    barre->SetGroupe(G[0]->Onglets());
    EXPECT_EQ(barre->Height(), 33);
    A[2]->SetImage(nullptr);
}

class BarreOnglets : public Bandeaux
{
protected:
    void SetUp() override
    {
        Bandeaux::SetUp();
        Fiche = Nouveau<TForm>();
        Fiche->SetBounds(0, 0, 900, 100);
        Barre = Nouveau<TCVControleOngletsEtAffichages>(Fiche);
        Barre->SetParent(Fiche);
        Barre->SetBounds(0, 0, 880, 33);
        Barre->OnQueryPageActivate = TNotifyQueryActionObjetAffichage::De<&TTemoinBarre::Question>(&Temoin);
        Barre->OnAffichageActivate = TNotifyActionObjetAffichage::De<&TTemoinBarre::Activation>(&Temoin);
        ASSERT_TRUE(ActiverObjetAffichage(A[0], true, false));
        Barre->SetGroupe(G[0]->Onglets());
        Pomper(30);
        Temoin.Activations.clear();
    }
    void TearDown() override
    {
        Liberer(Fiche);
        Bandeaux::TearDown();
    }
    TForm* Fiche = nullptr;
    TCVControleOngletsEtAffichages* Barre = nullptr;
    TTemoinBarre Temoin;
};

TEST_F(BarreOnglets, BoutonsDesAffichagesDeLOngletCourant)
{
    ASSERT_EQ(Barre->BoutonsAffichage().size(), 3);
    EXPECT_TRUE(Barre->BoutonsAffichage()[0]->EstEnfonce());
    EXPECT_TRUE(Barre->BoutonsAffichage()[2]->Visible());
    // Inside the current tab, after its caption.
    TGraphicTab* onglet = Barre->OngletDe(T2);
    EXPECT_GE(Barre->BoutonsAffichage()[0]->Left(), onglet->Left() + onglet->LongueurLibelle(0));
    EXPECT_LT(Barre->BoutonsAffichage()[2]->Left(), onglet->Left() + onglet->Width());
}

TEST_F(BarreOnglets, ActivationRefuseeGardeLeBoutonPrecedent)
{
    Temoin.Refus = QStringLiteral("A2");
    Barre->BoutonsAffichage()[1]->Click();
    Pomper(30);
    EXPECT_TRUE(Barre->BoutonsAffichage()[0]->EstEnfonce());
    EXPECT_FALSE(Barre->BoutonsAffichage()[1]->EstEnfonce());
    EXPECT_EQ(T2->Enfants->ObjetAffichageCourant(), A[0]);
    EXPECT_TRUE(Temoin.Activations.isEmpty());
}

TEST_F(BarreOnglets, PlusieursClicsPendantLaMiseAJourUneSeule)
{
    Barre->BoutonsAffichage()[1]->Click();
    Barre->BoutonsAffichage()[2]->Click();
    EXPECT_TRUE(Barre->BoutonsEnAttente());
    EXPECT_EQ(Barre->NombreDemandes(), 2);
    Pomper(30);
    EXPECT_FALSE(Barre->BoutonsEnAttente());
    EXPECT_EQ(Temoin.Activations, QStringList{QStringLiteral("A2")});
    EXPECT_EQ(T2->Enfants->ObjetAffichageCourant(), A[2]);
}

TEST_F(BarreOnglets, NouvelleDiffereeTantQueLaFenetreEstDesactivee)
{
    Fiche->SetEnabled(false);
    Barre->BoutonsAffichage()[1]->Click();
    Pomper(30);
    EXPECT_TRUE(Temoin.Activations.isEmpty());
    EXPECT_EQ(Barre->AffichageDiffere(), A[1]);
    Fiche->SetEnabled(true);
    // The retry comes from a 500 ms timer.
    QElapsedTimer attente;
    attente.start();
    while (Temoin.Activations.isEmpty() && attente.elapsed() < 5000)
        Pomper(20);
    EXPECT_EQ(Temoin.Activations, QStringList{QStringLiteral("A2")});
}

} // namespace
