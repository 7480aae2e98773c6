#include "compat/vcl/Forms.h"

#include "compat/vcl/ActnList.h"
#include "compat/vcl/StdCtrls.h"
#include "compat/win/BoiteMessage.h"

#include <QCloseEvent>
#include <QSignalBlocker>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

// ---------------------------------------------------------------------------
// Form

TCustomForm::TCustomForm(TComponent* AOwner)
    : TControlImpl<QWidget>(AOwner), FHorz(std::make_unique<TControlScrollBar>(TScrollBarKind::sbHorizontal, this)),
      FVert(std::make_unique<TControlScrollBar>(TScrollBarKind::sbVertical, this))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    hide();
    DefinirVisibleInitial(false);
    Screen()->Ajouter(this);
}

TCustomForm::~TCustomForm()
{
    Screen()->Retirer(this);
    DetruireControle();
}

void TCustomForm::Initialiser()
{
    TControlImpl<QWidget>::Initialiser();
    CommencerChargement();
    TControl::SetBounds(0, 0, 320, 240);
    AppliquerFlags();
    AppliquerApparence();
    InitialiserFicheVide();
    ConstruireFiche();
    Loaded();
}

void TCustomForm::AfterConstruction()
{
    TControlImpl<QWidget>::AfterConstruction();
    FCreee = true;
    DoCreate();
}

void TCustomForm::BeforeDestruction()
{
    if (FCreee)
        ExecuterProtege([this] { DoDestroy(); });
    TControlImpl<QWidget>::BeforeDestruction();
}

void TCustomForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

void TCustomForm::DoDestroy()
{
    if (OnDestroy)
        OnDestroy(this);
}

void TCustomForm::DoShow()
{
    if (OnShow)
        OnShow(this);
}

void TCustomForm::DoHide()
{
    if (OnHide)
        OnHide(this);
}

void TCustomForm::DoClose(TCloseAction& AAction)
{
    if (OnClose)
        OnClose(this, AAction);
}

void TCustomForm::Activate()
{
    if (OnActivate)
        OnActivate(this);
}

void TCustomForm::Deactivate()
{
    if (OnDeactivate)
        OnDeactivate(this);
}

Qt::WindowFlags TCustomForm::FlagsFenetre() const
{
    Qt::WindowFlags f = FBorderStyle == TFormBorderStyle::bsDialog ? Qt::Dialog : Qt::Window;
    switch (FBorderStyle) {
    case TFormBorderStyle::bsNone: f |= Qt::FramelessWindowHint; break;
    case TFormBorderStyle::bsToolWindow: case TFormBorderStyle::bsSizeToolWin: f = Qt::Tool; break;
    default: break;
    }
    if (FBorderStyle != TFormBorderStyle::bsNone) {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        const bool barre = FBorderIcons.Contient(TBorderIcon::biSystemMenu);
        const bool fenetreSimple = FBorderStyle == TFormBorderStyle::bsSingle || FBorderStyle == TFormBorderStyle::bsSizeable;
        if (barre)
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (barre && fenetreSimple && FBorderIcons.Contient(TBorderIcon::biMinimize))
            f |= Qt::WindowMinimizeButtonHint;
        if (barre && fenetreSimple && FBorderIcons.Contient(TBorderIcon::biMaximize))
            f |= Qt::WindowMaximizeButtonHint;
        if (barre && FBorderIcons.Contient(TBorderIcon::biHelp)
            && (FBorderStyle == TFormBorderStyle::bsDialog || !FBorderIcons.Contient(TBorderIcon::biMinimize)))
            f |= Qt::WindowContextHelpButtonHint;
        if (FBorderStyle == TFormBorderStyle::bsSingle || FBorderStyle == TFormBorderStyle::bsDialog
            || FBorderStyle == TFormBorderStyle::bsToolWindow)
            f |= Qt::MSWindowsFixedSizeDialogHint;
    }
    if (FFormStyle == TFormStyle::fsStayOnTop)
        f |= Qt::WindowStaysOnTopHint;
    return f;
}

void TCustomForm::AppliquerFlags()
{
    if (Parent())
        return;
    const bool visible = isVisible();
    setWindowFlags(FlagsFenetre());
    if (visible)
        show();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle v)
{
    FBorderStyle = v;
    AppliquerFlags();
}

