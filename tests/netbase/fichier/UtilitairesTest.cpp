#include "netbase/fichier/Utilitaires.h"

#include <gtest/gtest.h>

TEST(OffsetsDArticle, RechercheDepuisUnIndice)
{
    TypeOffsetsDArticle o;
    for (Cardinal ident : {2u, 5u, 9u})
        o.Offsets.append({ident, ident * 10});
    struct Cas
    {
        Cardinal Ident;
        Integer Depart;
        bool Trouve;
        Integer Position;
    };
    const Cas cas[] = {{7, 0, false, 2}, {9, 2, true, 2}, {1, 1, false, 0}, {12, 0, false, 3}, {5, 2, true, 1}, {2, 99, true, 0}};
    for (const Cas& c : cas) {
        Integer i = c.Depart;
        EXPECT_EQ(o.ChercherIdentProche(c.Ident, i), c.Trouve) << c.Ident;
        EXPECT_EQ(i, c.Position) << c.Ident;
    }
    TypeOffsetsDArticle vide;
    Integer i = 3;
    EXPECT_FALSE(vide.ChercherIdentProche(1, i));
}

TEST(MethodesBitSet, BitsSurPlusieursMots)
{
    Cardinal mots[2] = {0, 0};
    TMethodesBitSet::IncludeBit(33, mots);
    EXPECT_EQ(mots[0], 0u);
    EXPECT_EQ(mots[1], 2u);
    EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(33, mots));
    TMethodesBitSet::ExcludeBit(33, mots);
    EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(33, mots));
}
