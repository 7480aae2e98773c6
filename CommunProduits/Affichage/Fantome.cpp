#include "CommunProduits/Affichage/Fantome.h"

#include "CommunProduits/Affichage/CVCanvas.h"

#include "compat/vcl/Messages.h"
#include "compat/vclgraphics/Ecran.h"
#include "compat/vclgraphics/Graphiques.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>

namespace {
constexpr Integer M = 3;
}

Qt::WindowFlags TFantome::FlagsFenetre() const
{
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
}

void TFantome::DoCreate()
{
    inherited::DoCreate();
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    SetSansBordure(true);
    SetHeight(23);
    ModeMoniteur = false;
    FRegionAMettreAJour = true;
    FMarge = 8;
    FCouleurCadre = clBlack;
    SetAlphaBlendValue(220);
    FCurseurSauve = Screen()->Cursor();
    SetPosition(TPosition::poDesigned);
    SetStyleElements({});
}

void TFantome::DoDestroy()
{
    Screen()->SetCursor(FCurseurSauve);
    inherited::DoDestroy();
}

void TFantome::SetTranslucide(bool AValeur)
{
    FTranslucide = AValeur;
    FMarge = 1;
    FCouleurCadre = AValeur ? clWhite : clBlack;
    SetAlphaBlend(AValeur);
}

void TFantome::ChangerCurseurEcran(TCursor ACurseur) { Screen()->SetCursor(ACurseur); }

Integer TFantome::LargeurMaxLignes(TCanvas* ACanvas, const QString& ATexte)
{
    if (!ACanvas)
        return 0;
    Integer largeur = 0;
    for (const QString& ligne : ATexte.split(QStringLiteral("\r\n")))
        largeur = std::max(largeur, ACanvas->TextWidth(ligne));
    return largeur;
}

void TFantome::PlacerPresDuPoint(TPoint APoint, bool AGarderDedans)
{
    TBitmap mesure(1, 1);
    TCanvas* c = mesure.Canvas();
    c->Font()->Assign(Font());
    const Integer largeur = ModeMoniteur ? LargeurMaxLignes(c, Caption()) + 2 * std::max<Integer>(FMarge, 8) + 10
                                         : c->TextWidth(Caption()) + 10;
    const Integer hauteur = Height();
    const TRect bureau = Ecran()->DesktopRect();
    const TRect moniteur = Ecran()->MonitorFromPoint(APoint).BoundsRect;
    Integer gauche, haut;
    if (!ModeMoniteur) {
        if (APoint.X < bureau.Left)
            gauche = bureau.Left + M;
        else if (APoint.X > bureau.Width() - largeur - M)
            gauche = bureau.Width() - largeur - M;
        else
            gauche = APoint.X + M;
    } else {
        const Integer limite = moniteur.Left + moniteur.Width() - largeur - M;
        if (APoint.X < moniteur.Left)
            gauche = moniteur.Left + M;
        else if (APoint.X > limite && !AGarderDedans)
            gauche = limite;
        else
            gauche = APoint.X;
    }
    const Integer zoneHaut = ModeMoniteur ? moniteur.Top : bureau.Top;
    const Integer zoneBas = ModeMoniteur ? moniteur.Bottom : bureau.Top + bureau.Height();
    Integer D;
    if (FTranslucide) {
        D = M;
        haut = ModeMoniteur ? APoint.Y : APoint.Y + M;
    } else {
        D = hauteur * 3 / 4;
        haut = APoint.Y - D;
    }
    if (APoint.Y < zoneHaut)
        haut = zoneHaut + D;
    else if (APoint.Y > zoneBas - hauteur - D)
        haut = zoneBas - hauteur - D;
    if (AGarderDedans) {
        if (!ModeMoniteur) {
            gauche = std::clamp(gauche, bureau.Left + M, std::max(bureau.Left + M, bureau.Right - largeur - M));
            haut = std::clamp(haut, bureau.Top + M, std::max(bureau.Top + M, bureau.Bottom - hauteur - M));
        } else {
            if (gauche + largeur > moniteur.Right - M)
                gauche -= largeur;
            gauche = std::max(gauche, moniteur.Left + M);
            if (haut + hauteur > moniteur.Bottom - M)
                haut = moniteur.Bottom - M - hauteur;
            haut = std::max(haut, moniteur.Top + M);
        }
    }
    SetBounds(gauche, haut, largeur, hauteur);
}

void TFantome::DeplacerSurZone(TPoint APointEcran, TPoint APointZone, Integer ALargeurZone, Integer AHauteurZone)
{
    PlacerPresDuPoint(APointEcran, false);
    if (TRect(0, 0, ALargeurZone, AHauteurZone).Contains(APointZone)) {
        SetColor(clYellow);
        Font()->SetColor(clBlack);
    } else {
        Font()->SetColor(clWhite);
        SetColor(clRed);
    }
}