void TCustomForm::SetBorderIcons(TBorderIcons v)
{
    FBorderIcons = v;
    AppliquerFlags();
}

void TCustomForm::SetFormStyle(TFormStyle v)
{
    FFormStyle = v;
    AppliquerFlags();
}

void TCustomForm::SetWindowState(TWindowState v)
{
    FWindowState = v;
    switch (v) {
    case TWindowState::wsMinimized: setWindowState(Qt::WindowMinimized); break;
    case TWindowState::wsMaximized: setWindowState(Qt::WindowMaximized); break;
    default: setWindowState(Qt::WindowNoState); break;
    }
}

void TCustomForm::SetPopupParent(TCustomForm* AForm)
{
    FPopupParent = AForm;
    if (AForm && windowHandle() && AForm->windowHandle())
        windowHandle()->setTransientParent(AForm->windowHandle());
}

void TCustomForm::SetAlphaBlend(bool v)
{
    FAlphaBlend = v;
    setWindowOpacity(v ? FAlphaBlendValue / 255.0 : 1.0);
}

void TCustomForm::SetAlphaBlendValue(Byte v)
{
    FAlphaBlendValue = v;
    if (FAlphaBlend)
        setWindowOpacity(v / 255.0);
}

void TCustomForm::SetActiveControl(TControl* c)
{
    FActiveControl = c;
    if (c && Showing() && c->CanFocus())
        c->SetFocus();
}

void TCustomForm::SetCaption(const QString& ACaption)
{
    TControl::SetCaption(ACaption);
    setWindowTitle(ACaption);
}

void TCustomForm::SetParent(TControl* AParent)
{
    TControl::SetParent(AParent);
    if (!AParent) {
        AppliquerFlags();
        setVisible(false);
        if (Visible())
            SetVisible(true);
    }
}

void TCustomForm::SetEnabled(bool AEnabled)
{
    TControl::SetEnabled(AEnabled);
}

void TCustomForm::PlacerPremiereFois()
{
    TMoniteur m = Ecran()->MoniteurPrincipal();
    TCustomForm* active = Screen()->ActiveForm();
    if (FDefaultMonitor == TDefaultMonitor::dmActiveForm && active && active != this)
        m = Ecran()->MonitorFromRect(active->BoundsRect());
    else if (FDefaultMonitor == TDefaultMonitor::dmMainForm && Application()->MainForm())
        m = Ecran()->MonitorFromRect(Application()->MainForm()->BoundsRect());
    const TRect zone = m.WorkareaRect;
    auto centrerSur = [this](const TRect& r) {
        SetBounds(r.Left + (r.Width() - Width()) / 2, r.Top + (r.Height() - Height()) / 2, Width(), Height());
    };
    TCustomForm* reference = nullptr;
    switch (FPosition) {
    case TPosition::poScreenCenter: centrerSur(zone); break;
    case TPosition::poDesktopCenter: centrerSur(Ecran()->DesktopRect()); break;
    case TPosition::poMainFormCenter:
        reference = Application()->MainForm();
        if (reference && reference != this)
            centrerSur(reference->BoundsRect());
        else
            centrerSur(zone);
        break;
    case TPosition::poOwnerFormCenter:
        reference = dynamic_cast<TCustomForm*>(Owner());
        if (reference && reference != this)
            centrerSur(reference->BoundsRect());
        else
            centrerSur(zone);
        break;
    default:
        break;
    }
}

void TCustomForm::SetVisible(bool AVisible)
{
    if (Parent()) {
        TControl::SetVisible(AVisible);
        return;
    }
    if (AVisible == Visible() && AVisible == isVisible())
        return;
    VisibleChanging();
    if (AVisible) {
        const bool premiereFois = !FDejaMontree;
        if (premiereFois) {
            FDejaMontree = true;
            PlacerPremiereFois();
        }
        AvantAffichage(premiereFois);
        TControl::SetVisible(true);
        show();
        if (TCustomForm* p = FPopupParent.Get())
            if (windowHandle() && p->windowHandle())
                windowHandle()->setTransientParent(p->windowHandle());
        if (PrendActivation()) {
            Screen()->Activer(this);
            activateWindow();
        }
    } else {
        TControl::SetVisible(false);
        hide();
    }
}

