#pragma once
// Controls: a component that is a Qt widget. TControl holds what the class
// library gives every control (parent and children, bounds and our own
// alignment engine, anchors, margins and constraints, visibility, enabling,
// colour and font with parent inheritance, hint, cursor, pop-up menu, tab
// order, style elements kept for the record, the mouse, key, focus and drag
// events and their virtuals); TControlImpl<QWidgetClass> mixes it into a Qt
// widget class. Qt events become window messages handled through WndProc,
// whose default hands the event back to the widget.
//
// Alignment never uses QLayout: the engine places aligned children in the
// order top, bottom, left, right, client, custom, then anchored ones.

#include "compat/vcl/Composants.h"
#include "compat/vcl/Fenetres.h"
#include "compat/vclgraphics/Graphics.h"

#include <QCursor>
#include <QWidget>

#include <atomic>
#include <memory>

class TPopupMenu;
class TBasicAction;

CV_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom)
CV_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom)
using TAnchors = TEnsemble<TAnchorKind>;
CV_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle)
CV_ENUM(TShiftStateItem, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble)
using TShiftState = TEnsemble<TShiftStateItem>;
CV_ENUM(TDragMode, dmManual, dmAutomatic)
CV_ENUM(TDragState, dsDragEnter, dsDragLeave, dsDragMove)
CV_ENUM(TStyleElement, seFont, seClient, seBorder)
using TStyleElements = TEnsemble<TStyleElement>;
CV_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)
CV_ENUM(TControlStyleItem, csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents, csFramed,
        csSetCaption, csOpaque, csDoubleClicks, csFixedWidth, csFixedHeight, csNoDesignVisible, csReplicatable,
        csNoStdEvents, csDisplayDragImage, csReflector, csActionClient, csMenuEvents)
using TControlStyle = TEnsemble<TControlStyleItem>;
CV_ENUM(TVerticalAlignment, taAlignTop, taAlignBottom, taVerticalCenter)

using TCursor = SmallInt;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crHSplit = -14;
inline constexpr TCursor crVSplit = -15;
inline constexpr TCursor crMultiDrag = -16;
inline constexpr TCursor crSQLWait = -17;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHelp = -20;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;
// The Qt cursor of a number: the standard ones, or one registered (a
// positive number, loaded from a resource by the caller).
QCursor CurseurQt(TCursor ACurseur);
void EnregistrerCurseur(TCursor ACurseur, const QCursor& AQCurseur);
// Registers under ACurseur the cursor of the resource bundle named ANom
// (type "CURSOR": a .cur file with its hot spot, or a picture whose hot spot
// is its centre). False when there is no such resource or it is not a cursor.
bool ChargerCurseurRessource(TCursor ACurseur, const QString& ANom);

// Virtual key codes.
inline constexpr Word VK_BACK = 0x08;
inline constexpr Word VK_TAB = 0x09;
inline constexpr Word VK_RETURN = 0x0D;
inline constexpr Word VK_SHIFT = 0x10;
inline constexpr Word VK_CONTROL = 0x11;
inline constexpr Word VK_MENU = 0x12;
inline constexpr Word VK_ESCAPE = 0x1B;
inline constexpr Word VK_SPACE = 0x20;
inline constexpr Word VK_PRIOR = 0x21;
inline constexpr Word VK_NEXT = 0x22;
inline constexpr Word VK_END = 0x23;
inline constexpr Word VK_HOME = 0x24;
inline constexpr Word VK_LEFT = 0x25;
inline constexpr Word VK_UP = 0x26;
inline constexpr Word VK_RIGHT = 0x27;
inline constexpr Word VK_DOWN = 0x28;
inline constexpr Word VK_INSERT = 0x2D;
inline constexpr Word VK_DELETE = 0x2E;
inline constexpr Word VK_F1 = 0x70;
Word CodeVirtuel(int ACleQt);
TShiftState EtatTouches(Qt::KeyboardModifiers AModificateurs, Qt::MouseButtons ABoutons = Qt::NoButton);

class TControl;

using TMouseEvent = TMethode<void(TObject*, TMouseButton, TShiftState, Integer, Integer)>;
using TMouseMoveEvent = TMethode<void(TObject*, TShiftState, Integer, Integer)>;
using TKeyEvent = TMethode<void(TObject*, Word&, TShiftState)>;
using TKeyPressEvent = TMethode<void(TObject*, QChar&)>;
using TMouseWheelEvent = TMethode<void(TObject*, TShiftState, Integer, TPoint, bool&)>;
using TDragOverEvent = TMethode<void(TObject*, TObject*, Integer, Integer, TDragState, bool&)>;
using TDragDropEvent = TMethode<void(TObject*, TObject*, Integer, Integer)>;
using TEndDragEvent = TMethode<void(TObject*, TObject*, Integer, Integer)>;
using TStartDragEvent = TMethode<void(TObject*)>;
using TAlignPositionEvent = TMethode<void(TControl*, TControl*, Integer&, Integer&, Integer&, Integer&, TRect&)>;
using TContextPopupEvent = TMethode<void(TObject*, TPoint, bool&)>;

