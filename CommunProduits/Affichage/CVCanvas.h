#pragma once
// Writing a text in a cell with the toolkit's conventions: filled
// background, an offset from the corner, no accelerator prefixes, one line
// unless word breaks are asked, whole lines when centred vertically, an
// embossed variant, rotated text and diagonal hatching.

#include "core/object/ObjetInterfacable.h"

#include "compat/vclgraphics/Graphics.h"

#include <QString>

#include <memory>

class TCVCanvas : public TClasseNonInstanciable
{
public:
    // A canvas without device: plain text output at (X, Y), and true.
    static bool EcrireSansContexte(TCanvas* ACanvas, Integer X, Integer Y, const QString& ATexte);
    // The text core: transparent background, no prefixes, one line unless
    // word breaks; a centred text too wide for the cell loses its centring
    // and 3 pixels each side. The rectangle used.
    static TRect TracerTexte(TCanvas* ACanvas, const TRect& ARect, const QString& ATexte, Cardinal AFlags);
    // In the rectangle moved dx right and dy down, its right edge dx left; no fill.
    static void EcrireTexteDecale(TCanvas* ACanvas, const TRect& ARect, Integer ADx, Integer ADy,
                                  const QString& ATexte, Cardinal AFlags);
    // The rectangle filled with the brush first.
    static void EcrireTexteDansRect(TCanvas* ACanvas, const TRect& ARect, Integer ADx, Integer ADy,
                                    const QString& ATexte, Cardinal AFlags);
    // A contrasting shadow one pixel below, then the text in the colour.
    static void EcrireTexteEnRelief(TCanvas* ACanvas, const TRect& ARect, Integer ADx, Integer ADy,
                                    const QString& ATexte, Cardinal AFlags, TColor ACouleur, TFontStyles AStyle);
    // Centres the text's lines in the rectangle; when they do not fit, only
    // whole lines are kept from the margin down.
    static void CentrerVerticalement(TCanvas* ACanvas, TRect& ARect, const QString& ATexte, Cardinal AFlags,
                                     Integer AMarge);
    // A copy of the font turned by the angle (degrees).
    static std::unique_ptr<TFont> CreerPoliceInclinee(const TFont* AFont, Integer AAngle);
    // At most 255 characters, from (left + dx, bottom - dy), clipped to the rectangle.
    static void EcrireTexteIncline(TCanvas* ACanvas, const TRect& ARect, Integer ADx, Integer ADy, Integer AAngle,
                                   const QString& ATexte);
    // Lines at 45 degrees every APas pixels, alternating the two colours.
    static void Hachurer(TCanvas* ACanvas, const TRect& ARect, Integer APas, TColor ACouleur1, TColor ACouleur2);
};
