#include "compat/vcl/Controls.h"

#include "compat/vcl/ActnList.h"
#include "compat/vcl/Menus.h"
#include "compat/vclgraphics/Ecran.h"
#include "compat/vclgraphics/Graphiques.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QThread>
#include <QWheelEvent>

#include <algorithm>

// ---------------------------------------------------------------------------
// Cursors, keys

namespace {
QHash<TCursor, QCursor>& CurseursEnregistres()
{
    static QHash<TCursor, QCursor> c;
    return c;
}
} // namespace

QCursor CurseurQt(TCursor ACurseur)
{
    if (CurseursEnregistres().contains(ACurseur))
        return CurseursEnregistres().value(ACurseur);
    switch (ACurseur) {
    case crNone: return QCursor(Qt::BlankCursor);
    case crCross: return QCursor(Qt::CrossCursor);
    case crIBeam: return QCursor(Qt::IBeamCursor);
    case crSizeNESW: return QCursor(Qt::SizeBDiagCursor);
    case crSizeNS: return QCursor(Qt::SizeVerCursor);
    case crSizeNWSE: return QCursor(Qt::SizeFDiagCursor);
    case crSizeWE: return QCursor(Qt::SizeHorCursor);
    case crUpArrow: return QCursor(Qt::UpArrowCursor);
    case crHourGlass: case crSQLWait: return QCursor(Qt::WaitCursor);
    case crDrag: return QCursor(Qt::DragMoveCursor);
    case crNoDrop: case crNo: return QCursor(Qt::ForbiddenCursor);
    case crHSplit: return QCursor(Qt::SplitHCursor);
    case crVSplit: return QCursor(Qt::SplitVCursor);
    case crMultiDrag: return QCursor(Qt::DragCopyCursor);
    case crAppStart: return QCursor(Qt::BusyCursor);
    case crHelp: return QCursor(Qt::WhatsThisCursor);
    case crHandPoint: return QCursor(Qt::PointingHandCursor);
    case crSizeAll: return QCursor(Qt::SizeAllCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

void EnregistrerCurseur(TCursor ACurseur, const QCursor& AQCurseur)
{
    CurseursEnregistres().insert(ACurseur, AQCurseur);
}

bool ChargerCurseurRessource(TCursor ACurseur, const QString& ANom)
{
    const QByteArray octets = LireRessource(ANom, QStringLiteral("CURSOR"));
    if (octets.isEmpty())
        return false;
    int x = -1, y = -1;
    QImage image;
    // A cursor file: 6-byte header (0, 2, count), then 16-byte entries whose
    // bytes 4-7 are the hot spot.
    const auto mot = [&](int i) { return int(quint8(octets[i])) | (int(quint8(octets[i + 1])) << 8); };
    if (octets.size() >= 22 && mot(0) == 0 && mot(2) == 2 && mot(4) >= 1) {
        x = mot(10);
        y = mot(12);
        image = QImage::fromData(octets, "CUR");
    } else
        image = QImage::fromData(octets);
    if (image.isNull())
        return false;
    if (x >= image.width() || y >= image.height())
        x = y = -1;
    EnregistrerCurseur(ACurseur, QCursor(QPixmap::fromImage(image), x, y));
    return true;
}

Word CodeVirtuel(int k)
{
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return Word(k);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return Word(k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return Word(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    default: return 0;
    }
}

TShiftState EtatTouches(Qt::KeyboardModifiers m, Qt::MouseButtons b)
{
    TShiftState s;
    if (m & Qt::ShiftModifier)
        s.Inclure(TShiftStateItem::ssShift);
    if (m & Qt::ControlModifier)
        s.Inclure(TShiftStateItem::ssCtrl);
    if (m & Qt::AltModifier)
        s.Inclure(TShiftStateItem::ssAlt);
    if (b & Qt::LeftButton)
        s.Inclure(TShiftStateItem::ssLeft);
    if (b & Qt::RightButton)
        s.Inclure(TShiftStateItem::ssRight);
    if (b & Qt::MiddleButton)
        s.Inclure(TShiftStateItem::ssMiddle);
    return s;
}

void TMargins::SetBounds(Integer L, Integer T, Integer R, Integer B)
{
    Left = L;
    Top = T;
    Right = R;
    Bottom = B;
    if (OnChange)
        OnChange(this);
}

void TSizeConstraints::Appliquer(Integer& ALargeur, Integer& AHauteur) const
{
    if (MaxWidth > 0 && ALargeur > MaxWidth)
        ALargeur = MaxWidth;
    if (MinWidth > 0 && ALargeur < MinWidth)
        ALargeur = MinWidth;
    if (MaxHeight > 0 && AHauteur > MaxHeight)
        AHauteur = MaxHeight;
    if (MinHeight > 0 && AHauteur < MinHeight)
        AHauteur = MinHeight;
}

// ---------------------------------------------------------------------------
// Drag manager: driven by the mouse events the application sees, because
// Qt's own drag needs a window system.

class TGestionGlisser : public QObject
{
public:
    static TGestionGlisser* Instance()
    {
        static TGestionGlisser* g = new TGestionGlisser;
        return g;
    }

    void Commencer(TControl* ASource, bool AImmediat, Integer ASeuil)
    {
        if (FActif || FEnAttente)
            Fin(nullptr, 0, 0);
        FSource = ASource;
        FSeuil = ASeuil < 0 ? SeuilGlisserDefaut : ASeuil;
        FCible = TGarde<TControl>();
        FAccepte = false;
        qApp->installEventFilter(this);
        if (AImmediat)
            Demarrer();
        else
            FEnAttente = true;
    }

    bool Actif(const TControl* c) const { return FActif && FSource.Get() == c; }

    void Fin(TControl* ACible, Integer X, Integer Y)
    {
        const bool actif = FActif;
        FActif = false;
        FEnAttente = false;
        qApp->removeEventFilter(this);
        if (FCurseur) {
            QGuiApplication::restoreOverrideCursor();
            FCurseur = false;
        }
        TControl* source = FSource.Get();
        FSource = TGarde<TControl>();
        FCible = TGarde<TControl>();
        if (actif && source)
            source->DoEndDrag(ACible, X, Y);
    }

    void Annuler()
    {
        if (TControl* c = FCible.Get()) {
            bool a = false;
            const TPoint p = c->ScreenToClient(FPosition);
            c->DragOver(FSource.Get(), p.X, p.Y, TDragState::dsDragLeave, a);
        }
        Fin(nullptr, 0, 0);
    }

    // The target is the one the last move found, as with the platform.
    void Deposer(TPoint gp)
    {
        TControl* cible = FCible.Get();
        if (cible && FAccepte) {
            const TPoint p = cible->ScreenToClient(gp);
            ExecuterProtege([&] { cible->DragDrop(FSource.Get(), p.X, p.Y); });
            Fin(FCible.Get(), p.X, p.Y);
        } else
            Annuler();
    }

    TPoint DepartDefini;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(e);
            const TPoint gp = TPoint::DeQPoint(me->globalPosition().toPoint());
            if (FEnAttente && !FSource.Get()) {
                Fin(nullptr, 0, 0);
                return false;
            }
            if (FEnAttente && (std::abs(gp.X - DepartDefini.X) > FSeuil || std::abs(gp.Y - DepartDefini.Y) > FSeuil))
                Demarrer();
            if (FActif) {
                Deplacer(gp);
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(e);
            if (FActif) {
                Deposer(TPoint::DeQPoint(me->globalPosition().toPoint()));
                return true;
            }
            if (FEnAttente)
                Fin(nullptr, 0, 0);
            return false;
        }
        case QEvent::KeyPress:
            if (FActif && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
                Annuler();
                return true;
            }
            return false;
        default:
            return QObject::eventFilter(o, e);
        }
    }

private:
    void Demarrer()
    {
        FEnAttente = false;
        FActif = true;
        if (TControl* s = FSource.Get())
            ExecuterProtege([&] { s->DoStartDrag(); });
        QGuiApplication::setOverrideCursor(CurseurQt(crNoDrop));
        FCurseur = true;
    }

    static TControl* ControleSous(TPoint gp)
    {
        const QPoint p = gp.VersQPoint();
        QWidget* fenetre = nullptr;
        QWidget* active = QApplication::activeWindow();
        if (active && active->isVisible() && active->geometry().contains(p))
            fenetre = active;
        else
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->geometry().contains(p)) {
                    fenetre = w;
                    break;
                }
        if (!fenetre)
            return nullptr;
        QWidget* w = fenetre->childAt(fenetre->mapFromGlobal(p));
        TControl* c = TControl::DeWidget(w ? w : fenetre);
        while (c && !c->Enabled())
            c = c->Parent();
        return c;
    }

    void Deplacer(TPoint gp)
    {
        FPosition = gp;
        TControl* source = FSource.Get();
        TControl* c = ControleSous(gp);
        TControl* ancienne = FCible.Get();
        if (c != ancienne) {
            if (ancienne) {
                bool a = false;
                const TPoint p = ancienne->ScreenToClient(gp);
                ExecuterProtege([&] { ancienne->DragOver(source, p.X, p.Y, TDragState::dsDragLeave, a); });
            }
            FCible = c;
            FAccepte = false;
            if (c) {
                const TPoint p = c->ScreenToClient(gp);
                ExecuterProtege([&] { c->DragOver(source, p.X, p.Y, TDragState::dsDragEnter, FAccepte); });
            }
        } else if (c) {
            const TPoint p = c->ScreenToClient(gp);
            ExecuterProtege([&] { c->DragOver(source, p.X, p.Y, TDragState::dsDragMove, FAccepte); });
        }
        if (FCurseur)
            QGuiApplication::changeOverrideCursor(CurseurQt(FAccepte && source ? source->DragCursor() : crNoDrop));
    }

    TGarde<TControl> FSource;
    TGarde<TControl> FCible;
    bool FActif = false;
    bool FEnAttente = false;
    bool FAccepte = false;
    bool FCurseur = false;
    Integer FSeuil = SeuilGlisserDefaut;
    TPoint FPosition;
};

namespace {
TPoint gDerniereSouris;
} // namespace

// ---------------------------------------------------------------------------
// Control

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), FMargins(std::make_unique<TMargins>(3)), FPadding(std::make_unique<TMargins>(0)),
      FConstraints(std::make_unique<TSizeConstraints>()), FFont(std::make_unique<TFont>())
{
    FFont->OnChange = TNotifyEvent::De<&TControl::FontChanged>(this);
    FMargins->OnChange = TNotifyEvent::De<&TControl::MarginsChanged>(this);
    FPadding->OnChange = TNotifyEvent::De<&TControl::MarginsChanged>(this);
    EnregistrerFenetre(Handle(), this);
}

