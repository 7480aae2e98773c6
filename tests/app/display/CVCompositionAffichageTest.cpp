#include "app/display/CVCompositionAffichage.h"
#include "app/display/ImplFrameAffichage.h"

#include "tests/app/display/ApplicationEssai.h"

#include "CommunProduits/Affichage/I_MessageSimple.h"

#include "compat/vcl/ExtCtrls.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

void Pomper(int AMs)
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

QStringList GJournal;

class TPortionEssai : public TImplFrameAffichage
{
    CV_CLASSE(TPortionEssai, TImplFrameAffichage)
public:
    TPortionEssai(TComponent* AOwner, TBaseXi* ABase, TCVCompositionAffichage* AComposition)
        : TImplFrameAffichage(AOwner, ABase, AComposition)
    {
    }
    void Entrer() override { GJournal << QStringLiteral("entrer%1").arg(NumeroPortion()); }
    void Sortir() override { GJournal << QStringLiteral("sortir%1").arg(NumeroPortion()); }
    void Actualiser() override { GJournal << QStringLiteral("actualiser%1").arg(NumeroPortion()); }
};

class TListeEssai : public TPortionEssai, public IAffichageListe
{
    CV_CLASSE(TListeEssai, TPortionEssai)
public:
    using TPortionEssai::TPortionEssai;
    Byte GetGenreListe() override { return 7; }
    // A list that asks for a width of its own (0: the proposed one).
    void AjusterRect(const TypeContexteDisposition&, TRect& ARect) override
    {
        if (Largeur > 0)
            ARect.Right = ARect.Left + Largeur;
    }
    Integer Largeur = 0;
};

// Makes the test portions with the widths the lists ask for.
class TInstanciateurEssai : public TObjetInterfacable, public virtual IInstanciateurPortionAffichage
{
    CV_CLASSE(TInstanciateurEssai, TObjetInterfacable)
    CV_INTERFACES(TInstanciateurEssai, IInstanciateurPortionAffichage)
public:
    TInstanciateurEssai(bool AListe, Integer ALargeur, TCVCompositionAffichage* AComposition)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FListe(AListe), FLargeur(ALargeur), FComposition(AComposition)
    {
    }
    TControl* CreerPortion(TComponent* AOwner, TDictionnaireObjetParClasse*) override
    {
        if (!FListe)
            return Nouveau<TPortionEssai>(AOwner, nullptr, FComposition);
        auto* liste = Nouveau<TListeEssai>(AOwner, nullptr, FComposition);
        liste->Largeur = FLargeur;
        return liste;
    }

private:
    bool FListe;
    Integer FLargeur;
    TCVCompositionAffichage* FComposition;
};

class TAbonneEssai : public TObjetInterfacable, public virtual IAbonneErreurMoteurAffichage
{
    CV_CLASSE(TAbonneEssai, TObjetInterfacable)
    CV_INTERFACES(TAbonneEssai, IAbonneErreurMoteurAffichage)
public:
    TAbonneEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void SignalerErreurMoteurAffichage(const Exception& AException, const QString& AIdentifiant) override
    {
        Recus << AException.Message() + QStringLiteral("@") + AIdentifiant;
    }
    QStringList Recus;
};

class TGroupesEssai : public TCVGroupesDeTravail
{
    CV_CLASSE(TGroupesEssai, TCVGroupesDeTravail)
public:
    TGroupesEssai() : TCVGroupesDeTravail(nullptr) {}
};

