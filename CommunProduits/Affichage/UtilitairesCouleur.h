#pragma once
// Colour routines that screens, grids, legends and charts use to derive
// colours from those the users give: byte orders, HSL and HSV on 0-360 /
// 0-100, the classic HLS scale of 0-240, HTML colour texts, tints and
// contrast colours.

#include "core/object/ObjetInterfacable.h"

#include "compat/vclgraphics/Couleurs.h"

#include <QString>

class TBitmap;
class TCanvas;
struct TRect;

class TUtilitairesCouleur : public TClasseNonInstanciable
{
public:
    // From 0x00BBGGRR to 0xRRGGBB (the top byte dropped).
    static Cardinal GetRGB(TColor ACol);
    static TColor SetRGB(Integer AR, Integer AG, Integer AB);
    // From 0xRRGGBB or a 32-bit pixel (alpha ignored).
    static TColor SetRGB(Cardinal ARGB);
    static TColor HSLtoRGB(double ATeinte, double ASaturation, double ALuminance);
    static void RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation, double& ALuminance);
    static void RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValeur);
    static TColor HSVtoRGB(double ATeinte, double ASaturation, double AValeur);
    static bool EstUnNiveauDeGris(TColor AColor);
    static bool CouleursIdentique(TColor AC1, TColor AC2);
    // The most frequent colour; on a tie the one that reached the count
    // first in memory order (bottom row first).
    static TColor CouleurDominante(TBitmap* ABitmap);
};

// A triple on the 0-240 scale.
struct THLS
{
    quint16 H = 0;
    quint16 L = 0;
    quint16 S = 0;
    bool operator==(const THLS&) const = default;
};

// "#RRGGBB" to a colour; EConvertError for a malformed text.
TColor CouleurDepuisTexteHtml(const QString& ATexte);
// "#RRGGBB" of the resolved colour, upper-case digits.
QString TexteHtmlDeCouleur(TColor ACouleur);
// Takes an RGB value: system colours are not resolved.
THLS CouleurVersHLS(TColor ACouleur);
TColor HLSVersCouleur(const THLS& AHLS);
// The resolved colour's bytes and whether it is greyish.
void AnalyserCouleur(TColor ACouleur, Byte& AR, Byte& AG, Byte& AB, bool& AGrisatre);
// A horizontal shading, lighter on the left, inside a darker outline.
void DessinerBarreDegradee(TCanvas* ACanvas, const TRect& ARect, TColor ACouleur);
TColor TeinteClaire(TColor ACouleur);
TColor EclaircirSi(bool AEclaircir, TColor ACouleur);
// The colour made readable on the background.
TColor CouleurContrastee(TColor ACouleur, TColor AFond);
// White or black, whichever reads on the colour.
TColor CouleurTexteContrastee(TColor ACouleur);
TColor AssombrirLuminance(TColor ACouleur, Integer AQuantite);
// An ordering for sorting: hue shifted by 7, then luminance, then
// saturation; true when the colours differ.
bool ComparerCouleurs(TColor AC1, TColor AC2, Integer& ADifference);
