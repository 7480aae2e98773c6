#include "CommunProduits/Affichage/CVOutilsDessin.h"

#include "core/text/Entites.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/SysUtils.h"

#include <QImage>

#include <algorithm>
#include <cmath>

void TMethodesConversionGraphique::Redimensionner(TGraphic* AGraphic, Integer ADestWidth, Integer ADestHeight)
{
    if (!AGraphic || ADestWidth < 2 || ADestHeight < 2)
        return;
    if (AGraphic->Width() == ADestWidth && AGraphic->Height() == ADestHeight)
        return;
    const QImage source = AGraphic->VersQImage();
    const QImage mise = source.scaled(ADestWidth, ADestHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A failed scaling leaves the picture as it was.
    if (mise.isNull())
        throw Exception(Format(QString(RS_CVOutilsDessin::SErreurRedimensionnement), {QStringLiteral("WINCODEC_ERR_OUTOFMEMORY")}));
    AGraphic->DeQImage(mise);
}

void TMethodesConversionGraphique::RedimensionnerDPI(TGraphic* AGraphic)
{
    if (!AGraphic || !EcranHauteResolution())
        return;
    Redimensionner(AGraphic, AjusterDPI(AGraphic->Width()), AjusterDPI(AGraphic->Height()));
}

void MasqueDate(QString& AFormat, QString& AMasque, QString& AVide, const TFormatSettings& AReglages)
{
    const QString format = AReglages.ShortDateFormat.toUpper();
    const qsizetype jour = format.indexOf(QLatin1Char('D'));
    const qsizetype mois = format.indexOf(QLatin1Char('M'));
    const qsizetype annee = format.indexOf(QLatin1Char('Y'));
    QString formatDate, masque, vide;
    if (annee < mois && mois < jour) {
        masque = QStringLiteral("!0000\\%s90\\%s90;1;0");
        formatDate = QStringLiteral("yyyy%smm%sdd");
        vide = QStringLiteral("0000%s00%s00");
    } else {
        masque = QStringLiteral("!90\\%s90\\%s0000;1;0");
        vide = QStringLiteral("00%s00%s0000");
        formatDate = jour < mois && mois < annee ? QStringLiteral("dd%smm%syyyy") : QStringLiteral("mm%sdd%syyyy");
    }
    const QString separateur(AReglages.DateSeparator);
    AFormat = formatDate.replace(QStringLiteral("%s"), separateur);
    AMasque = masque.replace(QStringLiteral("%s"), separateur);
    AVide = vide.replace(QStringLiteral("%s"), separateur);
}

void MasqueDate(QString& AFormat, QString& AMasque, QString& AVide) { MasqueDate(AFormat, AMasque, AVide, FormatSettings()); }

TRect PlacerDansRectangle(Integer ALargeur, Integer AHauteur, const TRect& ARect, Integer AAlignH, Integer AAlignV)
{
    Integer x = ARect.Left;
    if (AAlignH == 1)
        x = ARect.Right - ALargeur;
    else if (AAlignH == 2)
        x = ARect.Left + (ARect.Width() - ALargeur) / 2;
    Integer y = ARect.Top;
    if (AAlignV == 1)
        y = ARect.Bottom - AHauteur;
    else if (AAlignV == 2)
        y = ARect.Top + (ARect.Height() - AHauteur) / 2;
    return TRect(x, y, x + ALargeur, y + AHauteur);
}

TRect DessinerImage(TCanvas* ACanvas, const TRect& ARect, TGraphic* AGraphic, Integer AAlignH, Integer AAlignV)
{
    if (!ACanvas || !AGraphic || AGraphic->Empty() || ARect.Width() <= 0 || ARect.Height() <= 0)
        return TRect();
    Integer largeur = AGraphic->Width();
    Integer hauteur = AGraphic->Height();
    if (largeur > ARect.Width()) {
        hauteur = Integer(qint64(hauteur) * ARect.Width() / largeur);
        largeur = ARect.Width();
    }
    if (hauteur > ARect.Height()) {
        largeur = Integer(qint64(largeur) * ARect.Height() / hauteur);
        hauteur = ARect.Height();
    }
    const TRect cible = PlacerDansRectangle(largeur, hauteur, ARect, AAlignH, AAlignV);
    if (largeur == AGraphic->Width() && hauteur == AGraphic->Height())
        ACanvas->Draw(cible.Left, cible.Top, AGraphic);
    else
        ACanvas->StretchDraw(cible, AGraphic);
    return cible;
}

TRect DessinerImage(TCanvas* ACanvas, Integer AGauche, Integer AHaut, Integer ADroite, Integer ABas, TGraphic* AGraphic,
                    Integer AAlignH, Integer AAlignV)
{
    return DessinerImage(ACanvas, TRect(AGauche, AHaut, ADroite, ABas), AGraphic, AAlignH, AAlignV);
}

namespace {

bool RemplaceeParUnEspace(const QString& AContenu)
{
    static const char* const noms[] = {"br /", "ol", "/ol", "ul", "/ul", "/li", "p", "/p", "div", "/div", "br/"};
    for (const char* nom : noms)
        if (AContenu.startsWith(QLatin1String(nom)))
            return true;
    return false;
}

} // namespace

QString TexteSansBalises(const QString& ATexte)
{
    QString resultat;
    resultat.reserve(ATexte.size());
    qsizetype i = 0;
    while (i < ATexte.size()) {
        const qsizetype ouvrant = ATexte.indexOf(QLatin1Char('<'), i);
        const qsizetype fermant = ouvrant < 0 ? -1 : ATexte.indexOf(QLatin1Char('>'), ouvrant + 1);
        if (fermant < 0) {
            resultat += QStringView(ATexte).mid(i);
            break;
        }
        resultat += QStringView(ATexte).mid(i, ouvrant - i);
        // Whatever follows the tag: a qualifying tag at the very end of the
        // text still separates the words before it.
        if (RemplaceeParUnEspace(ATexte.mid(ouvrant + 1, fermant - ouvrant - 1)))
            resultat += QLatin1Char(' ');
        i = fermant + 1;
    }
    resultat = DecoderEntites(resultat, TEntitesHtml::ParDefaut(), false);
    resultat.replace(QChar(0x00A0), QLatin1Char(' '));
    return Trim(resultat);
}

QString ReduireEspaces(const QString& ATexte)
{
    QString resultat = Trim(ATexte);
    QString reduit;
    reduit.reserve(resultat.size());
    for (QChar c : resultat)
        if (c != QLatin1Char(' ') || !reduit.endsWith(QLatin1Char(' ')))
            reduit += c;
    return reduit;
}

TTripleRGB ColorToTriple(TColor AColor)
{
    const TColorRef c = ColorToRGB(AColor);
    return TTripleRGB{GetRValue(c), GetGValue(c), GetBValue(c)};
}

void RedimensionnerLargeur(TGraphic* AGraphic, Integer ALargeur)
{
    if (!AGraphic || AGraphic->Width() <= 0)
        return;
    const Integer hauteur = Integer(std::lround(double(AGraphic->Height()) / AGraphic->Width() * ALargeur));
    TMethodesConversionGraphique::Redimensionner(AGraphic, ALargeur, hauteur);
}

void RedimensionnerHauteur(TGraphic* AGraphic, Integer AHauteur)
{
    if (!AGraphic || AGraphic->Height() <= 0)
        return;
    const Integer largeur = Integer(std::lround(double(AGraphic->Width()) / AGraphic->Height() * AHauteur));
    TMethodesConversionGraphique::Redimensionner(AGraphic, largeur, AHauteur);
}

void RedimensionnerDansCadre(TGraphic* AGraphic, Integer ALargeur, Integer AHauteur)
{
    if (!AGraphic || ALargeur <= 0 || AHauteur <= 0)
        return;
    if (double(AGraphic->Width()) / ALargeur < double(AGraphic->Height()) / AHauteur)
        RedimensionnerHauteur(AGraphic, AHauteur);
    else
        RedimensionnerLargeur(AGraphic, ALargeur);
}

namespace {

// Pen colour, brush colour and style, pen style: given back after a primitive.
class TEtatCanevas
{
public:
    explicit TEtatCanevas(TCanvas* ACanvas)
        : FCanvas(ACanvas), FCouleurTrait(ACanvas->Pen()->Color()), FCouleurFond(ACanvas->Brush()->Color()),
          FStyleFond(ACanvas->Brush()->Style()), FStyleTrait(ACanvas->Pen()->Style())
    {
    }
    ~TEtatCanevas()
    {
        FCanvas->Pen()->SetColor(FCouleurTrait);
        FCanvas->Brush()->SetColor(FCouleurFond);
        FCanvas->Brush()->SetStyle(FStyleFond);
        FCanvas->Pen()->SetStyle(FStyleTrait);
    }

private:
    TCanvas* FCanvas;
    TColor FCouleurTrait;
    TColor FCouleurFond;
    TBrushStyle FStyleFond;
    TPenStyle FStyleTrait;
};

Cardinal FlagsTexte(Integer AAlignement, Integer AOptions)
{
    Cardinal flags = DT_NOPREFIX;
    switch (AAlignement) {
    case 1:
    case 3:
        flags |= DT_RIGHT;
        break;
    case 2:
    case 4:
        flags |= DT_CENTER;
        break;
    default:
        flags |= DT_LEFT;
        break;
    }
    flags |= (AOptions & cOptionLigneSimple) ? DT_SINGLELINE : DT_WORDBREAK;
    if (!(AOptions & cOptionSansEllipse))
        flags |= DT_END_ELLIPSIS | DT_WORD_ELLIPSIS;
    return flags;
}

QString TexteSelonOptions(const QString& ATexte, Integer AOptions)
{
    if (!(AOptions & cOptionLigneSimple))
        return ATexte;
    const qsizetype fin = ATexte.indexOf(QStringLiteral("\r\n"));
    return fin < 0 ? ATexte : ATexte.left(fin);
}

struct TCouleursCoche
{
    TColor Marque;
    TColor Cadre;
    TColor Fond;
};

TCouleursCoche CouleursCoche(Cardinal AEtat)
{
    const bool actif = (AEtat >> 8) & 0xFF;
    const bool survol = (AEtat >> 16) & 0xFF;
    const bool simple = (AEtat >> 24) & 0xFF;
    if (!actif)
        return {PaletteSkin[6], PaletteSkin[6], PaletteSkin[2]};
    if (simple)
        return {clBlack, clBlack, clWhite};
    return {PaletteSkin[7], survol ? clHighlight : PaletteSkin[7], clWhite};
}

} // namespace

Integer HauteurLigne(TCanvas* ACanvas) { return ACanvas->TextExtent(QStringLiteral("M")).cy; }

TRect RectangleTexte(TCanvas* ACanvas, Integer X, Integer Y, Integer ALargeur, const QString& ATexte,
                     Integer AAlignement, TFontStyles AStyle, Integer AOptions)
{
    ACanvas->Font()->SetStyle(AStyle);
    const QString texte = TexteSelonOptions(ATexte, AOptions);
    Integer largeur = ALargeur;
    if (largeur == 0)
        largeur = ACanvas->TextWidth(AStyle.Contient(TFontStyle::fsItalic) ? texte + u' ' : texte);
    TRect r(X, Y, X + largeur, Y + HauteurLigne(ACanvas));
    ACanvas->DrawText(texte, r, FlagsTexte(AAlignement, AOptions) | DT_CALCRECT);
    return r;
}

TRect DessinerTexte(TCanvas* ACanvas, Integer X, Integer Y, Integer ALargeur, Integer AHauteur, const QString& ATexte,
                    Integer AAlignement, TFontStyles AStyle, Integer AOptions)
{
    if (ATexte.isEmpty())
        return TRect(X, Y, X, Y);
    if (!ACanvas->HandleAllocated()) {
        ACanvas->TextOut(0, 0, ATexte);
        return TRect(X, Y, X, Y);
    }
    const QString texte = TexteSelonOptions(ATexte, AOptions);
    const TRect mesure = RectangleTexte(ACanvas, X, Y, ALargeur, texte, AAlignement, AStyle, AOptions);
    Integer hauteur = AHauteur;
    if (hauteur == 0 || hauteur >= mesure.Height())
        hauteur = mesure.Height();
    Integer largeur = ALargeur;
    if (largeur == 0 || (largeur > mesure.Width() && (AAlignement == 0 || AAlignement == 3 || AAlignement == 4)))
        largeur = mesure.Width();
    TRect r;
    if (AAlignement == 3)
        r = TRect(X - largeur, Y, X, Y + hauteur);
    else if (AAlignement == 4)
        r = mesure;
    else
        r = TRect(X, Y, X + largeur, Y + hauteur);
    const Integer ligne = HauteurLigne(ACanvas);
    if (ligne > 0 && ligne < r.Height())
        r.Bottom = r.Top + r.Height() / ligne * ligne;
    TRect dessin = r;
    ACanvas->DrawText(texte, dessin, FlagsTexte(AAlignement, AOptions));
    return r;
}

TRect DessinerTexte(TCanvas* ACanvas, TPoint APoint, Integer ALargeur, const QString& ATexte, Integer AAlignement,
                    TFontStyles AStyle, Integer AOptions)
{
    return DessinerTexte(ACanvas, APoint.X, APoint.Y, ALargeur, 0, ATexte, AAlignement, AStyle, AOptions);
}

TRect DessinerTexte(TCanvas* ACanvas, const TRect& ARect, const QString& ATexte, Integer AAlignement,
                    TFontStyles AStyle, Integer AOptions)
{
    return DessinerTexte(ACanvas, ARect.Left, ARect.Top, ARect.Width(), ARect.Height(), ATexte, AAlignement, AStyle,
                         AOptions);
}

TSize TailleTexte(const TFont* AFont, const QString& ATexte)
{
    if (!AFont)
        return TSize{0, 0};
    TBitmap bitmap(1, 1);
    bitmap.Canvas()->Font()->Assign(AFont);
    return bitmap.Canvas()->TextExtent(ATexte);
}

Integer MesurerTexte(const TFont* AFont, const QString& ATexte, const TRect& ARect, Cardinal AFlags, Integer& ALargeur)
{
    ALargeur = 0;
    if (!AFont)
        return 0;
    TBitmap bitmap(1, 1);
    bitmap.Canvas()->Font()->Assign(AFont);
    TRect r = ARect;
    const Integer hauteur = bitmap.Canvas()->DrawText(ATexte, r, AFlags | DT_CALCRECT);
    ALargeur = r.Width();
    return hauteur;
}

void TexteAvecContour(TCanvas* ACanvas, Integer X, Integer Y, const QString& ATexte, TColor ACouleurTexte,
                      TColor ACouleurContour)
{
    TEtatCanevas etat(ACanvas);
    ACanvas->Brush()->SetStyle(TBrushStyle::bsClear);
    ACanvas->Font()->SetColor(ACouleurContour);
    for (Integer dy = -1; dy <= 1; ++dy)
        for (Integer dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                ACanvas->TextOut(X + dx, Y + dy, ATexte);
    ACanvas->Font()->SetColor(ACouleurTexte);
    ACanvas->Brush()->SetStyle(TBrushStyle::bsClear);
    ACanvas->TextOut(X, Y, ATexte);
}

TRect DessinerForme(TCanvas* ACanvas, Integer X, Integer Y, Integer ATaille, Integer AForme, TColor ACouleurTrait,
                    TColor ACouleurFond)
{
    if (AForme < 0 || AForme > 4)
        return TRect();
    TEtatCanevas etat(ACanvas);
    if (ACouleurTrait != clNone)
        ACanvas->Pen()->SetColor(ACouleurTrait);
    if (ACouleurFond != clNone) {
        ACanvas->Brush()->SetColor(ACouleurFond);
        ACanvas->Brush()->SetStyle(TBrushStyle::bsSolid);
    }
    ACanvas->Pen()->SetStyle(TPenStyle::psSolid);
    switch (AForme) {
    case 0:
        ACanvas->Rectangle(X, Y, X + ATaille, Y + ATaille);
        return TRect(X, Y, X + ATaille, Y + ATaille);
    case 1:
        ACanvas->Ellipse(X, Y, X + ATaille, Y + ATaille);
        return TRect(X, Y, X + ATaille, Y + ATaille);
    case 2:
        ACanvas->Rectangle(X, Y, X + ATaille, Y + 2);
        return TRect(X, Y, X + ATaille, Y + 2);
    case 3:
        ACanvas->MoveTo(X, Y);
        ACanvas->LineTo(X + ATaille, Y);
        return TRect(X, Y, X + ATaille, Y + 1);
    default: {
        const Integer t = ATaille | 1;
        const Integer milieu = t / 2;
        ACanvas->Polygon({TPoint(X, Y + t / 3), TPoint(X + milieu, Y + t / 3), TPoint(X + milieu, Y),
                          TPoint(X + t - 1, Y + milieu), TPoint(X + milieu, Y + t - 1),
                          TPoint(X + milieu, Y + 2 * t / 3), TPoint(X, Y + 2 * t / 3)});
        return TRect(X, Y, X + t, Y + t);
    }
    }
}

TRect DessinerFleche(TCanvas* ACanvas, Integer X, Integer Y, Integer ATaille, Integer ADirection, TColor ACouleurTrait,
                     TColor ACouleurFond)
{
    if (ADirection < 0 || ADirection > 3)
        return TRect();
    TEtatCanevas etat(ACanvas);
    const Integer t = ATaille | 1;
    const Integer h = t / 2;
    if (ACouleurTrait != clNone)
        ACanvas->Pen()->SetColor(ACouleurTrait);
    if (ACouleurFond != clNone) {
        ACanvas->Brush()->SetColor(ACouleurFond);
        ACanvas->Brush()->SetStyle(TBrushStyle::bsSolid);
    }
    ACanvas->Pen()->SetStyle(TPenStyle::psSolid);
    switch (ADirection) {
    case 0:
        ACanvas->Polygon({TPoint(X + h, Y), TPoint(X + h, Y + t), TPoint(X, Y + h)});
        return TRect(X, Y, X + h + 1, Y + t + 1);
    case 1:
        ACanvas->Polygon({TPoint(X, Y), TPoint(X, Y + t), TPoint(X + h, Y + h)});
        return TRect(X, Y, X + h + 1, Y + t + 1);
    case 2:
        ACanvas->Polygon({TPoint(X, Y + h), TPoint(X + t, Y + h), TPoint(X + h, Y)});
        return TRect(X, Y, X + t + 1, Y + h + 1);
    default:
        ACanvas->Polygon({TPoint(X, Y), TPoint(X + t, Y), TPoint(X + h, Y + h)});
        return TRect(X, Y, X + t + 1, Y + h + 1);
    }
}

Cardinal EtatCoche(bool ACoche, bool AActif, bool ASurvol, bool ASimple)
{
    return Cardinal(ACoche) | (Cardinal(AActif) << 8) | (Cardinal(ASurvol) << 16) | (Cardinal(ASimple) << 24);
}

TRect DessinerCaseACocher(TCanvas* ACanvas, Integer X, Integer Y, Integer ATaille, Cardinal AEtat)
{
    TEtatCanevas etat(ACanvas);
    const TCouleursCoche couleurs = CouleursCoche(AEtat);
    const Integer w = ACanvas->Pen()->Width();
    ACanvas->Pen()->SetStyle(TPenStyle::psSolid);
    ACanvas->Pen()->SetColor(couleurs.Cadre);
    ACanvas->Brush()->SetColor(couleurs.Fond);
    ACanvas->Brush()->SetStyle(TBrushStyle::bsSolid);
    ACanvas->Rectangle(X, Y, X + ATaille, Y + ATaille);
    ACanvas->Pen()->SetWidth(1);
    if (AEtat & 0xFF) {
        ACanvas->Pen()->SetColor(couleurs.Marque);
        const Integer g = w / 2 + 2;
        const Integer l = std::max(w / 2 + 4, ATaille / 3);
        for (Integer i = 0; i < 2 * w; ++i)
            ACanvas->Polyline({TPoint(X + g, Y + i + ATaille / 2), TPoint(X + l, Y + i + ATaille - g - 2 * w),
                               TPoint(X + ATaille - g, Y + i + g)});
    }
    return TRect(X, Y, X + ATaille, Y + ATaille);
}

TRect DessinerBoutonRadio(TCanvas* ACanvas, Integer X, Integer Y, Integer ATaille, Cardinal AEtat)
{
    TEtatCanevas etat(ACanvas);
    const TCouleursCoche couleurs = CouleursCoche(AEtat);
    const Integer t = ATaille | 1;
    ACanvas->Pen()->SetStyle(TPenStyle::psSolid);
    ACanvas->Pen()->SetColor(couleurs.Cadre);
    ACanvas->Brush()->SetColor(couleurs.Fond);
    ACanvas->Brush()->SetStyle(TBrushStyle::bsSolid);
    ACanvas->Ellipse(X, Y, X + t, Y + t);
    if (AEtat & 0xFF) {
        Integer retrait = t / 4 + 1;
        if (t - 2 * retrait < 2)
            retrait = 0;
        ACanvas->Pen()->SetColor(couleurs.Marque);
        ACanvas->Brush()->SetColor(couleurs.Marque);
        ACanvas->Ellipse(X + retrait, Y + retrait, X + t - retrait, Y + t - retrait);
    }
    return TRect(X, Y, X + t, Y + t);
}

void DessinerCadreTransparent(TCanvas* ACanvas, Byte AAlpha, const TRect& ARect, TColor ACouleurCadre,
                              TColor ACouleurFond)
{
    TEtatCanevas etat(ACanvas);
    ACanvas->RemplirAlpha(ARect, ACouleurFond, AAlpha);
    ACanvas->Brush()->SetColor(ACouleurCadre);
    ACanvas->Brush()->SetStyle(TBrushStyle::bsSolid);
    ACanvas->FrameRect(ARect);
}

void DessinerCadreFocus(TCanvas* ACanvas, const TRect& ARect)
{
    DessinerCadreTransparent(ACanvas, 32, ARect, clHighlight, clHighlight);
}
