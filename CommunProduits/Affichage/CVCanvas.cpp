#include "CommunProduits/Affichage/CVCanvas.h"

#include "CommunProduits/Affichage/UtilitairesCouleur.h"

namespace {

// The brush's style during a text output; brought back after it.
class TFondTransparent
{
public:
    explicit TFondTransparent(TCanvas* ACanvas) : FCanvas(ACanvas), FStyle(ACanvas->Brush()->Style())
    {
        FCanvas->Brush()->SetStyle(TBrushStyle::bsClear);
    }
    ~TFondTransparent() { FCanvas->Brush()->SetStyle(FStyle); }

private:
    TCanvas* FCanvas;
    TBrushStyle FStyle;
};

} // namespace

bool TCVCanvas::EcrireSansContexte(TCanvas* ACanvas, Integer X, Integer Y, const QString& ATexte)
{
    if (ACanvas->HandleAllocated())
        return false;
    ACanvas->TextOut(X, Y, ATexte);
    return true;
}

TRect TCVCanvas::TracerTexte(TCanvas* ACanvas, const TRect& ARect, const QString& ATexte, Cardinal AFlags)
{
    TRect r = ARect;
    if (ATexte.isEmpty())
        return r;
    if (EcrireSansContexte(ACanvas, r.Left, r.Top, ATexte))
        return r;
    TFondTransparent transparent(ACanvas);
    Cardinal flags = AFlags;
    if ((flags & DT_CENTER) && ACanvas->TextWidth(ATexte) + 4 > r.Width() + 1) {
        r.Left += 3;
        r.Right -= 3;
        if (!(flags & DT_WORDBREAK))
            flags &= ~Cardinal(DT_CENTER);
    }
    if (!(flags & DT_WORDBREAK))
        flags |= DT_SINGLELINE;
    flags |= DT_NOPREFIX;
    if (flags & DT_VCENTER)
        CentrerVerticalement(ACanvas, r, ATexte, flags, 0);
    TRect dessin = r;
    // Vertical centring means something to the drawing only on one line.
    ACanvas->DrawText(ATexte, dessin, (flags & DT_SINGLELINE) ? flags : flags & ~Cardinal(DT_VCENTER | DT_BOTTOM));
    return r;
}

void TCVCanvas::EcrireTexteDecale(TCanvas* ACanvas, const TRect& ARect, Integer ADx, Integer ADy,
                                  const QString& ATexte, Cardinal AFlags)
{
    if (EcrireSansContexte(ACanvas, ARect.Left + ADx, ARect.Top + ADy, ATexte))
        return;
    TracerTexte(ACanvas, TRect(ARect.Left + ADx, ARect.Top + ADy, ARect.Right - ADx, ARect.Bottom), ATexte, AFlags);
}

void TCVCanvas::EcrireTexteDansRect(TCanvas* ACanvas, const TRect& ARect, Integer ADx, Integer ADy,
                                    const QString& ATexte, Cardinal AFlags)
{
    if (EcrireSansContexte(ACanvas, ARect.Left + ADx, ARect.Top + ADy, ATexte))
        return;
    ACanvas->FillRect(ARect);
    EcrireTexteDecale(ACanvas, ARect, ADx, ADy, ATexte, AFlags);
}

void TCVCanvas::EcrireTexteEnRelief(TCanvas* ACanvas, const TRect& ARect, Integer ADx, Integer ADy,
                                    const QString& ATexte, Cardinal AFlags, TColor ACouleur, TFontStyles AStyle)
{
    if (EcrireSansContexte(ACanvas, ARect.Left + ADx, ARect.Top + ADy, ATexte))
        return;
    ACanvas->FillRect(ARect);
    ACanvas->Font()->SetStyle(AStyle);
    const Cardinal flags = AFlags | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS | DT_WORD_ELLIPSIS;
    TColor ombre = CouleurTexteContrastee(ACouleur);
    if (ombre == clBlack)
        ombre = 0x444444;
    ACanvas->Font()->SetColor(ombre);
    EcrireTexteDecale(ACanvas, ARect, ADx, ADy + 1, ATexte, flags);
    ACanvas->Font()->SetColor(ACouleur);
    EcrireTexteDecale(ACanvas, ARect, ADx, ADy, ATexte, flags);
}

