#include "CommunProduits/Affichage/CVUtilitairesAffichage.h"

#include "compat/vcl/ExtCtrls.h"
#include "compat/vcl/Forms.h"
#include "compat/vclgraphics/CanvasFactice.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <gtest/gtest.h>

namespace {

TEST(UtilitairesAffichage, TronquerParMoitiesGardeLePlusLongDebutQuiTientAvecLeSuffixe)
{
    AssurerApplication();
    TCanvasFactice canevas;
    canevas.LargeurCaractere = 10;
    struct Cas
    {
        QString Texte;
        Integer Taille;
        QString Suffixe;
        QString Attendu;
        bool Resultat;
    };
    // A one-character suffix of 10 pixels stands for a 9-pixel one: 4 + 1
    // characters make 50 <= 55, 5 + 1 make 60.
    const Cas cas[] = {
        {QStringLiteral("abcdefgh"), 55, QStringLiteral("~"), QStringLiteral("abcd~"), true},
        {QStringLiteral("abcdefgh"), 80, QStringLiteral("~"), QStringLiteral("abcdefgh"), false},
        {QStringLiteral("abcdefgh"), 5, QStringLiteral("..."), QStringLiteral("abcdefgh"), false},
        {QString(), 5, QStringLiteral("..."), QString(), false},
        {QStringLiteral("abcdefgh"), 40, QStringLiteral("..."), QStringLiteral("a..."), true},
    };
    for (const Cas& c : cas) {
        QString texte = c.Texte;
        EXPECT_EQ(TCVEcrireTexte::Truncate(texte, &canevas, c.Taille, c.Suffixe), c.Resultat) << c.Taille;
        EXPECT_EQ(texte, c.Attendu) << c.Taille;
    }
    QString texte = QStringLiteral("abc");
    EXPECT_FALSE(TCVEcrireTexte::Truncate(texte, nullptr, 1, QStringLiteral("~")));
}

TEST(UtilitairesAffichage, LaLargeurSeMesureSurLeCanevasDonne)
{
    AssurerApplication();
    TCVRetaillageObjet::SetFabriqueCanevas([] {
        auto c = std::make_unique<TCanvasFactice>();
        c->LargeurCaractere = 10;
        return std::unique_ptr<TCanvas>(std::move(c));
    });
    TFont police;
    EXPECT_EQ(TCVRetaillageObjet::LargeurTexteSelonPolice(&police, QStringLiteral("abcd")), 40);
    TCVRetaillageObjet::SetFabriqueCanevas(nullptr);
    EXPECT_GT(TCVRetaillageObjet::LargeurTexteSelonPolice(&police, QStringLiteral("abcd")), 0);
}

TEST(UtilitairesAffichage, RectangleEcranDUnControle)
{
    AssurerApplication();
    TForm* fiche = Nouveau<TForm>();
    fiche->SetBorderStyle(TFormBorderStyle::bsNone);
    fiche->SetBounds(100, 200, 300, 300);
    auto* p = Nouveau<TPanel>(fiche);
    p->SetParent(fiche);
    p->SetBounds(10, 20, 30, 40);
    const TPoint origine = fiche->ClientToScreen(TPoint(0, 0));
    EXPECT_EQ(RectangleEcranControle(p), TRect(origine.X + 10, origine.Y + 20, origine.X + 40, origine.Y + 60));
    EXPECT_EQ(RectangleEcranControle(fiche), fiche->BoundsRect());
    Liberer(fiche);
}

} // namespace
