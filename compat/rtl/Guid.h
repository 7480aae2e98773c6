#pragma once
// TGUID: 128-bit identifier laid out as the platform stores it (first three
// groups little-endian). Its text form is upper case in braces.

#include "compat/rtl/Types.h"

#include <array>
#include <cstddef>

struct TGUID
{
    quint32 D1 = 0;
    quint16 D2 = 0;
    quint16 D3 = 0;
    std::array<quint8, 8> D4{};

    constexpr bool EstVide() const
    {
        if (D1 || D2 || D3)
            return false;
        for (quint8 b : D4)
            if (b)
                return false;
        return true;
    }

    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
    QString ToString() const;
    // Accepts the braced form (either case); false on any other text.
    static bool TryParse(const QString& texte, TGUID& guid);
    // Raises EConvertError on a malformed text.
    static TGUID FromString(const QString& texte);
    static TGUID Nouveau();
    static constexpr TGUID Vide() { return TGUID{}; }

    // The 16 bytes in memory order.
    std::array<quint8, 16> Octets() const;
    static TGUID DepuisOctets(const quint8* octets);

    friend constexpr bool operator==(const TGUID&, const TGUID&) = default;
    friend constexpr auto operator<=>(const TGUID&, const TGUID&) = default;
};

namespace cv_detail {
constexpr int ValeurHexa(char c)
{
    return (c >= '0' && c <= '9') ? c - '0'
         : (c >= 'A' && c <= 'F') ? c - 'A' + 10
         : (c >= 'a' && c <= 'f') ? c - 'a' + 10
         : throw "chiffre hexadécimal attendu";
}
constexpr quint64 LireHexa(const char* s, int n)
{
    quint64 v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 4) | quint64(ValeurHexa(s[i]));
    return v;
}
} // namespace cv_detail

// Compile-time GUID from its braced text: GuidDe("{9F05F894-1D75-4419-9290-49726A62FAA8}").
template <std::size_t N>
constexpr TGUID GuidDe(const char (&s)[N])
{
    static_assert(N == 39, "a GUID is written {8-4-4-4-12}");
    TGUID g;
    g.D1 = quint32(cv_detail::LireHexa(s + 1, 8));
    g.D2 = quint16(cv_detail::LireHexa(s + 10, 4));
    g.D3 = quint16(cv_detail::LireHexa(s + 15, 4));
    g.D4[0] = quint8(cv_detail::LireHexa(s + 20, 2));
    g.D4[1] = quint8(cv_detail::LireHexa(s + 22, 2));
    for (int i = 0; i < 6; ++i)
        g.D4[2 + i] = quint8(cv_detail::LireHexa(s + 25 + 2 * i, 2));
    return g;
}

size_t qHash(const TGUID& g, size_t seed = 0) noexcept;

template <>
struct std::hash<TGUID>
{
    size_t operator()(const TGUID& g) const noexcept { return qHash(g); }
};
