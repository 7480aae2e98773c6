#pragma once
// Menus: a tree of items ('&' marks the accelerator, "-" is a separator,
// Break starts a column, Checked and RadioItem, images from the menu's image
// list, owner drawing through OnMeasureItem and OnDrawItem), shown through
// QMenu. A pop-up menu runs its menu and then the chosen item's Click.

#include "compat/vcl/Composants.h"
#include "compat/vclgraphics/Graphics.h"

#include <QList>

class QMenu;
class QMenuBar;
class TImageList;
class TBasicAction;
class TMenu;
class TMenuItem;

CV_ENUM(TMenuBreak, mbNone, mbBreak, mbBarBreak)
CV_ENUM(TPopupAlignment, paLeft, paRight, paCenter)

using TMenuDrawItemEvent = TMethode<void(TObject*, TCanvas*, TRect, bool)>;
using TMenuMeasureItemEvent = TMethode<void(TObject*, TCanvas*, Integer&, Integer&)>;

using TShortCut = Word;
// A shortcut from a key and modifier bits (scShift 0x2000, scCtrl 0x4000, scAlt 0x8000).
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

class TMenuItem : public TComponent
{
    CV_CLASSE(TMenuItem, TComponent)

    explicit TMenuItem(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    ~TMenuItem() override;

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& v) { FCaption = v; }
    bool IsLine() const { return FCaption == u"-"; }
    bool Checked() const { return FChecked; }
    // A checked radio item unchecks the other radio items of its group.
    void SetChecked(bool v);
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool v) { FRadioItem = v; }
    Byte GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(Byte v) { FGroupIndex = v; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v) { FEnabled = v; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool v) { FVisible = v; }
    bool Default() const { return FDefault; }
    void SetDefault(bool v) { FDefault = v; }
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool v) { FAutoCheck = v; }
    TMenuBreak Break() const { return FBreak; }
    void SetBreak(TMenuBreak v) { FBreak = v; }
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer v) { FImageIndex = v; }
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut v) { FShortCut = v; }
    const QString& Hint() const { return FHint; }
    void SetHint(const QString& v) { FHint = v; }
    // The picture list of the sub-items, before the menu's (not owned).
    TImageList* SubMenuImages() const { return FSubMenuImages; }
    void SetSubMenuImages(TImageList* AImages);
    // The same with a list the item owns (freed with the item or when replaced).
    void SetSubMenuImagesPropres(TImageList* AImages);
    // Where this item's picture comes from: the nearest parent's sub-item
    // list, else the menu's list.
    TImageList* GetImageList() const;
    TBasicAction* Action() const { return FAction; }
    void SetAction(TBasicAction* AAction);
    void ActionChange(TBasicAction* AAction);

    // The tree.
    Integer Count() const { return Integer(FItems.size()); }
    TMenuItem* Items(Integer i) const { return FItems.value(i); }
    TMenuItem* Parent() const { return FParent; }
    void Add(TMenuItem* AItem) { Insert(Count(), AItem); }
    void Insert(Integer AIndice, TMenuItem* AItem);
    void Remove(TMenuItem* AItem);
    void Delete(Integer AIndice);
    // Frees the sub-items.
    void Clear();
    Integer IndexOf(const TMenuItem* AItem) const { return Integer(FItems.indexOf(const_cast<TMenuItem*>(AItem))); }
    Integer MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }
    // By caption, ignoring '&' and case.
    TMenuItem* Find(const QString& ACaption) const;
    TMenu* GetParentMenu() const;

    // OnClick, or the action; an automatic check item toggles first.
    virtual void Click();

    TNotifyEvent OnClick;
    TMenuDrawItemEvent OnDrawItem;
    TMenuMeasureItemEvent OnMeasureItem;

protected:
    void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
    friend class TMenu;
    QString FCaption;
    QString FHint;
    bool FChecked = false, FRadioItem = false, FEnabled = true, FVisible = true, FDefault = false, FAutoCheck = false;
    Byte FGroupIndex = 0;
    TMenuBreak FBreak = TMenuBreak::mbNone;
    Integer FImageIndex = -1;
    TShortCut FShortCut = 0;
    TBasicAction* FAction = nullptr;
    TImageList* FSubMenuImages = nullptr;
    TImageList* FSubMenuImagesPropres = nullptr;
    QList<TMenuItem*> FItems;
    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr;
};

class TMenu : public TComponent
{
    CV_CLASSE(TMenu, TComponent)

    explicit TMenu(TComponent* AOwner = nullptr);
    ~TMenu() override;

    TMenuItem* Items() const { return FItems; }
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* AImages) { FImages = AImages; }
    bool OwnerDraw() const { return FOwnerDraw; }
    void SetOwnerDraw(bool v) { FOwnerDraw = v; }

    // The Qt menu of an item's sub-items (caller owns it); chosen items run
    // their Click when the menu's action triggers.
    QMenu* ConstruireQMenu(TMenuItem* ARacine = nullptr, QWidget* AParent = nullptr);
    // A pressed shortcut: the item whose shortcut it is runs; answers whether one did.
    bool IsShortCut(TShortCut ARaccourci);

private:
    TMenuItem* FItems;
    TImageList* FImages = nullptr;
    bool FOwnerDraw = false;
};

class TPopupMenu : public TMenu
{
    CV_CLASSE(TPopupMenu, TMenu)

    explicit TPopupMenu(TComponent* AOwner = nullptr) : TMenu(AOwner) {}

    // Shows the menu at a screen point and waits for the choice.
    virtual void Popup(Integer X, Integer Y);
    TComponent* PopupComponent() const { return FPopupComponent.Get(); }
    void SetPopupComponent(TComponent* c) { FPopupComponent = c; }
    TPopupAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TPopupAlignment a) { FAlignment = a; }
    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool v) { FAutoPopup = v; }
    TNotifyEvent OnPopup;
    TNotifyEvent OnClose;

    // A test may answer for the user: the menu built is handed over and the
    // item chosen (or nullptr) returned instead of showing it.
    static std::function<TMenuItem*(TPopupMenu*, QMenu*)>& ChoixSimule();

private:
    TGarde<TComponent> FPopupComponent;
    TPopupAlignment FAlignment = TPopupAlignment::paLeft;
    bool FAutoPopup = true;
};

class TMainMenu : public TMenu
{
    CV_CLASSE(TMainMenu, TMenu)
    explicit TMainMenu(TComponent* AOwner = nullptr) : TMenu(AOwner) {}
    // A menu bar of the top-level items (caller owns it).
    QMenuBar* ConstruireQMenuBar(QWidget* AParent = nullptr);
};

// Shortcut text and value in the platform's form ("Ctrl+S").
QString ShortCutToText(TShortCut ARaccourci);
TShortCut ShortCut(Word AKey, bool AShift, bool ACtrl, bool AAlt);
