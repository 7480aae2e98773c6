#include "CommunProduits/Affichage/CVPopupMenu.h"

#include "compat/rtl/Exceptions.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

class Journal : public TObject
{
    CV_CLASSE(Journal, TObject)
    Journal() = default;
    void Avant(TObject*) { Lignes << QStringLiteral("avant"); }
    void Ferme(TObject*) { Lignes << QStringLiteral("fermé"); }
    void Clic(TObject*)
    {
        Lignes << QStringLiteral("clic");
        throw Exception(QStringLiteral("échec du clic"));
    }
    QStringList Lignes;
};

class MenuSkin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        FMenu = Nouveau<TCVPopupMenu>();
        FMenu->OnInitBeforePopup = TNotifyEvent::De<&Journal::Avant>(&FJournal);
        FMenu->OnPopupClosed = TNotifyEvent::De<&Journal::Ferme>(&FJournal);
        FItem = Nouveau<TMenuItem>(FMenu);
        FItem->OnClick = TNotifyEvent::De<&Journal::Clic>(&FJournal);
        FMenu->Items()->Add(FItem);
    }
    void TearDown() override
    {
        TPopupMenu::ChoixSimule() = nullptr;
        Liberer(FMenu);
    }
    Journal FJournal;
    TCVPopupMenu* FMenu = nullptr;
    TMenuItem* FItem = nullptr;
};

TEST_F(MenuSkin, DessineParLuiMeme)
{
    EXPECT_TRUE(FMenu->OwnerDraw());
}

TEST_F(MenuSkin, FermetureSansChoixAnnoncee)
{
    TPopupMenu::ChoixSimule() = [](TPopupMenu*, QMenu*) -> TMenuItem* { return nullptr; };
    FMenu->Popup(10, 10);
    EXPECT_EQ(FJournal.Lignes, (QStringList{QStringLiteral("avant"), QStringLiteral("fermé")}));
}

TEST_F(MenuSkin, FermetureAnnonceeQuandLeClicEchoue)
{
    TMenuItem* item = FItem;
    TPopupMenu::ChoixSimule() = [item](TPopupMenu*, QMenu*) { return item; };
    EXPECT_THROW(FMenu->Popup(10, 10), Exception);
    EXPECT_EQ(FJournal.Lignes,
              (QStringList{QStringLiteral("avant"), QStringLiteral("clic"), QStringLiteral("fermé")}));
}

} // namespace
