#include "core/containers/Numerotation.h"

namespace {

QString EnLettres(Integer valeur)
{
    unsigned n = quint16(valeur);
    QString r;
    while (n > 0) {
        --n;
        r.prepend(QChar(char16_t(u'A' + n % 26)));
        n /= 26;
    }
    return r;
}

QString EnChiffresRomains(Integer valeur)
{
    static const char* const centaines[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
    static const char* const dizaines[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
    static const char* const unites[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    // No numeral for a negative value (the tables would be read out of range).
    if (valeur <= 0)
        return {};
    QString r;
    // From 1000 on the hundreds place has no numeral and writes nothing.
    const Integer c = valeur / 100;
    if (c < 10)
        r += QLatin1String(centaines[c]);
    r += QLatin1String(dizaines[valeur / 10 % 10]);
    r += QLatin1String(unites[valeur % 10]);
    return r;
}

} // namespace

QString TNumerotation::IntToTypeNumerotation(Integer AValue, TypeNumerotation AFormat)
{
    switch (AFormat) {
    case TypeNumerotation::n123: return QString::number(AValue);
    case TypeNumerotation::nABC: return AValue == 0 ? QString() : EnLettres(AValue);
    case TypeNumerotation::NRoman: return EnChiffresRomains(AValue);
    default: return {};
    }
}
