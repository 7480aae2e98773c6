#include "CommunProduits/Affichage/CVSkinPanel.h"
#include "CommunProduits/Affichage/GestionSkin.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QElapsedTimer>
#include <QThread>

#include <functional>

#include <gtest/gtest.h>

namespace {

class Compteurs : public TObject
{
    CV_CLASSE(Compteurs, TObject)
    Compteurs() = default;

    void SurPreResize(TObject*) { ++Pre; }
    void SurPostResize(TObject*) { ++Post; }
    void SurPostInit(TObject* ASender) { Donnees = dynamic_cast<TCVSkinData*>(ASender); ++Init; }

    int Pre = 0;
    int Post = 0;
    int Init = 0;
    TCVSkinData* Donnees = nullptr;
};

class PanneauSkin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        FPanneau = Nouveau<TCVSkinPanel>();
        FPanneau->OnPreResize = TNotifyEvent::De<&Compteurs::SurPreResize>(&FCompteurs);
        FPanneau->OnPostResize = TNotifyEvent::De<&Compteurs::SurPostResize>(&FCompteurs);
        FPanneau->OnPostInitSkinData = TNotifyEvent::De<&Compteurs::SurPostInit>(&FCompteurs);
    }
    void TearDown() override { Liberer(FPanneau); }

    // Runs the loop for a while so that pending timers fire; with a
    // condition, stops as soon as it holds (a loaded machine fires late).
    static void Attendre(int AMs, const std::function<bool()>& AJusqua = nullptr)
    {
        QElapsedTimer chrono;
        chrono.start();
        while (chrono.elapsed() < AMs && !(AJusqua && AJusqua())) {
            Application()->ProcessMessages();
            QThread::msleep(1);
        }
    }

    // Paints the panel through its widget, as the screen would.
    void Peindre() { (void)FPanneau->Widget()->grab(); }

    Compteurs FCompteurs;
    TCVSkinPanel* FPanneau = nullptr;
};

TEST_F(PanneauSkin, DixRedimensionnementsUnSeulPostResize)
{
    for (int i = 0; i < 10; ++i)
        FPanneau->SetBounds(0, 0, 100 + i, 50);
    EXPECT_EQ(FCompteurs.Pre, 10);
    EXPECT_EQ(FCompteurs.Post, 0) << "nothing before the loop runs";
    Attendre(5000, [this] { return FCompteurs.Post > 0; });
    EXPECT_EQ(FCompteurs.Post, 1);
    Attendre(20);
    EXPECT_EQ(FCompteurs.Post, 1) << "the timer is one-shot";
}

TEST_F(PanneauSkin, DevenirVisibleTermineLeRedimensionnement)
{
    FPanneau->SetVisible(false);
    FPanneau->SetBounds(0, 0, 80, 40);
    FPanneau->SetVisible(true);
    EXPECT_EQ(FCompteurs.Post, 1);
    Attendre(20);
    EXPECT_EQ(FCompteurs.Post, 1);
}

TEST_F(PanneauSkin, LibelleEtFormat)
{
    FPanneau->SetName(QStringLiteral("Panneau1"));
    FPanneau->SetCaption(QStringLiteral("Panneau1"));
    EXPECT_EQ(FPanneau->Caption(), QString()) << "the component's name is never taken";
    FPanneau->SetCaption(QStringLiteral("Titre"));
    EXPECT_EQ(FPanneau->Caption(), QStringLiteral("Titre"));
    EXPECT_EQ(FPanneau->CaptionFormat(), TypePCaptionFormat::pcfDefault);
    EXPECT_FALSE(FPanneau->ShowCaption());
    EXPECT_EQ(FPanneau->BevelOuter(), TBevelCut::bvNone);
    EXPECT_EQ(FPanneau->Font()->Size(), 8);
}

TEST_F(PanneauSkin, PlaceDuLibelle)
{
    FPanneau->SetBounds(0, 0, 200, 40);
    FPanneau->SetCaption(QStringLiteral("Titre"));
    Peindre();
    EXPECT_EQ(FPanneau->RectangleLibelle(), TRect()) << "no caption drawn while ShowCaption is false";

    FPanneau->SetShowCaption(true);
    FPanneau->SetAlignment(TAlignment::taLeftJustify);
    Peindre();
    EXPECT_EQ(FPanneau->RectangleLibelle().Left, 2);
    EXPECT_EQ(FPanneau->RectangleLibelle().Right, 198);

    FPanneau->SetAlignment(TAlignment::taCenter);
    FPanneau->SetVerticalAlignment(TVerticalAlignment::taAlignBottom);
    Peindre();
    EXPECT_EQ(FPanneau->RectangleLibelle().Left, 0);
    EXPECT_EQ(FPanneau->RectangleLibelle().Right, 200);
    EXPECT_EQ(FPanneau->RectangleLibelle().Bottom, 40);
    EXPECT_GT(FPanneau->TailleLibelle().cx, 4);
}

TEST_F(PanneauSkin, ChangerLaPolicePersonnaliseLeLibelle)
{
    FPanneau->Font()->SetSize(12);
    EXPECT_EQ(FPanneau->CaptionFormat(), TypePCaptionFormat::pcfCustomized);
}

TEST_F(PanneauSkin, PlaceSurUnParentSkinneIlPrendSesDonnees)
{
    const Ref<IGestionSkin> skin = NouveauRef<IGestionSkin, TGestionSkin>();
    TCVSkinPanel* parent = Nouveau<TCVSkinPanel>();
    skin->AppliquerSkinData(parent, 0);
    FPanneau->SetParent(parent);
    EXPECT_EQ(FPanneau->GetCVSkinData(), skin->GetSkinData(0));
    EXPECT_EQ(FCompteurs.Init, 1);
    EXPECT_EQ(FCompteurs.Donnees, skin->GetSkinData(0)) << "the skin data are the event's sender";
    FPanneau->SetParent(nullptr);
    Liberer(parent);
}

} // namespace

namespace {

class Activations : public TObject
{
    CV_CLASSE(Activations, TObject)
    Activations() = default;
    void Sur(TObject*) { ++Nombre; }
    int Nombre = 0;
};

TEST(PanneauSkinActivation, LesDescendantsSuiventSeulementSurDemande)
{
    AssurerApplication();
    TCVSkinPanel* exterieur = Nouveau<TCVSkinPanel>();
    TCVSkinPanel* panneau = Nouveau<TCVSkinPanel>(exterieur);
    panneau->SetParent(exterieur);
    TPanel* enfant = Nouveau<TPanel>(exterieur);
    enfant->SetParent(panneau);
    Activations a;
    panneau->SetSurActivationB(TNotifyEvent::De<&Activations::Sur>(&a));

    panneau->SetEnabled(false);
    EXPECT_TRUE(enfant->Enabled()) << "GestionActivation is off by default";
    panneau->SetEnabled(true);
    EXPECT_EQ(a.Nombre, 0);

    panneau->SetGestionActivation(true);
    panneau->SetEnabled(false);
    EXPECT_FALSE(enfant->Enabled());
    panneau->SetEnabled(true);
    EXPECT_TRUE(enfant->Enabled());
    EXPECT_EQ(a.Nombre, 1);

    // A cascade from above stops at the panel, which handles its own.
    panneau->SetGestionActivation(false);
    TCVTransmetteurActivation::TransmettreActivation(exterieur, false);
    EXPECT_FALSE(panneau->Enabled());
    EXPECT_TRUE(enfant->Enabled());
    Liberer(exterieur);
}

} // namespace
