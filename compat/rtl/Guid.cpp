#include "compat/rtl/Guid.h"

#include "compat/rtl/Exceptions.h"

#include <QHash>
#include <QUuid>

QString TGUID::ToString() const
{
    return QString::asprintf("{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", D1, D2, D3, D4[0], D4[1], D4[2],
                             D4[3], D4[4], D4[5], D4[6], D4[7]);
}

bool TGUID::TryParse(const QString& texte, TGUID& guid)
{
    if (texte.size() != 38 || texte[0] != u'{' || texte[37] != u'}')
        return false;
    static constexpr int tirets[] = {9, 14, 19, 24};
    for (int t : tirets)
        if (texte[t] != u'-')
            return false;
    auto hexa = [&](int debut, int n, quint64& valeur) {
        valeur = 0;
        for (int i = debut; i < debut + n; ++i) {
            const char16_t c = texte[i].unicode();
            int v;
            if (c >= u'0' && c <= u'9')
                v = c - u'0';
            else if (c >= u'A' && c <= u'F')
                v = c - u'A' + 10;
            else if (c >= u'a' && c <= u'f')
                v = c - u'a' + 10;
            else
                return false;
            valeur = (valeur << 4) | quint64(v);
        }
        return true;
    };
    TGUID g;
    quint64 v;
    if (!hexa(1, 8, v))
        return false;
    g.D1 = quint32(v);
    if (!hexa(10, 4, v))
        return false;
    g.D2 = quint16(v);
    if (!hexa(15, 4, v))
        return false;
    g.D3 = quint16(v);
    for (int i = 0; i < 2; ++i) {
        if (!hexa(20 + 2 * i, 2, v))
            return false;
        g.D4[i] = quint8(v);
    }
    for (int i = 0; i < 6; ++i) {
        if (!hexa(25 + 2 * i, 2, v))
            return false;
        g.D4[2 + i] = quint8(v);
    }
    guid = g;
    return true;
}

TGUID TGUID::FromString(const QString& texte)
{
    TGUID g;
    if (!TryParse(texte, g))
        throw EConvertError(RS_SysConst::SInvalidGUID, {texte});
    return g;
}

TGUID TGUID::Nouveau()
{
    const QUuid u = QUuid::createUuid();
    TGUID g;
    g.D1 = u.data1;
    g.D2 = u.data2;
    g.D3 = u.data3;
    for (int i = 0; i < 8; ++i)
        g.D4[i] = u.data4[i];
    return g;
}

std::array<quint8, 16> TGUID::Octets() const
{
    std::array<quint8, 16> o{};
    for (int i = 0; i < 4; ++i)
        o[i] = quint8(D1 >> (8 * i));
    o[4] = quint8(D2);
    o[5] = quint8(D2 >> 8);
    o[6] = quint8(D3);
    o[7] = quint8(D3 >> 8);
    for (int i = 0; i < 8; ++i)
        o[8 + i] = D4[i];
    return o;
}

TGUID TGUID::DepuisOctets(const quint8* o)
{
    TGUID g;
    g.D1 = quint32(o[0]) | quint32(o[1]) << 8 | quint32(o[2]) << 16 | quint32(o[3]) << 24;
    g.D2 = quint16(o[4] | o[5] << 8);
    g.D3 = quint16(o[6] | o[7] << 8);
    for (int i = 0; i < 8; ++i)
        g.D4[i] = o[8 + i];
    return g;
}

size_t qHash(const TGUID& g, size_t seed) noexcept
{
    const auto o = g.Octets();
    return qHashBits(o.data(), o.size(), seed);
}