bool TCustomForm::Active() const
{
    return Screen()->ActiveForm() == this;
}

bool TCustomForm::CloseQuery()
{
    bool possible = true;
    if (OnCloseQuery)
        OnCloseQuery(this, possible);
    return possible;
}

void TCustomForm::Close()
{
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = TCloseAction::caHide;
    DoClose(action);
    if (action == TCloseAction::caNone)
        return;
    if (Application()->MainForm() == this)
        Application()->Terminate();
    else if (action == TCloseAction::caHide)
        Hide();
    else if (action == TCloseAction::caMinimize)
        SetWindowState(TWindowState::wsMinimized);
    else
        Release();
}

void TCustomForm::Release()
{
    PostMessage(Handle(), CM_RELEASE);
}

void TCustomForm::CloseModal()
{
    try {
        TCloseAction action = TCloseAction::caNone;
        if (CloseQuery()) {
            action = TCloseAction::caHide;
            DoClose(action);
        }
        if (action == TCloseAction::caNone)
            FModalResult = mrNone;
        else if (action == TCloseAction::caFree)
            Release();
    } catch (...) {
        FModalResult = mrNone;
        Application()->HandleException(this);
    }
}

Integer TCustomForm::ShowModal()
{
    if (Visible() && isVisible())
        throw EInvalidOperation(RS_Forms::SCannotShowModal);
    if (!Enabled() || FModal)
        throw EInvalidOperation(RS_Forms::SCannotShowModal);
    TGarde<TCustomForm> moi(this);
    TCustomForm* precedente = Screen()->ActiveForm();
    TGarde<TCustomForm> gardePrecedente(precedente);
    // Only the forms enabled now are disabled, and only they come back.
    QList<TGarde<TCustomForm>> desactivees;
    for (Integer i = 0; i < Screen()->FormCount(); ++i) {
        TCustomForm* f = Screen()->Forms(i);
        if (f != this && f->Visible() && f->isVisible() && f->Enabled() && !f->Parent())
            desactivees.append(TGarde<TCustomForm>(f));
    }
    for (const auto& g : desactivees)
        g->SetEnabled(false);
    FModal = true;
    FModalResult = mrNone;
    Integer resultat = mrCancel;
    auto restaurer = [&] {
        for (qsizetype i = desactivees.size() - 1; i >= 0; --i)
            if (TCustomForm* f = desactivees[i].Get())
                f->SetEnabled(true);
        if (TCustomForm* p = gardePrecedente.Get())
            if (p->Visible())
                Screen()->Activer(p);
    };
    try {
        Show();
        for (;;) {
            Application()->HandleMessage();
            if (!moi.Get())
                break;
            if (Application()->Terminated())
                FModalResult = mrCancel;
            if (FModalResult != mrNone) {
                CloseModal();
                if (!moi.Get() || FModalResult != mrNone)
                    break;
            }
        }
        if (moi.Get()) {
            resultat = FModalResult;
            FModal = false;
            Hide();
        }
    } catch (...) {
        if (moi.Get()) {
            FModal = false;
            Hide();
        }
        restaurer();
        throw;
    }
    restaurer();
    return resultat;
}

// ---------------------------------------------------------------------------
// Scrolling

void TControlScrollBar::SetRange(Integer v)
{
    FRange = std::max(0, v);
    if (FFiche)
        FFiche->MettreAJourDefilement();
}

void TControlScrollBar::SetPosition(Integer v)
{
    Integer client = 0;
    if (FFiche) {
        const TRect c = FFiche->ClientRect();
        client = FKind == TScrollBarKind::sbHorizontal ? c.Width() : c.Height();
    }
    v = std::clamp(v, 0, std::max(0, FRange - client));
    if (!FVisible)
        v = 0;
    if (v == FPosition)
        return;
    const Integer delta = FPosition - v;
    FPosition = v;
    if (FFiche) {
        if (FKind == TScrollBarKind::sbHorizontal)
            FFiche->ScrollBy(delta, 0);
        else
            FFiche->ScrollBy(0, delta);
        FFiche->MettreAJourDefilement();
    }
}

