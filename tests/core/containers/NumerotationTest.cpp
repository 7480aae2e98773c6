#include "core/containers/Numerotation.h"

#include <gtest/gtest.h>

namespace {

TEST(TNumerotation, IntToTypeNumerotation)
{
    using N = TypeNumerotation;
    const struct
    {
        Integer Valeur;
        N Format;
        const char* Attendu;
    } cas[] = {
        {42, N::n123, "42"}, {-42, N::n123, "-42"}, {0, N::n123, "0"},
        {0, N::nABC, ""}, {1, N::nABC, "A"}, {26, N::nABC, "Z"}, {27, N::nABC, "AA"}, {28, N::nABC, "AB"},
        {52, N::nABC, "AZ"}, {53, N::nABC, "BA"}, {702, N::nABC, "ZZ"}, {703, N::nABC, "AAA"},
        // Taken modulo 65536.
        {65535, N::nABC, "CRXO"}, {65536, N::nABC, ""}, {65537, N::nABC, "A"}, {-1, N::nABC, "CRXO"},
        {0, N::NRoman, ""}, {1, N::NRoman, "I"}, {4, N::NRoman, "IV"}, {9, N::NRoman, "IX"}, {14, N::NRoman, "XIV"},
        {40, N::NRoman, "XL"}, {90, N::NRoman, "XC"}, {400, N::NRoman, "CD"}, {900, N::NRoman, "CM"},
        {444, N::NRoman, "CDXLIV"}, {999, N::NRoman, "CMXCIX"},
        // From 1000 on only the tens and units are written.
        {1000, N::NRoman, ""}, {1994, N::NRoman, "XCIV"}, {3888, N::NRoman, "LXXXVIII"},
        {-5, N::NRoman, ""}, {-1994, N::NRoman, ""},
        {5, static_cast<N>(7), ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TNumerotation::IntToTypeNumerotation(c.Valeur, c.Format), QString::fromLatin1(c.Attendu))
            << c.Valeur << " format " << int(c.Format);
}

} // namespace
