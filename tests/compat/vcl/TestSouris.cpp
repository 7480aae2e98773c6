#include "compat/vcl/ApplicationTest.h"

#include "compat/vcl/ExtCtrls.h"
#include "compat/vcl/StdCtrls.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

struct Journal
{
    QStringList Evenements;
    bool Accepter = true;
    void Over(TObject* s, TObject* src, Integer, Integer, TDragState st, bool& a)
    {
        Evenements.append(QStringLiteral("over:%1:%2").arg(static_cast<TControl*>(s)->Name(), NomValeur(st)));
        a = Accepter;
    }
    void Drop(TObject* s, TObject* src, Integer x, Integer y)
    {
        Evenements.append(QStringLiteral("drop:%1<-%2").arg(static_cast<TControl*>(s)->Name(),
                                                            static_cast<TControl*>(src)->Name()));
    }
    void Fin(TObject* s, TObject* cible, Integer, Integer)
    {
        Evenements.append(QStringLiteral("fin:%1").arg(cible ? static_cast<TControl*>(cible)->Name() : QStringLiteral("-")));
    }
    void Debut(TObject*) { Evenements.append(QStringLiteral("debut")); }
    void Clic(TObject*) { Evenements.append(QStringLiteral("clic")); }
    void Bas(TObject*, TMouseButton, TShiftState, Integer, Integer) { Evenements.append(QStringLiteral("bas")); }
    bool Crochet(QWidget* w, TControl* c, Cardinal msg, TPoint)
    {
        Evenements.append(QStringLiteral("crochet:%1").arg(c ? c->Name() : QString()));
        if (c && w != c->Widget())
            Evenements.append(QStringLiteral("autre widget"));
        return msg == WM_LBUTTONDOWN;
    }
};

class Souris : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        Application()->Reprendre();
        fiche = Nouveau<TForm>();
        fiche->SetBounds(50, 50, 300, 200);
        source = Nouveau<TPanel>(fiche);
        source->SetName(QStringLiteral("Source"));
        source->SetParent(fiche);
        source->SetBounds(10, 10, 100, 100);
        cible = Nouveau<TPanel>(fiche);
        cible->SetName(QStringLiteral("Cible"));
        cible->SetParent(fiche);
        cible->SetBounds(150, 10, 100, 100);
        fiche->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fiche));
    }
    void TearDown() override { Liberer(fiche); }

    // Mouse events as the window system sends them: to the widget under the
    // pointer, or to the one holding the button.
    static void Envoyer(QWidget* w, QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs)
    {
        QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), b, bs, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    TForm* fiche = nullptr;
    TPanel* source = nullptr;
    TPanel* cible = nullptr;
    Journal j;
};

TEST_F(Souris, UnGlisserDeposerPasseParDragOverPuisDragDrop)
{
    source->SetDragMode(TDragMode::dmAutomatic);
    source->OnStartDrag = TStartDragEvent::De<&Journal::Debut>(&j);
    source->OnEndDrag = TEndDragEvent::De<&Journal::Fin>(&j);
    source->OnClick = TNotifyEvent::De<&Journal::Clic>(&j);
    cible->OnDragOver = TDragOverEvent::De<&Journal::Over>(&j);
    cible->OnDragDrop = TDragDropEvent::De<&Journal::Drop>(&j);
    Envoyer(source, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    // Under the threshold nothing starts.
    Envoyer(source, QEvent::MouseMove, QPoint(7, 7), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(j.Evenements.isEmpty());
    EXPECT_FALSE(source->Dragging());
    Envoyer(source, QEvent::MouseMove, QPoint(150, 20), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(source->Dragging());
    // Over a target that accepts, the source's drag cursor.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    Envoyer(source, QEvent::MouseMove, QPoint(160, 30), Qt::NoButton, Qt::LeftButton);
    Envoyer(source, QEvent::MouseButtonRelease, QPoint(160, 30), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(j.Evenements, (QStringList{"debut", "over:Cible:dsDragEnter", "over:Cible:dsDragMove", "drop:Cible<-Source",
                                         "fin:Cible"}));
    EXPECT_FALSE(source->Dragging());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Souris, UnDeposerRefuseNeDeposeRien)
{
    j.Accepter = false;
    source->OnEndDrag = TEndDragEvent::De<&Journal::Fin>(&j);
    cible->OnDragOver = TDragOverEvent::De<&Journal::Over>(&j);
    cible->OnDragDrop = TDragDropEvent::De<&Journal::Drop>(&j);
    Envoyer(source, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    source->BeginDrag(true);
    Envoyer(source, QEvent::MouseMove, QPoint(150, 20), Qt::NoButton, Qt::LeftButton);
    Envoyer(source, QEvent::MouseButtonRelease, QPoint(150, 20), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(j.Evenements, (QStringList{"over:Cible:dsDragEnter", "over:Cible:dsDragLeave", "fin:-"}));
}

TEST_F(Souris, UnClicSansGlisserResteUnClic)
{
    source->SetDragMode(TDragMode::dmAutomatic);
    source->OnClick = TNotifyEvent::De<&Journal::Clic>(&j);
    source->OnStartDrag = TStartDragEvent::De<&Journal::Debut>(&j);
    QTest::mouseClick(source, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(j.Evenements, QStringList{"clic"});
}

TEST_F(Souris, LeCrochetVoitLesAppuisDAbordEtPeutLesAvaler)
{
    TComponent* proprietaire = Nouveau<TComponent>();
    source->OnMouseDown = TMouseEvent::De<&Journal::Bas>(&j);
    source->OnClick = TNotifyEvent::De<&Journal::Clic>(&j);
    Application()->AjouterCrochetSouris(proprietaire, TCrochetSouris::De<&Journal::Crochet>(&j));
    QTest::mouseClick(source, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(j.Evenements, QStringList{"crochet:Source"});
    // Its owner freed, the hook is never called again.
    Liberer(proprietaire);
    j.Evenements.clear();
    QTest::mouseClick(source, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(j.Evenements, (QStringList{"bas", "clic"}));
}

TEST_F(Souris, UneExceptionDansUnClicNeTraversePasLaBoucle)
{
    struct Erreurs
    {
        QStringList Messages;
        void Lever(TObject*) { throw EConvertError(QStringLiteral("« x » n'est pas une valeur correcte")); }
        void Recevoir(TObject*, Exception* e) { Messages.append(e->Message()); }
    } erreurs;
    TButton* b = Nouveau<TButton>(fiche);
    b->SetParent(fiche);
    b->SetBounds(10, 150, 75, 25);
    b->OnClick = TNotifyEvent::De<&Erreurs::Lever>(&erreurs);
    Application()->OnException = TExceptionEvent::De<&Erreurs::Recevoir>(&erreurs);
    QTest::mouseClick(b, Qt::LeftButton);
    Application()->OnException = TExceptionEvent();
    EXPECT_EQ(erreurs.Messages, QStringList{QStringLiteral("« x » n'est pas une valeur correcte")});
}

} // namespace
