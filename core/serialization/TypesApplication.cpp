#include "core/serialization/TypesApplication.h"

#include "compat/rtl/Classes.h"
#include "compat/rtl/Exceptions.h"

#include <QStringList>

Integer ComparerVersions(const TypeVersion& A, const TypeVersion& B)
{
    const qsizetype n = qMin(A.Numeros.size(), B.Numeros.size());
    for (qsizetype i = 0; i < n; ++i)
        if (A.Numeros.at(i) != B.Numeros.at(i))
            return A.Numeros.at(i) < B.Numeros.at(i) ? -1 : 1;
    if (A.Numeros.size() == B.Numeros.size())
        return 0;
    return A.Numeros.size() < B.Numeros.size() ? -1 : 1;
}

TypeVersion VersionTronquee(const TypeVersion& AVersion, Integer ANombre)
{
    TypeVersion v;
    for (Integer i = 0; i < ANombre; ++i)
        v.Numeros.append(i < AVersion.Numeros.size() ? AVersion.Numeros.at(i) : 0);
    return v;
}

QString TexteVersion(const TypeVersion& AVersion, Integer AMinimum)
{
    QStringList textes;
    for (Cardinal n : AVersion.Numeros)
        textes.append(QString::number(n));
    while (textes.size() < AMinimum)
        textes.append(QStringLiteral("0"));
    return textes.join(u'.');
}

Cardinal VersionMajeure(const TypeVersion& AVersion)
{
    return AVersion.Numeros.isEmpty() ? 0 : AVersion.Numeros.first();
}

QString VersionEnChaine(const TypeVersion& AVersion, const QString& ASeparateur, Integer APremier)
{
    QStringList textes;
    for (qsizetype i = qMax<qsizetype>(APremier, 0); i < AVersion.Numeros.size(); ++i)
        textes.append(QString::number(AVersion.Numeros.at(i)));
    return textes.join(ASeparateur);
}

bool EstVersionQuatriemeNumeroHaut(const TypeVersion& AVersion)
{
    return AVersion.Numeros.size() == 4 && AVersion.Numeros.at(3) > 127;
}

QByteArray VersionEnOctets(const TypeVersion& AVersion)
{
    const TCardinalDynArray& n = AVersion.Numeros;
    if (n.isEmpty())
        return {};
    bool court = n.first() <= 254;
    for (qsizetype i = 1; court && i < n.size(); ++i)
        court = n.at(i) <= 255;
    QByteArray octets;
    if (court) {
        for (Cardinal v : n)
            octets.append(char(v));
        return octets;
    }
    octets.append(char(255));
    for (Cardinal v : n) {
        octets.append(char(v >> 24));
        octets.append(char(v >> 16));
        octets.append(char(v >> 8));
        octets.append(char(v));
    }
    return octets;
}

TypeVersion VersionDepuisOctets(const QByteArray& AOctets)
{
    TypeVersion v;
    if (AOctets.isEmpty())
        return v;
    if (quint8(AOctets.at(0)) != 255) {
        for (char c : AOctets)
            v.Numeros.append(quint8(c));
        return v;
    }
    if ((AOctets.size() - 1) % 4 != 0)
        throw EConvertError(RS_Version::SNumerosInvalides);
    for (qsizetype i = 1; i < AOctets.size(); i += 4)
        v.Numeros.append(Cardinal(quint8(AOctets.at(i))) << 24 | Cardinal(quint8(AOctets.at(i + 1))) << 16
                         | Cardinal(quint8(AOctets.at(i + 2))) << 8 | Cardinal(quint8(AOctets.at(i + 3))));
    return v;
}

void SerialiserVersion(const TypeVersion& AVersion, IFormateurTypesSimples* AFormateur)
{
    AFormateur->EcrireEntier(Integer(AVersion.Numeros.size()));
    for (Cardinal n : AVersion.Numeros)
        AFormateur->EcrireCardinal(n);
}

TypeVersion DeserialiserVersion(IFormateurTypesSimples* AFormateur)
{
    Integer nombre = 0;
    if (AFormateur->LireEntier(nombre) < 0)
        return {};
    // Nothing is reserved for more numbers than the stream can still hold.
    Int64 restant = -1;
    if (TStream* flux = AFormateur->GetFlux())
        restant = flux->Size() - flux->Position();
    if (nombre < 0 || (restant >= 0 && Int64(nombre) * 4 > restant))
        throw EReadError();
    TypeVersion v;
    v.Numeros.reserve(nombre);
    for (Integer i = 0; i < nombre; ++i) {
        Cardinal n = 0;
        if (AFormateur->LireCardinal(n) < 0)
            throw EReadError();
        v.Numeros.append(n);
    }
    return v;
}

namespace {
TNoeudXml EnfantElement(const TNoeudXml& AParent, const QString& ANom)
{
    for (TNoeudXml n = AParent.FirstChild(); n; n = n.NextSibling())
        if (n.NodeType() == ntElement && n.NodeName() == ANom)
            return n;
    return {};
}
} // namespace

TNoeudXml SerialiserVersionDansXml(const TypeVersion& AVersion, const TNoeudXml& AParent)
{
    const QString nom = QStringLiteral("TypeVersion");
    while (TNoeudXml ancien = EnfantElement(AParent, nom))
        AParent.RemoveChild(ancien);
    const TDocumentXml document = AParent.OwnerDocument();
    const TNoeudXml element = AParent.AppendChild(document.CreateElement(nom));
    for (Cardinal n : AVersion.Numeros)
        element.AppendChild(document.CreateElement(QStringLiteral("Numero"))).SetText(QString::number(n));
    return element;
}

TypeVersion DeserialiserVersionDepuisXml(const TNoeudXml& AParent)
{
    TypeVersion v;
    const TNoeudXml element = EnfantElement(AParent, QStringLiteral("TypeVersion"));
    if (!element)
        return v;
    for (const TNoeudXml& t : element.SelectNodes(QStringLiteral("Numero/text()"))) {
        bool ok = false;
        const QString texte = t.NodeValue().trimmed();
        const qulonglong n = texte.toULongLong(&ok);
        if (!ok || n > 0xFFFFFFFFull)
            throw EConvertError(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(texte));
        v.Numeros.append(Cardinal(n));
    }
    return v;
}
