#pragma once
// Forms, the application and the screen.
//
// A form is a top-level widget (or embedded in a parent control). Its
// construction step ConstruireFiche() stands for the form resource: each
// form class builds its controls there. ShowModal runs our own loop: it
// disables the other visible forms, nests, ends when ModalResult is set or
// the application terminates, and re-enables exactly the forms it disabled.
//
// The application runs the loop over Qt's (HandleMessage, ProcessMessages,
// idle with action updates), filters input (OnMessage, mouse hooks that see
// presses first and may swallow them), shows hints, and receives every
// exception raised in a handler: none crosses Qt's event loop.

#include "compat/vcl/Controls.h"
#include "compat/vclgraphics/Ecran.h"

#include <QApplication>
#include <QScrollBar>
#include <QList>

#include <functional>

class TMainMenu;
class TButton;

namespace RS_Forms {
CV_RESOURCESTRING(Forms, SCannotShowModal, "Impossible de rendre modale une fenêtre visible")
} // namespace RS_Forms

CV_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
CV_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
using TBorderIcons = TEnsemble<TBorderIcon>;
CV_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
        poMainFormCenter, poOwnerFormCenter)
CV_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize)
CV_ENUM(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop)
CV_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized)
CV_ENUM(TDefaultMonitor, dmDesktop, dmPrimary, dmMainForm, dmActiveForm)
CV_ENUM(TScrollBarKind, sbHorizontal, sbVertical)

using TModalResult = Integer;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrClose = 8;
inline constexpr TModalResult mrAll = 12;

using TCloseEvent = TMethode<void(TObject*, TCloseAction&)>;
using TCloseQueryEvent = TMethode<void(TObject*, bool&)>;

class TCustomForm;

// A form's scroll bar: the range is the size of the contents; a visible bar
// whose range is larger than the client area shows, and its position scrolls
// the form's controls, aligned ones included (they are placed in the whole range).
class TControlScrollBar : public TObject
{
    CV_CLASSE(TControlScrollBar, TObject)
    TControlScrollBar() = default;
    TControlScrollBar(TScrollBarKind AKind, TCustomForm* AFiche) : FKind(AKind), FFiche(AFiche) {}

    TScrollBarKind Kind() const { return FKind; }
    Integer Range() const { return FRange; }
    void SetRange(Integer v);
    // Kept within 0 .. Range - client size.
    Integer Position() const { return FPosition; }
    void SetPosition(Integer v);
    bool Visible() const { return FVisible; }
    void SetVisible(bool v);
    Integer Increment = 8;
    // Shown for a client area of that size.
    bool IsScrollBarVisible(Integer ATailleClient) const { return FVisible && FRange > ATailleClient; }

private:
    friend class TCustomForm;
    TScrollBarKind FKind = TScrollBarKind::sbHorizontal;
    TCustomForm* FFiche = nullptr;
    Integer FRange = 0;
    Integer FPosition = 0;
    bool FVisible = true;
};

class TCustomForm : public TControlImpl<QWidget>
{
    CV_CLASSE(TCustomForm, TControlImpl<QWidget>)

    explicit TCustomForm(TComponent* AOwner = nullptr);
    ~TCustomForm() override;

    // The form's construction: ConstruireFiche, then Loaded; the creation
    // event runs after construction.
    void Initialiser() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;
    bool EstFiche() const override { return true; }

    void SetVisible(bool AVisible) override;
    void SetParent(TControl* AParent) override;
    void SetEnabled(bool AEnabled) override;

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle v);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons v);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle v);
    // The Qt window flags the border style, icons and form style give.
    virtual Qt::WindowFlags FlagsFenetre() const;
    // Whether showing the form makes it the active one (a window that only
    // follows the mouse never does).
    virtual bool PrendActivation() const { return true; }
    TPosition Position() const { return FPosition; }
    virtual void SetPosition(TPosition v) { FPosition = v; }
    TDefaultMonitor DefaultMonitor() const { return FDefaultMonitor; }
    void SetDefaultMonitor(TDefaultMonitor v) { FDefaultMonitor = v; }
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState v);
    TCustomForm* PopupParent() const { return FPopupParent.Get(); }
    void SetPopupParent(TCustomForm* AForm);
    bool AlphaBlend() const { return FAlphaBlend; }
    void SetAlphaBlend(bool v);
    Byte AlphaBlendValue() const { return FAlphaBlendValue; }
    void SetAlphaBlendValue(Byte v);
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool v) { FKeyPreview = v; }
    TControl* ActiveControl() const { return FActiveControl.Get(); }
    void SetActiveControl(TControl* c);
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* m) { FMenu = m; }
    TControlScrollBar* HorzScrollBar() const { return FHorz.get(); }
    TControlScrollBar* VertScrollBar() const { return FVert.get(); }
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool v) { FAutoScroll = v; }
    Integer PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(Integer v) { FPixelsPerInch = v; }
    void SetCaption(const QString& ACaption) override;

    // Closing: CloseQuery, OnClose and what its action says; a modal form
    // only sets ModalResult to mrCancel; the main form ends the application.
    void Close();
    virtual bool CloseQuery();
    // Frees the form once the messages queued before are handled.
    void Release();
    virtual Integer ShowModal();
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult v) { FModalResult = v; }
    bool EstModale() const { return FModal; }
    bool Active() const;
    // The client area less the scroll bars shown.
    TRect ClientRect() const override;
    // Moves the controls by (dx, dy), as scrolling does.
    void ScrollBy(Integer dx, Integer dy);
    // Shows, hides and places the scroll bars after a change of range, position or size.
    void MettreAJourDefilement();

    TNotifyEvent OnCreate, OnDestroy, OnShow, OnHide, OnActivate, OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    // The empty form's defaults, before its controls are built.
    virtual void InitialiserFicheVide() {}
    // Stands for the form resource: each form class builds its controls here.
    virtual void ConstruireFiche() {}
    // A form without parent about to be shown, after the placement that
    // Position gives at its first show and before the window appears.
    virtual void AvantAffichage(bool APremiereFois) {}
    virtual void DoCreate();
    virtual void DoDestroy();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& AAction);
    virtual void Activate();
    virtual void Deactivate();
    void Dispatch(TMessage& AMessage) override;
    void AdjustClientRect(TRect& ARect) override;

