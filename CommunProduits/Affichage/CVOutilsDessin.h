#pragma once
// Helpers shared by the owner-drawn controls: fitting a picture into a
// rectangle, scaling a picture (to the screen's DPI too), and reducing an
// HTML fragment to plain text.

#include "core/object/ObjetInterfacable.h"

#include "compat/vclgraphics/Graphics.h"
#include "compat/vclgraphics/Graphiques.h"

#include "compat/rtl/Format.h"
#include "compat/rtl/ResourceStrings.h"

#include <QString>

namespace RS_CVOutilsDessin {
CV_RESOURCESTRING(CVOutilsDessin, SErreurRedimensionnement, "Erreur lors de l'utilisation de windowscodecs.dll (ERR %s)")
} // namespace RS_CVOutilsDessin

class TMethodesConversionGraphique : public TClasseNonInstanciable
{
public:
    // Smooth (cubic-like) scaling in the picture's own format: a PNG keeps
    // its alpha, a JPEG is re-encoded. Nothing when a size is below 2 or
    // already that.
    static void Redimensionner(TGraphic* AGraphic, Integer ADestWidth, Integer ADestHeight);
    // To AjusterDPI of both sizes above 96 pixels per inch; nothing at 96.
    static void RedimensionnerDPI(TGraphic* AGraphic);
};

// A rectangle of that size inside ARect: horizontally 0 left, 1 right,
// 2 centred; vertically 0 top, 1 bottom, 2 centred.
TRect PlacerDansRectangle(Integer ALargeur, Integer AHauteur, const TRect& ARect, Integer AAlignH, Integer AAlignV);
// Draws the picture shrunk to fit (never enlarged, proportions kept);
// the rectangle drawn, empty when nothing was.
TRect DessinerImage(TCanvas* ACanvas, const TRect& ARect, TGraphic* AGraphic, Integer AAlignH, Integer AAlignV);
TRect DessinerImage(TCanvas* ACanvas, Integer AGauche, Integer AHaut, Integer ADroite, Integer ABas, TGraphic* AGraphic,
                    Integer AAlignH, Integer AAlignV);

// Line breaks, paragraphs, lists and blocks become one space, other tags
// vanish; entities are decoded, non-breaking spaces become spaces and the
// result is trimmed.
QString TexteSansBalises(const QString& ATexte);
// The date edit mask, display format and empty text of the settings' short
// date format: year first, else day or month first.
void MasqueDate(QString& AFormat, QString& AMasque, QString& AVide, const TFormatSettings& AReglages);
void MasqueDate(QString& AFormat, QString& AMasque, QString& AVide);

// Trimmed, each run of spaces reduced to one.
QString ReduireEspaces(const QString& ATexte);

// An RGB triple.
struct TTripleRGB
{
    Byte R = 0;
    Byte G = 0;
    Byte B = 0;
    bool operator==(const TTripleRGB&) const = default;
};
// System colours resolved.
TTripleRGB ColorToTriple(TColor AColor);
// Keeping the proportions: to the width, to the height, or to fit the frame.
void RedimensionnerLargeur(TGraphic* AGraphic, Integer ALargeur);
void RedimensionnerHauteur(TGraphic* AGraphic, Integer AHauteur);
void RedimensionnerDansCadre(TGraphic* AGraphic, Integer ALargeur, Integer AHauteur);

// Text alignment kinds: 0 left from X, 1 right in the width from X, 2
// centred in the width from X, 3 right ending at X, 4 centred at the text's
// own width. Option bits: 1 single line (cut at the first CR LF), else word
// wrap; 2 no ellipsis.
inline constexpr Integer cOptionLigneSimple = 1;
inline constexpr Integer cOptionSansEllipse = 2;
// The height of "M".
Integer HauteurLigne(TCanvas* ACanvas);
TRect RectangleTexte(TCanvas* ACanvas, Integer X, Integer Y, Integer ALargeur, const QString& ATexte,
                     Integer AAlignement, TFontStyles AStyle, Integer AOptions);
// The rectangle used; an empty one at (X, Y) for an empty text.
TRect DessinerTexte(TCanvas* ACanvas, Integer X, Integer Y, Integer ALargeur, Integer AHauteur, const QString& ATexte,
                    Integer AAlignement, TFontStyles AStyle, Integer AOptions);
TRect DessinerTexte(TCanvas* ACanvas, TPoint APoint, Integer ALargeur, const QString& ATexte, Integer AAlignement,
                    TFontStyles AStyle, Integer AOptions);
TRect DessinerTexte(TCanvas* ACanvas, const TRect& ARect, const QString& ATexte, Integer AAlignement,
                    TFontStyles AStyle, Integer AOptions);
// Zero for no font.
TSize TailleTexte(const TFont* AFont, const QString& ATexte);
// The text height; AWidth gets the measured width.
Integer MesurerTexte(const TFont* AFont, const QString& ATexte, const TRect& ARect, Cardinal AFlags, Integer& ALargeur);
// Eight outline copies around the point, then the text.
void TexteAvecContour(TCanvas* ACanvas, Integer X, Integer Y, const QString& ATexte, TColor ACouleurTexte,
                      TColor ACouleurContour);

// Shapes; the canvas's pen and brush are given back as they were. An unknown
// shape or direction draws nothing and answers an empty rectangle.
// 0 square, 1 circle, 2 bar (size x 2), 3 line (size x 1), 4 arrow right.
TRect DessinerForme(TCanvas* ACanvas, Integer X, Integer Y, Integer ATaille, Integer AForme, TColor ACouleurTrait,
                    TColor ACouleurFond);
// 0 left, 1 right, 2 up, 3 down.
TRect DessinerFleche(TCanvas* ACanvas, Integer X, Integer Y, Integer ATaille, Integer ADirection, TColor ACouleurTrait,
                     TColor ACouleurFond);
// State bytes: 0 checked, 1 enabled, 2 hot, 3 plain drawing.
Cardinal EtatCoche(bool ACoche, bool AActif, bool ASurvol = false, bool ASimple = false);
TRect DessinerCaseACocher(TCanvas* ACanvas, Integer X, Integer Y, Integer ATaille, Cardinal AEtat);
TRect DessinerBoutonRadio(TCanvas* ACanvas, Integer X, Integer Y, Integer ATaille, Cardinal AEtat);
// The fill blended at constant alpha, then the frame.
void DessinerCadreTransparent(TCanvas* ACanvas, Byte AAlpha, const TRect& ARect, TColor ACouleurCadre,
                              TColor ACouleurFond);
// The toolkit's focus frame.
void DessinerCadreFocus(TCanvas* ACanvas, const TRect& ARect);
