#include "compat/vcl/ApplicationTest.h"

#include "compat/vcl/ExtCtrls.h"
#include "compat/vcl/StdCtrls.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include <thread>

// Outside the anonymous namespace: a declared class has a linkage of its own.
namespace essais_vcl {
class TFicheEssai : public TForm
{
    CV_CLASSE(TFicheEssai, TForm)
public:
    explicit TFicheEssai(TComponent* AOwner = nullptr) : TForm(AOwner) {}
    TEdit* Saisie = nullptr;
    TButton* Ok = nullptr;
    TButton* Annuler = nullptr;
    int Construite = 0;
    int Creee = 0;

protected:
    // Stands for the form resource.
    void ConstruireFiche() override
    {
        ++Construite;
        SetBounds(0, 0, 300, 200);
        Saisie = Nouveau<TEdit>(this);
        Saisie->SetName(QStringLiteral("Saisie"));
        Saisie->SetParent(this);
        Ok = Nouveau<TButton>(this);
        Ok->SetName(QStringLiteral("Ok"));
        Ok->SetParent(this);
        Ok->SetModalResult(mrOk);
        Ok->SetDefault(true);
        Ok->SetBounds(10, 150, 75, 25);
        Annuler = Nouveau<TButton>(this);
        Annuler->SetParent(this);
        Annuler->SetModalResult(mrCancel);
        Annuler->SetCancel(true);
        Annuler->SetBounds(100, 150, 75, 25);
    }
    void DoCreate() override
    {
        ++Creee;
        TForm::DoCreate();
    }
};

// Records the order of the construction and showing hooks.
class TFicheCrochets : public TForm
{
    CV_CLASSE(TFicheCrochets, TForm)
public:
    explicit TFicheCrochets(TComponent* AOwner = nullptr) : TForm(AOwner) {}
    QStringList Journal;
    bool Active = true;
    bool PrendActivation() const override { return Active; }

protected:
    void InitialiserFicheVide() override { Journal << QStringLiteral("vide"); }
    void ConstruireFiche() override { Journal << QStringLiteral("construction"); }
    void AvantAffichage(bool APremiereFois) override
    {
        Journal << (APremiereFois ? QStringLiteral("avant affichage 1") : QStringLiteral("avant affichage"));
        Journal << QStringLiteral("%1,%2").arg(Left()).arg(Top());
    }
};
} // namespace essais_vcl
using essais_vcl::TFicheCrochets;
using essais_vcl::TFicheEssai;

namespace {


class Fiches : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        Application()->Reprendre();
    }
    void TearDown() override { Application()->Reprendre(); }
};

TEST_F(Fiches, CrochetsDeConstructionEtDAffichage)
{
    TFicheCrochets* f = Nouveau<TFicheCrochets>();
    EXPECT_EQ(f->Journal, (QStringList{QStringLiteral("vide"), QStringLiteral("construction")}));
    f->SetBounds(0, 0, 100, 80);
    f->SetPosition(TPosition::poScreenCenter);
    f->Journal.clear();
    f->Show();
    ASSERT_EQ(f->Journal.size(), 2);
    EXPECT_EQ(f->Journal[0], QStringLiteral("avant affichage 1"));
    EXPECT_NE(f->Journal[1], QStringLiteral("0,0")) << "after the placement that Position gives";
    f->Hide();
    f->Journal.clear();
    f->Show();
    EXPECT_EQ(f->Journal.value(0), QStringLiteral("avant affichage"));
    Liberer(f);
}

TEST_F(Fiches, UneFicheSansActivationNeDevientPasActive)
{
    TForm* principale = Nouveau<TForm>();
    principale->Show();
    TFicheCrochets* suiveuse = Nouveau<TFicheCrochets>();
    suiveuse->Active = false;
    suiveuse->Show();
    EXPECT_EQ(Screen()->ActiveForm(), principale);
    Liberer(suiveuse);
    Liberer(principale);
}

TEST_F(Fiches, ConstructionPuisCreation)
{
    TFicheEssai* f = Nouveau<TFicheEssai>();
    EXPECT_EQ(f->Construite, 1);
    EXPECT_EQ(f->Creee, 1);
    EXPECT_FALSE(f->EnChargement());
    EXPECT_EQ(f->FindComponent(QStringLiteral("ok")), f->Ok);
    EXPECT_EQ(GetParentForm(f->Saisie), f);
    EXPECT_FALSE(f->Visible());
    Liberer(f);
}

