#include "core/containers/Geometrie.h"

#include "compat/rtl/Exceptions.h"

#include <cmath>

namespace {
constexpr double cEpsilon = 1e-9;
}

TPoint2D::TPoint2D(const TPoint2D* APoint)
{
    Assign(APoint);
}

void TPoint2D::Assign(const TPoint2D* APoint)
{
    if (!APoint)
        return;
    FCoord[0] = APoint->FCoord[0];
    FCoord[1] = APoint->FCoord[1];
}

double TPoint2D::Coord(Integer AIndex) const
{
    if (AIndex != 0 && AIndex != 1)
        throw ERangeError();
    return FCoord[AIndex];
}

void TPoint2D::SetCoord(Integer AIndex, double AValeur)
{
    if (AIndex != 0 && AIndex != 1)
        throw ERangeError();
    FCoord[AIndex] = AValeur;
}

TPoint2D* TPoint2D::Moins(const TPoint2D* APoint) const
{
    return Nouveau<TPoint2D>(FCoord[0] - APoint->FCoord[0], FCoord[1] - APoint->FCoord[1]);
}

void TPoint2D::MultiplieEgale(double AFacteur)
{
    FCoord[0] *= AFacteur;
    FCoord[1] *= AFacteur;
}

bool TPoint2D::EstEgalA(const TPoint2D* APoint) const
{
    return std::abs(FCoord[0] - APoint->FCoord[0]) <= cEpsilon && std::abs(FCoord[1] - APoint->FCoord[1]) <= cEpsilon;
}

void TPoint2D::SetNull()
{
    FCoord[0] = 0.0;
    FCoord[1] = 0.0;
}

bool TPoint2D::EstVecteurNul() const
{
    return FCoord[0] == 0.0 && FCoord[1] == 0.0;
}

double TPoint2D::Norme() const
{
    double petit = std::abs(FCoord[0]);
    double grand = std::abs(FCoord[1]);
    if (petit > grand)
        std::swap(petit, grand);
    if (petit == 0.0)
        return grand;
    const double rapport = petit / grand;
    return grand * std::sqrt(1.0 + rapport * rapport);
}

bool TPoint2D::Normalise()
{
    const double norme = Norme();
    if (std::abs(norme) <= cEpsilon)
        return false;
    FCoord[0] /= norme;
    FCoord[1] /= norme;
    return true;
}

double TPoint2D::Determinant(double AVct1x, double AVct1y, double AVct2x, double AVct2y)
{
    return AVct1x * AVct2y - AVct1y * AVct2x;
}

// ---------------------------------------------------------------------------

TDroite2D::TDroite2D() : FVecteur(Nouveau<TPoint2D>()), FPoint(Nouveau<TPoint2D>())
{
}

TDroite2D::TDroite2D(const TPoint2D* AVecteur, const TPoint2D* APoint, bool AEstVecteur) : TDroite2D()
{
    if (AEstVecteur) {
        FVecteur->Assign(AVecteur);
        FPoint->Assign(APoint);
    } else {
        ConstructFrom2Point(AVecteur, APoint);
    }
}

TDroite2D::~TDroite2D()
{
    Liberer(FVecteur);
    Liberer(FPoint);
}

void TDroite2D::ConstructFrom2Point(const TPoint2D* AP1, const TPoint2D* AP2)
{
    FVecteur->SetX(AP2->X() - AP1->X());
    FVecteur->SetY(AP2->Y() - AP1->Y());
    FPoint->Assign(AP1);
}

bool TDroite2D::GetEquationForme(double& AA, double& AB, double& AC) const
{
    if (FVecteur->EstVecteurNul()) {
        AA = AB = AC = 0.0;
        return false;
    }
    AA = FVecteur->Y();
    AB = -FVecteur->X();
    AC = FVecteur->X() * FPoint->Y() - FPoint->X() * FVecteur->Y();
    return true;
}

bool TDroite2D::CalcXFromY(double AY, double& AX) const
{
    double a, b, c;
    if (!GetEquationForme(a, b, c) || a == 0.0)
        return false;
    AX = -(b * AY + c) / a;
    return true;
}

bool TDroite2D::CalcYFromX(double AX, double& AY) const
{
    double a, b, c;
    if (!GetEquationForme(a, b, c) || b == 0.0)
        return false;
    AY = -(a * AX + c) / b;
    return true;
}

bool TDroite2D::EstParallele(const TDroite2D* ADroite) const
{
    if (FVecteur->EstVecteurNul() || ADroite->FVecteur->EstVecteurNul())
        return false;
    TPoint2D v1(FVecteur);
    TPoint2D v2(ADroite->FVecteur);
    v1.Normalise();
    v2.Normalise();
    return v1.EstEgalA(&v2);
}

bool TDroite2D::GetPointIntersection(const TDroite2D* ADroite, TPoint2D* APt) const
{
    if (FVecteur->EstVecteurNul() || ADroite->FVecteur->EstVecteurNul() || EstParallele(ADroite))
        return false;
    double a1, b1, c1, a2, b2, c2;
    if (!GetEquationForme(a1, b1, c1) || !ADroite->GetEquationForme(a2, b2, c2))
        return false;
    const double d = a1 * b2 - a2 * b1;
    // Opposite directions pass the parallel test: the determinant, against
    // the lengths of the directions (the sine of their angle), catches them
    // with the same tolerance.
    if (std::abs(d) <= cEpsilon * FVecteur->Norme() * ADroite->FVecteur->Norme())
        return false;
    const double x = (-c1 * b2 + c2 * b1) / d;
    const double y = (-a1 * c2 + a2 * c1) / d;
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    APt->SetX(x);
    APt->SetY(y);
    return true;
}

void TDroite2D::SetVecteur(const TPoint2D* AVecteur)
{
    FVecteur->Assign(AVecteur);
}

void TDroite2D::SetPoint(const TPoint2D* APoint)
{
    FPoint->Assign(APoint);
}
