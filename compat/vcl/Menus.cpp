#include "compat/vcl/Menus.h"

#include "compat/vcl/ActnList.h"
#include "compat/vcl/Fenetres.h"
#include "compat/vclgraphics/Graphiques.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QWidgetAction>
#include <QPaintEvent>

TMenuItem::~TMenuItem()
{
    Destroying();
    Clear();
    if (FParent)
        FParent->FItems.removeOne(this);
    FParent = nullptr;
    SetSubMenuImages(nullptr);
}

void TMenuItem::SetSubMenuImages(TImageList* AImages)
{
    if (FSubMenuImagesPropres && FSubMenuImagesPropres != AImages) {
        Liberer(FSubMenuImagesPropres);
        FSubMenuImagesPropres = nullptr;
    }
    FSubMenuImages = AImages;
}

void TMenuItem::SetSubMenuImagesPropres(TImageList* AImages)
{
    SetSubMenuImages(AImages);
    FSubMenuImagesPropres = AImages;
}

TImageList* TMenuItem::GetImageList() const
{
    for (const TMenuItem* p = FParent; p; p = p->FParent)
        if (p->FSubMenuImages)
            return p->FSubMenuImages;
    const TMenu* menu = GetParentMenu();
    return menu ? menu->Images() : nullptr;
}

void TMenuItem::SetChecked(bool v)
{
    FChecked = v;
    if (v && FRadioItem && FParent)
        for (TMenuItem* i : FParent->FItems)
            if (i != this && i->FRadioItem && i->FGroupIndex == FGroupIndex)
                i->FChecked = false;
}

void TMenuItem::SetAction(TBasicAction* AAction)
{
    if (FAction)
        FAction->RetirerClient(this);
    FAction = AAction;
    if (AAction) {
        AAction->AjouterClient(this);
        ActionChange(AAction);
    }
}

void TMenuItem::Notification(TComponent* AComponent, TOperation AOperation)
{
    TComponent::Notification(AComponent, AOperation);
    if (AOperation == TOperation::opRemove && AComponent == FAction)
        FAction = nullptr;
}

void TMenuItem::ActionChange(TBasicAction* AAction)
{
    auto* a = Est<TCustomAction>(AAction) ? static_cast<TCustomAction*>(AAction) : nullptr;
    if (!a)
        return;
    FCaption = a->Caption();
    FEnabled = a->Enabled();
    FChecked = a->Checked();
    FVisible = a->Visible();
    FHint = a->Hint();
    FImageIndex = a->ImageIndex();
    FShortCut = a->ShortCut();
}

void TMenuItem::Insert(Integer AIndice, TMenuItem* AItem)
{
    if (!AItem || AItem == this)
        return;
    if (AItem->FParent)
        AItem->FParent->Remove(AItem);
    FItems.insert(std::clamp<qsizetype>(AIndice, 0, FItems.size()), AItem);
    AItem->FParent = this;
}

void TMenuItem::Remove(TMenuItem* AItem)
{
    if (AItem && FItems.removeOne(AItem))
        AItem->FParent = nullptr;
}

void TMenuItem::Delete(Integer AIndice)
{
    if (AIndice >= 0 && AIndice < FItems.size())
        Remove(FItems[AIndice]);
}

void TMenuItem::Clear()
{
    while (!FItems.isEmpty()) {
        TMenuItem* i = FItems.takeLast();
        i->FParent = nullptr;
        Liberer(i);
    }
}

TMenuItem* TMenuItem::Find(const QString& ACaption) const
{
    const QString voulu = RetirerPrefixes(ACaption);
    for (TMenuItem* i : FItems)
        if (RetirerPrefixes(i->FCaption).compare(voulu, Qt::CaseInsensitive) == 0)
            return i;
    return nullptr;
}

TMenu* TMenuItem::GetParentMenu() const
{
    const TMenuItem* i = this;
    while (i->FParent)
        i = i->FParent;
    return i->FMenu;
}

void TMenuItem::Click()
{
    if (!FEnabled)
        return;
    if (FAutoCheck)
        SetChecked(!FChecked);
    if (OnClick)
        OnClick(this);
    else if (FAction)
        FAction->Execute();
}

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(Nouveau<TMenuItem>())
{
    FItems->FMenu = this;
}

TMenu::~TMenu()
{
    Liberer(FItems);
}

