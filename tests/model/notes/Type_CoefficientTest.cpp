#include "model/notes/Type_Coefficient.h"
#include "model/Type_MethodeCalculMoyenne.decl.h"

#include "core/object/Instanciateurs.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(TypeCoefficient, FormeAncienneEtValidite)
{
    struct TCas
    {
        Cardinal Valeur;
        quint64 Bits;
    };
    const TCas cas[] = {
        {0x0205, DoubleEnBits(2.05)},
        {0x0000, 0},
        {0x0264, BitsCoefficientInvalide},
        {0xFFFF, BitsCoefficientInvalide},
        {0xFFFE, BitsCoefficientInvalide},
        // Hundredths times 0.01, as stored: 10099 x 0.01 is not the double nearest 100.99.
        {0x6463, DoubleEnBits(10099 * 0.01)},
        {0xABCD0105, DoubleEnBits(1.05)}, // only the low 16 bits count
        {0xFF63, DoubleEnBits(255.99)},
    };
    for (const TCas& c : cas)
        EXPECT_TRUE(CoefficientsEgaux(CoefficientDepuisV1(c.Valeur), BitsEnDouble(c.Bits))) << std::hex << c.Valeur;
    EXPECT_EQ(DoubleEnBits(CoefficientDepuisV1(0xFFFF)), BitsCoefficientInvalide);
    EXPECT_FALSE(CoefficientEstValide(CoefficientInvalide));
    EXPECT_FALSE(CoefficientEstValide(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(CoefficientEstValide(-std::numeric_limits<double>::infinity()));
    EXPECT_TRUE(CoefficientEstValide(0.0));
    EXPECT_TRUE(CoefficientEstValide(-0.0));
    Integer ordre = 7;
    EXPECT_FALSE(ComparerCoefficients(CoefficientInvalide, CoefficientInvalide, ordre));
    EXPECT_EQ(ordre, 0);
    EXPECT_TRUE(ComparerCoefficients(CoefficientInvalide, 1.0, ordre));
    EXPECT_EQ(ordre, -1);
    EXPECT_TRUE(ComparerCoefficients(2.0, 1.0, ordre));
    EXPECT_EQ(ordre, 1);
}

TEST(TypeMethodeCalculMoyenne, Libelles)
{
    EXPECT_EQ(LibelleMethodeCalculMoyenneGenerale(TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesServices),
              QStringLiteral("Moyenne des services"));
    EXPECT_EQ(LibelleMethodeCalculMoyenneAnnuelle(TypeMethodeCalculMoyenneAnnuelle::MCMA_CommeMoyenneGenerale),
              QStringLiteral("Comme la moyenne générale"));
    EXPECT_EQ(LibelleMethodeCalculMoyenneAnnuelle(TypeMethodeCalculMoyenneAnnuelle(2)), QString());
}

} // namespace
