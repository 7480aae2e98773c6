#include "core/calendar/Type_IntervalDateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

void PrintTo(const TypeIntervalDateTime& i, std::ostream* os)
{
    *os << "[" << i.DateDebut.Valeur() << ", " << i.DateFin.Valeur() << "]";
}

namespace {

TypeIntervalDateTime I(double debut, double fin)
{
    return TypeIntervalDateTime::Create(TDateTime(debut), TDateTime(fin));
}

constexpr double J = 45000.0; // a plain date, no time part

TEST(TypeIntervalDateTimeTest, EnregistrementDeDeuxDates)
{
    PTypeInfo info = TypeInfo<TypeIntervalDateTime>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Kind, tkRecord);
    EXPECT_EQ(info->Nom, QStringLiteral("TypeIntervalDateTime"));
    EXPECT_EQ(info->TailleDelphi, 16);
    ASSERT_EQ(info->Champs.size(), 2u);
    EXPECT_STREQ(info->Champs[0].Nom, "DateDebut");
    EXPECT_STREQ(info->Champs[1].Nom, "DateFin");
    EXPECT_EQ(info->Champs[0].OffsetDelphi, 0);
    EXPECT_EQ(info->Champs[1].OffsetDelphi, 8);
    EXPECT_EQ(info->Champs[1].Type, TypeInfo<TDateTime>());
    static_assert(sizeof(TypeIntervalDateTime) == 16);
}

TEST(TypeIntervalDateTimeTest, ConstructionEtEtat)
{
    const TypeIntervalDateTime a = TypeIntervalDateTime::Create(TDateTime(J + 3), TDateTime(J));
    EXPECT_EQ(a.DateDebut, TDateTime(J + 3)) << "Create ne vérifie rien";
    EXPECT_EQ(a.DateFin, TDateTime(J));
    EXPECT_FALSE(a.EstValide());
    EXPECT_EQ(TypeIntervalDateTime::Initialiser(TDateTime(J), TDateTime(J + 1)), I(J, J + 1));

    struct Cas
    {
        TypeIntervalDateTime i;
        bool vide, valide;
        double duree;
    };
    const Cas cas[] = {
        {TypeIntervalDateTime(), true, true, 0},
        {I(0, 0), true, true, 0},
        {I(-0.0, 0), true, true, 0},
        {I(0, 1), false, true, 1},
        {I(J, J), false, true, 0},
        {I(J + 0.25, J + 2), false, true, 1.75},
        {I(J + 1, J), false, false, -1},
        {I(std::nan(""), J), false, false, std::nan("")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::PrintToString(c.i));
        EXPECT_EQ(c.i.EstVide(), c.vide);
        EXPECT_EQ(c.i.EstValide(), c.valide);
        if (std::isnan(c.duree))
            EXPECT_TRUE(std::isnan(c.i.Duree().Valeur()));
        else
            EXPECT_DOUBLE_EQ(c.i.Duree().Valeur(), c.duree);
    }

    TypeIntervalDateTime v = I(J, J + 5);
    v.Vider();
    EXPECT_TRUE(v.EstVide());
    EXPECT_EQ(v, TypeIntervalDateTime());
}

