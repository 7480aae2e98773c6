#include "CommunProduits/Affichage/GestionSkin.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include "compat/vcl/ExtCtrls.h"

#include <gtest/gtest.h>

namespace {

// A skinned panel as the toolkit's containers are: the helper does the work.
class TPanneauSkinEssai : public TPanel, public ISkinnable
{
    CV_CLASSE(TPanneauSkinEssai, TPanel)

    explicit TPanneauSkinEssai(TComponent* AOwner = nullptr) : TPanel(AOwner), FSkinnable(this)
    {
        FSkinnable.SetOnInitialiseSkinData(TEventInitSkinData::De<&TPanneauSkinEssai::SurInitialisation>(this));
    }

    TCVSkinData* GetCVSkinData() override { return FSkinnable.GetCVSkinData(); }
    void SetCVSkinData(TCVSkinData* ASkinData) override { FSkinnable.SetCVSkinData(ASkinData); }
    bool IsInitialized() override { return FSkinnable.IsInitialized(); }
    TEventInitSkinData GetOnInitialiseSkinData() override { return FSkinnable.GetOnInitialiseSkinData(); }
    void SetOnInitialiseSkinData(const TEventInitSkinData& AEvent) override { FSkinnable.SetOnInitialiseSkinData(AEvent); }
    bool GetUseSkinFont() override { return FSkinnable.GetUseSkinFont(); }
    void SetUseSkinFont(bool AValeur) override { FSkinnable.SetUseSkinFont(AValeur); }
    void ResetSkinData(bool ATraiteControleFils) override { FSkinnable.ResetSkinData(ATraiteControleFils); }

    TCVCustomSkinnable& Skinnable() { return FSkinnable; }
    int NombreInitialisations = 0;

private:
    void SurInitialisation(TCVSkinData*) { ++NombreInitialisations; }
    TCVCustomSkinnable FSkinnable;
};

class Skinnable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        FSkin = NouveauRef<IGestionSkin, TGestionSkin>();
        FForme = Nouveau<TPanneauSkinEssai>();
        FConteneur = Nouveau<TPanel>(FForme);
        FConteneur->SetParent(FForme);
        FPanneau = Nouveau<TPanneauSkinEssai>(FForme);
        FPanneau->SetParent(FConteneur);
    }
    void TearDown() override
    {
        Liberer(FForme);
        FSkin = nullptr;
    }

    Ref<IGestionSkin> FSkin;
    TPanneauSkinEssai* FForme = nullptr;
    TPanel* FConteneur = nullptr;
    TPanneauSkinEssai* FPanneau = nullptr;
};

TEST_F(Skinnable, LesDonneesTraversentUnConteneurOrdinaire)
{
    FSkin->AppliquerSkinData(FForme, 0);
    EXPECT_EQ(FForme->GetCVSkinData(), FSkin->GetSkinData(0));
    EXPECT_EQ(FPanneau->GetCVSkinData(), FSkin->GetSkinData(0));
    EXPECT_EQ(FPanneau->NombreInitialisations, 1);
    EXPECT_EQ(FPanneau->GetCVSkinData()->JeuxCouleurs(), JeuxCouleursCitrouille());
}

TEST_F(Skinnable, LesMemesDonneesDeuxFoisNeDeclenchentQuUneFois)
{
    FSkin->AppliquerSkinData(FForme, 1);
    FSkin->AppliquerSkinData(FForme, 1);
    EXPECT_EQ(FForme->NombreInitialisations, 1);
    EXPECT_EQ(FPanneau->NombreInitialisations, 1);
    FSkin->AppliquerSkinData(FForme, 0);
    EXPECT_EQ(FPanneau->NombreInitialisations, 2);
}

TEST_F(Skinnable, LaRechercheCommenceAuParent)
{
    FSkin->AppliquerSkinData(FPanneau, 0);
    TCVSkinData* trouvees = nullptr;
    EXPECT_FALSE(TOutilSkinnable::ChercherSkinDataParent(FPanneau, trouvees)) << "the control's own data are not examined";
    EXPECT_EQ(trouvees, nullptr);

    FPanneau->ResetSkinData(true);
    EXPECT_FALSE(FPanneau->IsInitialized());
    FSkin->AppliquerSkinData(FForme, 1);
    FPanneau->ResetSkinData(false);
    EXPECT_TRUE(FPanneau->Skinnable().Init());
    EXPECT_EQ(FPanneau->GetCVSkinData(), FSkin->GetSkinData(1));
}

TEST_F(Skinnable, EffacerRedescendSansEvenement)
{
    FSkin->AppliquerSkinData(FForme, 0);
    FForme->ResetSkinData(true);
    EXPECT_EQ(FPanneau->GetCVSkinData(), nullptr);
    EXPECT_EQ(FPanneau->NombreInitialisations, 1);
    EXPECT_FALSE(FPanneau->IsInitialized());
}

TEST_F(Skinnable, SansServiceLesDonneesLibereesNeSontPlusVues)
{
    FSkin->AppliquerSkinData(FForme, 0);
    FSkin = nullptr; // the service frees its skin data
    EXPECT_EQ(FForme->GetCVSkinData(), nullptr);
    EXPECT_FALSE(FPanneau->IsInitialized());
}

} // namespace
