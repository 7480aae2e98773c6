// The ways the toolkit's controls use the layer: a resize handled in two
// steps through WM_SIZE and a one-shot window timer, pop-up menus from the
// context-menu request, tab order, mouse enter and leave, radio groups.
#include "compat/vcl/ApplicationTest.h"

#include "compat/vcl/ExtCtrls.h"
#include "compat/vcl/Menus.h"
#include "compat/vcl/StdCtrls.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>

// Outside the anonymous namespace: a declared class has a linkage of its own.
namespace essais_vcl {
// Every WM_SIZE announces a resize; a 1 ms window timer, restarted by each,
// tells when they stop.
class TPanneauDeuxTemps : public TPanel
{
    CV_CLASSE(TPanneauDeuxTemps, TPanel)
public:
    explicit TPanneauDeuxTemps(TComponent* AOwner = nullptr) : TPanel(AOwner) {}
    int Avant = 0;
    int Apres = 0;
    void WndProc(TMessage& m) override
    {
        if (m.Msg == WM_SIZE) {
            ++Avant;
            TPanel::WndProc(m);
            KillTimer(Handle(), 1);
            SetTimer(Handle(), 1, 1);
            return;
        }
        if (m.Msg == WM_TIMER && m.WParam == 1) {
            KillTimer(Handle(), 1);
            ++Apres;
            return;
        }
        TPanel::WndProc(m);
    }
};
// Writes down its window's life, its erasing and its mouse presses.
class TPanneauJournal : public TPanel
{
    CV_CLASSE(TPanneauJournal, TPanel)
public:
    explicit TPanneauJournal(TComponent* AOwner = nullptr) : TPanel(AOwner) {}
    QStringList* Journal = nullptr;
    bool GarderFond = false;

protected:
    void CreateWnd() override { Journal->append(QStringLiteral("creation")); }
    void DestroyWnd() override { Journal->append(QStringLiteral("destruction")); }
    void WndProc(TMessage& m) override
    {
        if (m.Msg == WM_ERASEBKGND && GarderFond) {
            m.Result = 1;
            return;
        }
        TPanel::WndProc(m);
    }
    void MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) override
    {
        Journal->append(s.Contient(TShiftStateItem::ssDouble) ? QStringLiteral("bas double") : QStringLiteral("bas"));
        TPanel::MouseDown(b, s, x, y);
    }
    void DblClick() override { Journal->append(QStringLiteral("double clic")); }
};
} // namespace essais_vcl
using essais_vcl::TPanneauDeuxTemps;
using essais_vcl::TPanneauJournal;

namespace {


class Usages : public ::testing::Test
{
protected:
    void SetUp() override { AssurerApplication(); }
};

TEST_F(Usages, DixRedimensionnementsDonnentDixAnnoncesEtUneFin)
{
    auto* p = Nouveau<TPanneauDeuxTemps>();
    const int avant = p->Avant;
    for (int i = 1; i <= 10; ++i)
        p->SetBounds(0, 0, 100 + i, 50);
    EXPECT_EQ(p->Avant - avant, 10);
    // A loaded machine may deliver the 1 ms timer late: wait for the end,
    // bounded, then a little more to see that it comes only once.
    for (int i = 0; i < 500 && p->Apres == 0; ++i)
        QTest::qWait(10);
    QTest::qWait(20);
    EXPECT_EQ(p->Apres, 1);
    Liberer(p);
}

TEST_F(Usages, LeMenuSurgissantDuControleRepondALaDemandeDeMenuContextuel)
{
    TForm* f = Nouveau<TForm>();
    TPanel* p = Nouveau<TPanel>(f);
    p->SetParent(f);
    TPopupMenu* menu = Nouveau<TPopupMenu>(f);
    TMenuItem* item = Nouveau<TMenuItem>(menu);
    item->SetCaption(QStringLiteral("Supprimer"));
    menu->Items()->Add(item);
    struct Clics
    {
        int N = 0;
        TComponent* Composant = nullptr;
        TPopupMenu* Menu = nullptr;
        void Clic(TObject*) { ++N; Composant = Menu->PopupComponent(); }
    } clics{0, nullptr, menu};
    item->OnClick = TNotifyEvent::De<&Clics::Clic>(&clics);
    p->SetPopupMenu(menu);
    TPopupMenu::ChoixSimule() = [item](TPopupMenu*, QMenu*) { return item; };
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), p->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(p, &e);
    TPopupMenu::ChoixSimule() = nullptr;
    EXPECT_EQ(clics.N, 1);
    EXPECT_EQ(clics.Composant, p);
    // The menu freed, the control forgets it.
    Liberer(menu);
    EXPECT_EQ(p->PopupMenu(), nullptr);
    Liberer(f);
}

