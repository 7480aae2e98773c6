#include "CommunProduits/Affichage/CVHint.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"
#include "CommunProduits/Affichage/CVOutilsDessin.h"

#include <QCursor>
#include <QPainter>

#include <algorithm>

namespace {

constexpr Cardinal cFlagsTexte = DT_WORDBREAK | DT_NOPREFIX | DT_LEFT;

// The width asked for by an HTML hint and its HTML; false for a plain hint.
bool LireHintHtml(const QString& AHint, Integer& ALargeur, QString& AHtml)
{
    const QString prefixe = TCVHintCommun::PrefixeHtml();
    if (!AHint.startsWith(prefixe))
        return false;
    QString reste = AHint.mid(prefixe.size());
    ALargeur = 0;
    if (reste.startsWith(u'[')) {
        const qsizetype fin = reste.indexOf(u']');
        if (fin > 0) {
            ALargeur = reste.mid(1, fin - 1).toInt();
            reste = reste.mid(fin + 1);
        }
    }
    AHtml = reste;
    return true;
}

TRect Mesurer(TCanvas* ACanvas, const QString& ATexte, Integer ALargeur)
{
    TRect r(0, 0, ALargeur, 0);
    ACanvas->DrawText(ATexte, r, cFlagsTexte | DT_CALCRECT);
    return r;
}

} // namespace

TCVHintCommun::TCVHintCommun(TComponent* AOwner) : THintWindow(AOwner)
{
    SetColor(clWhite);
    SetDoubleBuffered(true);
}

QString TCVHintCommun::HintHtml(const QString& AHtml, Integer ALargeur)
{
    return QStringLiteral("%1[%2]%3").arg(PrefixeHtml()).arg(ALargeur).arg(AHtml);
}

bool TCVHintCommun::HtmlDepasse(TCanvas* ACanvas, const QString& AHtml, const TRect& ARect)
{
    if (!ACanvas)
        return true;
    const TRect besoin = Mesurer(ACanvas, TexteSansBalises(AHtml), ARect.Width());
    return !(besoin.Width() < ARect.Width() && besoin.Height() < ARect.Height());
}

TRect TCVHintCommun::PlacerDansZone(TRect ARect, TPoint APoint, const TRect& AZone)
{
    ARect.Offset(APoint.X - ARect.Left, APoint.Y - ARect.Top);
    if (ARect.Bottom > AZone.Bottom)
        ARect.Offset(0, APoint.Y - ARect.Bottom);
    if (ARect.Right > AZone.Right)
        ARect.Offset(APoint.X - ARect.Right, 0);
    if (ARect.Left < AZone.Left)
        ARect.Offset(AZone.Left - ARect.Left, 0);
    if (ARect.Top < AZone.Top)
        ARect.Offset(0, AZone.Top - ARect.Top);
    if (ARect.Width() > AZone.Width())
        ARect.Right = ARect.Left + AZone.Width();
    if (ARect.Height() > AZone.Height())
        ARect.Bottom = ARect.Top + AZone.Height();
    return ARect;
}

TRect TCVHintCommun::CalcHintRect(Integer AMaxWidth, const QString& AHint)
{
    TCustomForm* active = Screen()->ActiveForm();
    if (!active)
        return TRect();
    FMargeX = AjusterDPI(3);
    FMargeY = AjusterDPI(1);
    TCanvas* c = Canvas();
    c->Font()->Assign(Screen()->HintFont());
    Integer largeur = 0;
    QString html;
    if (LireHintHtml(AHint, largeur, html)) {
        const Integer large = largeur < 100 ? AjusterDPI(450) : AjusterDPI(largeur);
        if (html == FHtmlCourant && FImage.width() == FRectangleHint.Width() && FImage.height() == FRectangleHint.Height())
            return FRectangleHint;
        if (html != FHtmlCourant) {
            FHtmlCourant = html;
            ++FMisesEnPage;
            const TRect zone = Screen()->MonitorFromRect(active->BoundsRect()).WorkareaRect;
            TRect r = Mesurer(c, TexteSansBalises(html), large - 2 * FMargeX);
            FRectangleHint = TRect(0, 0, large, std::min(r.Height() + 2 * FMargeY, zone.Height()));
        }
    } else {
        FHtmlCourant.clear();
        const TRect r = Mesurer(c, AHint, std::min(AMaxWidth, AjusterDPI(450)));
        FRectangleHint = TRect(0, 0, r.Width() + 2 * FMargeX, r.Height() + 2 * FMargeY);
    }
    FImage = QImage(std::max(1, FRectangleHint.Width()), std::max(1, FRectangleHint.Height()),
                    QImage::Format_ARGB32_Premultiplied);
    FImage.fill(Qt::white);
    TCanvas image(&FImage);
    image.Font()->Assign(Screen()->HintFont());
    image.Brush()->SetStyle(TBrushStyle::bsClear);
    TRect texte(FMargeX, FMargeY, FRectangleHint.Width() - FMargeX, FRectangleHint.Height() - FMargeY);
    image.DrawText(FHtmlCourant.isEmpty() ? AHint : TexteSansBalises(FHtmlCourant), texte, cFlagsTexte);
    image.Terminer();
    return FRectangleHint;
}

void TCVHintCommun::ActivateHintData(TRect ARect, const QString& AHint, TCVHintData* AData)
{
    TPoint point;
    if (AData) {
        point = AData->Point;
        delete AData;
    } else
        point = TPoint::DeQPoint(QCursor::pos());
    const TRect zone = Screen()->MonitorFromPoint(TPoint(ARect.Left, ARect.Top)).WorkareaRect;
    ActivateHint(PlacerDansZone(ARect, point, zone), AHint);
}

void TCVHintCommun::Paint()
{
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(TBrushStyle::bsSolid);
    c->Brush()->SetColor(clWhite);
    c->FillRect(ClientRect());
    if (!FImage.isNull()) {
        // Centred when the window is larger than the picture.
        const Integer x = std::max(0, (Width() - FImage.width()) / 2);
        const Integer y = std::max(0, (Height() - FImage.height()) / 2);
        c->Peintre()->drawImage(QPoint(x, y), FImage);
    }
    c->Brush()->SetColor(JeuxCouleursNeutre().CouleurFoncee);
    c->FrameRect(ClientRect());
}

THintManager::THintManager()
{
    Application()->HintColor = clWhite;
    Application()->OnShowHint = TShowHintEvent::De<&THintManager::OnShowHint>(this);
}

THintManager::~THintManager()
{
    if (Application()->OnShowHint == TShowHintEvent::De<&THintManager::OnShowHint>(this))
        Application()->OnShowHint = TShowHintEvent();
    if (TCVHintCommun* f = FFenetre.Get())
        Liberer(f);
}

void THintManager::OnShowHint(QString& AHintStr, bool& ACanShow, THintInfo& AHintInfo)
{
    if (AHintStr.isEmpty() || !ACanShow)
        return;
    // The program's window shows it instead of the application's.
    ACanShow = false;
    if (!FFenetre.Get())
        FFenetre = Nouveau<TCVHintCommun>();
    TCVHintCommun* f = FFenetre.Get();
    const TRect r = f->CalcHintRect(AHintInfo.HintMaxWidth, AHintStr);
    if (r.IsEmpty())
        return;
    f->ActivateHintData(r, AHintStr, new TCVHintData(AHintInfo.HintPos));
}