TControl::~TControl()
{
    DetruireControle();
}

void TControl::HandleNeeded()
{
    if (FFenetreCreee || FDetruit)
        return;
    FFenetreCreee = true;
    CreateWnd();
}

void TControl::BeforeDestruction()
{
    if (FFenetreCreee && !FDetruit)
        ExecuterProtege([this] { DestroyWnd(); });
    TComponent::BeforeDestruction();
}

void TControl::DetruireControle()
{
    if (FDetruit)
        return;
    FDetruit = true;
    Destroying();
    RetirerFenetre(Handle());
    if (TGestionGlisser::Instance()->Actif(this))
        TGestionGlisser::Instance()->Fin(nullptr, 0, 0);
    while (!FControls.isEmpty())
        Liberer(FControls.back());
    if (FParent) {
        TControl* p = FParent;
        p->FControls.removeOne(this);
        FParent = nullptr;
        if (!p->FDetruit) {
            p->ControlListChange(this, false);
            p->Realign();
        }
    }
    FFont->OnChange = TNotifyEvent();
}

TControl* TControl::DeWidget(QWidget* AWidget)
{
    for (QWidget* w = AWidget; w; w = w->parentWidget())
        if (auto* c = dynamic_cast<TControl*>(w))
            return c->FDetruit ? nullptr : c;
    return nullptr;
}