void TControlScrollBar::SetVisible(bool v)
{
    FVisible = v;
    if (!v)
        SetPosition(0);
    if (FFiche)
        FFiche->MettreAJourDefilement();
}

TRect TCustomForm::ClientRect() const
{
    TRect r(0, 0, Width(), Height());
    const Integer e = GetSystemMetrics(SM_CXVSCROLL);
    // A bar that shows takes room from the other direction, which may make the other show.
    bool h = FHorz->IsScrollBarVisible(r.Width());
    bool v = FVert->IsScrollBarVisible(r.Height() - (h ? e : 0));
    if (!h && v)
        h = FHorz->IsScrollBarVisible(r.Width() - e);
    if (v)
        r.Right = std::max(r.Left, r.Right - e);
    if (h)
        r.Bottom = std::max(r.Top, r.Bottom - e);
    return r;
}

void TCustomForm::AdjustClientRect(TRect& ARect)
{
    TControlImpl<QWidget>::AdjustClientRect(ARect);
    // Aligned controls are placed in the whole scrolled area.
    ARect = Bounds(ARect.Left - FHorz->Position(), ARect.Top - FVert->Position(),
                   std::max(FHorz->Range(), ARect.Width()), std::max(FVert->Range(), ARect.Height()));
}

void TCustomForm::ScrollBy(Integer dx, Integer dy)
{
    DisableAlign();
    for (Integer i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (c->Align() == TAlign::alNone)
            c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
    }
    EnableAlign();
    Realign();
}

void TCustomForm::MettreAJourDefilement()
{
    if (FMiseAJourDefilement)
        return;
    FMiseAJourDefilement = true;
    const TRect c = ClientRect();
    const Integer e = GetSystemMetrics(SM_CXVSCROLL);
    auto placer = [&](QScrollBar*& barre, TControlScrollBar* b, bool visible, QRect zone, Qt::Orientation o, Integer client) {
        if (!visible) {
            if (barre)
                barre->hide();
            return;
        }
        if (!barre) {
            barre = new QScrollBar(o, this);
            QObject::connect(barre, &QScrollBar::valueChanged, this, [b](int p) { ExecuterProtege([&] { b->SetPosition(p); }); });
        }
        const QSignalBlocker blocage(barre);
        barre->setRange(0, std::max(0, b->Range() - client));
        barre->setPageStep(client);
        barre->setSingleStep(b->Increment);
        barre->setValue(b->Position());
        barre->setGeometry(zone);
        barre->show();
        barre->raise();
    };
    const bool h = c.Bottom < Height(), v = c.Right < Width();
    placer(FBarreH, FHorz.get(), h, QRect(0, c.Bottom, c.Width(), e), Qt::Horizontal, c.Width());
    placer(FBarreV, FVert.get(), v, QRect(c.Right, 0, e, c.Height()), Qt::Vertical, c.Height());
    // A position past the new end comes back inside it.
    FMiseAJourDefilement = false;
    if (FHorz->Position() > std::max(0, FHorz->Range() - c.Width()) || !h)
        FHorz->SetPosition(h ? FHorz->Position() : 0);
    if (FVert->Position() > std::max(0, FVert->Range() - c.Height()) || !v)
        FVert->SetPosition(v ? FVert->Position() : 0);
    Realign();
}

TButton* TCustomForm::BoutonDialogue(bool ADefaut) const
{
    std::function<TButton*(const TControl*)> chercher = [&](const TControl* c) -> TButton* {
        for (Integer i = 0; i < c->ControlCount(); ++i) {
            TControl* e = c->Controls(i);
            if (auto* b = dynamic_cast<TButton*>(e))
                if ((ADefaut ? b->Default() : b->Cancel()) && b->Visible() && b->Enabled())
                    return b;
            if (TButton* b = chercher(e))
                return b;
        }
        return nullptr;
    };
    return chercher(this);
}