namespace {
// An owner-drawn item: measured and painted through the item's events.
class TWidgetItemDessine : public QWidget
{
public:
    TWidgetItemDessine(TMenuItem* AItem, QWidget* AParent) : QWidget(AParent), FItem(AItem)
    {
        QImage mesure(1, 1, QImage::Format_RGB32);
        TCanvas c(&mesure);
        Integer l = 80, h = 20;
        if (AItem->OnMeasureItem)
            AItem->OnMeasureItem(AItem, &c, l, h);
        setFixedSize(l, h);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        TMenuItem* item = FItem.Get();
        if (!item)
            return;
        QPainter p(this);
        TCanvas c;
        c.AttacherPeintre(&p);
        const bool choisi = underMouse();
        if (item->OnDrawItem)
            item->OnDrawItem(item, &c, TRect(0, 0, width(), height()), choisi);
        c.DetacherPeintre();
    }

private:
    TGarde<TMenuItem> FItem;
};

QIcon IconeDe(const TMenu* menu, const TMenuItem* item)
{
    const TImageList* images = item->GetImageList();
    if (!images)
        images = menu->Images();
    if (images && item->ImageIndex() >= 0 && item->ImageIndex() < images->Count())
        return QIcon(QPixmap::fromImage(images->Image(item->ImageIndex())));
    return QIcon();
}

void Remplir(TMenu* menu, QMenu* q, TMenuItem* racine)
{
    QActionGroup* groupe = nullptr;
    for (Integer i = 0; i < racine->Count(); ++i) {
        TMenuItem* item = racine->Items(i);
        if (!item->Visible())
            continue;
        if (item->IsLine()) {
            q->addSeparator();
            continue;
        }
        if (item->Count() > 0) {
            QMenu* sous = q->addMenu(item->Caption());
            sous->setEnabled(item->Enabled());
            sous->setIcon(IconeDe(menu, item));
            Remplir(menu, sous, item);
            continue;
        }
        QAction* a;
        if (menu->OwnerDraw() || item->OnDrawItem) {
            auto* wa = new QWidgetAction(q);
            wa->setDefaultWidget(new TWidgetItemDessine(item, q));
            q->addAction(wa);
            a = wa;
        } else
            a = q->addAction(item->Caption());
        a->setEnabled(item->Enabled());
        if (item->Checked() || item->RadioItem() || item->AutoCheck()) {
            a->setCheckable(true);
            a->setChecked(item->Checked());
        }
        if (item->RadioItem()) {
            if (!groupe)
                groupe = new QActionGroup(q);
            a->setActionGroup(groupe);
        }
        if (item->ShortCut())
            a->setShortcut(QKeySequence(ShortCutToText(item->ShortCut())));
        if (item->Default()) {
            QFont f = a->font();
            f.setBold(true);
            a->setFont(f);
        }
        a->setIcon(IconeDe(menu, item));
        a->setToolTip(item->Hint());
        a->setData(QVariant::fromValue<qulonglong>(item->Numero()));
        TGarde<TMenuItem> garde(item);
        QObject::connect(a, &QAction::triggered, q, [garde] {
            if (TMenuItem* it = garde.Get())
                ExecuterProtege([it] { it->Click(); });
        });
    }
}

bool ChercherRaccourci(TMenuItem* racine, TShortCut r)
{
    for (Integer i = 0; i < racine->Count(); ++i) {
        TMenuItem* item = racine->Items(i);
        if (item->ShortCut() == r && item->Enabled() && item->Visible()) {
            item->Click();
            return true;
        }
        if (ChercherRaccourci(item, r))
            return true;
    }
    return false;
}
} // namespace

QMenu* TMenu::ConstruireQMenu(TMenuItem* ARacine, QWidget* AParent)
{
    auto* q = new QMenu(AParent);
    Remplir(this, q, ARacine ? ARacine : FItems);
    return q;
}

bool TMenu::IsShortCut(TShortCut ARaccourci)
{
    return ARaccourci != 0 && ChercherRaccourci(FItems, ARaccourci);
}

std::function<TMenuItem*(TPopupMenu*, QMenu*)>& TPopupMenu::ChoixSimule()
{
    static std::function<TMenuItem*(TPopupMenu*, QMenu*)> f;
    return f;
}

void TPopupMenu::Popup(Integer X, Integer Y)
{
    if (OnPopup)
        OnPopup(this);
    QMenu* q = ConstruireQMenu();
    // The chosen item runs after the menu is gone, as with the platform.
    QList<QAction*> actions = q->actions();
    for (QAction* a : actions)
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
    TMenuItem* choisi = nullptr;
    if (ChoixSimule())
        choisi = ChoixSimule()(this, q);
    else if (QAction* a = q->exec(QPoint(X, Y)))
        choisi = static_cast<TMenuItem*>(ComposantVivant(a->data().toULongLong()));
    delete q;
    if (OnClose)
        OnClose(this);
    if (choisi)
        choisi->Click();
}

QMenuBar* TMainMenu::ConstruireQMenuBar(QWidget* AParent)
{
    auto* barre = new QMenuBar(AParent);
    for (Integer i = 0; i < Items()->Count(); ++i) {
        TMenuItem* item = Items()->Items(i);
        if (!item->Visible())
            continue;
        QMenu* m = barre->addMenu(item->Caption());
        Remplir(this, m, item);
    }
    return barre;
}

QString ShortCutToText(TShortCut r)
{
    QString t;
    if (r & scCtrl)
        t += QStringLiteral("Ctrl+");
    if (r & scShift)
        t += QStringLiteral("Shift+");
    if (r & scAlt)
        t += QStringLiteral("Alt+");
    const Word k = r & 0xFF;
    if (k >= 0x70 && k <= 0x87)
        t += QStringLiteral("F%1").arg(k - 0x6F);
    else if (k == 0x2E)
        t += QStringLiteral("Del");
    else if (k == 0x0D)
        t += QStringLiteral("Enter");
    else if (k == 0x1B)
        t += QStringLiteral("Esc");
    else if (k >= 0x20 && k < 0x7F)
        t += QChar(k);
    return t;
}

TShortCut ShortCut(Word AKey, bool AShift, bool ACtrl, bool AAlt)
{
    TShortCut r = AKey & 0xFF;
    if (AShift)
        r |= scShift;
    if (ACtrl)
        r |= scCtrl;
    if (AAlt)
        r |= scAlt;
    return r;
}