// Margins around an aligned control (3 pixels each by default) and inner
// spacing of a parent (0).
class TMargins : public TObject
{
    CV_CLASSE(TMargins, TObject)
    explicit TMargins(Integer ADefaut = 3) : Left(ADefaut), Top(ADefaut), Right(ADefaut), Bottom(ADefaut) {}
    TMargins() : TMargins(3) {}
    void SetBounds(Integer L, Integer T, Integer R, Integer B);
    Integer Left, Top, Right, Bottom;
    TNotifyEvent OnChange;
};

class TSizeConstraints : public TObject
{
    CV_CLASSE(TSizeConstraints, TObject)
    // 0: no bound.
    Integer MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;
    void Appliquer(Integer& ALargeur, Integer& AHauteur) const;
};

class TControl : public TComponent, public TCibleMessages
{
    CV_CLASSE(TControl, TComponent)

    explicit TControl(TComponent* AOwner = nullptr);
    ~TControl() override;

    // The widget; children are placed in ConteneurEnfants().
    virtual QWidget* Widget() const = 0;
    virtual QWidget* ConteneurEnfants() const { return Widget(); }
    HWND Handle() const { return Numero(); }
    bool HandleAllocated() const { return true; }
    // The control that owns a widget (or the nearest above it).
    static TControl* DeWidget(QWidget* AWidget);

    // Parent and children.
    TControl* Parent() const { return FParent; }
    virtual void SetParent(TControl* AParent);
    Integer ControlCount() const { return Integer(FControls.size()); }
    TControl* Controls(Integer AIndice) const { return FControls.value(AIndice); }
    bool ContientControle(const TControl* AControle) const;
    void BringToFront();
    void SendToBack();
    virtual bool EstFiche() const { return false; }

    // Bounds, in the parent's client coordinates.
    Integer Left() const { return FLeft; }
    Integer Top() const { return FTop; }
    Integer Width() const { return FWidth; }
    Integer Height() const { return FHeight; }
    void SetLeft(Integer v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(Integer v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(Integer v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(Integer v) { SetBounds(FLeft, FTop, FWidth, v); }
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    // Constraints apply; aligned and anchored siblings and children follow.
    virtual void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight);
    virtual TRect ClientRect() const { return TRect(0, 0, FWidth, FHeight); }
    Integer ClientWidth() const { return ClientRect().Width(); }
    Integer ClientHeight() const { return ClientRect().Height(); }
    void SetClientSize(Integer ALargeur, Integer AHauteur);
    TPoint ClientToScreen(TPoint P) const;
    TPoint ScreenToClient(TPoint P) const;

    // Alignment.
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign AAlign);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors AAnchors);
    TMargins* Margins() const { return FMargins.get(); }
    TMargins* Padding() const { return FPadding.get(); }
    bool AlignWithMargins() const { return FAlignWithMargins; }
    void SetAlignWithMargins(bool v);
    TSizeConstraints* Constraints() const { return FConstraints.get(); }
    Integer BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(Integer v);
    void DisableAlign() { ++FAlignDesactive; }
    void EnableAlign();
    // Places the children again.
    void Realign();
    TAlignPositionEvent OnAlignPosition;