private:
    void AppliquerFlags();
    void PlacerPremiereFois();
    void CloseModal();
    TButton* BoutonDialogue(bool ADefaut) const;

    TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
    TBorderIcons FBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
    TFormStyle FFormStyle = TFormStyle::fsNormal;
    TPosition FPosition = TPosition::poDefaultPosOnly;
    TDefaultMonitor FDefaultMonitor = TDefaultMonitor::dmActiveForm;
    TWindowState FWindowState = TWindowState::wsNormal;
    TGarde<TCustomForm> FPopupParent;
    bool FAlphaBlend = false;
    Byte FAlphaBlendValue = 255;
    bool FKeyPreview = false;
    TGarde<TControl> FActiveControl;
    TMainMenu* FMenu = nullptr;
    std::unique_ptr<TControlScrollBar> FHorz, FVert;
    QScrollBar* FBarreH = nullptr;
    QScrollBar* FBarreV = nullptr;
    bool FMiseAJourDefilement = false;
    bool FAutoScroll = true;
    Integer FPixelsPerInch = 96;
    TModalResult FModalResult = mrNone;
    bool FModal = false;
    bool FDejaMontree = false;
    bool FCreee = false;
};

class TForm : public TCustomForm
{
    CV_CLASSE(TForm, TCustomForm)
    explicit TForm(TComponent* AOwner = nullptr) : TCustomForm(AOwner) {}
};

// The hint window.
class THintWindow : public TCustomControl
{
    CV_CLASSE(THintWindow, TCustomControl)

    explicit THintWindow(TComponent* AOwner = nullptr);
    // The size needed for a text at most AMaxWidth wide.
    virtual TRect CalcHintRect(Integer AMaxWidth, const QString& AHint);
    // Shows the text in a screen rectangle.
    virtual void ActivateHint(TRect ARect, const QString& AHint);
    void ReleaseHandle() { hide(); }

protected:
    void Paint() override;
};

struct THintInfo
{
    TControl* HintControl = nullptr;
    TPoint HintPos;
    Integer HintMaxWidth = 0;
    TColor HintColor = clInfoBk;
    TRect CursorRect;
    TPoint CursorPos;
    Integer HideTimeout = 0;
    QString HintStr;
};

using TIdleEvent = TMethode<void(TObject*, bool&)>;
using TMessageEvent = TMethode<void(TMsg&, bool&)>;
using TExceptionEvent = TMethode<void(TObject*, Exception*)>;
using TShowHintEvent = TMethode<void(QString&, bool&, THintInfo&)>;
// Sees mouse presses (WM_LBUTTONDOWN...) before their target; true swallows.
// The widget is the one pressed (a combo box's list, a menu, a control's own
// widget); the control is the one that owns it or the nearest above it.
using TCrochetSouris = TMethode<bool(QWidget*, TControl*, Cardinal, TPoint)>;

class TApplication : public TComponent
{
    CV_CLASSE(TApplication, TComponent)

    TApplication();
    ~TApplication() override;

    TCustomForm* MainForm() const { return FMainForm.Get(); }
    void SetMainForm(TCustomForm* AForm) { FMainForm = AForm; }
    // Makes a form owned by the application; the first one is the main form.
    template <class T>
    T* CreateForm()
    {
        T* f = Nouveau<T>(this);
        if (!FMainForm.Get())
            FMainForm = f;
        return f;
    }
    bool ShowMainForm() const { return FShowMainForm; }
    void SetShowMainForm(bool v) { FShowMainForm = v; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& v);

