#include "compat/vcl/ApplicationTest.h"

#include "compat/vcl/ExtCtrls.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Enfant
{
    TAlign Align;
    TRect Bornes; // left, top, width, height as Bounds()
    TRect Attendu;
    bool AvecMarges = false;
    struct
    {
        Integer MinL = 0, MinH = 0, MaxL = 0, MaxH = 0;
    } Contraintes = {};
    TAnchors Ancres{TAnchorKind::akLeft, TAnchorKind::akTop};
};

struct CasAlignement
{
    const char* Nom;
    TSize Parent;
    QList<Enfant> Enfants;
    std::optional<TSize> NouvelleTaille = std::nullopt;
    Integer Espacement = 0;
};

decltype(Enfant::Contraintes) Contraintes(Integer minL, Integer minH, Integer maxL, Integer maxH)
{
    return {minL, minH, maxL, maxH};
}

class Alignement : public ::testing::TestWithParam<CasAlignement>
{
protected:
    void SetUp() override { AssurerApplication(); }
};

TEST_P(Alignement, DonneLesRectanglesDeLaPlateforme)
{
    const CasAlignement& cas = GetParam();
    TPanel* parent = Nouveau<TPanel>();
    parent->SetBevelOuter(TBevelCut::bvNone);
    parent->SetBounds(0, 0, cas.Parent.cx, cas.Parent.cy);
    parent->Padding()->SetBounds(cas.Espacement, cas.Espacement, cas.Espacement, cas.Espacement);
    QList<TPanel*> enfants;
    // As when a form is loaded: the children are all there before the first alignment.
    parent->DisableAlign();
    for (const Enfant& e : cas.Enfants) {
        TPanel* p = Nouveau<TPanel>(parent);
        p->SetBoundsRect(e.Bornes);
        p->SetAlignWithMargins(e.AvecMarges);
        p->Constraints()->MinWidth = e.Contraintes.MinL;
        p->Constraints()->MinHeight = e.Contraintes.MinH;
        p->Constraints()->MaxWidth = e.Contraintes.MaxL;
        p->Constraints()->MaxHeight = e.Contraintes.MaxH;
        p->SetAnchors(e.Ancres);
        p->SetParent(parent);
        p->SetAlign(e.Align);
        enfants.append(p);
    }
    parent->EnableAlign();
    if (cas.NouvelleTaille)
        parent->SetBounds(0, 0, cas.NouvelleTaille->cx, cas.NouvelleTaille->cy);
    for (qsizetype i = 0; i < enfants.size(); ++i) {
        const TRect r = enfants[i]->BoundsRect();
        const TRect& a = cas.Enfants[i].Attendu;
        EXPECT_EQ(r, a) << cas.Nom << " enfant " << i << ": (" << r.Left << "," << r.Top << "," << r.Right << ","
                        << r.Bottom << ") au lieu de (" << a.Left << "," << a.Top << "," << a.Right << "," << a.Bottom << ")";
        // The widget is where the control says.
        EXPECT_EQ(enfants[i]->geometry(), r.VersQRect()) << cas.Nom << " enfant " << i;
    }
    Liberer(parent);
}

const TAnchors DroiteBas{TAnchorKind::akRight, TAnchorKind::akBottom};
const TAnchors GaucheDroite{TAnchorKind::akLeft, TAnchorKind::akTop, TAnchorKind::akRight};
const TAnchors Aucune{};

