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