TControl* GetParentForm(const TControl* AControle)
{
    const TControl* c = AControle;
    while (c && c->Parent())
        c = c->Parent();
    return c && c->EstFiche() ? const_cast<TControl*>(c) : nullptr;
}

bool TControl::ContientControle(const TControl* AControle) const
{
    for (const TControl* c = AControle; c; c = c->FParent)
        if (c == this)
            return true;
    return false;
}

void TControl::SetParent(TControl* AParent)
{
    if (AParent == FParent)
        return;
    if (AParent && (AParent == this || ContientControle(AParent)))
        throw EInvalidOperation(QStringLiteral("Un contrôle ne peut pas être son propre parent"));
    if (FParent) {
        TControl* ancien = FParent;
        ancien->FControls.removeOne(this);
        FParent = nullptr;
        ancien->ControlListChange(this, false);
        ancien->Realign();
    }
    FParent = AParent;
    QWidget* w = Widget();
    if (AParent) {
        AParent->FControls.append(this);
        w->setParent(AParent->ConteneurEnfants());
        w->setGeometry(FLeft, FTop, FWidth, FHeight);
        w->setVisible(FVisible);
        if (FParentFont)
            Perform(CM_PARENTFONTCHANGED);
        if (FParentColor)
            Perform(CM_PARENTCOLORCHANGED);
        AParent->ControlListChange(this, true);
        UpdateAnchorRules();
        AParent->Realign();
    } else if (!EstFiche()) {
        w->hide();
        w->setParent(nullptr);
    }
}

void TControl::BringToFront()
{
    Widget()->raise();
    if (FParent) {
        FParent->FControls.removeOne(this);
        FParent->FControls.append(this);
        FParent->Realign();
    }
}

void TControl::SendToBack()
{
    Widget()->lower();
    if (FParent) {
        FParent->FControls.removeOne(this);
        FParent->FControls.prepend(this);
        FParent->Realign();
    }
}

void TControl::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight)
{
    FConstraints->Appliquer(AWidth, AHeight);
    AWidth = std::max(0, AWidth);
    AHeight = std::max(0, AHeight);
    const bool taille = AWidth != FWidth || AHeight != FHeight;
    const bool position = ALeft != FLeft || ATop != FTop;
    if (!taille && !position)
        return;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    Widget()->setGeometry(FLeft, FTop, FWidth, FHeight);
    if (!FPlacementParAncres && !(FParent && FParent->FEnAlignement))
        UpdateAnchorRules();
    if (taille)
        Perform(WM_SIZE, 0, MAKELPARAM(FWidth, FHeight));
    if (position)
        Perform(WM_MOVE, 0, MAKELPARAM(FLeft, FTop));
    if (FParent && !FParent->FEnAlignement && FAlign != TAlign::alNone)
        FParent->Realign();
}

void TControl::SetClientSize(Integer ALargeur, Integer AHauteur)
{
    const TRect c = ClientRect();
    SetBounds(FLeft, FTop, FWidth + ALargeur - c.Width(), FHeight + AHauteur - c.Height());
}

TPoint TControl::ClientToScreen(TPoint P) const
{
    return TPoint::DeQPoint(Widget()->mapToGlobal(P.VersQPoint()));
}

TPoint TControl::ScreenToClient(TPoint P) const
{
    return TPoint::DeQPoint(Widget()->mapFromGlobal(P.VersQPoint()));
}

void TControl::SetAlign(TAlign AAlign)
{
    if (AAlign == FAlign)
        return;
    FAlign = AAlign;
    if (FParent)
        FParent->Realign();
}

void TControl::SetAnchors(TAnchors AAnchors)
{
    FAnchors = AAnchors;
    UpdateAnchorRules();
}

void TControl::SetAlignWithMargins(bool v)
{
    if (v == FAlignWithMargins)
        return;
    FAlignWithMargins = v;
    if (FParent)
        FParent->Realign();
}

void TControl::MarginsChanged(TObject*)
{
    if (FParent)
        FParent->Realign();
    Realign();
}

void TControl::SetBorderWidth(Integer v)
{
    FBorderWidth = v;
    Realign();
}

void TControl::EnableAlign()
{
    if (FAlignDesactive > 0)
        --FAlignDesactive;
    if (FAlignDesactive == 0 && FAlignementEnAttente) {
        FAlignementEnAttente = false;
        Realign();
    }
}

void TControl::Realign()
{
    if (FDetruit || EnDestruction())
        return;
    if (FAlignDesactive > 0) {
        FAlignementEnAttente = true;
        return;
    }
    if (FEnAlignement)
        return;
    TRect r = ClientRect();
    AdjustClientRect(r);
    AlignControls(nullptr, r);
}

void TControl::DemanderAlignement()
{
    Realign();
}

void TControl::AdjustClientRect(TRect& ARect)
{
    ARect.Inflate(-FBorderWidth, -FBorderWidth);
    ARect.Left += FPadding->Left;
    ARect.Top += FPadding->Top;
    ARect.Right -= FPadding->Right;
    ARect.Bottom -= FPadding->Bottom;
}

void TControl::CustomAlignPosition(TControl* AControle, Integer& ALeft, Integer& ATop, Integer& AWidth,
                                   Integer& AHeight, TRect& AAlignRect)
{
    if (OnAlignPosition)
        OnAlignPosition(this, AControle, ALeft, ATop, AWidth, AHeight, AAlignRect);
}

void TControl::UpdateAnchorRules()
{
    if (!FParent)
        return;
    const TRect c = FParent->ClientRect();
    if (FAnchors.Contient(TAnchorKind::akRight))
        FAnchorRules.X = FAnchors.Contient(TAnchorKind::akLeft) ? FWidth : FLeft;
    else
        FAnchorRules.X = FLeft + FWidth / 2;
    if (FAnchors.Contient(TAnchorKind::akBottom))
        FAnchorRules.Y = FAnchors.Contient(TAnchorKind::akTop) ? FHeight : FTop;
    else
        FAnchorRules.Y = FTop + FHeight / 2;
    FOriginalParentSize = TPoint(c.Width(), c.Height());
}

