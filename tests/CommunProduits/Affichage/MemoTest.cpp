#include "CommunProduits/Affichage/CVMemo.h"
#include "CommunProduits/Affichage/CVPopupMenu.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <gtest/gtest.h>

namespace {

class Memo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        FMemo = Nouveau<TCVMemo>();
        FMemo->SetBounds(0, 0, 200, 120);
    }
    void TearDown() override { Liberer(FMemo); }
    TCVMemo* FMemo = nullptr;
};

TEST_F(Memo, LeCompteurCompteLesSautsEtRougitPresDeLaLimite)
{
    struct Cas
    {
        QString Texte;
        Integer Max;
        QString Attendu;
        TColor Couleur;
    };
    const Cas cas[] = {
        {QString(91, u'x'), 100, QStringLiteral("91/100"), clRed},
        {QString(90, u'x'), 100, QStringLiteral("90/100"), clGrayText},
        {QString(90, u'x'), 0, QStringLiteral("90"), clGrayText},
        {QStringLiteral("ab\nc"), 0, QStringLiteral("4"), clGrayText},
        {QString(), 10, QStringLiteral("0/10"), clGrayText},
    };
    for (const Cas& c : cas) {
        FMemo->SetTexte(c.Texte);
        FMemo->SetMaxLength(c.Max);
        QString texte;
        TColor couleur = 0;
        FMemo->Compteur(texte, couleur);
        EXPECT_EQ(texte, c.Attendu);
        EXPECT_EQ(couleur, c.Couleur) << texte.toStdString();
    }
}

TEST_F(Memo, LeBandeauSeulementSiLeMemoEstAssezHaut)
{
    FMemo->SetShowCharCount(true);
    EXPECT_TRUE(FMemo->BandeauVisible());
    FMemo->SetBounds(0, 0, 200, 20);
    EXPECT_FALSE(FMemo->BandeauVisible());
}

TEST_F(Memo, LeCompteurNeLaissePasLesDeuxBarres)
{
    FMemo->SetScrollBarsMemo(TScrollStyle::ssBoth);
    EXPECT_FALSE(FMemo->HideScrollBars());
    FMemo->SetShowCharCount(true);
    EXPECT_EQ(FMemo->ScrollBars(), TScrollStyle::ssVertical);
    FMemo->SetScrollBarsMemo(TScrollStyle::ssBoth);
    EXPECT_FALSE(FMemo->ShowCharCount());
}

TEST_F(Memo, LePlafondDeLignesGardeLesPremieres)
{
    FMemo->SetNombreMaxLignes(3);
    FMemo->SetTexte(QStringLiteral("1\n2\n3\n4\n5"));
    Application()->ProcessMessages();
    EXPECT_EQ(FMemo->GetTexte(), QStringLiteral("1\n2\n3"));
}

TEST_F(Memo, LeTexteEstRogne)
{
    FMemo->SetTexte(QStringLiteral("  \r\n texte \n\t"));
    EXPECT_EQ(FMemo->GetTexte(), QStringLiteral("texte"));
}

class Hauteurs : public TObject
{
    CV_CLASSE(Hauteurs, TObject)
    Hauteurs() = default;
    void Noter(TCVMemo*, Integer AHauteur) { Valeurs.append(AHauteur); }
    QList<Integer> Valeurs;
};

TEST_F(Memo, LaHauteurNecessaireSeSignaleUneFoisParChangement)
{
    Hauteurs h;
    FMemo->OnChangeHeightNeeded = THeightNeededChangedEvt::De<&Hauteurs::Noter>(&h);
    FMemo->SetTexte(QStringLiteral("un"));
    FMemo->SetTexte(QStringLiteral("deux"));
    ASSERT_EQ(h.Valeurs.size(), 1);
    FMemo->SetTexte(QStringLiteral("un\ndeux\ntrois"));
    ASSERT_EQ(h.Valeurs.size(), 2);
    EXPECT_GT(h.Valeurs[1], h.Valeurs[0]);
}

TEST_F(Memo, LeMenuDEditionSuitLaSelection)
{
    FMemo->SetTexte(QStringLiteral("un deux"));
    TCVPopupMenu* menu = FMemo->ConstruireMenuEdition();
    QStringList captions;
    for (Integer i = 0; i < menu->Items()->Count(); ++i)
        captions.append(menu->Items()->Items(i)->Caption());
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Annuler"), QStringLiteral("-"), QStringLiteral("Couper"),
                                     QStringLiteral("Copier"), QStringLiteral("Coller"), QStringLiteral("Supprimer"),
                                     QStringLiteral("-"), QStringLiteral("Sélectionner tout")}));
    EXPECT_FALSE(menu->Items()->Items(3)->Enabled());
    EXPECT_TRUE(menu->Items()->Items(7)->Enabled());
    FMemo->selectAll();
    menu = FMemo->ConstruireMenuEdition();
    EXPECT_TRUE(menu->Items()->Items(3)->Enabled());
    EXPECT_FALSE(menu->Items()->Items(7)->Enabled());
    FMemo->SetReadOnly(true);
    menu = FMemo->ConstruireMenuEdition();
    EXPECT_FALSE(menu->Items()->Items(2)->Enabled());
    menu->Items()->Items(5)->Click();
    EXPECT_EQ(FMemo->GetTexte(), QStringLiteral("un deux"));
}

} // namespace