INSTANTIATE_TEST_SUITE_P(
    Controles, Alignement,
    ::testing::Values(
        CasAlignement{"Haut", {200, 100}, {{TAlign::alTop, Bounds(7, 30, 10, 20), TRect(0, 0, 200, 20)}}},
        CasAlignement{"Bas", {200, 100}, {{TAlign::alBottom, Bounds(7, 3, 10, 10), TRect(0, 90, 200, 100)}}},
        CasAlignement{"Gauche", {200, 100}, {{TAlign::alLeft, Bounds(7, 3, 30, 10), TRect(0, 0, 30, 100)}}},
        CasAlignement{"Droite", {200, 100}, {{TAlign::alRight, Bounds(7, 3, 40, 10), TRect(160, 0, 200, 100)}}},
        CasAlignement{"Client", {200, 100}, {{TAlign::alClient, Bounds(7, 3, 40, 10), TRect(0, 0, 200, 100)}}},
        CasAlignement{"OrdreHautBasGaucheDroiteClient",
                      {200, 100},
                      {{TAlign::alClient, Bounds(0, 0, 5, 5), TRect(30, 20, 160, 90)},
                       {TAlign::alRight, Bounds(0, 0, 40, 5), TRect(160, 20, 200, 90)},
                       {TAlign::alLeft, Bounds(0, 0, 30, 5), TRect(0, 20, 30, 90)},
                       {TAlign::alBottom, Bounds(0, 0, 5, 10), TRect(0, 90, 200, 100)},
                       {TAlign::alTop, Bounds(0, 0, 5, 20), TRect(0, 0, 200, 20)}}},
        CasAlignement{"ParentRedimensionne",
                      {200, 100},
                      {{TAlign::alTop, Bounds(0, 0, 5, 20), TRect(0, 0, 300, 20)},
                       {TAlign::alBottom, Bounds(0, 0, 5, 10), TRect(0, 140, 300, 150)},
                       {TAlign::alLeft, Bounds(0, 0, 30, 5), TRect(0, 20, 30, 140)},
                       {TAlign::alRight, Bounds(0, 0, 40, 5), TRect(260, 20, 300, 140)},
                       {TAlign::alClient, Bounds(0, 0, 5, 5), TRect(30, 20, 260, 140)}},
                      TSize(300, 150)},
        CasAlignement{"DeuxEnHautParLeurTop",
                      {200, 100},
                      {{TAlign::alTop, Bounds(0, 50, 5, 15), TRect(0, 10, 200, 25)},
                       {TAlign::alTop, Bounds(0, 10, 5, 10), TRect(0, 0, 200, 10)}}},
        CasAlignement{"DeuxEnBasParLeurBas",
                      {200, 100},
                      {{TAlign::alBottom, Bounds(0, 50, 5, 15), TRect(0, 75, 200, 90)},
                       {TAlign::alBottom, Bounds(0, 80, 5, 10), TRect(0, 90, 200, 100)}}},
        CasAlignement{"Marges",
                      {200, 100},
                      {{TAlign::alTop, Bounds(0, 0, 5, 20), TRect(3, 3, 197, 23), true},
                       {TAlign::alLeft, Bounds(0, 0, 30, 5), TRect(3, 29, 33, 97), true},
                       {TAlign::alClient, Bounds(0, 0, 5, 5), TRect(36, 26, 200, 100)}}},
        CasAlignement{"Contraintes",
                      {200, 100},
                      {{TAlign::alTop, Bounds(0, 0, 5, 20), TRect(0, 0, 50, 20), false, Contraintes(0, 0, 50, 0)},
                       {TAlign::alLeft, Bounds(0, 0, 5, 5), TRect(0, 20, 10, 100), false, Contraintes(10, 0, 0, 0)},
                       {TAlign::alClient, Bounds(0, 0, 5, 5), TRect(10, 20, 200, 50), false, Contraintes(0, 0, 0, 30)}}},
        CasAlignement{"ContrainteMinimumDansUnParentReduit",
                      {200, 100},
                      {{TAlign::alClient, Bounds(0, 0, 5, 5), TRect(0, 0, 120, 80), false, Contraintes(120, 80, 0, 0)}},
                      TSize(100, 50)},
        CasAlignement{"EspacementDuParent",
                      {200, 100},
                      {{TAlign::alClient, Bounds(0, 0, 5, 5), TRect(5, 5, 195, 95)}},
                      std::nullopt,
                      5},
        CasAlignement{"AncresDroiteBas",
                      {200, 100},
                      {{TAlign::alNone, Bounds(10, 10, 50, 20), Bounds(110, 60, 50, 20), false, {}, DroiteBas}},
                      TSize(300, 150)},
        CasAlignement{"AncresGaucheDroite",
                      {200, 100},
                      {{TAlign::alNone, Bounds(10, 10, 50, 20), Bounds(10, 10, 150, 20), false, {}, GaucheDroite}},
                      TSize(300, 150)},
        CasAlignement{"SansAncreResteAuMemeEndroitRelatif",
                      {200, 100},
                      {{TAlign::alNone, Bounds(10, 10, 50, 20), Bounds(28, 20, 50, 20), false, {}, Aucune}},
                      TSize(300, 150)},
        CasAlignement{"AncresParDefautNeBougentPas",
                      {200, 100},
                      {{TAlign::alNone, Bounds(10, 10, 50, 20), Bounds(10, 10, 50, 20)}},
                      TSize(300, 150)}),
    [](const ::testing::TestParamInfo<CasAlignement>& info) { return std::string(info.param.Nom); });

TEST(AlignementDivers, CacherUnControleAligneLibereSaPlace)
{
    AssurerApplication();
    TPanel* parent = Nouveau<TPanel>();
    parent->SetBounds(0, 0, 200, 100);
    parent->SetBevelOuter(TBevelCut::bvNone);
    TPanel* haut = Nouveau<TPanel>(parent);
    haut->SetParent(parent);
    haut->SetHeight(30);
    haut->SetAlign(TAlign::alTop);
    TPanel* client = Nouveau<TPanel>(parent);
    client->SetParent(parent);
    client->SetAlign(TAlign::alClient);
    EXPECT_EQ(client->BoundsRect(), TRect(0, 30, 200, 100));
    haut->Hide();
    EXPECT_EQ(client->BoundsRect(), TRect(0, 0, 200, 100));
    haut->Show();
    haut->SetHeight(40);
    EXPECT_EQ(haut->BoundsRect(), TRect(0, 0, 200, 40));
    EXPECT_EQ(client->BoundsRect(), TRect(0, 40, 200, 100));
    // Alignment held back while disabled, done once at the end.
    parent->DisableAlign();
    parent->SetBounds(0, 0, 300, 100);
    EXPECT_EQ(client->BoundsRect(), TRect(0, 40, 200, 100));
    parent->EnableAlign();
    EXPECT_EQ(client->BoundsRect(), TRect(0, 40, 300, 100));
    Liberer(parent);
}

TEST(AlignementDivers, PositionPersonnaliseeParLeParent)
{
    AssurerApplication();
    TPanel* parent = Nouveau<TPanel>();
    parent->SetBevelOuter(TBevelCut::bvNone);
    parent->SetBounds(0, 0, 200, 100);
    struct Placeur
    {
        void Placer(TControl*, TControl*, Integer& l, Integer& t, Integer& w, Integer& h, TRect& r)
        {
            l = r.Right - 25;
            t = 5;
            w = 20;
            h = 20;
        }
    } placeur;
    parent->OnAlignPosition = TAlignPositionEvent::De<&Placeur::Placer>(&placeur);
    TPanel* p = Nouveau<TPanel>(parent);
    p->SetParent(parent);
    p->SetAlign(TAlign::alCustom);
    EXPECT_EQ(p->BoundsRect(), TRect(175, 5, 195, 25));
    Liberer(parent);
}

} // namespace
