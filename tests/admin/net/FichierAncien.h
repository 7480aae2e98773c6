#pragma once
// A ".profils" file of an older version built byte by byte: the header of
// the net-base format, an empty settings section, and one DATA section per
// table with its head (last ident, count) and its records.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

namespace essai_uti_net {

struct Octets
{
    QByteArray o;

    Octets& u8(int AValeur)
    {
        o.append(char(AValeur));
        return *this;
    }
    Octets& u32(quint32 AValeur)
    {
        char b[4];
        qToLittleEndian<quint32>(AValeur, b);
        o.append(b, 4);
        return *this;
    }
    Octets& str(const QString& ATexte)
    {
        const QByteArray u = ATexte.toUtf8();
        u32(quint32(u.size()));
        o.append(u);
        return *this;
    }
    Octets& tab(const QByteArray& AOctets)
    {
        u32(quint32(AOctets.size()));
        o.append(AOctets);
        return *this;
    }
};

struct TableAncienne
{
    QString Nom;
    quint32 DernierIdent = 0;
    QList<QByteArray> Enregistrements;
};

inline QByteArray FichierAncien(const QList<quint32>& AVersion, quint32 AProduit, const QList<TableAncienne>& ATables)
{
    Octets f;
    f.u8(0x55).u8(0x01).u8(1).u8(4).u32(AProduit).u32(1).u32(0).u32(quint32(AVersion.size()));
    for (quint32 n : AVersion)
        f.u32(n);
    f.u32(quint32(ATables.size())).u32(0);
    f.o.append(QByteArray(40, '\0'));
    f.str(QStringLiteral("PARAM")).u32(0);
    for (const TableAncienne& t : ATables) {
        Octets contenu;
        contenu.u32(t.DernierIdent).u32(quint32(t.Enregistrements.size()));
        for (const QByteArray& e : t.Enregistrements)
            contenu.u32(0x69547241u).o.append(e);
        f.str(QStringLiteral("DATA")).str(t.Nom).str(QStringLiteral("TNet") + t.Nom).tab(contenu.o);
    }
    return f.o;
}

// The legacy enciphered blocks of "abcde" (68 bytes) and "secret" (28).
inline const char* LoginV1Abcde = "04030201D94A1F2C4B7243AFF11811C9C04CAF611029934C068B24BD3262C6FF32D70EA3BA7357FF20645AB7E996E37C76B2E77DDD71D66BB6E41ED9"
                                  "85CB82C40FC2FE4E";
inline const char* MotDePasseV1Secret = "0D0C0B0AFCF3B88AB28B5D025BF442019CF81C7A1F65A11B317918EF";

} // namespace essai_uti_net