    // Shows the main form and handles messages until terminated.
    void Run();
    // Terminated at once; the quit message then goes through the queue and
    // tells those who asked (AjouterNotificationFin).
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // For a test or a new run: not terminated any more.
    void Reprendre() { FTerminated = false; }
    void AjouterNotificationFin(TNotifyEvent AEvenement);
    void RetirerNotificationFin(TNotifyEvent AEvenement);
    // Handles what is queued, without waiting.
    void ProcessMessages();
    // Handles what is queued; when nothing is left, runs the idle step and,
    // unless it asks for more, waits for the next message.
    void HandleMessage();

    // The exception being handled goes to OnException, else to a message box.
    void HandleException(TObject* ASender);
    void ShowException(Exception* E);

    TMessageEvent OnMessage;
    TIdleEvent OnIdle;
    TExceptionEvent OnException;
    TShowHintEvent OnShowHint;
    TNotifyEvent OnHint;
    Integer ActionUpdateDelay() const { return FActionUpdateDelay; }
    void SetActionUpdateDelay(Integer v) { FActionUpdateDelay = v; }
    Integer HintPause = 500;
    Integer HintHidePause = 2500;
    TColor HintColor = clInfoBk;
    bool ShowHint = true;

    // The mouse hook: AProprietaire's freeing removes it.
    void AjouterCrochetSouris(TComponent* AProprietaire, TCrochetSouris ACrochet);
    void RetirerCrochetSouris(TCrochetSouris ACrochet);

    // Shows the hint of a control at a screen point (from Qt's tool-tip event).
    void ActivateHint(TControl* AControle, TPoint APosition);
    void CancelHint();
    THintWindow* HintWindow() const { return FHintWindow; }

    // Number of idle steps run (for tests of the loop).
    Integer NombrePassagesRepos() const { return FPassagesRepos; }

private:
    friend class TFiltreApplication;
    void Idle();
    void DoActionIdle();
    bool FiltrerEntree(QObject* ACible, QEvent* AEvenement);
    void Quitter(int ACode);

    TGarde<TCustomForm> FMainForm;
    bool FShowMainForm = true;
    QString FTitle;
    bool FTerminated = false;
    Integer FActionUpdateDelay = 0;
    bool FMiseAJourEnAttente = false;
    struct TCrochet
    {
        TGarde<TComponent> Proprietaire;
        TCrochetSouris Crochet;
    };
    QList<TCrochet> FCrochets;
    QList<TNotifyEvent> FNotificationsFin;
    THintWindow* FHintWindow = nullptr;
    QObject* FFiltre = nullptr;
    Integer FPassagesRepos = 0;
    quint64 FEvenementsVus = 0;
};

// The one application object; made on first use (a QApplication must exist).
TApplication* Application();

class TScreen : public TComponent
{
    CV_CLASSE(TScreen, TComponent)

    // Forms in activation order, the active one first.
    Integer FormCount() const { return Integer(FForms.size()); }
    TCustomForm* Forms(Integer i) const { return FForms.value(i); }
    Integer CustomFormCount() const { return FormCount(); }
    TCustomForm* CustomForms(Integer i) const { return Forms(i); }
    TCustomForm* ActiveForm() const;
    TControl* ActiveControl() const;
    TCursor Cursor() const { return FCursor; }
    // A cursor for the whole application (crDefault gives the controls theirs back).
    void SetCursor(TCursor ACurseur);
    QCursor Cursors(TCursor ACurseur) const { return CurseurQt(ACurseur); }
    void SetCursors(TCursor ACurseur, const QCursor& AQCurseur) { EnregistrerCurseur(ACurseur, AQCurseur); }
    Integer PixelsPerInch() const { return Ecran()->PixelsPerInch(); }
    Integer Width() const { return Ecran()->Width(); }
    Integer Height() const { return Ecran()->Height(); }
    Integer MonitorCount() const { return Ecran()->MonitorCount(); }
    TMoniteur Monitors(Integer i) const { return Ecran()->Moniteur(i); }
    TMoniteur MonitorFromPoint(TPoint p) const { return Ecran()->MonitorFromPoint(p); }
    TMoniteur MonitorFromRect(const TRect& r) const { return Ecran()->MonitorFromRect(r); }
    TRect WorkAreaRect() const { return Ecran()->WorkAreaRect(); }
    TRect DesktopRect() const { return Ecran()->DesktopRect(); }
    TFont* HintFont() const { return FHintFont.get(); }
    TFont* MenuFont() const { return FMenuFont.get(); }
    TFont* IconFont() const { return FIconFont.get(); }

    TScreen();
    // Makes the form the active one (first in the activation order).
    void Activer(TCustomForm* f);

private:
    friend class TCustomForm;
    void Ajouter(TCustomForm* f);
    void Retirer(TCustomForm* f);

    QList<TCustomForm*> FForms;
    TCursor FCursor = crDefault;
    std::unique_ptr<TFont> FHintFont, FMenuFont, FIconFont;
};

TScreen* Screen();

// The application object of Qt for this layer: an exception escaping a
// handler is handed to Application()->HandleException instead of crossing
// the event loop.
class TApplicationQt : public QApplication
{
public:
    TApplicationQt(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* ACible, QEvent* AEvenement) override;
};
