#include "core/containers/Maths.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr Integer PlusInf = 2147483647;
constexpr Integer MoinsInf = -2147483647;
constexpr Integer PlusPetit = std::numeric_limits<Integer>::min();

TEST(TMethodesMathematique, IncrementerSansDebordement)
{
    const struct
    {
        Integer Depart;
        Integer Increment;
        Integer Resultat;
        bool Reponse;
    } cas[] = {
        {PlusInf - 647, 1000, PlusInf, false},
        {MoinsInf + 647, -1000, MoinsInf + 1, true},
        {5, MoinsInf, MoinsInf, true},      // an infinite increment wins
        {5, PlusInf, PlusInf, false},
        {MoinsInf, 10, MoinsInf, true},     // an infinity stays
        {PlusInf, -10, PlusInf, false},
        {MoinsInf, PlusInf, MoinsInf, true},
        {10, -20, -10, false},
        {-10, 5, -5, false},
        {-10, -20, -30, false},
        {-1, MoinsInf + 1, MoinsInf + 1, true}, // exactly minus infinity: one above it
        {-1, MoinsInf + 2, MoinsInf + 1, false},
        // The lowest integer is no infinity; nothing overflows with it.
        {PlusPetit, 5, PlusPetit + 5, false},
        {-1, PlusPetit, MoinsInf + 1, true},
        {0, PlusPetit, PlusPetit, false},
    };
    for (const auto& c : cas) {
        Integer r = c.Depart;
        EXPECT_EQ(TMethodesMathematique::IncrementerSansDebordement(r, c.Increment), c.Reponse) << c.Depart << " + " << c.Increment;
        EXPECT_EQ(r, c.Resultat) << c.Depart << " + " << c.Increment;
    }
}

TEST(TMethodesMathematique, ProduitSansDebordement)
{
    const struct
    {
        Integer A;
        Integer B;
        Integer Attendu;
    } cas[] = {
        {65536, 65536, PlusInf},
        {-65536, 65536, MoinsInf},
        {-65536, -65536, PlusInf},
        {0, PlusPetit, 0},
        {5, 0, 0},
        {-5, 0, 0},
        {-3, -4, 12},
        {2, 1073741822, 2147483644},
        {2, 1073741823, PlusInf}, // would just fit: saturates all the same
        {5, MoinsInf, MoinsInf},
        // The lowest integer has the magnitude of the infinity, no more.
        {PlusPetit, 0, 0},
        {PlusPetit, 1, MoinsInf},
        {PlusPetit, -1, PlusInf},
        {1, PlusPetit, MoinsInf},
        {-1, PlusPetit, PlusInf},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TMethodesMathematique::ProduitSansDebordement(c.A, c.B), c.Attendu) << c.A << " * " << c.B;
}

TEST(TMethodesMathematique, DoubleEnEntier)
{
    using M = TRoundingMode;
    const double infini = std::numeric_limits<double>::infinity();
    const struct
    {
        double Valeur;
        M Mode;
        Integer Attendu;
    } cas[] = {
        {2.5, M::rmNearest, 3},
        {-2.5, M::rmNearest, -2},
        {2.4, M::rmNearest, 2},
        {-2.6, M::rmNearest, -3},
        {1.5, M::rmDown, 1},
        {-1.5, M::rmDown, -2},
        {1.2, M::rmUp, 2},
        {-1.7, M::rmUp, -1},
        {-1.7, M::rmTruncate, -1},
        {1.7, M::rmTruncate, 1},
        // Single precision first.
        {16777217.0, M::rmTruncate, 16777216},
        {0.49999999, M::rmNearest, 1},
        // Beyond the infinities, and values that single precision carries beyond them.
        {3e9, M::rmNearest, PlusInf},
        {-3e9, M::rmDown, MoinsInf},
        {infini, M::rmTruncate, PlusInf},
        {-infini, M::rmUp, MoinsInf},
        {2147483647.0, M::rmNearest, PlusInf},
        {2147483600.0, M::rmTruncate, PlusInf},
        {-2147483647.0, M::rmTruncate, MoinsInf},
        {-2147483600.0, M::rmUp, MoinsInf},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TMethodesMathematique::DoubleEnEntier(c.Valeur, c.Mode), c.Attendu) << c.Valeur << " mode " << int(c.Mode);
}

TEST(TMethodesMathematique, DoubleEnEntierDUnNaNDonneZero)
{
    // A special grade: a quiet NaN with payload 0x10, either sign.
    const double notesSpeciales[] = {std::bit_cast<double>(0x7FF8000000000010ull), std::bit_cast<double>(0xFFF800000000001Full),
                                     std::numeric_limits<double>::quiet_NaN()};
    for (double nan : notesSpeciales)
        for (TRoundingMode mode : {TRoundingMode::rmNearest, TRoundingMode::rmDown, TRoundingMode::rmUp, TRoundingMode::rmTruncate})
            EXPECT_EQ(TMethodesMathematique::DoubleEnEntier(nan, mode), 0);
    EXPECT_EQ(ArrondirMultiple(std::numeric_limits<double>::quiet_NaN(), 0.5, TRoundingMode::rmNearest), 0.0);
}

