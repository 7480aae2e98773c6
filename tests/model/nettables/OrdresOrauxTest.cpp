// The order positions of an oral completed after an old base is read: the
// gaps up to the highest position, and a damaged position bounded.

#include "model/nettables/OrdresOraux.h"

#include <gtest/gtest.h>

namespace {

TEST(OrdresOraux, LesTrousJusquAuDernierSontCompletes)
{
    struct Cas
    {
        QList<Integer> Ordres;
        QList<Integer> Attendus;
    };
    const Cas cas[] = {
        {{0, 2, 5}, {1, 3, 4}},
        {{5, 0, 2, 2}, {1, 3, 4}},
        {{0, 1, 2}, {}},
        {{3}, {0, 1, 2}},
        {{}, {}},
    };
    for (const Cas& c : cas) {
        Ref<IResultat> r;
        EXPECT_EQ(OrdresACompleterOral(7, c.Ordres, r), c.Attendus);
        EXPECT_FALSE(r);
    }
}

TEST(OrdresOraux, UnNumeroEndommageNeDemandePasDesMilliardsDArticles)
{
    Ref<IResultat> r;
    const QList<Integer> manquants = OrdresACompleterOral(7, {0, 2, 2147483647}, r);
    // Three relations: positions up to 3 + the margin, the present ones left out.
    ASSERT_EQ(manquants.size(), 3 + MargeOrdresOral + 1 - 2);
    EXPECT_EQ(manquants.first(), 1);
    EXPECT_EQ(manquants.last(), 3 + MargeOrdresOral);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetMessage(), QStringLiteral("Oral 7 : numéro d'ordre 2147483647 au-delà de 1003, les places suivantes ne sont "
                                              "pas complétées"));

    // Just at the bound: filled, nothing reported.
    Ref<IResultat> aucun;
    EXPECT_EQ(OrdresACompleterOral(7, {0, 1 + MargeOrdresOral}, aucun).size(), MargeOrdresOral);
    EXPECT_FALSE(aucun);
}

} // namespace