TEST_F(Fiches, ShowModalImbriqueRendChaqueResultatEtReactiveExactementSesFiches)
{
    TForm* principale = Nouveau<TForm>();
    TForm* dejaInactive = Nouveau<TForm>();
    principale->Show();
    dejaInactive->Show();
    dejaInactive->SetEnabled(false);
    TForm* b = Nouveau<TForm>();
    TForm* c = Nouveau<TForm>();
    struct Journal
    {
        TForm *Principale, *B, *C;
        TModalResult ResultatC = -1;
        bool BActivePendantC = true, PrincipaleActivePendantB = true, BActiveApresC = false;
        void ShowB(TObject*)
        {
            QTimer::singleShot(0, qApp, [this] {
                PrincipaleActivePendantB = Principale->Enabled();
                ResultatC = C->ShowModal();
                BActiveApresC = B->Enabled();
                B->SetModalResult(mrNo);
            });
        }
        void ShowC(TObject*)
        {
            QTimer::singleShot(0, qApp, [this] {
                BActivePendantC = B->Enabled();
                C->SetModalResult(mrYes);
            });
        }
    } j{principale, b, c};
    b->OnShow = TNotifyEvent::De<&Journal::ShowB>(&j);
    c->OnShow = TNotifyEvent::De<&Journal::ShowC>(&j);
    EXPECT_EQ(b->ShowModal(), mrNo);
    EXPECT_EQ(j.ResultatC, mrYes);
    EXPECT_FALSE(j.PrincipaleActivePendantB);
    EXPECT_FALSE(j.BActivePendantC);
    EXPECT_TRUE(j.BActiveApresC);
    EXPECT_TRUE(principale->Enabled());
    EXPECT_FALSE(dejaInactive->Enabled());
    EXPECT_FALSE(b->Visible());
    EXPECT_FALSE(b->EstModale());
    // A visible form cannot be shown modally.
    principale->Show();
    EXPECT_THROW(principale->ShowModal(), EInvalidOperation);
    Liberer(c);
    Liberer(b);
    Liberer(dejaInactive);
    Liberer(principale);
}

TEST_F(Fiches, LaBoucleModaleFinitQuandLApplicationSeTermine)
{
    TForm* f = Nouveau<TForm>();
    struct Fin
    {
        int Notifications = 0;
        void Notifier(TObject*) { ++Notifications; }
    } fin;
    Application()->AjouterNotificationFin(TNotifyEvent::De<&Fin::Notifier>(&fin));
    QTimer::singleShot(0, qApp, [] { Application()->Terminate(); });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_TRUE(Application()->Terminated());
    Application()->ProcessMessages();
    EXPECT_EQ(fin.Notifications, 1);
    Application()->RetirerNotificationFin(TNotifyEvent::De<&Fin::Notifier>(&fin));
    Liberer(f);
}

TEST_F(Fiches, FermetureEtActionsDeFermeture)
{
    TForm* f = Nouveau<TForm>();
    struct Choix
    {
        TCloseAction Action = TCloseAction::caHide;
        bool Permis = true;
        int Questions = 0;
        void Fermer(TObject*, TCloseAction& a) { a = Action; }
        void Demander(TObject*, bool& ok) { ++Questions; ok = Permis; }
    } choix;
    f->OnClose = TCloseEvent::De<&Choix::Fermer>(&choix);
    f->OnCloseQuery = TCloseQueryEvent::De<&Choix::Demander>(&choix);
    f->Show();
    choix.Permis = false;
    f->Close();
    EXPECT_TRUE(f->Visible());
    choix.Permis = true;
    choix.Action = TCloseAction::caNone;
    f->Close();
    EXPECT_TRUE(f->Visible());
    choix.Action = TCloseAction::caHide;
    f->Close();
    EXPECT_FALSE(f->Visible());
    // caFree: freed once the queue is handled, not during the call.
    f->Show();
    choix.Action = TCloseAction::caFree;
    const TGarde<TForm> garde(f);
    f->Close();
    EXPECT_NE(garde.Get(), nullptr);
    Application()->ProcessMessages();
    EXPECT_EQ(garde.Get(), nullptr);
    EXPECT_EQ(choix.Questions, 4);
}

TEST_F(Fiches, UnModalQueOnCloseRefuseContinue)
{
    TForm* f = Nouveau<TForm>();
    struct Refus
    {
        int Fois = 0;
        TForm* F;
        void Fermer(TObject*, TCloseAction& a)
        {
            if (++Fois == 1) {
                a = TCloseAction::caNone;
                QTimer::singleShot(0, qApp, [this] { F->SetModalResult(mrAbort); });
            }
        }
    } r{0, f};
    f->OnClose = TCloseEvent::De<&Refus::Fermer>(&r);
    QTimer::singleShot(0, qApp, [f] { f->SetModalResult(mrOk); });
    EXPECT_EQ(f->ShowModal(), mrAbort);
    EXPECT_EQ(r.Fois, 2);
    Liberer(f);
}