void TControl::PlacerParAncres(TControl* c, const TRect& AClient)
{
    const TAnchors a = c->FAnchors;
    if (a == TAnchors{TAnchorKind::akLeft, TAnchorKind::akTop})
        return;
    const TPoint origine = c->FOriginalParentSize;
    if (origine.X == 0 && origine.Y == 0)
        return;
    const Integer pw = AClient.Width(), ph = AClient.Height();
    Integer l = c->FLeft, t = c->FTop, w = c->FWidth, h = c->FHeight;
    if (a.Contient(TAnchorKind::akRight)) {
        if (a.Contient(TAnchorKind::akLeft))
            w = pw - (origine.X - c->FAnchorRules.X);
        else
            l = c->FAnchorRules.X + (pw - origine.X);
    } else if (!a.Contient(TAnchorKind::akLeft) && origine.X != 0)
        l = MulDiv(c->FAnchorRules.X, pw, origine.X) - w / 2;
    if (a.Contient(TAnchorKind::akBottom)) {
        if (a.Contient(TAnchorKind::akTop))
            h = ph - (origine.Y - c->FAnchorRules.Y);
        else
            t = c->FAnchorRules.Y + (ph - origine.Y);
    } else if (!a.Contient(TAnchorKind::akTop) && origine.Y != 0)
        t = MulDiv(c->FAnchorRules.Y, ph, origine.Y) - h / 2;
    c->FPlacementParAncres = true;
    c->SetBounds(l, t, w, h);
    c->FPlacementParAncres = false;
}

void TControl::AlignControls(TControl* AControle, TRect& ARect)
{
    FEnAlignement = true;
    struct Garde
    {
        bool& b;
        ~Garde() { b = false; }
    } garde{FEnAlignement};

    auto avant = [](TControl* c1, TControl* c2, TAlign a) {
        switch (a) {
        case TAlign::alTop: return c1->FTop < c2->FTop;
        case TAlign::alBottom: return c1->FTop + c1->FHeight >= c2->FTop + c2->FHeight;
        case TAlign::alLeft: return c1->FLeft < c2->FLeft;
        case TAlign::alRight: return c1->FLeft + c1->FWidth >= c2->FLeft + c2->FWidth;
        default: return false;
        }
    };
    static const TAlign ordre[] = {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient,
                                   TAlign::alCustom};
    const QList<TControl*> enfants = FControls;
    for (TAlign a : ordre) {
        QList<TControl*> liste;
        if (AControle && AControle->FAlign == a && AControle->FVisible && enfants.contains(AControle))
            liste.append(AControle);
        for (TControl* c : enfants) {
            if (c == AControle || c->FAlign != a || !c->FVisible)
                continue;
            qsizetype j = 0;
            while (j < liste.size() && !avant(c, liste[j], a))
                ++j;
            liste.insert(j, c);
        }
        for (TControl* c : liste) {
            if (!FControls.contains(c))
                continue;
            const bool m = c->FAlignWithMargins;
            const Integer ml = m ? c->FMargins->Left : 0, mt = m ? c->FMargins->Top : 0;
            const Integer mr = m ? c->FMargins->Right : 0, mb = m ? c->FMargins->Bottom : 0;
            Integer l = c->FLeft, t = c->FTop, w = c->FWidth, h = c->FHeight;
            switch (a) {
            case TAlign::alTop:
                l = ARect.Left + ml;
                t = ARect.Top + mt;
                w = ARect.Width() - ml - mr;
                c->SetBounds(l, t, std::max(0, w), h);
                ARect.Top += c->FHeight + mt + mb;
                break;
            case TAlign::alBottom:
                l = ARect.Left + ml;
                t = ARect.Bottom - mb - h;
                w = ARect.Width() - ml - mr;
                c->SetBounds(l, t, std::max(0, w), h);
                ARect.Bottom -= c->FHeight + mt + mb;
                break;
            case TAlign::alLeft:
                l = ARect.Left + ml;
                t = ARect.Top + mt;
                h = ARect.Height() - mt - mb;
                c->SetBounds(l, t, w, std::max(0, h));
                ARect.Left += c->FWidth + ml + mr;
                break;
            case TAlign::alRight:
                l = ARect.Right - mr - w;
                t = ARect.Top + mt;
                h = ARect.Height() - mt - mb;
                c->SetBounds(l, t, w, std::max(0, h));
                ARect.Right -= c->FWidth + ml + mr;
                break;
            case TAlign::alClient:
                c->SetBounds(ARect.Left + ml, ARect.Top + mt, std::max(0, ARect.Width() - ml - mr),
                             std::max(0, ARect.Height() - mt - mb));
                break;
            case TAlign::alCustom:
                CustomAlignPosition(c, l, t, w, h, ARect);
                c->SetBounds(l, t, w, h);
                break;
            default:
                break;
            }
        }
    }
    const TRect client = ClientRect();
    for (TControl* c : enfants)
        if (FControls.contains(c) && c->FAlign == TAlign::alNone)
            PlacerParAncres(c, client);
}

void TControl::SetVisible(bool AVisible)
{
    if (AVisible == FVisible)
        return;
    VisibleChanging();
    FVisible = AVisible;
    if (FParent)
        Widget()->setVisible(AVisible);
    Perform(CM_VISIBLECHANGED, AVisible ? 1 : 0);
    if (FParent && FAlign != TAlign::alNone)
        FParent->Realign();
}

bool TControl::Showing() const
{
    if (!FVisible)
        return false;
    if (FParent)
        return FParent->Showing();
    return EstFiche() && Widget()->isVisible();
}

void TControl::SetEnabled(bool AEnabled)
{
    if (AEnabled == FEnabled)
        return;
    FEnabled = AEnabled;
    Widget()->setEnabled(AEnabled);
    Perform(CM_ENABLEDCHANGED);
}

