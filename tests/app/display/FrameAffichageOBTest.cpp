#include "app/display/FrameAffichageOB.h"

#include "tests/app/display/ApplicationEssai.h"

#include "core/xi/BaseXi.h"
#include "core/xi/PointeursGlobaux.h"

#include "transport/invocation/InvocateursMultiples.h"

#include <gtest/gtest.h>

namespace {

class TBaseEssai : public TBaseXi
{
    CV_CLASSE(TBaseEssai, TBaseXi)
public:
    TBaseEssai() : TBaseXi(1) {}

protected:
    void CreerTables() override {}
};

class TFrameEssai : public TFrameAffichageOB
{
    CV_CLASSE(TFrameEssai, TFrameAffichageOB)
public:
    using TFrameAffichageOB::TFrameAffichageOB;
    void ProposerTailleAffichage(const TypeContexteDisposition&, TSize&, Byte& AChoix) override { AChoix = Choix; }
    void ApresPlacementAffichage(const TypeContexteDisposition&, const TRect&) override {}
    void ActualiserAffichage(bool) override {}
    void MemoriserParametresUtilisateur() override { ++Memorisations; }
    int Memorisations = 0;
    Byte Choix = 2;
};

class FrameAffichageOB : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplicationAffichage();
        Gestionnaire = Nouveau<TGestionnaireInvocateursMultiples>();
        Base = Nouveau<TBaseEssai>();
        TSetupBaseXi::SetServices(Base, nullptr, Gestionnaire);
        Ancienne = GBaseXiOB;
        GBaseXiOB = Base;
    }
    void TearDown() override
    {
        GBaseXiOB = Ancienne;
        if (Base)
            Liberer(Base);
        Liberer(Gestionnaire);
    }
    void Emettre(TypeEvenementNetBase AEvenement)
    {
        Gestionnaire->GetInvocateur<TEvenementNetBase>()->Invocateur()(nullptr, AEvenement);
    }

    TGestionnaireInvocateursMultiples* Gestionnaire = nullptr;
    TBaseEssai* Base = nullptr;
    TBaseXi* Ancienne = nullptr;
};

TEST_F(FrameAffichageOB, BaseCouranteEtParametresUtilisateur)
{
    auto* frame = Nouveau<TFrameEssai>(nullptr, nullptr, nullptr);
    EXPECT_EQ(frame->BaseXiOB(), Base);
    EXPECT_EQ(frame->ObjetsParClasse().value(TBaseXi::Classe()), Base);
    frame->SortirPortion();
    EXPECT_EQ(frame->Memorisations, 1);
    Emettre(TypeEvenementNetBase::evt_DebutEnregistrerParametresUtilisateur);
    EXPECT_EQ(frame->Memorisations, 2);
    Emettre(TypeEvenementNetBase::evt_DebutEnregistrer);
    EXPECT_EQ(frame->Memorisations, 2);
    Liberer(frame);
    // Unsubscribed: the event reaches nobody.
    Emettre(TypeEvenementNetBase::evt_DebutEnregistrerParametresUtilisateur);
}

TEST_F(FrameAffichageOB, BaseDetruiteAvantLaFrame)
{
    auto* frame = Nouveau<TFrameEssai>(nullptr, nullptr, nullptr);
    Emettre(TypeEvenementNetBase::evt_DestructionBase);
    EXPECT_EQ(frame->AbonneParametres()->BaseXi(), nullptr);
    GBaseXiOB = nullptr;
    Liberer(Base);
    Base = nullptr;
    Liberer(frame);
}

TEST_F(FrameAffichageOB, ChoixDuSeparateur)
{
    auto composition = NouveauRef<TCVCompositionAffichage>();
    auto* affichage = Nouveau<TCVAffichage>(nullptr, QStringLiteral("A"));
    composition->ChangerAffichage(affichage, nullptr);
    auto* frame = Nouveau<TFrameEssai>(nullptr, Base, composition.Get());
    TSize taille{100, 100};
    frame->Choix = 1;
    frame->ProposerTaille(TypeContexteDisposition{3, 4, 9}, taille);
    EXPECT_TRUE(affichage->FSansSeparateurAffichages);
    EXPECT_TRUE(affichage->FLargeurMiniListes);
    frame->Choix = 0;
    frame->ProposerTaille(TypeContexteDisposition{3, 4, 9}, taille);
    EXPECT_FALSE(affichage->FSansSeparateurAffichages);
    Liberer(frame);
    composition->ChangerAffichage(nullptr, nullptr);
    Liberer(affichage);
}

} // namespace