void TCVCanvas::CentrerVerticalement(TCanvas* ACanvas, TRect& ARect, const QString& ATexte, Cardinal AFlags,
                                     Integer AMarge)
{
    TRect mesure = ARect;
    ACanvas->DrawText(ATexte, mesure, (AFlags | DT_CALCRECT) & ~Cardinal(DT_VCENTER | DT_BOTTOM));
    const Integer hauteurMesuree = mesure.Height();
    Integer decalage;
    Integer hauteurGardee;
    if (ARect.Height() < hauteurMesuree - 2 * AMarge) {
        if (ARect.Height() < ACanvas->TextHeight(QStringLiteral("M")))
            return;
        const Integer ligne = std::max<Integer>(1, ACanvas->TextHeight(QStringLiteral("M")));
        hauteurGardee = (ARect.Height() - 2 * AMarge) / ligne * ligne;
        decalage = AMarge;
    } else {
        decalage = (ARect.Height() - hauteurMesuree) / 2;
        hauteurGardee = hauteurMesuree;
    }
    ARect = TRect(ARect.Left, ARect.Top + decalage, ARect.Right, ARect.Top + decalage + hauteurGardee);
}

std::unique_ptr<TFont> TCVCanvas::CreerPoliceInclinee(const TFont* AFont, Integer AAngle)
{
    auto police = std::make_unique<TFont>();
    police->Assign(AFont);
    police->SetOrientation(AAngle * 10);
    if (AFont->Pitch() != TFontPitch::fpFixed && AFont->Pitch() != TFontPitch::fpVariable)
        police->SetPitch(TFontPitch::fpDefault);
    return police;
}

void TCVCanvas::EcrireTexteIncline(TCanvas* ACanvas, const TRect& ARect, Integer ADx, Integer ADy, Integer AAngle,
                                   const QString& ATexte)
{
    if (EcrireSansContexte(ACanvas, ARect.Left + ADx, ARect.Top + ADy, ATexte))
        return;
    TFont sauvegarde;
    sauvegarde.Assign(ACanvas->Font());
    struct Restaurer
    {
        TCanvas* Canvas;
        const TFont& Police;
        ~Restaurer() { Canvas->Font()->Assign(&Police); }
    } restaurer{ACanvas, sauvegarde};
    const std::unique_ptr<TFont> inclinee = CreerPoliceInclinee(ACanvas->Font(), AAngle);
    ACanvas->Font()->Assign(inclinee.get());
    ACanvas->Brush()->SetStyle(TBrushStyle::bsClear);
    ACanvas->TextRect(ARect, ARect.Left + ADx, ARect.Bottom - ADy, ATexte.left(255));
}

void TCVCanvas::Hachurer(TCanvas* ACanvas, const TRect& ARect, Integer APas, TColor ACouleur1, TColor ACouleur2)
{
    if (APas <= 0)
        return;
    const Integer hauteur = ARect.Bottom - ARect.Top;
    for (Integer p = ARect.Left; p < ARect.Right + hauteur; p += APas) {
        if (p < ARect.Right)
            ACanvas->MoveTo(p - 1, ARect.Top);
        else
            ACanvas->MoveTo(ARect.Right - 1, ARect.Top + p - ARect.Right);
        const Integer y = ARect.Top + p - ARect.Left;
        if (y <= ARect.Bottom)
            ACanvas->LineTo(ARect.Left, y);
        else
            ACanvas->LineTo(p - hauteur - 1, ARect.Bottom);
        ACanvas->Pen()->SetColor(ACanvas->Pen()->Color() == ACouleur1 ? ACouleur2 : ACouleur1);
    }
}