    // State.
    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool AVisible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and every parent too.
    bool Showing() const;
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool AEnabled);

    TColor Color() const { return FColor; }
    void SetColor(TColor AColor);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool v);
    TFont* Font() const { return FFont.get(); }
    void SetFont(const TFont* AFont) { FFont->Assign(AFont); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool v);

    virtual QString Caption() const { return FCaption; }
    virtual void SetCaption(const QString& ACaption);
    QString Text() const { return Caption(); }
    void SetText(const QString& ATexte) { SetCaption(ATexte); }

    const QString& Hint() const { return FHint; }
    void SetHint(const QString& AHint) { FHint = AHint; }
    bool ShowHint() const;
    void SetShowHint(bool v) { FShowHint = v; FParentShowHint = false; }
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool v) { FParentShowHint = v; }

    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor ACurseur);
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor ACurseur) { FDragCursor = ACurseur; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode AMode) { FDragMode = AMode; }
    TPopupMenu* PopupMenu() const;
    void SetPopupMenu(TPopupMenu* AMenu);
    TBasicAction* Action() const;
    virtual void SetAction(TBasicAction* AAction);
    // The action's properties changed: the client copies them.
    virtual void ActionChange(TBasicAction* AAction);

    Integer TabOrder() const;
    void SetTabOrder(Integer AOrdre);
    bool TabStop() const { return FTabStop; }
    virtual void SetTabStop(bool v);
    // Kept so that code written against styles reads and writes them; no effect.
    TStyleElements StyleElements() const { return FStyleElements; }
    void SetStyleElements(TStyleElements s) { FStyleElements = s; }
    bool DoubleBuffered() const { return FDoubleBuffered; }
    void SetDoubleBuffered(bool v) { FDoubleBuffered = v; }
    bool ParentDoubleBuffered() const { return FParentDoubleBuffered; }
    void SetParentDoubleBuffered(bool v) { FParentDoubleBuffered = v; }
    bool ParentBackground() const { return FParentBackground; }
    void SetParentBackground(bool v) { FParentBackground = v; }

    // Without csClickEvents a release is no click; without csDoubleClicks a
    // double click is a second press.
    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle AStyle) { FControlStyle = AStyle; }
    // The window is "created" when first shown (CreateWnd runs then), or
    // when asked for.
    bool FenetreCreee() const { return FFenetreCreee; }
    void HandleNeeded();
    void BeforeDestruction() override;

    // Focus.
    bool Focused() const;
    virtual bool CanFocus() const;
    void SetFocus();

    // Painting.
    virtual void Invalidate();
    void Update();
    void Repaint();
    void Refresh() { Repaint(); }

    // Messages: Perform runs WndProc now; the handlers below run from Dispatch.
    LRESULT Perform(Cardinal AMsg, WPARAM AWParam = 0, LPARAM ALParam = 0);
    void TraiterMessage(TMessage& AMessage) override { WndProc(AMessage); }
    virtual void WndProc(TMessage& AMessage);
    virtual void Dispatch(TMessage& AMessage);
    virtual void DefaultHandler(TMessage& AMessage);

    // Drag and drop through our own manager.
    void BeginDrag(bool AImmediat, Integer ASeuil = -1);
    bool Dragging() const;
    void EndDrag(bool ADepot);
    virtual void DragOver(TObject* ASource, Integer X, Integer Y, TDragState AState, bool& AAccept);
    virtual void DragDrop(TObject* ASource, Integer X, Integer Y);
    virtual void DoEndDrag(TObject* ACible, Integer X, Integer Y);
    virtual void DoStartDrag();

    // Events.
    TNotifyEvent OnClick, OnDblClick, OnEnter, OnExit, OnResize, OnMouseEnter, OnMouseLeave;
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TMouseWheelEvent OnMouseWheel;
    TKeyEvent OnKeyDown, OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TEndDragEvent OnEndDrag;
    TStartDragEvent OnStartDrag;
    TContextPopupEvent OnContextPopup;

    virtual void Click();

    // Qt event to message; used by TControlImpl::event.
    bool TraiterEvenementQt(QEvent* AEvenement);

protected:
    // Qt's own handling of the event (the widget class's event()).
    virtual bool TraitementQt(QEvent* AEvenement) = 0;
    // Called by the most derived destructor while the widget is whole.
    void DetruireControle();

    virtual void AlignControls(TControl* AControle, TRect& ARect);
    virtual void AdjustClientRect(TRect& ARect);
    virtual void CustomAlignPosition(TControl* AControle, Integer& ALeft, Integer& ATop, Integer& AWidth,
                                     Integer& AHeight, TRect& AAlignRect);
    virtual void Resize();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y);
    virtual void MouseUp(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y);
    virtual void MouseMove(TShiftState AShift, Integer X, Integer Y);
    virtual void KeyDown(Word& AKey, TShiftState AShift);
    virtual void KeyUp(Word& AKey, TShiftState AShift);
    virtual void KeyPress(QChar& AKey);
    virtual void DoEnter();
    virtual void DoExit();
    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual void VisibleChanging() {}
    // Clicks from mouse presses and releases; widgets that click by
    // themselves (buttons) answer false and call Click from their signal.
    virtual bool ClicParSouris() const { return true; }
    // Hooks of the window's life: after its creation, before its destruction.
    virtual void CreateWnd() {}
    virtual void DestroyWnd() {}
    // A child was added or removed.
    virtual void ControlListChange(TControl* AControle, bool AInsere) {}
    // Copies the font and colour to the widget.
    virtual void AppliquerApparence();
    // The state a control starts in (forms start hidden).
    void DefinirVisibleInitial(bool AVisible) { FVisible = AVisible; }
    void Notification(TComponent* AComponent, TOperation AOperation) override;

    bool FDetruit = false;

