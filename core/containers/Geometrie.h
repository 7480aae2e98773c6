#pragma once
// Points, vectors and lines of the plane in doubles, for the piecewise-linear
// colour and curve computations. One class serves for points and vectors.

#include "compat/rtl/System.h"
#include "compat/rtl/Types.h"

class TPoint2D : public TObject
{
    CV_CLASSE(TPoint2D, TObject)

    TPoint2D() = default;
    TPoint2D(double AX, double AY) : FCoord{AX, AY} {}
    // A copy; nullptr gives (0, 0).
    explicit TPoint2D(const TPoint2D* APoint);

    void Assign(const TPoint2D* APoint);

    // 0 is x, 1 is y; ERangeError for any other index.
    double Coord(Integer AIndex) const;
    void SetCoord(Integer AIndex, double AValeur);
    double X() const { return FCoord[0]; }
    double Y() const { return FCoord[1]; }
    void SetX(double AValeur) { FCoord[0] = AValeur; }
    void SetY(double AValeur) { FCoord[1] = AValeur; }

    // Self - APoint, coordinate by coordinate: a new point the caller frees.
    TPoint2D* Moins(const TPoint2D* APoint) const;
    void MultiplieEgale(double AFacteur);
    // Both coordinates equal within 1e-9.
    bool EstEgalA(const TPoint2D* APoint) const;
    void SetNull();
    // Both coordinates exactly 0.
    bool EstVecteurNul() const;
    // The larger magnitude times the square root of 1 plus the squared ratio:
    // no overflow for large coordinates.
    double Norme() const;
    // False, unchanged, when the length is 0 within 1e-9.
    bool Normalise();
    static double Determinant(double AVct1x, double AVct1y, double AVct2x, double AVct2y);

private:
    double FCoord[2] = {0.0, 0.0};
};

class TDroite2D : public TObject
{
    CV_CLASSE(TDroite2D, TObject)

    // Null direction through (0, 0).
    TDroite2D();
    // AEstVecteur: the line of direction AVecteur through APoint; otherwise
    // the line through the two points AVecteur and APoint.
    TDroite2D(const TPoint2D* AVecteur, const TPoint2D* APoint, bool AEstVecteur);
    ~TDroite2D() override;
    TDroite2D(const TDroite2D&) = delete;
    TDroite2D& operator=(const TDroite2D&) = delete;

    void ConstructFrom2Point(const TPoint2D* AP1, const TPoint2D* AP2);
    // A·x + B·y + C = 0; false and all three 0 for a null direction.
    bool GetEquationForme(double& AA, double& AB, double& AC) const;
    bool CalcXFromY(double AY, double& AX) const;
    bool CalcYFromX(double AX, double& AY) const;
    // Both directions non-null and equal once normalised: lines of opposite
    // directions are not parallel by this test.
    bool EstParallele(const TDroite2D* ADroite) const;
    // Fills APt with the one point both lines share. False for a null
    // direction and for parallel or coincident lines, whichever way their
    // directions point.
    bool GetPointIntersection(const TDroite2D* ADroite, TPoint2D* APt) const;

    const TPoint2D* Vecteur() const { return FVecteur; }
    const TPoint2D* Point() const { return FPoint; }
    // Copy the coordinates; nullptr is ignored.
    void SetVecteur(const TPoint2D* AVecteur);
    void SetPoint(const TPoint2D* APoint);

private:
    TPoint2D* FVecteur;
    TPoint2D* FPoint;
};