class Composition : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplicationAffichage();
        GJournal.clear();
        Groupes = Nouveau<TGroupesEssai>();
        Groupes->InstancierDictionnaireObjets();
        auto* groupe = Nouveau<TGroupeDeTravail>(Groupes, QStringLiteral("G"));
        auto* onglet = Nouveau<TOnglet>(groupe->Enfants, QStringLiteral("T"));
        Affichage = Nouveau<TCVAffichage>(onglet->Enfants, QStringLiteral("A"));
        Comp = Ref<TCVCompositionAffichage>(Nouveau<TCVCompositionAffichage>());
        Comp->SetGroupesDeTravail(Groupes);
        Fiche = Nouveau<TForm>();
        Fiche->SetBounds(0, 0, 1000, 700);
        Hote = Nouveau<TPanel>(Fiche);
        Hote->SetParent(Fiche);
        Hote->SetBevelOuter(TBevelCut::bvNone);
        Hote->SetBounds(0, 0, 900, 600);
    }
    void TearDown() override
    {
        Comp->ChangerAffichage(nullptr, nullptr);
        Liberer(Fiche);
        Comp = Ref<TCVCompositionAffichage>();
        Liberer(Groupes);
    }
    void Afficher()
    {
        Comp->ChangerAffichage(Affichage, Hote);
        QElapsedTimer attente;
        attente.start();
        do
            Pomper(10);
        while (Comp->ChangementEnCours() && attente.elapsed() < 5000);
        ASSERT_FALSE(Comp->ChangementEnCours());
    }
    Ref<IInstanciateurPortionAffichage> Instanciateur(bool AListe, Integer ALargeur = 0)
    {
        return Ref<IInstanciateurPortionAffichage>(Nouveau<TInstanciateurEssai>(AListe, ALargeur, Comp.Get()));
    }

    TGroupesEssai* Groupes = nullptr;
    TCVAffichage* Affichage = nullptr;
    Ref<TCVCompositionAffichage> Comp;
    TForm* Fiche = nullptr;
    TPanel* Hote = nullptr;
};

TEST_F(Composition, PortionPrincipaleSeule)
{
    Affichage->FInstanciateurPortionPrincipale = Instanciateur(false);
    Afficher();
    EXPECT_EQ(GJournal, (QStringList{QStringLiteral("entrer3"), QStringLiteral("actualiser3")}));
    EXPECT_FALSE(Comp->SeparateurAffichages()->EstActif());
    EXPECT_FALSE(Comp->SeparateurListes()->EstActif());
    EXPECT_EQ(Comp->Portion(3)->BoundsRect(), TRect(0, 0, 900, 600));
    EXPECT_EQ(Comp->GetAdresseCourante(), QStringLiteral("G.T.A"));
}

TEST_F(Composition, UneListeDansNeufCentsPixels)
{
    Affichage->FInstanciateurPortion1 = Instanciateur(true);
    Affichage->FInstanciateurPortionPrincipale = Instanciateur(false);
    Afficher();
    EXPECT_EQ(Affichage->PositionSeparateurAffichage, 600);
    EXPECT_EQ(Comp->Portion(1)->BoundsRect(), TRect(0, 0, 600, 600));
    EXPECT_EQ(Comp->SeparateurAffichages()->Panneau()->BoundsRect(), TRect(600, 0, 608, 600));
    EXPECT_EQ(Comp->Portion(3)->BoundsRect(), TRect(608, 0, 900, 600));
    EXPECT_EQ(Comp->GenreListeCourant(), 7);
    // The first list alone refreshes when asked for.
    GJournal.clear();
    Comp->ActualiserPortions(true, false);
    EXPECT_EQ(GJournal, QStringList{QStringLiteral("actualiser1")});
}

TEST_F(Composition, DeuxListesPartagentLaHauteur)
{
    Affichage->FInstanciateurPortion1 = Instanciateur(true);
    Affichage->FInstanciateurPortion2 = Instanciateur(true);
    Affichage->FInstanciateurPortionPrincipale = Instanciateur(false);
    Afficher();
    EXPECT_EQ(Comp->Portion(1)->BoundsRect(), TRect(0, 0, 600, 300));
    EXPECT_EQ(Comp->SeparateurListes()->Panneau()->BoundsRect(), TRect(0, 300, 600, 308));
    EXPECT_EQ(Comp->Portion(2)->BoundsRect(), TRect(0, 308, 600, 600));
}