TEST_F(Fiches, BoutonParDefautEtAnnulerAuClavier)
{
    TFicheEssai* f = Nouveau<TFicheEssai>();
    QTimer::singleShot(0, qApp, [f] {
        f->Saisie->SetFocus();
        QTest::keyClick(f->Saisie, Qt::Key_Return);
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    QTimer::singleShot(0, qApp, [f] { QTest::keyClick(f->Saisie, Qt::Key_Escape); });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    Liberer(f);
}

TEST_F(Fiches, ApercuDesTouchesParLaFiche)
{
    TFicheEssai* f = Nouveau<TFicheEssai>();
    struct Filtre
    {
        void Touche(TObject*, Word& k, TShiftState) { if (k == 'A') k = 0; }
    } filtre;
    f->OnKeyDown = TKeyEvent::De<&Filtre::Touche>(&filtre);
    f->Show();
    QTest::keyClick(f->Saisie, Qt::Key_A, Qt::NoModifier);
    QTest::keyClick(f->Saisie, Qt::Key_B, Qt::NoModifier);
    EXPECT_EQ(f->Saisie->Text(), QStringLiteral("ab"));
    f->SetKeyPreview(true);
    f->Saisie->SetText(QString());
    QTest::keyClick(f->Saisie, Qt::Key_A, Qt::NoModifier);
    QTest::keyClick(f->Saisie, Qt::Key_B, Qt::NoModifier);
    EXPECT_EQ(f->Saisie->Text(), QStringLiteral("b"));
    Liberer(f);
}

TEST_F(Fiches, BorduresEtIconesEnDrapeauxDeFenetre)
{
    TForm* f = Nouveau<TForm>();
    struct Cas
    {
        TFormBorderStyle Style;
        TBorderIcons Icones;
        Qt::WindowFlags Presents;
        Qt::WindowFlags Absents;
    } cas[] = {
        {TFormBorderStyle::bsSizeable, {TBorderIcon::biSystemMenu, TBorderIcon::biMaximize},
         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint},
        {TFormBorderStyle::bsSingle, {TBorderIcon::biSystemMenu}, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint,
         Qt::WindowMaximizeButtonHint},
        {TFormBorderStyle::bsNone, {TBorderIcon::biSystemMenu}, Qt::FramelessWindowHint, Qt::WindowCloseButtonHint},
        {TFormBorderStyle::bsDialog, {TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biHelp},
         Qt::Dialog | Qt::WindowContextHelpButtonHint, Qt::WindowMinimizeButtonHint},
        {TFormBorderStyle::bsSizeable, {}, Qt::WindowTitleHint, Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint},
    };
    for (const Cas& c : cas) {
        f->SetBorderStyle(c.Style);
        f->SetBorderIcons(c.Icones);
        const Qt::WindowFlags fl = f->windowFlags();
        EXPECT_EQ(fl & c.Presents, c.Presents) << int(c.Style);
        EXPECT_FALSE(fl & c.Absents) << int(c.Style);
    }
    f->SetAlphaBlendValue(128);
    f->SetAlphaBlend(true);
    EXPECT_NEAR(f->windowOpacity(), 128 / 255.0, 0.01);
    Liberer(f);
}

TEST_F(Fiches, PositionCentreeSurLaZoneDeTravail)
{
    Ecran()->DefinirMoniteurs({TMoniteur{0, TRect(0, 0, 1000, 800), TRect(0, 0, 1000, 760), true}});
    TForm* f = Nouveau<TForm>();
    f->SetBounds(0, 0, 200, 100);
    f->SetPosition(TPosition::poScreenCenter);
    f->Show();
    EXPECT_EQ(f->BoundsRect(), Bounds(400, 330, 200, 100));
    TForm* g = Nouveau<TForm>(f);
    g->SetBounds(0, 0, 100, 50);
    g->SetPosition(TPosition::poOwnerFormCenter);
    g->Show();
    EXPECT_EQ(g->BoundsRect(), Bounds(450, 355, 100, 50));
    // Forms in activation order.
    EXPECT_EQ(Screen()->ActiveForm(), g);
    Liberer(f);
    Ecran()->DefinirMoniteurs({});
}

TEST_F(Fiches, FormulaireIntegreDansUnParent)
{
    TPanel* hote = Nouveau<TPanel>();
    hote->SetBounds(0, 0, 400, 300);
    TFicheEssai* f = Nouveau<TFicheEssai>();
    f->SetParent(hote);
    f->SetAlign(TAlign::alClient);
    f->Show();
    EXPECT_FALSE(f->isWindow());
    EXPECT_EQ(f->BoundsRect(), TRect(1, 1, 399, 299));
    Liberer(hote);
}

} // namespace

namespace {

TEST(FichesDefilement, UneEtendueAuDelaDuClientMontreLaBarreEtFaitDefiler)
{
    AssurerApplication();
    TForm* f = Nouveau<TForm>();
    f->SetBounds(0, 0, 200, 100);
    TButton* b = Nouveau<TButton>(f);
    b->SetParent(f);
    b->SetBounds(10, 150, 75, 25);
    TPanel* haut = Nouveau<TPanel>(f);
    haut->SetParent(f);
    haut->SetHeight(20);
    haut->SetAlign(TAlign::alTop);
    EXPECT_EQ(f->ClientRect(), TRect(0, 0, 200, 100));
    f->VertScrollBar()->SetRange(300);
    const Integer e = GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(f->ClientRect(), TRect(0, 0, 200 - e, 100));
    EXPECT_EQ(haut->BoundsRect(), TRect(0, 0, 200 - e, 20));
    f->VertScrollBar()->SetPosition(50);
    EXPECT_EQ(b->Top(), 100);
    EXPECT_EQ(haut->Top(), -50);
    // Never past the end of the range.
    f->VertScrollBar()->SetPosition(1000);
    EXPECT_EQ(f->VertScrollBar()->Position(), 200);
    EXPECT_EQ(b->Top(), -50);
    // Range cleared: back to the origin, no bar.
    f->VertScrollBar()->SetRange(0);
    EXPECT_EQ(f->VertScrollBar()->Position(), 0);
    EXPECT_EQ(b->Top(), 150);
    EXPECT_EQ(haut->BoundsRect(), TRect(0, 0, 200, 20));
    // A horizontal range wider than the form.
    f->HorzScrollBar()->SetRange(500);
    EXPECT_EQ(f->ClientRect(), TRect(0, 0, 200, 100 - e));
    EXPECT_EQ(haut->BoundsRect(), TRect(0, 0, 500, 20));
    Liberer(f);
}

} // namespace

namespace {

TEST(FichesApplication, RunMontreLaFichePrincipaleEtSaFermetureTermine)
{
    AssurerApplication();
    Application()->Reprendre();
    TApplication* app = Application();
    TForm* principale = Nouveau<TForm>();
    TCustomForm* ancienne = app->MainForm();
    app->SetMainForm(principale);
    QTimer::singleShot(0, qApp, [principale] {
        EXPECT_TRUE(principale->Visible());
        principale->Close();
    });
    app->Run();
    EXPECT_TRUE(app->Terminated());
    app->Reprendre();
    app->SetMainForm(ancienne);
    Liberer(principale);
}

TEST(FichesApplication, FenetreParentePopup)
{
    AssurerApplication();
    TForm* parent = Nouveau<TForm>();
    TForm* popup = Nouveau<TForm>();
    parent->Show();
    popup->SetPopupParent(parent);
    popup->Show();
    ASSERT_NE(popup->windowHandle(), nullptr);
    EXPECT_EQ(popup->windowHandle()->transientParent(), parent->windowHandle());
    // The parent freed first: the popup's reference lets go.
    Liberer(parent);
    EXPECT_EQ(popup->PopupParent(), nullptr);
    Liberer(popup);
}

TEST(FichesApplication, CanevasDUnControleRefuseHorsDuThreadPrincipal)
{
    AssurerApplication();
    TPanel* p = Nouveau<TPanel>();
    bool refuse = false;
    std::thread autre([&] {
        try {
            p->Canvas();
        } catch (EInvalidOperation&) {
            refuse = true;
        }
    });
    autre.join();
    EXPECT_TRUE(refuse);
    Liberer(p);
}

} // namespace

namespace {

TEST(FichesApplication, OnMessageVoitLesTouchesAvantLeControle)
{
    AssurerApplication();
    TFicheEssai* f = Nouveau<TFicheEssai>();
    f->Show();
    struct Filtre
    {
        QList<Cardinal> Vus;
        void Message(TMsg& m, bool& traite)
        {
            Vus.append(m.message);
            traite = m.message == WM_KEYDOWN && m.wParam == 'Z';
        }
    } filtre;
    Application()->OnMessage = TMessageEvent::De<&Filtre::Message>(&filtre);
    QTest::keyClick(f->Saisie, Qt::Key_Z);
    QTest::keyClick(f->Saisie, Qt::Key_Y);
    Application()->OnMessage = TMessageEvent();
    EXPECT_EQ(f->Saisie->Text(), QStringLiteral("y"));
    EXPECT_TRUE(filtre.Vus.contains(WM_KEYDOWN));
    Liberer(f);
}

} // namespace