TEST(TMethodesMathematique, Crc)
{
    const char chiffres[] = "123456789";
    EXPECT_EQ(TMethodesMathematique::Crc16(chiffres, 9), 0xBB3Du);
    EXPECT_EQ(TMethodesMathematique::Crc16(chiffres, 0), 0u);
    EXPECT_EQ(TMethodesMathematique::Crc16(nullptr, 5), 0u);

    EXPECT_EQ(TMethodesMathematique::Crc32(chiffres, 9, 0), 0xCBF43926u);
    EXPECT_EQ(TMethodesMathematique::Crc32(TBytes(chiffres), 0), 0xCBF43926u);
    // Continuing from a previous value is the checksum of the whole.
    const Cardinal debut = TMethodesMathematique::Crc32(chiffres, 4, 0);
    EXPECT_EQ(TMethodesMathematique::Crc32(chiffres + 4, 5, debut), 0xCBF43926u);
    // No buffer at all, and an empty array, give 0 whatever the initial value.
    EXPECT_EQ(TMethodesMathematique::Crc32(nullptr, 0, 1234), 0u);
    EXPECT_EQ(TMethodesMathematique::Crc32(TBytes(), 1234), 0u);

    EXPECT_EQ(TMethodesMathematique::Crc32_Old(QString()), 0xFFFFFFFFu);
    EXPECT_EQ(TMethodesMathematique::Crc32_Old(u"A"_s), 0xE9627E44u);
    EXPECT_EQ(TMethodesMathematique::Crc32_Old(u"élève"_s), 0xE07A6A02u);
}

TEST(TMethodesMathematique, CompterElements)
{
    const Byte ensemble[] = {0xFF, 0x01, 0x80};
    EXPECT_EQ(TMethodesMathematique::CompterElements(ensemble, 3), 10);
    EXPECT_EQ(TMethodesMathematique::CompterElements(ensemble, 2), 9);
    EXPECT_EQ(TMethodesMathematique::CompterElements(ensemble, 0), 0);
    EXPECT_EQ(TMethodesMathematique::CompterElements(ensemble, -1), 0);
}

TEST(TMethodesMathematique, DivisionsEntieres)
{
    const struct
    {
        Integer Num;
        Integer Denom;
        Integer Div;
        Integer Mod;
    } cas[] = {
        {-7, 2, -4, 1},
        {7, 2, 3, 1},
        {-8, 2, -4, 0},
        {-1, 3, -1, 2},
        {0, 5, 0, 0},
        {7, -2, -3, 1},  // truncated for a positive numerator
        {-7, -2, 2, -3}, // the floor adjustment follows the numerator's sign only
        {PlusPetit, 1, PlusPetit, 0},
        {-5, PlusPetit, -1, 2147483643}, // the modulus wraps, as the platform's integers do
    };
    for (const auto& c : cas) {
        EXPECT_EQ(TMethodesMathematique::DivExact(c.Num, c.Denom), c.Div) << c.Num << " / " << c.Denom;
        Integer d = 99, m = 99;
        TMethodesMathematique::DivModExact(c.Num, c.Denom, d, m);
        EXPECT_EQ(d, c.Div) << c.Num << " / " << c.Denom;
        EXPECT_EQ(m, c.Mod) << c.Num << " / " << c.Denom;
    }
    Integer d, m;
    EXPECT_THROW(TMethodesMathematique::DivExact(1, 0), EDivByZero);
    EXPECT_THROW(TMethodesMathematique::DivModExact(1, 0, d, m), EDivByZero);
    EXPECT_THROW(TMethodesMathematique::DivExact(PlusPetit, -1), EIntOverflow);
    EXPECT_THROW(TMethodesMathematique::DivModExact(PlusPetit, -1, d, m), EIntOverflow);
}

TEST(Maths, EcartDansLimite)
{
    const struct
    {
        Cardinal Valeur;
        Cardinal Reference;
        Cardinal Limite;
        bool Attendu;
    } cas[] = {
        {5, 4294967290u, 20, true}, // the tick count wrapped
        {5, 4294967290u, 10, false},
        {100, 50, 0, true},         // no limit
        {100, 50, 50, true},
        {100, 50, 49, false},
        {50, 100, 1000, false},     // a reference in the future is a huge gap
    };
    for (const auto& c : cas)
        EXPECT_EQ(EcartDansLimite(c.Valeur, c.Reference, c.Limite), c.Attendu) << c.Valeur << " " << c.Reference << " " << c.Limite;
}