TEST_F(Composition, AlignementDesLargeursDesListes)
{
    struct Cas
    {
        Byte Alignement;
        Integer Attendu1, Attendu2;
    };
    for (const Cas& cas : {Cas{0, 300, 300}, Cas{1, 250, 250}, Cas{2, 300, 300}, Cas{3, 250, 250}, Cas{4, 300, 250}}) {
        Affichage->FInstanciateurPortion1 = Instanciateur(true, 300);
        Affichage->FInstanciateurPortion2 = Instanciateur(true, 250);
        Affichage->FInstanciateurPortionPrincipale = Instanciateur(false);
        Affichage->FAlignementLargeursListes = cas.Alignement;
        Afficher();
        EXPECT_EQ(Comp->Portion(1)->Width(), cas.Attendu1) << int(cas.Alignement);
        EXPECT_EQ(Comp->Portion(2)->Width(), cas.Attendu2) << int(cas.Alignement);
    }
}

TEST_F(Composition, GlisserSousLeMinimumEtCoordonneeNulle)
{
    Affichage->FInstanciateurPortion1 = Instanciateur(true);
    Affichage->FInstanciateurPortionPrincipale = Instanciateur(false);
    Afficher();
    TGestionSeparateurAffichage* sa = Comp->SeparateurAffichages();
    sa->GlisserVers(TPoint(10, 100));
    EXPECT_EQ(Affichage->PositionSeparateurAffichage, sa->FMinPos);
    sa->Relacher();
    // The full layout follows the release after the layout timer.
    QElapsedTimer attente;
    attente.start();
    while (Comp->Portion(1)->Width() != sa->FMinPos && attente.elapsed() < 5000)
        Pomper(10);
    EXPECT_EQ(Comp->Portion(1)->Width(), sa->FMinPos);
    // A stored 0 makes the layout compute the position from the proportion again.
    Affichage->PositionSeparateurAffichage = 0;
    Comp->DisposerPortions();
    EXPECT_EQ(Comp->Portion(1)->Width(), 600);
}

TEST_F(Composition, ErreurDeConstructionSignalee)
{
    auto abonne = Ref<TAbonneEssai>(Nouveau<TAbonneEssai>());
    Comp->AbonnerErreurs(Ref<IAbonneErreurMoteurAffichage>(abonne.Get()));
    // The default instanciator asks the display's strict dictionary for the base.
    Affichage->SetClassePortionPrincipale(ClassePortion<TPortionEssai>());
    Comp->ChangerAffichage(Affichage, Hote);
    Pomper(10);
    EXPECT_FALSE(Comp->ChangementEnCours());
    ASSERT_EQ(abonne->Recus.size(), 1);
    EXPECT_TRUE(abonne->Recus.first().startsWith(QStringLiteral("Classe non recensée")));
    EXPECT_TRUE(abonne->Recus.first().endsWith(QStringLiteral("@A")));
    Comp->DesabonnerErreurs(Ref<IAbonneErreurMoteurAffichage>(abonne.Get()));
}

TEST_F(Composition, NomsDeNiveau)
{
    Affichage->FInstanciateurPortionPrincipale = Instanciateur(false);
    ASSERT_TRUE(ActiverObjetAffichage(Affichage, true, false));
    Afficher();
    EXPECT_EQ(Comp->NomTableDeNiveau(0), QStringLiteral("G"));
    EXPECT_EQ(Comp->NomTableDeNiveau(2), QStringLiteral("A"));
    EXPECT_EQ(Comp->NomTableDeNiveau(3), QStringLiteral("A"));
    EXPECT_TRUE(Comp->EstSurOnglet(QStringLiteral("G"), QStringLiteral("T")));
    EXPECT_TRUE(Comp->EstSurAffichage(QStringLiteral("G"), QStringLiteral("T"), QStringLiteral("A")));
    EXPECT_TRUE(Comp->EstNomDeNiveauParmi(1, {QStringLiteral("X"), QStringLiteral("T")}));
}

} // namespace
