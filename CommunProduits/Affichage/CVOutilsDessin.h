#pragma once
// Helpers shared by the owner-drawn controls: fitting a picture into a
// rectangle, scaling a picture (to the screen's DPI too), and reducing an
// HTML fragment to plain text.

#include "compat/vclgraphics/Graphics.h"
#include "compat/vclgraphics/Graphiques.h"

#include <QString>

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
// Trimmed, each run of spaces reduced to one.
QString ReduireEspaces(const QString& ATexte);
