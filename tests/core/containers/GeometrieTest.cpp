#include "core/containers/Geometrie.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Frees the model's objects at the end of a test.
template <class T>
struct Libere
{
    void operator()(T* o) const { Liberer(o); }
};
template <class T>
using Possede = std::unique_ptr<T, Libere<T>>;

Possede<TPoint2D> Point(double x, double y)
{
    return Possede<TPoint2D>(Nouveau<TPoint2D>(x, y));
}

// The line through `point` with direction `direction`.
Possede<TDroite2D> Droite(double px, double py, double dx, double dy)
{
    const auto d = Point(dx, dy);
    const auto p = Point(px, py);
    return Possede<TDroite2D>(Nouveau<TDroite2D>(d.get(), p.get(), true));
}

TEST(TPoint2D, NormeSansDebordement)
{
    EXPECT_DOUBLE_EQ(Point(3, 4)->Norme(), 5.0);
    EXPECT_DOUBLE_EQ(Point(-3, 0)->Norme(), 3.0);
    EXPECT_DOUBLE_EQ(Point(0, 0)->Norme(), 0.0);
    const double grande = Point(1e200, 1e200)->Norme();
    EXPECT_TRUE(std::isfinite(grande));
    EXPECT_DOUBLE_EQ(grande, std::sqrt(2.0) * 1e200);
}

TEST(TPoint2D, NormaliseEtEgalite)
{
    auto p = Point(3, 4);
    EXPECT_TRUE(p->Normalise());
    EXPECT_DOUBLE_EQ(p->X(), 0.6);
    EXPECT_DOUBLE_EQ(p->Y(), 0.8);

    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{1e-10, -1e-10}}) {
        auto petit = Point(x, y);
        EXPECT_FALSE(petit->Normalise());
        EXPECT_EQ(petit->X(), x);
        EXPECT_EQ(petit->Y(), y);
    }

    EXPECT_TRUE(Point(1, 1)->EstEgalA(Point(1 + 5e-10, 1 - 5e-10).get()));
    EXPECT_FALSE(Point(1, 1)->EstEgalA(Point(1 + 2e-9, 1).get()));
    EXPECT_FALSE(Point(1e-300, 0)->EstVecteurNul());
    EXPECT_TRUE(Point(0, -0.0)->EstVecteurNul());
}

TEST(TPoint2D, OperationsEtAcces)
{
    auto a = Point(5, 7);
    const Possede<TPoint2D> d(a->Moins(Point(2, 10).get()));
    EXPECT_EQ(d->X(), 3);
    EXPECT_EQ(d->Y(), -3);
    d->MultiplieEgale(-2);
    EXPECT_EQ(d->Coord(0), -6);
    EXPECT_EQ(d->Coord(1), 6);
    d->SetCoord(1, 9);
    EXPECT_EQ(d->Y(), 9);
    EXPECT_THROW(d->Coord(2), ERangeError);
    EXPECT_THROW(d->SetCoord(-1, 0), ERangeError);
    d->SetNull();
    EXPECT_TRUE(d->EstVecteurNul());
    const Possede<TPoint2D> copie(Nouveau<TPoint2D>(a.get()));
    EXPECT_TRUE(copie->EstEgalA(a.get()));
    EXPECT_EQ(TPoint2D::Determinant(1, 2, 3, 4), -2.0);
}

TEST(TDroite2D, ConstructionEtEquation)
{
    // Through (1, 1) and (3, 5): direction (2, 4), 4x - 2y - 2 = 0.
    const auto p1 = Point(1, 1);
    const auto p2 = Point(3, 5);
    const Possede<TDroite2D> d(Nouveau<TDroite2D>(p1.get(), p2.get(), false));
    EXPECT_EQ(d->Vecteur()->X(), 2);
    EXPECT_EQ(d->Vecteur()->Y(), 4);
    EXPECT_TRUE(d->Point()->EstEgalA(p1.get()));
    double a, b, c;
    ASSERT_TRUE(d->GetEquationForme(a, b, c));
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(c, -2);
    double y, x;
    ASSERT_TRUE(d->CalcYFromX(2, y));
    EXPECT_DOUBLE_EQ(y, 3);
    ASSERT_TRUE(d->CalcXFromY(5, x));
    EXPECT_DOUBLE_EQ(x, 3);

    // A vertical line has no y for an x, a horizontal one no x for a y.
    EXPECT_FALSE(Droite(0, 0, 0, 1)->CalcYFromX(1, y));
    EXPECT_FALSE(Droite(0, 0, 1, 0)->CalcXFromY(1, x));

    const Possede<TDroite2D> vide(Nouveau<TDroite2D>());
    a = b = c = 9;
    EXPECT_FALSE(vide->GetEquationForme(a, b, c));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
    EXPECT_FALSE(vide->CalcYFromX(1, y));

    vide->SetVecteur(Point(1, 2).get());
    vide->SetPoint(nullptr); // ignored
    vide->SetVecteur(nullptr);
    EXPECT_EQ(vide->Vecteur()->Y(), 2);
    EXPECT_TRUE(vide->Point()->EstVecteurNul());
}

TEST(TDroite2D, EstParallele)
{
    const struct
    {
        double X1, Y1, X2, Y2;
        bool Attendu;
    } cas[] = {
        {1, 0, -3, 0, false}, // opposite directions
        {1, 1, 2, 2, true},
        {1, 0, 1, 1e-12, true},
        {1, 0, 0, 1, false},
        {0, 0, 1, 0, false},  // null direction
    };
    for (const auto& c : cas)
        EXPECT_EQ(Droite(0, 0, c.X1, c.Y1)->EstParallele(Droite(5, 5, c.X2, c.Y2).get()), c.Attendu)
            << c.X1 << "," << c.Y1 << " / " << c.X2 << "," << c.Y2;
}

TEST(TDroite2D, GetPointIntersection)
{
    const struct
    {
        double P1x, P1y, D1x, D1y;
        double P2x, P2y, D2x, D2y;
        bool Trouve;
        double X, Y;
    } cas[] = {
        {0, 0, 1, 1, 0, 2, 1, -1, true, 1, 1},
        {0, 0, 1, 0, 0, 1, 1, 1e-3, true, -1000, 0}, // nearly parallel, still one point
        {0, 0, 2, 0, 3, -4, 0, 5, true, 3, 0},
        {0, 0, 1, 0, 0, 1, 2, 0, false, 0, 0},       // parallel
        {0, 0, 1, 0, 0, 1, -3, 0, false, 0, 0},      // parallel, opposite directions
        {0, 0, 1, 0, 5, 0, -1, 0, false, 0, 0},      // coincident, opposite directions
        {0, 0, 1, 1, 2, 2, 3, 3, false, 0, 0},       // coincident
        {0, 0, 0, 0, 0, 1, 1, 0, false, 0, 0},       // null direction
    };
    for (const auto& c : cas) {
        auto pt = Point(-7, -7);
        const bool trouve = Droite(c.P1x, c.P1y, c.D1x, c.D1y)->GetPointIntersection(Droite(c.P2x, c.P2y, c.D2x, c.D2y).get(), pt.get());
        EXPECT_EQ(trouve, c.Trouve) << c.D1x << "," << c.D1y << " / " << c.D2x << "," << c.D2y;
        if (c.Trouve) {
            EXPECT_NEAR(pt->X(), c.X, 1e-9);
            EXPECT_NEAR(pt->Y(), c.Y, 1e-9);
        } else {
            EXPECT_EQ(pt->X(), -7); // left as it was
            EXPECT_EQ(pt->Y(), -7);
        }
    }
}

} // namespace
