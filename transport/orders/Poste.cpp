#include "transport/orders/Poste.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

#include <QtEndian>

namespace Poste {

QString NomCompletPoste()
{
    const QString nom = QHostInfo::localHostName();
    const QString domaine = QHostInfo::localDomainName();
    return domaine.isEmpty() ? nom : nom + u'.' + domaine;
}

namespace {
QList<QHostAddress> AdressesIPv4()
{
    QList<QHostAddress> resultat;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            resultat.append(a);
    return resultat;
}
} // namespace

TCardinalDynArray AdressesIpLocales()
{
    TCardinalDynArray resultat;
    for (const QHostAddress& a : AdressesIPv4())
        resultat.append(qToBigEndian(a.toIPv4Address()));
    return resultat;
}

TStringDynArray TexteAdressesIpLocales()
{
    TStringDynArray resultat;
    for (const QHostAddress& a : AdressesIPv4())
        resultat.append(a.toString());
    return resultat;
}

bool EstAdresseLocale(const QString& AAdresse)
{
    const QHostAddress adresse(AAdresse.trimmed());
    if (adresse.isNull())
        return false;
    for (const QHostAddress& a : AdressesIPv4())
        if (a.isEqual(adresse, QHostAddress::ConvertV4MappedToIPv4))
            return true;
    return false;
}

bool EstBoucleLocale(const QString& AAdresse)
{
    const QHostAddress adresse(AAdresse.trimmed());
    return !adresse.isNull() && adresse.isLoopback();
}

} // namespace Poste