TEST_F(Usages, OrdreDeTabulation)
{
    TForm* f = Nouveau<TForm>();
    TEdit* a = Nouveau<TEdit>(f);
    a->SetParent(f);
    TEdit* b = Nouveau<TEdit>(f);
    b->SetParent(f);
    TEdit* c = Nouveau<TEdit>(f);
    c->SetParent(f);
    EXPECT_EQ(c->TabOrder(), 2);
    c->SetTabOrder(0);
    EXPECT_EQ(c->TabOrder(), 0);
    EXPECT_EQ(a->TabOrder(), 1);
    EXPECT_EQ(b->TabOrder(), 2);
    // Qt's focus chain follows: after c, a comes before b.
    QWidget* w = c->nextInFocusChain();
    for (int i = 0; i < 20 && w != a && w != b; ++i)
        w = w->nextInFocusChain();
    EXPECT_EQ(w, a);
    Liberer(f);
}

TEST_F(Usages, EntreeEtSortieDeLaSouris)
{
    TPanel* p = Nouveau<TPanel>();
    struct Journal
    {
        QStringList E;
        void Entre(TObject*) { E.append(QStringLiteral("entre")); }
        void Sort(TObject*) { E.append(QStringLiteral("sort")); }
    } j;
    p->OnMouseEnter = TNotifyEvent::De<&Journal::Entre>(&j);
    p->OnMouseLeave = TNotifyEvent::De<&Journal::Sort>(&j);
    QEnterEvent entree(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(p, &entree);
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(p, &sortie);
    EXPECT_EQ(j.E, (QStringList{"entre", "sort"}));
    Liberer(p);
}

TEST_F(Usages, BoutonsRadioExclusifsParParent)
{
    TPanel* p = Nouveau<TPanel>();
    TRadioButton* a = Nouveau<TRadioButton>(p);
    a->SetParent(p);
    TRadioButton* b = Nouveau<TRadioButton>(p);
    b->SetParent(p);
    TPanel* autre = Nouveau<TPanel>(p);
    autre->SetParent(p);
    TRadioButton* c = Nouveau<TRadioButton>(p);
    c->SetParent(autre);
    a->SetChecked(true);
    c->SetChecked(true);
    b->SetChecked(true);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(c->Checked());
    Liberer(p);
}

} // namespace

namespace {

TEST_F(Usages, CreationDeLaFenetreAuPremierAffichageEtDestruction)
{
    QStringList journal;
    TForm* f = Nouveau<TForm>();
    auto* p = Nouveau<TPanneauJournal>(f);
    p->Journal = &journal;
    p->SetParent(f);
    EXPECT_FALSE(p->FenetreCreee());
    f->Show();
    f->Hide();
    f->Show();
    EXPECT_TRUE(p->FenetreCreee());
    Liberer(f);
    EXPECT_EQ(journal, (QStringList{"creation", "destruction"}));
}

TEST_F(Usages, DoubleClicSelonLeStyleDuControle)
{
    QStringList journal;
    auto* p = Nouveau<TPanneauJournal>();
    p->Journal = &journal;
    // The window system's sequence: press, release, double click, release.
    auto doubleClic = [p] {
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons boutons = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(t, QPointF(3, 3), QPointF(p->mapToGlobal(QPoint(3, 3))), Qt::LeftButton, boutons, Qt::NoModifier);
            QApplication::sendEvent(p, &e);
        }
    };
    doubleClic();
    EXPECT_EQ(journal, (QStringList{"bas", "double clic", "bas double"}));
    journal.clear();
    p->SetControlStyle(p->ControlStyle() - TControlStyleItem::csDoubleClicks);
    doubleClic();
    EXPECT_EQ(journal, (QStringList{"bas", "bas"}));
    Liberer(p);
}

TEST_F(Usages, LEffacementDuFondPasseParUnMessage)
{
    QStringList journal;
    auto* p = Nouveau<TPanneauJournal>();
    p->Journal = &journal;
    p->SetBounds(0, 0, 20, 20);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetColor(clRed);
    EXPECT_EQ(p->grab().toImage().pixel(10, 10) | 0xFF000000u, qRgb(255, 0, 0));
    // A control that keeps its background: the panel still fills its client
    // area in Paint, the erasing alone is skipped.
    p->GarderFond = true;
    p->SetColor(clBlue);
    EXPECT_EQ(p->grab().toImage().pixel(10, 10) | 0xFF000000u, qRgb(0, 0, 255));
    Liberer(p);
}

} // namespace
