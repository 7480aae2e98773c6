#include "app/display/CVFormAnimee.h"

#include "tests/app/display/ApplicationEssai.h"

#include "compat/vcl/ExtCtrls.h"
#include "compat/vclgraphics/Ecran.h"

#include <gtest/gtest.h>

namespace {

// Takes no fade step: its alpha never decreases.
class TFicheFigee : public TCVCustomFormAnimee
{
    CV_CLASSE(TFicheFigee, TCVCustomFormAnimee)
public:
    using TCVCustomFormAnimee::TCVCustomFormAnimee;
    bool TraiterTimer(quint64 AIdentifiant) override
    {
        if (AIdentifiant == cTimerFondu) {
            ++Tics;
            return true;
        }
        return TCVCustomFormAnimee::TraiterTimer(AIdentifiant);
    }
    int Tics = 0;
};

TEST(FormAnimee, FonduEntreeEnTreizePas)
{
    AssurerApplicationAffichage();
    auto* fiche = Nouveau<TCVCustomFormAnimee>();
    fiche->SetBounds(0, 0, 100, 50);
    fiche->SetVisible(true);
    ASSERT_EQ(fiche->EtatAnimation(), TCVCustomFormAnimee::cAppearing);
    QList<int> valeurs{fiche->AlphaBlendValue()};
    while (fiche->EtatAnimation() == TCVCustomFormAnimee::cAppearing && valeurs.size() < 30) {
        fiche->TraiterTimer(TCVCustomFormAnimee::cTimerFondu);
        valeurs << fiche->AlphaBlendValue();
    }
    EXPECT_EQ(valeurs, (QList<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 255}));
    EXPECT_EQ(fiche->EtatAnimation(), TCVCustomFormAnimee::cStable);
    Liberer(fiche);
}

TEST(FormAnimee, FermetureSansFonduRevientEtMasque)
{
    AssurerApplicationAffichage();
    auto* fiche = Nouveau<TFicheFigee>();
    fiche->SetBounds(0, 0, 100, 50);
    fiche->SetVisible(true);
    fiche->FermerAnime();
    EXPECT_FALSE(fiche->Visible());
    // The wait let the fade timer tick instead of spinning.
    EXPECT_GT(fiche->Tics, 5);
    EXPECT_LT(fiche->Tics, 200);
    EXPECT_EQ(fiche->EtatAnimation(), TCVCustomFormAnimee::cStable);
    Liberer(fiche);
}

TEST(HintAnime, PlacementDansLeCoinBasDroit)
{
    const TRect moniteur(0, 0, 1920, 1080);
    const Integer cx = GetSystemMetrics(SM_CXCURSOR) / 2, cy = GetSystemMetrics(SM_CYCURSOR) / 2;
    // In the middle: right of and below the cursor.
    EXPECT_EQ(TCVHintFormAnimee::Placement(moniteur, 500, 400, 200, 100), TRect(500 + cx, 400 + cy, 700 + cx, 500 + cy));
    // At the bottom right corner: above and left of the point.
    EXPECT_EQ(TCVHintFormAnimee::Placement(moniteur, 1910, 1070, 200, 100), TRect(1710, 970, 1910, 1070));
    // Larger than the monitor: cut to its size.
    EXPECT_EQ(TCVHintFormAnimee::Placement(moniteur, 10, 10, 3000, 100).Width(), 1920);
}

TEST(HintAnime, MemesArgumentsSansForcerNeRelancePasLaFermeture)
{
    AssurerApplicationAffichage();
    auto* proprietaire = Nouveau<TForm>();
    proprietaire->SetBounds(0, 0, 400, 300);
    auto* hint = Nouveau<TCVHintFormAnimee>();
    auto* contenu = Nouveau<TPanel>(hint);
    hint->SetContenu(contenu);
    hint->AfficherPres(proprietaire, 100, 100, 150, 60, false);
    EXPECT_TRUE(hint->Visible());
    EXPECT_EQ(hint->NombreDemarragesFermeture(), 1);
    hint->AfficherPres(proprietaire, 100, 100, 150, 60, false);
    EXPECT_EQ(hint->NombreDemarragesFermeture(), 1);
    hint->AfficherPres(proprietaire, 100, 100, 150, 60, true);
    EXPECT_EQ(hint->NombreDemarragesFermeture(), 2);
    Liberer(hint);
    Liberer(proprietaire);
}

} // namespace