void TCustomForm::Dispatch(TMessage& m)
{
    switch (m.Msg) {
    case WM_CLOSE:
        if (auto* e = static_cast<QCloseEvent*>(m.EvenementQt)) {
            m.EvenementQt = nullptr;
            e->ignore();
        }
        Close();
        return;
    case CM_RELEASE:
        Liberer(this);
        return;
    case CM_CHILDKEY:
        if (FKeyPreview) {
            Word k = Word(m.WParam);
            KeyDown(k, EtatTouches(QGuiApplication::keyboardModifiers()));
            m.Result = k == 0 ? 1 : 0;
        }
        return;
    case CM_DIALOGKEY:
        if (TButton* b = BoutonDialogue(m.WParam == VK_RETURN)) {
            b->Click();
            m.Result = 1;
        }
        return;
    case WM_ACTIVATE:
        TControlImpl<QWidget>::Dispatch(m);
        if (m.WParam) {
            Screen()->Activer(this);
            Activate();
        } else
            Deactivate();
        return;
    case CM_SHOWINGCHANGED:
        if (m.WParam)
            DoShow();
        else
            DoHide();
        return;
    case WM_SIZE:
        TControlImpl<QWidget>::Dispatch(m);
        MettreAJourDefilement();
        return;
    default:
        break;
    }
    TControlImpl<QWidget>::Dispatch(m);
}

// ---------------------------------------------------------------------------
// Hint window

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner)
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    SetColor(clInfoBk);
    Font()->Assign(Screen()->HintFont());
}