TEST(Maths, ArrondirMultipleEtAuNieme)
{
    using M = TRoundingMode;
    EXPECT_DOUBLE_EQ(ArrondirMultiple(7.3, 0.5, M::rmNearest), 7.5);
    EXPECT_DOUBLE_EQ(ArrondirMultiple(7.2, 0.5, M::rmNearest), 7.0);
    EXPECT_DOUBLE_EQ(ArrondirMultiple(7.2, 0.5, M::rmUp), 7.5);
    EXPECT_DOUBLE_EQ(ArrondirMultiple(-7.3, 0.5, M::rmDown), -7.5);
    EXPECT_DOUBLE_EQ(ArrondirMultiple(14.0, 5.0, M::rmTruncate), 10.0);
    EXPECT_EQ(ArrondirMultiple(3.0, 0.0, M::rmNearest), 0.0);

    // 12.345 * 100 is 1234.4999... in double, 1234.5 in single precision.
    EXPECT_DOUBLE_EQ(ArrondirAuNieme(12.345, 100, M::rmNearest), 12.35);
    EXPECT_DOUBLE_EQ(ArrondirAuNieme(13.3, 4, M::rmNearest), 13.25);
    EXPECT_DOUBLE_EQ(ArrondirAuNieme(13.3, 4, M::rmUp), 13.5);
    EXPECT_DOUBLE_EQ(ArrondirAuNieme(-2.5, 1, M::rmNearest), -2.0);
    EXPECT_THROW(ArrondirAuNieme(1.0, 0, M::rmNearest), EZeroDivide);
}

TEST(Maths, PGCD)
{
    const struct
    {
        Cardinal A;
        Cardinal B;
        Cardinal Attendu;
    } cas[] = {
        {12, 18, 6}, {48, 180, 12}, {17, 5, 1}, {7, 0, 7}, {0, 7, 7}, {0, 0, 0}, {123456, 1, 1},
        {2147483648u, 1048576u, 1048576u}, {4294967295u, 65535u, 65535u}, {4294967295u, 4294967295u, 4294967295u},
        {3u * 5 * 7 * 64, 5u * 7 * 11 * 8, 5u * 7 * 8},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(PGCD(c.A, c.B), c.Attendu) << c.A << " " << c.B;
        EXPECT_EQ(PGCD(c.B, c.A), c.Attendu) << c.B << " " << c.A;
    }
}

TEST(Maths, SimplifierFraction)
{
    const struct
    {
        Integer Num;
        Integer Den;
        Integer NumAttendu;
        Integer DenAttendu;
    } cas[] = {
        {6, 8, 3, 4},
        {7, 3, 7, 3},
        // Negative terms share all their factors, not only the powers of two.
        {-6, 9, -2, 3},
        {6, -9, 2, -3},
        {-6, -9, -2, -3},
        {0, 0, 0, 0}, // nothing to divide by
        {0, 5, 0, 1},
        {0, -5, 0, -1},
        {5, 0, 1, 0},
        {PlusPetit, PlusPetit, -1, -1},
        {PlusPetit, 2, -1073741824, 1},
        {PlusPetit, 3, PlusPetit, 3},
    };
    for (const auto& c : cas) {
        Integer num = c.Num, den = c.Den;
        SimplifierFraction(num, den);
        EXPECT_EQ(num, c.NumAttendu) << c.Num << "/" << c.Den;
        EXPECT_EQ(den, c.DenAttendu) << c.Num << "/" << c.Den;
    }
}

TEST(TMenuCalvern, EstVisible)
{
    QString cleLue, nomLu;
    auto lecteur = [&](bool ouvert, const QString& valeur) {
        return [&, ouvert, valeur](const QString& cle, const QString& nom, QString& v) {
            cleLue = cle;
            nomLu = nom;
            if (ouvert)
                v = valeur;
            return ouvert;
        };
    };
    // Without the check the menu is shown and nothing is read.
    EXPECT_TRUE(TMenuCalvern::EstVisible(false, nullptr));
    EXPECT_TRUE(TMenuCalvern::EstVisible(false, lecteur(false, QString())));
    EXPECT_TRUE(cleLue.isEmpty());

    EXPECT_TRUE(TMenuCalvern::EstVisible(true, lecteur(true, u"1"_s)));
    EXPECT_EQ(cleLue, u"Software\\Calvern Systems\\UsageInterne\\"_s);
    EXPECT_EQ(nomLu, u"MenuCalvern"_s);
    for (const QString& autre : {u""_s, u"0"_s, u" 1"_s, u"11"_s})
        EXPECT_FALSE(TMenuCalvern::EstVisible(true, lecteur(true, autre))) << autre.toStdString();
    EXPECT_FALSE(TMenuCalvern::EstVisible(true, lecteur(false, u"1"_s))); // key missing
    EXPECT_FALSE(TMenuCalvern::EstVisible(true, nullptr));
}

} // namespace