void TFantome::Dispatch(TMessage& AMessage)
{
    if (AMessage.Msg == WM_PAINT && AMessage.EvenementQt) {
        inherited::Dispatch(AMessage);
        QPainter peintre(this);
        TCanvas canvas;
        canvas.AttacherPeintre(&peintre);
        Peindre(&canvas);
        canvas.DetacherPeintre();
        return;
    }
    if (AMessage.Msg == WM_SIZE && ModeMoniteur)
        FRegionAMettreAJour = true;
    inherited::Dispatch(AMessage);
}

void TFantome::Peindre(TCanvas* ACanvas)
{
    ACanvas->Font()->Assign(Font());
    ACanvas->Brush()->SetColor(Color());
    ACanvas->Brush()->SetStyle(TBrushStyle::bsSolid);
    ACanvas->FillRect(ClientRect());
    ACanvas->Brush()->SetStyle(TBrushStyle::bsClear);
    const QString texte = Caption();
    if (MultiLigne) {
        TRect mesure(0, 0, std::max<Integer>(1, ClientWidth()), 0);
        ACanvas->DrawText(texte, mesure, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        const Integer largeur = ModeMoniteur ? mesure.Width() + 6 + 2 * FMarge : mesure.Width() + 6;
        const Integer hauteur = mesure.Height() + 4;
        if (largeur != Width() || hauteur != Height()) {
            Integer haut = Top();
            if (ModeMoniteur && GarderBas)
                haut -= hauteur - Height();
            SetBounds(Left(), haut, largeur, hauteur);
        }
        TRect r(ModeMoniteur ? FMarge + 3 : 3, 1, Width(), Height());
        ACanvas->DrawText(texte, r, DT_WORDBREAK | DT_NOPREFIX);
        if (!ModeMoniteur) {
            const TRect c = ClientRect();
            ACanvas->Pen()->SetColor(clWhite);
            ACanvas->MoveTo(c.Left, c.Bottom - 1);
            ACanvas->LineTo(c.Left, c.Top);
            ACanvas->LineTo(c.Right - 1, c.Top);
            ACanvas->Pen()->SetColor(Font()->Color());
            ACanvas->LineTo(c.Right - 1, c.Bottom - 1);
            ACanvas->LineTo(c.Left, c.Bottom - 1);
        }
    } else {
        const TRect c = ClientRect();
        const bool tient = ACanvas->TextWidth(texte) + 2 <= c.Width();
        TCVCanvas::TracerTexte(ACanvas, c, texte, (tient ? DT_CENTER : 0) | DT_SINGLELINE | DT_VCENTER);
        if (!FTranslucide) {
            ACanvas->Brush()->SetColor(ModeMoniteur ? Font()->Color() : FCouleurCadre);
            ACanvas->FrameRect(c);
        }
    }
    if (ModeMoniteur && FRegionAMettreAJour) {
        FRegionAMettreAJour = false;
        const Integer coin = std::min<Integer>(2 * FMarge, std::min(Width(), Height()));
        QPainterPath chemin;
        chemin.addRoundedRect(QRectF(0, 0, Width() + 1, Height() + 1), coin / 2.0, coin / 2.0);
        setMask(QRegion(chemin.toFillPolygon().toPolygon()));
        ACanvas->Brush()->SetStyle(TBrushStyle::bsClear);
        ACanvas->Pen()->SetColor(FCouleurCadre);
        ACanvas->RoundRect(0, 0, Width(), Height(), coin, coin);
    }
}

void CreerFantome(TFantome*& AFantome, Integer ATop, Integer ABottom, const TFont* AFont, bool AModeMoniteur)
{
    AFantome = Nouveau<TFantome>(Application());
    AFantome->SetCaption(QString(RS_Fantome::SSelection));
    AFantome->SetColor(AModeMoniteur ? clWhite : Application()->HintColor);
    AFantome->SetTranslucide(false);
    AFantome->MultiLigne = true;
    AFantome->SetHeight(ABottom - ATop);
    if (AFont)
        AFantome->Font()->Assign(AFont);
    AFantome->Font()->SetSize(8);
    AFantome->Font()->SetColor(clBlack);
    AFantome->ModeMoniteur = AModeMoniteur;
    AFantome->GarderBas = true;
}

void LibererFantome(TFantome*& AFantome)
{
    if (!AFantome)
        return;
    TFantome* f = AFantome;
    AFantome = nullptr;
    Liberer(f);
}