TRect THintWindow::CalcHintRect(Integer AMaxWidth, const QString& AHint)
{
    TRect r(0, 0, AMaxWidth, 0);
    Canvas()->Font()->Assign(Font());
    Canvas()->DrawText(AHint, r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    r.Right += 6;
    r.Bottom += 2;
    return r;
}

void THintWindow::ActivateHint(TRect ARect, const QString& AHint)
{
    SetCaption(AHint);
    SetBounds(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
    show();
    raise();
    Invalidate();
}

void THintWindow::Paint()
{
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    c->Brush()->SetColor(Color());
    c->FrameRect(r);
    r.Left += 2;
    r.Top += 2;
    c->Brush()->SetStyle(TBrushStyle::bsClear);
    c->DrawText(Caption(), r, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
    TCustomControl::Paint();
}

// ---------------------------------------------------------------------------
// Application

class TFiltreApplication : public QObject
{
public:
    explicit TFiltreApplication(TApplication* AApplication) : FApplication(AApplication) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        ++FApplication->FEvenementsVus;
        bool avale = false;
        ExecuterProtege([&] { avale = FApplication->FiltrerEntree(o, e); });
        return avale || QObject::eventFilter(o, e);
    }

private:
    TApplication* FApplication;
};

TApplication* Application()
{
    static TApplication* a = Nouveau<TApplication>();
    return a;
}

TApplication::TApplication()
{
    TCrochetsFileMessages& c = CrochetsFileMessages();
    c.Erreur = [this](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (...) {
            HandleException(this);
        }
    };
    c.PreFiltre = [this](TMsg& m) {
        bool traite = false;
        if (OnMessage)
            OnMessage(m, traite);
        return traite;
    };
    c.Quitter = [this](int ACode) { Quitter(ACode); };
    if (qApp) {
        FFiltre = new TFiltreApplication(this);
        qApp->installEventFilter(FFiltre);
    }
}

TApplication::~TApplication()
{
    if (FFiltre && qApp)
        qApp->removeEventFilter(FFiltre);
    delete FFiltre;
}

void TApplication::SetTitle(const QString& v)
{
    FTitle = v;
    if (qApp)
        QGuiApplication::setApplicationDisplayName(v);
}

void TApplication::Run()
{
    if (FShowMainForm && MainForm())
        MainForm()->Show();
    while (!FTerminated)
        HandleMessage();
}

void TApplication::Terminate()
{
    if (FTerminated)
        return;
    FTerminated = true;
    PostQuitMessage(0);
}

void TApplication::Quitter(int)
{
    FTerminated = true;
    const QList<TNotifyEvent> l = FNotificationsFin;
    for (const TNotifyEvent& n : l)
        ExecuterProtege([&] { n(this); });
}

void TApplication::AjouterNotificationFin(TNotifyEvent AEvenement)
{
    if (!FNotificationsFin.contains(AEvenement))
        FNotificationsFin.append(AEvenement);
}

void TApplication::RetirerNotificationFin(TNotifyEvent AEvenement)
{
    FNotificationsFin.removeAll(AEvenement);
}

void TApplication::ProcessMessages()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::HandleMessage()
{
    // Something handled: the caller looks at its state before any wait, as
    // after a message taken from the platform's queue.
    const quint64 avant = FEvenementsVus;
    ProcessMessages();
    if (FTerminated || FEvenementsVus != avant)
        return;
    bool fini = true;
    ExecuterProtege([&] {
        ++FPassagesRepos;
        if (OnIdle)
            OnIdle(this, fini);
        Idle();
    });
    if (fini && !FTerminated)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TApplication::Idle()
{
    if (FActionUpdateDelay <= 0) {
        DoActionIdle();
        return;
    }
    if (FMiseAJourEnAttente)
        return;
    FMiseAJourEnAttente = true;
    QTimer::singleShot(FActionUpdateDelay, qApp, [this] {
        FMiseAJourEnAttente = false;
        ExecuterProtege([this] { DoActionIdle(); });
    });
}

void TApplication::DoActionIdle()
{
    const QList<TActionList*> listes = TActionList::Listes();
    for (TActionList* l : listes)
        if (TActionList::Listes().contains(l))
            l->UpdateActions();
}

void TApplication::HandleException(TObject* ASender)
{
    std::exception_ptr courante = std::current_exception();
    if (!courante)
        return;
    try {
        std::rethrow_exception(courante);
    } catch (EAbort&) {
    } catch (Exception& e) {
        if (OnException)
            OnException(ASender, &e);
        else
            ShowException(&e);
    } catch (std::exception& e) {
        Exception ex(QString::fromUtf8(e.what()));
        if (OnException)
            OnException(ASender, &ex);
        else
            ShowException(&ex);
    } catch (...) {
        Exception ex(QStringLiteral("Exception inconnue"));
        if (OnException)
            OnException(ASender, &ex);
        else
            ShowException(&ex);
    }
}

void TApplication::ShowException(Exception* E)
{
    QString m = E->Message();
    if (!m.isEmpty() && !m.endsWith(u'.'))
        m += u'.';
    BoiteMessage(FTitle, m, MB_OK | MB_ICONERROR);
}

void TApplication::AjouterCrochetSouris(TComponent* AProprietaire, TCrochetSouris ACrochet)
{
    FCrochets.append(TCrochet{TGarde<TComponent>(AProprietaire), ACrochet});
}

void TApplication::RetirerCrochetSouris(TCrochetSouris ACrochet)
{
    FCrochets.removeIf([&](const TCrochet& c) { return c.Crochet == ACrochet; });
}

bool TApplication::FiltrerEntree(QObject* ACible, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) {
        auto* w = qobject_cast<QWidget*>(ACible);
        if (!w)
            return false;
        auto* me = static_cast<QMouseEvent*>(e);
        const int b = me->button() == Qt::RightButton ? 1 : me->button() == Qt::MiddleButton ? 2 : 0;
        const Cardinal msg = t == QEvent::MouseButtonPress ? (b == 0 ? WM_LBUTTONDOWN : b == 1 ? WM_RBUTTONDOWN : WM_MBUTTONDOWN)
                                                            : (b == 0 ? WM_LBUTTONDBLCLK : b == 1 ? WM_RBUTTONDBLCLK : WM_MBUTTONDBLCLK);
        TControl* c = TControl::DeWidget(w);
        const TPoint ecran = TPoint::DeQPoint(me->globalPosition().toPoint());
        // Hooks whose owner is gone are dropped before any call.
        FCrochets.removeIf([](const TCrochet& h) { return !h.Proprietaire.Get(); });
        const QList<TCrochet> crochets = FCrochets;
        for (const TCrochet& h : crochets)
            if (h.Proprietaire.Get() && h.Crochet(w, c, msg, ecran))
                return true;
        if (OnMessage && c) {
            const QPoint p = me->position().toPoint();
            TMsg m{c->Handle(), msg, 0, MAKELPARAM(p.x(), p.y())};
            bool traite = false;
            OnMessage(m, traite);
            return traite;
        }
        return false;
    }
    if (t == QEvent::KeyPress && OnMessage) {
        TControl* c = TControl::DeWidget(qobject_cast<QWidget*>(ACible));
        if (!c)
            return false;
        TMsg m{c->Handle(), WM_KEYDOWN, CodeVirtuel(static_cast<QKeyEvent*>(e)->key()), 0};
        bool traite = false;
        OnMessage(m, traite);
        return traite;
    }
    if (t == QEvent::ToolTip) {
        // Our controls show our hint window; other widgets keep Qt's tool tips.
        TControl* c = TControl::DeWidget(qobject_cast<QWidget*>(ACible));
        if (!c)
            return false;
        ActivateHint(c, TPoint::DeQPoint(static_cast<QHelpEvent*>(e)->globalPos()));
        return true;
    }
    return false;
}

void TApplication::ActivateHint(TControl* AControle, TPoint APosition)
{
    if (!AControle || !ShowHint || !AControle->ShowHint())
        return;
    QString texte = AControle->Hint();
    const qsizetype barre = texte.indexOf(u'|');
    if (barre >= 0)
        texte = texte.left(barre);
    if (texte.isEmpty())
        return;
    THintInfo info;
    info.HintControl = AControle;
    info.CursorPos = APosition;
    info.HintPos = TPoint(APosition.X, APosition.Y + 20);
    info.HintMaxWidth = Screen()->Width();
    info.HintColor = HintColor;
    info.HideTimeout = HintHidePause;
    info.HintStr = texte;
    bool montrer = true;
    TMessage m;
    m.Msg = CM_HINTSHOW;
    m.LParam = LPARAM(&info);
    AControle->WndProc(m);
    if (m.Result != 0)
        montrer = false;
    if (OnShowHint)
        OnShowHint(texte, montrer, info);
    if (!montrer || texte.isEmpty())
        return;
    if (!FHintWindow)
        FHintWindow = Nouveau<THintWindow>(this);
    FHintWindow->SetColor(info.HintColor);
    TRect r = FHintWindow->CalcHintRect(info.HintMaxWidth, texte);
    r.Offset(info.HintPos.X, info.HintPos.Y);
    FHintWindow->ActivateHint(r, texte);
    if (info.HideTimeout > 0) {
        TGarde<THintWindow> garde(FHintWindow);
        QTimer::singleShot(info.HideTimeout, qApp, [garde] {
            if (THintWindow* h = garde.Get())
                h->ReleaseHandle();
        });
    }
}

void TApplication::CancelHint()
{
    if (FHintWindow)
        FHintWindow->ReleaseHandle();
}

bool TApplicationQt::notify(QObject* ACible, QEvent* AEvenement)
{
    try {
        return QApplication::notify(ACible, AEvenement);
    } catch (...) {
        Application()->HandleException(nullptr);
        return false;
    }
}

// ---------------------------------------------------------------------------
// Screen

TScreen* Screen()
{
    static TScreen* s = Nouveau<TScreen>();
    return s;
}

TScreen::TScreen()
    : FHintFont(std::make_unique<TFont>()), FMenuFont(std::make_unique<TFont>()), FIconFont(std::make_unique<TFont>())
{
    FHintFont->SetName(QStringLiteral("Segoe UI"));
    FHintFont->SetHeight(-12);
    FHintFont->SetColor(clInfoText);
    FMenuFont->SetName(QStringLiteral("Segoe UI"));
    FMenuFont->SetHeight(-12);
    FIconFont->SetName(QStringLiteral("Segoe UI"));
    FIconFont->SetHeight(-12);
}

void TScreen::Ajouter(TCustomForm* f)
{
    if (!FForms.contains(f))
        FForms.append(f);
}

void TScreen::Retirer(TCustomForm* f)
{
    FForms.removeOne(f);
}

void TScreen::Activer(TCustomForm* f)
{
    if (FForms.removeOne(f))
        FForms.prepend(f);
}

TCustomForm* TScreen::ActiveForm() const
{
    for (TCustomForm* f : FForms)
        if (f->Visible() && f->isVisible())
            return f;
    return nullptr;
}

TControl* TScreen::ActiveControl() const
{
    return TControl::DeWidget(QApplication::focusWidget());
}

void TScreen::SetCursor(TCursor ACurseur)
{
    if (ACurseur == FCursor)
        return;
    if (FCursor != crDefault)
        QGuiApplication::restoreOverrideCursor();
    FCursor = ACurseur;
    if (ACurseur != crDefault)
        QGuiApplication::setOverrideCursor(CurseurQt(ACurseur));
}