void TControl::SetColor(TColor AColor)
{
    if (AColor == FColor && !FParentColor)
        return;
    FColor = AColor;
    FParentColor = false;
    AppliquerApparence();
    Perform(CM_COLORCHANGED);
    EnvoyerAuxEnfants(CM_PARENTCOLORCHANGED);
}

void TControl::SetParentColor(bool v)
{
    FParentColor = v;
    if (v)
        Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetParentFont(bool v)
{
    FParentFont = v;
    if (v)
        Perform(CM_PARENTFONTCHANGED);
}

void TControl::FontChanged(TObject*)
{
    if (!FCopiePolice)
        FParentFont = false;
    AppliquerApparence();
    Perform(CM_FONTCHANGED);
    EnvoyerAuxEnfants(CM_PARENTFONTCHANGED);
}

void TControl::EnvoyerAuxEnfants(Cardinal AMsg)
{
    const QList<TControl*> enfants = FControls;
    for (TControl* c : enfants)
        c->Perform(AMsg);
}

void TControl::AppliquerApparence()
{
    QWidget* w = Widget();
    w->setFont(FFont->VersQFont());
    QPalette p = w->palette();
    p.setColor(QPalette::Window, CouleurVersQColor(FColor));
    const QColor texte = CouleurVersQColor(FFont->Color());
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::Text, texte);
    p.setColor(QPalette::ButtonText, texte);
    w->setPalette(p);
}

void TControl::SetCaption(const QString& ACaption)
{
    if (ACaption == FCaption)
        return;
    FCaption = ACaption;
    Perform(CM_TEXTCHANGED);
}

bool TControl::ShowHint() const
{
    if (FParentShowHint && FParent)
        return FParent->ShowHint();
    return FShowHint;
}

void TControl::SetCursor(TCursor ACurseur)
{
    FCursor = ACurseur;
    if (ACurseur == crDefault)
        Widget()->unsetCursor();
    else
        Widget()->setCursor(CurseurQt(ACurseur));
    Perform(CM_CURSORCHANGED);
}

TPopupMenu* TControl::PopupMenu() const
{
    return FPopupMenu;
}

void TControl::SetPopupMenu(TPopupMenu* AMenu)
{
    FPopupMenu = AMenu;
    if (AMenu)
        AMenu->FreeNotification(this);
}

TBasicAction* TControl::Action() const
{
    return FAction;
}

void TControl::SetAction(TBasicAction* AAction)
{
    if (FAction)
        FAction->RetirerClient(this);
    FAction = AAction;
    if (AAction) {
        AAction->FreeNotification(this);
        AAction->AjouterClient(this);
        ActionChange(AAction);
    }
}

void TControl::ActionChange(TBasicAction* AAction)
{
    auto* a = Est<TCustomAction>(AAction) ? static_cast<TCustomAction*>(AAction) : nullptr;
    if (!a)
        return;
    SetCaption(a->Caption());
    SetEnabled(a->Enabled());
    SetHint(a->Hint());
    SetVisible(a->Visible());
}

void TControl::Notification(TComponent* AComponent, TOperation AOperation)
{
    TComponent::Notification(AComponent, AOperation);
    if (AOperation == TOperation::opRemove) {
        if (AComponent == FPopupMenu)
            FPopupMenu = nullptr;
        if (AComponent == FAction)
            FAction = nullptr;
    }
}

Integer TControl::TabOrder() const
{
    if (!FParent)
        return -1;
    Integer n = 0;
    for (TControl* c : FParent->FControls) {
        if (c == this)
            return n;
        ++n;
    }
    return -1;
}

void TControl::SetTabOrder(Integer AOrdre)
{
    if (!FParent)
        return;
    QList<TControl*>& l = FParent->FControls;
    l.removeOne(this);
    l.insert(std::clamp<qsizetype>(AOrdre, 0, l.size()), this);
    for (qsizetype i = 1; i < l.size(); ++i)
        QWidget::setTabOrder(l[i - 1]->Widget(), l[i]->Widget());
}

