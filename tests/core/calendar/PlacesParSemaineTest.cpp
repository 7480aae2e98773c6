#include "core/calendar/PlacesParSemaine.h"

#include <gtest/gtest.h>

namespace {

TIntegerDynArray Valeurs(const TypeEnsembleInteger& e)
{
    return e.Items();
}

TEST(PlacesParSemaineTest, CreationEtNombreDeSemaines)
{
    const TPlacesParSemaineDynArray t = CreerPlacesParSemaine(3);
    EXPECT_EQ(t.size(), 4) << "l'élément 0 n'est à aucune semaine";
    EXPECT_EQ(NombreSemainesDePlaces(t), 3);
    for (const TypeEnsembleInteger& e : t)
        EXPECT_TRUE(e.IsEmpty());
    EXPECT_EQ(NombreSemainesDePlaces(CreerPlacesParSemaine(0)), 0);
    EXPECT_EQ(NombreSemainesDePlaces(CreerPlacesParSemaine(-2)), 0);
    EXPECT_EQ(NombreSemainesDePlaces(TPlacesParSemaineDynArray()), 0);
}

TEST(PlacesParSemaineTest, AffecterPuisAjouterChaqueSemaine)
{
    TPlacesParSemaineDynArray t = CreerPlacesParSemaine(3);
    t[2].Add(99);
    AffecterPlacesParSemaine(t, {5, 1, 5, 3});
    EXPECT_TRUE(t[0].IsEmpty());
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(Valeurs(t[s]), TIntegerDynArray({1, 3, 5})) << "semaine " << s << " : remplacée, triée, sans doublon";

    AjouterPlacesParSemaine(t, {2, 5});
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(Valeurs(t[s]), TIntegerDynArray({1, 2, 3, 5})) << "semaine " << s;
    EXPECT_TRUE(t[0].IsEmpty());

    // The weeks are values: changing one leaves the others.
    t[1].Add(7);
    EXPECT_EQ(Valeurs(t[2]), TIntegerDynArray({1, 2, 3, 5}));
    AffecterPlacesParSemaine(t, {});
    EXPECT_TRUE(t[1].IsEmpty());
}

} // namespace