TEST(TypeIntervalDateTimeTest, ContenanceEtChevauchementBornesIncluses)
{
    const TypeIntervalDateTime x = I(1, 5);
    struct CasDate
    {
        double date;
        bool dedans;
    };
    for (const CasDate& c : {CasDate{1, true}, CasDate{5, true}, CasDate{3.5, true}, CasDate{0.999, false}, CasDate{5.001, false}}) {
        EXPECT_EQ(x.Contient(TDateTime(c.date)), c.dedans) << c.date;
        EXPECT_EQ(DateDansIntervalle(TDateTime(c.date), TDateTime(1), TDateTime(5)), c.dedans) << c.date;
    }
    EXPECT_FALSE(I(5, 1).Contient(TDateTime(3))) << "un intervalle renversé ne contient rien";

    struct Cas
    {
        TypeIntervalDateTime a, b;
        bool chevauche;
    };
    const Cas cas[] = {
        {I(1, 5), I(5, 9), true},
        {I(5, 9), I(1, 5), true},
        {I(1, 5), I(5.5, 9), false},
        {I(1, 9), I(3, 4), true},
        {I(3, 4), I(1, 9), true},
        {I(1, 5), I(6, 9), false},
        {I(J, J), I(J, J), true},
        {I(J + 0.75, J + 1), I(J, J + 0.5), false},
        // A reversed interval [5, 1] still meets those that straddle it.
        {I(5, 1), I(2, 3), false},
        {I(5, 1), I(0, 9), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::PrintToString(c.a) + " / " + ::testing::PrintToString(c.b));
        EXPECT_EQ(c.a.EstIntersecte(c.b), c.chevauche);
        EXPECT_EQ(IntervallesSeChevauchent(c.a.DateDebut, c.a.DateFin, c.b.DateDebut, c.b.DateFin), c.chevauche);
    }
}

TEST(TypeIntervalDateTimeTest, Dates)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Cas
    {
        TypeIntervalDateTime i;
        std::vector<double> dates;
    };
    const Cas cas[] = {
        {I(J, J), {J}},
        {I(J, J + 2), {J, J + 1, J + 2}},
        {I(J + 0.5, J + 2), {J + 0.5, J + 1.5}},
        {I(J + 0.25, J + 0.75), {J + 0.25}},
        {I(J + 0.5, J + 1.5), {J + 0.5, J + 1.5}},
        {I(J + 1, J), {}},
        {I(-2, 0), {-2, -1, 0}},
        {I(std::nan(""), J), {}},
        {I(J, std::nan("")), {}},
        // Bounds that a day's step never crosses give no date rather than a
        // walk without end.
        {I(-inf, J), {}},
        {I(J, inf), {}},
        {I(inf, inf), {}},
        {I(1e17, 1e17 + 64), {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::PrintToString(c.i));
        const TDateTimeDynArray dates = c.i.Dates();
        ASSERT_EQ(std::size_t(dates.size()), c.dates.size());
        for (std::size_t k = 0; k < c.dates.size(); ++k)
            EXPECT_EQ(dates[qsizetype(k)].Valeur(), c.dates[k]) << k;
    }
    // The empty interval lists no date; an open one has no finite list.
    EXPECT_TRUE(I(0, 0).Dates().isEmpty());
    EXPECT_THROW(I(0, J).Dates(), EIntervalleOuvert);
    EXPECT_THROW(I(J, 2147483647.0).Dates(), EIntervalleOuvert);
    // A school year of whole dates: one entry per day, time part kept throughout.
    const TDateTimeDynArray annee = I(J + 0.5, J + 364.5).Dates();
    ASSERT_EQ(annee.size(), 365);
    EXPECT_EQ(annee.back().Valeur(), J + 364.5);
}

TEST(TypeIntervalDateTimeTest, EgaliteEtOrdre)
{
    struct Cas
    {
        TypeIntervalDateTime a, b;
        bool egal, inferieur, superieur;
    };
    const Cas cas[] = {
        {I(1, 5), I(1, 5), true, false, false},
        {I(1, 5), I(2, 3), false, true, false},
        {I(2, 3), I(1, 5), false, false, true},
        {I(1, 4), I(1, 5), false, true, false},
        {I(1, 6), I(1, 5), false, false, true},
        {I(1, 5), I(1, 5.5), false, true, false},
        {I(5, 1), I(1, 5), false, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::PrintToString(c.a) + " / " + ::testing::PrintToString(c.b));
        EXPECT_EQ(c.a == c.b, c.egal);
        EXPECT_EQ(c.a != c.b, !c.egal);
        EXPECT_EQ(c.a < c.b, c.inferieur);
        EXPECT_EQ(c.a > c.b, c.superieur);
        EXPECT_EQ(c.b < c.a, c.superieur);
    }
}

} // namespace