void TControl::SetTabStop(bool v)
{
    FTabStop = v;
    Widget()->setFocusPolicy(v ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TControl::Focused() const
{
    return Widget()->hasFocus();
}

bool TControl::CanFocus() const
{
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FVisible || !c->FEnabled)
            return false;
    return true;
}

void TControl::SetFocus()
{
    if (!CanFocus())
        throw EInvalidOperation(QStringLiteral("Impossible de focaliser une fenêtre désactivée ou invisible"));
    Widget()->setFocus(Qt::OtherFocusReason);
}

void TControl::Invalidate()
{
    QWidget* w = Widget();
    if (QThread::currentThread() == w->thread()) {
        w->update();
        return;
    }
    QPointer<QWidget> garde(w);
    QMetaObject::invokeMethod(
        w, [garde] { if (garde) garde->update(); }, Qt::QueuedConnection);
}

void TControl::Update()
{
    Widget()->repaint();
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

LRESULT TControl::Perform(Cardinal AMsg, WPARAM AWParam, LPARAM ALParam)
{
    TMessage m;
    m.Msg = AMsg;
    m.WParam = AWParam;
    m.LParam = ALParam;
    WndProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage& AMessage)
{
    Dispatch(AMessage);
}

namespace {
bool gRetourQt = false;
} // namespace

void TControl::DefaultHandler(TMessage& AMessage)
{
    if (QEvent* e = AMessage.EvenementQt) {
        AMessage.EvenementQt = nullptr;
        gRetourQt = TraitementQt(e);
    }
}

void TControl::Dispatch(TMessage& m)
{
    const Integer x = LoWordSigne(m.LParam), y = HiWordSigne(m.LParam);
    auto etat = [&] {
        TShiftState s;
        if (m.WParam & MK_SHIFT) s.Inclure(TShiftStateItem::ssShift);
        if (m.WParam & MK_CONTROL) s.Inclure(TShiftStateItem::ssCtrl);
        if (m.WParam & MK_LBUTTON) s.Inclure(TShiftStateItem::ssLeft);
        if (m.WParam & MK_RBUTTON) s.Inclure(TShiftStateItem::ssRight);
        if (m.WParam & MK_MBUTTON) s.Inclure(TShiftStateItem::ssMiddle);
        return s;
    };
    switch (m.Msg) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: {
        DefaultHandler(m);
        const TMouseButton b = m.Msg == WM_LBUTTONDOWN ? TMouseButton::mbLeft
                             : m.Msg == WM_RBUTTONDOWN ? TMouseButton::mbRight : TMouseButton::mbMiddle;
        if (b == TMouseButton::mbLeft) {
            FClicEnCours = true;
            if (FDragMode == TDragMode::dmAutomatic)
                BeginDrag(false);
        }
        MouseDown(b, etat(), x, y);
        break;
    }
    case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK: {
        if (!FControlStyle.Contient(TControlStyleItem::csDoubleClicks)) {
            m.Msg = m.Msg == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : m.Msg == WM_RBUTTONDBLCLK ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
            Dispatch(m);
            break;
        }
        DefaultHandler(m);
        const TMouseButton b = m.Msg == WM_LBUTTONDBLCLK ? TMouseButton::mbLeft
                             : m.Msg == WM_RBUTTONDBLCLK ? TMouseButton::mbRight : TMouseButton::mbMiddle;
        if (b == TMouseButton::mbLeft)
            DblClick();
        TShiftState s = etat();
        s.Inclure(TShiftStateItem::ssDouble);
        MouseDown(b, s, x, y);
        break;
    }
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP: {
        DefaultHandler(m);
        const TMouseButton b = m.Msg == WM_LBUTTONUP ? TMouseButton::mbLeft
                             : m.Msg == WM_RBUTTONUP ? TMouseButton::mbRight : TMouseButton::mbMiddle;
        const bool clic = b == TMouseButton::mbLeft && FClicEnCours;
        if (b == TMouseButton::mbLeft)
            FClicEnCours = false;
        MouseUp(b, etat(), x, y);
        if (clic && ClicParSouris() && FControlStyle.Contient(TControlStyleItem::csClickEvents)
            && ClientRect().Contains(TPoint(x, y)))
            Click();
        break;
    }
    case WM_MOUSEMOVE:
        DefaultHandler(m);
        MouseMove(etat(), x, y);
        break;
    case WM_KEYDOWN: {
        Word k = Word(m.WParam);
        KeyDown(k, EtatTouches(QGuiApplication::keyboardModifiers()));
        m.WParam = k;
        if (k != 0)
            DefaultHandler(m);
        break;
    }
    case WM_KEYUP: {
        Word k = Word(m.WParam);
        KeyUp(k, EtatTouches(QGuiApplication::keyboardModifiers()));
        m.WParam = k;
        if (k != 0)
            DefaultHandler(m);
        break;
    }
    case WM_CHAR: {
        QChar c(char16_t(m.WParam));
        KeyPress(c);
        m.WParam = c.unicode();
        if (!c.isNull())
            DefaultHandler(m);
        break;
    }
    case CM_ENTER: DoEnter(); break;
    case CM_EXIT: DoExit(); break;
    case CM_MOUSEENTER: DefaultHandler(m); MouseEnter(); break;
    case CM_MOUSELEAVE: DefaultHandler(m); MouseLeave(); break;
    case WM_SIZE:
        DefaultHandler(m);
        Realign();
        Resize();
        break;
    case CM_PARENTFONTCHANGED:
        if (FParentFont && FParent) {
            FCopiePolice = true;
            FFont->Assign(FParent->FFont.get());
            FCopiePolice = false;
        }
        break;
    case CM_PARENTCOLORCHANGED:
        if (FParentColor && FParent) {
            FColor = FParent->FColor;
            AppliquerApparence();
            Invalidate();
            EnvoyerAuxEnfants(CM_PARENTCOLORCHANGED);
        }
        break;
    case CM_FONTCHANGED: case CM_COLORCHANGED: case CM_TEXTCHANGED:
        Invalidate();
        break;
    case WM_CONTEXTMENU: {
        const TPoint p(x, y);
        bool traite = false;
        if (OnContextPopup)
            OnContextPopup(this, ScreenToClient(p), traite);
        if (!traite && FPopupMenu) {
            m.EvenementQt = nullptr;
            FPopupMenu->SetPopupComponent(this);
            FPopupMenu->Popup(p.X, p.Y);
        } else
            DefaultHandler(m);
        break;
    }
    case WM_MOUSEWHEEL: {
        bool traite = false;
        if (OnMouseWheel)
            OnMouseWheel(this, etat(), SmallInt(Word(m.WParam >> 16)), TPoint(x, y), traite);
        if (!traite)
            DefaultHandler(m);
        break;
    }
    default:
        DefaultHandler(m);
        break;
    }
}

void TControl::Resize()
{
    if (OnResize)
        OnResize(this);
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
    else if (FAction)
        FAction->Execute();
}

void TControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::MouseDown(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y)
{
    if (OnMouseDown)
        OnMouseDown(this, AButton, AShift, X, Y);
}

void TControl::MouseUp(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y)
{
    if (OnMouseUp)
        OnMouseUp(this, AButton, AShift, X, Y);
}

void TControl::MouseMove(TShiftState AShift, Integer X, Integer Y)
{
    if (OnMouseMove)
        OnMouseMove(this, AShift, X, Y);
}

void TControl::KeyDown(Word& AKey, TShiftState AShift)
{
    if (OnKeyDown)
        OnKeyDown(this, AKey, AShift);
}

void TControl::KeyUp(Word& AKey, TShiftState AShift)
{
    if (OnKeyUp)
        OnKeyUp(this, AKey, AShift);
}

void TControl::KeyPress(QChar& AKey)
{
    if (OnKeyPress)
        OnKeyPress(this, AKey);
}

void TControl::DoEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TControl::DoExit()
{
    if (OnExit)
        OnExit(this);
}

void TControl::MouseEnter()
{
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TControl::MouseLeave()
{
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TControl::BeginDrag(bool AImmediat, Integer ASeuil)
{
    TGestionGlisser::Instance()->DepartDefini = gDerniereSouris;
    TGestionGlisser::Instance()->Commencer(this, AImmediat, ASeuil);
}

bool TControl::Dragging() const
{
    return TGestionGlisser::Instance()->Actif(this);
}

void TControl::EndDrag(bool ADepot)
{
    if (!Dragging())
        return;
    if (ADepot)
        TGestionGlisser::Instance()->Deposer(gDerniereSouris);
    else
        TGestionGlisser::Instance()->Annuler();
}

void TControl::DragOver(TObject* ASource, Integer X, Integer Y, TDragState AState, bool& AAccept)
{
    AAccept = OnDragOver.Assigne();
    if (AAccept)
        OnDragOver(this, ASource, X, Y, AState, AAccept);
}

void TControl::DragDrop(TObject* ASource, Integer X, Integer Y)
{
    if (OnDragDrop)
        OnDragDrop(this, ASource, X, Y);
}

void TControl::DoEndDrag(TObject* ACible, Integer X, Integer Y)
{
    if (OnEndDrag)
        OnEndDrag(this, ACible, X, Y);
}

void TControl::DoStartDrag()
{
    if (OnStartDrag)
        OnStartDrag(this);
}

// ---------------------------------------------------------------------------
// Qt events to messages

namespace {
// Set by the application: a hint to show for a control at a screen point.
} // namespace

bool TControl::TraiterSouris(QEvent* e)
{
    auto* me = static_cast<QMouseEvent*>(e);
    const QPoint p = me->position().toPoint();
    gDerniereSouris = TPoint::DeQPoint(me->globalPosition().toPoint());
    WPARAM touches = 0;
    const Qt::MouseButtons b = me->buttons();
    if (b & Qt::LeftButton) touches |= MK_LBUTTON;
    if (b & Qt::RightButton) touches |= MK_RBUTTON;
    if (b & Qt::MiddleButton) touches |= MK_MBUTTON;
    if (me->modifiers() & Qt::ShiftModifier) touches |= MK_SHIFT;
    if (me->modifiers() & Qt::ControlModifier) touches |= MK_CONTROL;
    Cardinal msg = WM_MOUSEMOVE;
    const Qt::MouseButton bouton = me->button();
    const int i = bouton == Qt::RightButton ? 1 : bouton == Qt::MiddleButton ? 2 : 0;
    switch (e->type()) {
    case QEvent::MouseButtonPress: msg = (i == 0 ? WM_LBUTTONDOWN : i == 1 ? WM_RBUTTONDOWN : WM_MBUTTONDOWN); break;
    case QEvent::MouseButtonRelease: msg = (i == 0 ? WM_LBUTTONUP : i == 1 ? WM_RBUTTONUP : WM_MBUTTONUP); break;
    case QEvent::MouseButtonDblClick:
        msg = (i == 0 ? WM_LBUTTONDBLCLK : i == 1 ? WM_RBUTTONDBLCLK : WM_MBUTTONDBLCLK);
        break;
    default: break;
    }
    TMessage m;
    m.Msg = msg;
    m.WParam = touches;
    m.LParam = MAKELPARAM(p.x(), p.y());
    m.EvenementQt = e;
    gRetourQt = true;
    WndProc(m);
    e->accept();
    return true;
}

bool TControl::TraiterClavier(QEvent* e)
{
    auto* ke = static_cast<QKeyEvent*>(e);
    const bool bas = e->type() == QEvent::KeyPress;
    Word k = CodeVirtuel(ke->key());
    if (bas && k != 0) {
        // A form that previews keys sees them before its controls.
        TControl* fiche = GetParentForm(this);
        if (fiche && fiche != this && fiche->Perform(CM_CHILDKEY, k, LPARAM(Handle())) != 0)
            return true;
    }
    TMessage m;
    m.Msg = bas ? WM_KEYDOWN : WM_KEYUP;
    m.WParam = k;
    if (k != 0) {
        WndProc(m);
        if (m.WParam == 0)
            return true;
    }
    if (bas && !ke->text().isEmpty() && ke->text()[0].isPrint()) {
        TMessage c;
        c.Msg = WM_CHAR;
        c.WParam = ke->text()[0].unicode();
        WndProc(c);
        if (c.WParam == 0)
            return true;
    }
    if (bas && (k == VK_RETURN || k == VK_ESCAPE)) {
        // The form's default or cancel button takes Return and Escape first.
        TControl* fiche = GetParentForm(this);
        if (fiche && fiche->Perform(CM_DIALOGKEY, k) != 0)
            return true;
    }
    return TraitementQt(e);
}

bool TControl::TraiterEvenementQt(QEvent* e)
{
    if (FDetruit)
        return TraitementQt(e);
    bool retour = true;
    ExecuterProtege([&] {
        auto envoyer = [&](Cardinal msg, WPARAM w = 0, LPARAM l = 0) {
            TMessage m;
            m.Msg = msg;
            m.WParam = w;
            m.LParam = l;
            m.EvenementQt = e;
            gRetourQt = true;
            WndProc(m);
            retour = gRetourQt;
        };
        switch (e->type()) {
        case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: case QEvent::MouseMove:
            retour = TraiterSouris(e);
            break;
        case QEvent::KeyPress: case QEvent::KeyRelease:
            retour = TraiterClavier(e);
            break;
        case QEvent::FocusIn:
            envoyer(WM_SETFOCUS);
            Perform(CM_ENTER);
            break;
        case QEvent::FocusOut:
            envoyer(WM_KILLFOCUS);
            Perform(CM_EXIT);
            break;
        case QEvent::Enter: envoyer(CM_MOUSEENTER); break;
        case QEvent::Leave: envoyer(CM_MOUSELEAVE); break;
        case QEvent::Paint: envoyer(WM_PAINT); break;
        case QEvent::Close: envoyer(WM_CLOSE); break;
        case QEvent::Resize:
            retour = TraitementQt(e);
            if (!FParent) {
                const QSize s = Widget()->size();
                if (s.width() != FWidth || s.height() != FHeight) {
                    FWidth = s.width();
                    FHeight = s.height();
                    Perform(WM_SIZE, 0, MAKELPARAM(FWidth, FHeight));
                }
            }
            break;
        case QEvent::Move:
            retour = TraitementQt(e);
            if (!FParent) {
                FLeft = Widget()->geometry().x();
                FTop = Widget()->geometry().y();
            }
            break;
        case QEvent::Show: case QEvent::Hide:
            if (e->type() == QEvent::Show)
                HandleNeeded();
            retour = TraitementQt(e);
            Perform(CM_SHOWINGCHANGED, e->type() == QEvent::Show ? 1 : 0);
            break;
        case QEvent::ContextMenu: {
            const QPoint g = static_cast<QContextMenuEvent*>(e)->globalPos();
            envoyer(WM_CONTEXTMENU, WPARAM(Handle()), MAKELPARAM(g.x(), g.y()));
            break;
        }
        case QEvent::Wheel: {
            auto* we = static_cast<QWheelEvent*>(e);
            const QPoint g = we->globalPosition().toPoint();
            envoyer(WM_MOUSEWHEEL, WPARAM(Word(SmallInt(we->angleDelta().y()))) << 16, MAKELPARAM(g.x(), g.y()));
            break;
        }
        case QEvent::WindowActivate: envoyer(WM_ACTIVATE, 1); break;
        case QEvent::WindowDeactivate: envoyer(WM_ACTIVATE, 0); break;
        case QEvent::ToolTip: {
            const QPoint g = static_cast<QHelpEvent*>(e)->globalPos();
            TMessage m;
            m.Msg = CM_HINTSHOW;
            m.LParam = MAKELPARAM(g.x(), g.y());
            WndProc(m);
            retour = true;
            break;
        }
        default:
            retour = TraitementQt(e);
            break;
        }
    });
    return retour;
}

// ---------------------------------------------------------------------------
// Self-painting controls

TCustomControl::TCustomControl(TComponent* AOwner) : TControlImpl<QWidget>(AOwner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

TCustomControl::~TCustomControl()
{
    if (FCanvas)
        FCanvas->Terminer();
}

void TCustomControl::AjusterImage()
{
    const int w = std::max(1, Width()), h = std::max(1, Height());
    if (FImage.width() == w && FImage.height() == h)
        return;
    if (FCanvas)
        FCanvas->Terminer();
    FInvalide = true;
    QImage nouvelle(w, h, QImage::Format_RGB32);
    nouvelle.fill(CouleurVersQRgb(Color()));
    if (!FImage.isNull()) {
        QPainter p(&nouvelle);
        p.drawImage(0, 0, FImage);
    }
    FImage = nouvelle;
    if (!FCanvas)
        FCanvas = std::make_unique<TCanvas>(&FImage);
    else
        FCanvas->SetPeripherique(&FImage);
}

TCanvas* TCustomControl::Canvas()
{
    // Another thread would race the paint events over the retained image.
    if (QThread::currentThread() != thread())
        throw EInvalidOperation(QStringLiteral("Le canevas d'un contrôle ne se dessine que depuis le thread principal"));
    AjusterImage();
    if (!(*FCanvas->Font() == *Font()))
        FCanvas->Font()->Assign(Font());
    // Drawn outside Paint: shown by the next paint event as drawn.
    if (!FEnPeinture)
        update();
    return FCanvas.get();
}

void TCustomControl::Invalidate()
{
    FInvalide = true;
    TControl::Invalidate();
}

void TCustomControl::Paint()
{
    if (OnPaint)
        OnPaint(this);
}

void TCustomControl::Dispatch(TMessage& AMessage)
{
    if (AMessage.Msg == WM_ERASEBKGND) {
        AjusterImage();
        TCanvas* c = FCanvas.get();
        c->Brush()->SetColor(Color());
        c->Brush()->SetStyle(TBrushStyle::bsSolid);
        c->FillRect(ClientRect());
        AMessage.Result = 1;
        return;
    }
    if (AMessage.Msg != WM_PAINT) {
        TControlImpl<QWidget>::Dispatch(AMessage);
        return;
    }
    const bool depuisQt = AMessage.EvenementQt != nullptr;
    AMessage.EvenementQt = nullptr;
    AjusterImage();
    TCanvas* c = FCanvas.get();
    if (FInvalide || !depuisQt) {
        FInvalide = false;
        FEnPeinture = true;
        struct Fin
        {
            bool& b;
            ~Fin() { b = false; }
        } fin{FEnPeinture};
        if (!(*c->Font() == *Font()))
            c->Font()->Assign(Font());
        Perform(WM_ERASEBKGND);
        Paint();
    }
    c->Terminer();
    if (!depuisQt) {
        update();
        return;
    }
    QPainter p(this);
    p.drawImage(0, 0, FImage);
}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TCustomControl(AOwner)
{
    setFocusPolicy(Qt::NoFocus);
}

// ---------------------------------------------------------------------------

namespace {
QList<QPair<TClass, TClass>>& CrochetsStyle()
{
    static QList<QPair<TClass, TClass>> l;
    return l;
}
} // namespace

void TStyleManager::RegisterStyleHook(TClass AControle, TClass AHook)
{
    if (!EstEnregistre(AControle, AHook))
        CrochetsStyle().append(QPair<TClass, TClass>(AControle, AHook));
}

void TStyleManager::UnRegisterStyleHook(TClass AControle, TClass AHook)
{
    CrochetsStyle().removeAll(QPair<TClass, TClass>(AControle, AHook));
}

bool TStyleManager::EstEnregistre(TClass AControle, TClass AHook)
{
    return CrochetsStyle().contains(QPair<TClass, TClass>(AControle, AHook));
}
