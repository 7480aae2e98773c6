#pragma once
// Recolours a picture toward a target colour while keeping its shading:
// from a few correspondences (this colour becomes that one) it derives, in
// HSV, a piecewise-linear mapping of saturation and of value, and repaints
// every other coloured pixel with the target hue. Greys, the transparent
// colour, white and black are left alone.

#include "core/object/ObjetInterfacable.h"

#include "compat/vclgraphics/Couleurs.h"

#include <QList>

#include <map>

class TBitmap;

// A piecewise-linear function through points of distinct X; the end
// segments extend past the first and last points.
class TDroitesParMorceaux : public TObject
{
    CV_CLASSE(TDroitesParMorceaux, TObject)
    TDroitesParMorceaux() = default;

    // A point whose X is already there is ignored.
    void AjoutePoint(double AX, double AY);
    // False with fewer than two points.
    bool CalculeYFromX(double AX, double& AY) const;
    Integer NombrePoints() const { return Integer(FListePoints.size()); }

private:
    struct TPoint
    {
        double X;
        double Y;
    };
    QList<TPoint> FListePoints;
};

// Three bytes in pixel order: blue, green, red.
struct TypeCouleurRGB
{
    Byte B = 0;
    Byte G = 0;
    Byte R = 0;
    bool operator==(const TypeCouleurRGB&) const = default;
};

class TBitmapChangeColor : public TObject
{
    CV_CLASSE(TBitmapChangeColor, TObject)
    TBitmapChangeColor();

    TColor TransparentColor() const;
    void SetTransparentColor(TColor ACouleur);
    bool Transparent = true;
    bool IgnoreGris = true;
    bool ChangeSeulementCouleursDuJeuDeCouleur = false;

    // Replaces an earlier target for the same source.
    void AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest);
    // In place; false for an empty picture.
    bool ChangeImage(TBitmap* ABitmap);

private:
    bool PreparerCourbes();
    // The pixel's new colour; false when it is left alone.
    bool ConvertirCouleur(const Byte* APixel, TColor& ANouvelle);

    TypeCouleurRGB FColorTransparent{0xFF, 0x00, 0xFF};
    double FTeinte = 0;
    TDroitesParMorceaux FCourbeValeur;
    TDroitesParMorceaux FCourbeSaturation;
    // The given correspondences, then the colours already converted.
    std::map<Cardinal, Cardinal> FAssociationCouleurs;
};