private:
    friend class TGestionGlisser;
    void FontChanged(TObject*);
    void MarginsChanged(TObject*);
    void UpdateAnchorRules();
    void PlacerParAncres(TControl* AControle, const TRect& AClient);
    void DemanderAlignement();
    void EnvoyerAuxEnfants(Cardinal AMsg);
    bool TraiterSouris(QEvent* e);
    bool TraiterClavier(QEvent* e);

    TControl* FParent = nullptr;
    QList<TControl*> FControls;
    Integer FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TAlign FAlign = TAlign::alNone;
    TAnchors FAnchors{TAnchorKind::akLeft, TAnchorKind::akTop};
    TPoint FAnchorRules;
    TPoint FOriginalParentSize;
    bool FPlacementParAncres = false;
    std::unique_ptr<TMargins> FMargins;
    std::unique_ptr<TMargins> FPadding;
    bool FAlignWithMargins = false;
    std::unique_ptr<TSizeConstraints> FConstraints;
    Integer FBorderWidth = 0;
    Integer FAlignDesactive = 0;
    bool FAlignementEnAttente = false;
    bool FEnAlignement = false;
    bool FVisible = true;
    bool FEnabled = true;
    TColor FColor = clBtnFace;
    bool FParentColor = false;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FCopiePolice = false;
    QString FCaption;
    QString FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TCursor FCursor = crDefault;
    TCursor FDragCursor = crDrag;
    TDragMode FDragMode = TDragMode::dmManual;
    TPopupMenu* FPopupMenu = nullptr;
    TBasicAction* FAction = nullptr;
    bool FTabStop = false;
    TStyleElements FStyleElements{TStyleElement::seFont, TStyleElement::seClient, TStyleElement::seBorder};
    bool FDoubleBuffered = false;
    bool FParentDoubleBuffered = true;
    bool FParentBackground = true;
    bool FClicEnCours = false;
    bool FFenetreCreee = false;
    TControlStyle FControlStyle{TControlStyleItem::csCaptureMouse, TControlStyleItem::csClickEvents,
                                TControlStyleItem::csSetCaption, TControlStyleItem::csDoubleClicks};
};

// The form holding a control (the top of its parent chain when it is a
// form), or nullptr.
TControl* GetParentForm(const TControl* AControle);

// Mixes the control into a Qt widget class.
template <class W>
class TControlImpl : public W, public TControl
{
    CV_CLASSE_NOMMEE(TControlImpl, QStringLiteral("TControlImpl<%1>").arg(QLatin1String(W::staticMetaObject.className())),
                     TControl)

    explicit TControlImpl(TComponent* AOwner = nullptr) : W(nullptr), TControl(AOwner) {}
    ~TControlImpl() override { DetruireControle(); }

    QWidget* Widget() const override { return const_cast<TControlImpl*>(this); }

protected:
    bool event(QEvent* AEvenement) override { return TraiterEvenementQt(AEvenement); }
    bool TraitementQt(QEvent* AEvenement) override { return W::event(AEvenement); }
};

// A control that paints itself on its canvas. The canvas draws on a retained
// image that the paint event shows. Paint runs again only when the control
// was invalidated (or resized); otherwise a paint event shows the image as
// it is, so what is drawn outside Paint ("draw now") appears and stays until
// the next invalidation, and XOR pens have an image to work on. Painting is
// done on the main thread: Invalidate from another thread is forwarded there,
// the canvas refuses other threads.
class TCustomControl : public TControlImpl<QWidget>
{
    CV_CLASSE(TCustomControl, TControlImpl<QWidget>)

    explicit TCustomControl(TComponent* AOwner = nullptr);
    ~TCustomControl() override;

    // The canvas on the retained image (sized to the control).
    TCanvas* Canvas();
    const QImage& ImageRetenue() const { return FImage; }
    void Invalidate() override;
    TNotifyEvent OnPaint;

protected:
    virtual void Paint();
    void Dispatch(TMessage& AMessage) override;

private:
    void AjusterImage();
    QImage FImage;
    std::unique_ptr<TCanvas> FCanvas;
    std::atomic<bool> FInvalide{true};
    bool FEnPeinture = false;
};

// A self-painting control that takes no focus.
class TGraphicControl : public TCustomControl
{
    CV_CLASSE(TGraphicControl, TCustomControl)
    explicit TGraphicControl(TComponent* AOwner = nullptr);
};

// The drag threshold in pixels (the platform's default).
inline constexpr Integer SeuilGlisserDefaut = 5;

// The registry of style hooks: code registers and asks; nothing is styled.
class TStyleManager
{
public:
    static void RegisterStyleHook(TClass AControle, TClass AHook);
    static void UnRegisterStyleHook(TClass AControle, TClass AHook);
    static bool EstEnregistre(TClass AControle, TClass AHook);
    static bool IsCustomStyleActive() { return false; }
};
