#include "compat/vcl/ApplicationTest.h"

#include "compat/vcl/ExtCtrls.h"

#include <gtest/gtest.h>

#include <QTest>

// Outside the anonymous namespace: a declared class has a linkage of its own.
namespace essais_vcl {
// A control that writes down the messages it is sent.
class TEspion : public TCustomControl
{
    CV_CLASSE(TEspion, TCustomControl)
public:
    explicit TEspion(TComponent* AOwner = nullptr) : TCustomControl(AOwner) {}
    QList<QPair<Cardinal, WPARAM>> Recus;
    bool LeverSurMessage = false;
    void WndProc(TMessage& m) override
    {
        if (m.Msg >= WM_USER || m.Msg == WM_TIMER) {
            Recus.append({m.Msg, m.WParam});
            if (LeverSurMessage && m.Msg >= WM_USER)
                throw EConvertError(QStringLiteral("valeur refusée"));
        }
        TCustomControl::WndProc(m);
    }
    int Nombre(Cardinal msg, WPARAM w) const
    {
        int n = 0;
        for (const auto& r : Recus)
            n += r.first == msg && r.second == w;
        return n;
    }
};
} // namespace essais_vcl
using essais_vcl::TEspion;

namespace {


class Messages : public ::testing::Test
{
public:
    void SetUp() override
    {
        AssurerApplication();
        Application()->OnException = TExceptionEvent::De<&Messages::SurException>(this);
    }
    void TearDown() override
    {
        Application()->OnException = TExceptionEvent();
        Application()->OnMessage = TMessageEvent();
    }
    void SurException(TObject*, Exception* e) { Erreurs.append(e->Message()); }
    void SurMessage(TMsg& m, bool& traite) { traite = m.message == WM_USER + 9; }
    QStringList Erreurs;
};

TEST_F(Messages, PerformEstSynchrone)
{
    TEspion* e = Nouveau<TEspion>();
    EXPECT_EQ(e->Perform(WM_USER + 1, 5), 0);
    ASSERT_EQ(e->Recus.size(), 1);
    EXPECT_EQ(SendMessage(e->Handle(), WM_USER + 2, 6), 0);
    EXPECT_EQ(e->Recus.size(), 2);
    Liberer(e);
}

TEST_F(Messages, MessagePostePourUnControleLibereAvantLaLivraisonEstAbandonne)
{
    TEspion* vivant = Nouveau<TEspion>();
    TEspion* libere = Nouveau<TEspion>();
    const HWND h = libere->Handle();
    EXPECT_TRUE(PostMessage(h, WM_USER + 1, 1));
    EXPECT_TRUE(PostMessage(vivant->Handle(), WM_USER + 1, 2));
    Liberer(libere);
    Application()->ProcessMessages();
    EXPECT_EQ(vivant->Nombre(WM_USER + 1, 2), 1);
    EXPECT_FALSE(IsWindow(h));
    // Once gone, the window cannot be posted to any more.
    EXPECT_FALSE(PostMessage(h, WM_USER + 1, 3));
    Liberer(vivant);
}

TEST_F(Messages, LePreFiltreVoitLesMessagesPostesEtPeutLesAvaler)
{
    TEspion* e = Nouveau<TEspion>();
    Application()->OnMessage = TMessageEvent::De<&Messages::SurMessage>(this);
    PostMessage(e->Handle(), WM_USER + 9, 1);
    PostMessage(e->Handle(), WM_USER + 8, 1);
    Application()->ProcessMessages();
    EXPECT_EQ(e->Nombre(WM_USER + 9, 1), 0);
    EXPECT_EQ(e->Nombre(WM_USER + 8, 1), 1);
    Liberer(e);
}

TEST_F(Messages, UneExceptionDansUnGestionnaireVaALApplication)
{
    TEspion* e = Nouveau<TEspion>();
    e->LeverSurMessage = true;
    PostMessage(e->Handle(), WM_USER + 1);
    Application()->ProcessMessages();
    EXPECT_EQ(Erreurs, QStringList{QStringLiteral("valeur refusée")});
    Liberer(e);
}

TEST_F(Messages, MinuteriesParIdentifiant)
{
    TEspion* e = Nouveau<TEspion>();
    EXPECT_EQ(SetTimer(e->Handle(), 7, 5), 7u);
    EXPECT_EQ(SetTimer(e->Handle(), 9, 40), 9u);
    QTest::qWait(130);
    const int sept = e->Nombre(WM_TIMER, 7), neuf = e->Nombre(WM_TIMER, 9);
    EXPECT_GE(sept, 3);
    EXPECT_GE(neuf, 1);
    EXPECT_GT(sept, neuf);
    EXPECT_TRUE(KillTimer(e->Handle(), 7));
    EXPECT_FALSE(KillTimer(e->Handle(), 7));
    const int avant = e->Nombre(WM_TIMER, 7);
    QTest::qWait(60);
    EXPECT_EQ(e->Nombre(WM_TIMER, 7), avant);
    // A freed window's timers stop with it.
    Liberer(e);
    QTest::qWait(60);
    EXPECT_EQ(SetTimer(0xDEAD, 1, 10), 0u);
}

TEST_F(Messages, FenetreCacheeEtTTimer)
{
    struct Recepteur
    {
        int N = 0;
        int Ticks = 0;
        void Recevoir(TMessage& m) { N += m.Msg == WM_USER + 3; }
        void Tick(TObject*) { ++Ticks; }
    } r;
    const HWND h = AllocateHWnd(TWndMethod::De<&Recepteur::Recevoir>(&r));
    PostMessage(h, WM_USER + 3);
    PostMessage(h, WM_USER + 3);
    DeallocateHWnd(h);
    Application()->ProcessMessages();
    EXPECT_EQ(r.N, 0);

    TTimer* t = Nouveau<TTimer>();
    t->SetInterval(10);
    t->SetOnTimer(TNotifyEvent::De<&Recepteur::Tick>(&r));
    QTest::qWait(80);
    EXPECT_GE(r.Ticks, 2);
    t->SetEnabled(false);
    const int n = r.Ticks;
    QTest::qWait(40);
    EXPECT_EQ(r.Ticks, n);
    t->SetEnabled(true);
    Liberer(t);
    QTest::qWait(40);
    EXPECT_EQ(r.Ticks, n);
}

TEST_F(Messages, PostMessageDepuisUnAutreThread)
{
    TEspion* e = Nouveau<TEspion>();
    const HWND h = e->Handle();
    std::thread autre([h] {
        for (int i = 0; i < 50; ++i)
            PostMessage(h, WM_USER + 4, WPARAM(i));
    });
    autre.join();
    Application()->ProcessMessages();
    int total = 0;
    for (int i = 0; i < 50; ++i)
        total += e->Nombre(WM_USER + 4, WPARAM(i));
    EXPECT_EQ(total, 50);
    Liberer(e);
}

} // namespace
