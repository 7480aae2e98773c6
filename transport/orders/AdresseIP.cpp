#include "transport/orders/AdresseIP.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Format.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <cstring>

QString TIPAddress::NomDeLAdresse(Cardinal AAdresse)
{
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = AAdresse;
    char nom[NI_MAXHOST] = {};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&adresse), sizeof(adresse), nom, sizeof(nom), nullptr, 0,
                    NI_NAMEREQD) != 0)
        return QString();
    return QString::fromUtf8(nom);
}

TIPAddress TIPAddress::Any() { return TIPAddress(); }

TIPAddress TIPAddress::Loopback() { return *Parse(QStringLiteral("127.0.0.1")); }

std::optional<TIPAddress> TIPAddress::Parse(const QString& AChaine)
{
    QString texte = AChaine;
    texte.remove(u' ');
    TIPAddress adresse;
    const qsizetype barre = texte.indexOf(u'/');
    if (barre > 0) {
        bool ok = false;
        const int prefixe = texte.mid(barre + 1).toInt(&ok);
        if (ok) {
            adresse.FScope = 128 - prefixe;
            texte.truncate(barre);
        }
    }
    const QByteArray octets = texte.toLatin1();
    in_addr v4{};
    if (inet_pton(AF_INET, octets.constData(), &v4) == 1) {
        adresse.FFamille = AF_INET_;
        adresse.FIPv4 = v4.s_addr;
        return adresse;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, octets.constData(), &v6) == 1) {
        adresse.FFamille = AF_INET6_;
        std::memcpy(adresse.FIPv6.data(), &v6, 16);
        return adresse;
    }
    return std::nullopt;
}

QString TIPAddress::TryParse(const QString& AChaine, QString* AIPFormattee)
{
    const std::optional<TIPAddress> adresse = Parse(AChaine);
    if (!adresse)
        return Format(QString(RS_AdresseIP::SAdresseInvalide), {AChaine});
    if (AIPFormattee)
        *AIPFormattee = adresse->ToString();
    return QString();
}

QString TIPAddress::EnChaine(Cardinal AAdresse)
{
    in_addr v4{};
    v4.s_addr = AAdresse;
    char texte[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &v4, texte, sizeof texte);
    return QString::fromLatin1(texte);
}

QString TIPAddress::ToString() const
{
    if (FFamille == AF_INET_)
        return EnChaine(FIPv4);
    char texte[100] = {};
    QString resultat;
    if (inet_ntop(AF_INET6, FIPv6.data(), texte, sizeof texte))
        resultat = QString::fromLatin1(texte);
    if (FScope > 0)
        resultat = QStringLiteral("%1/%2").arg(resultat).arg(128 - FScope);
    return resultat;
}

namespace Ports {

Integer ClasserPort(const QString& AChaine, TypeDefinitionProtocole AProtocole, Integer& APort)
{
    bool estNombre = false;
    const qint64 valeur = AChaine.trimmed().toLongLong(&estNombre);
    if (estNombre) {
        APort = valeur < INT_MIN || valeur > INT_MAX ? -1 : Integer(valeur);
    } else {
        const QByteArray nom = AChaine.toLocal8Bit();
        const char* protocole = AProtocole == TypeDefinitionProtocole::UDP ? "udp" : "tcp";
        const servent* service = getservbyname(nom.constData(), protocole);
        if (!service)
            service = getservbyname(nom.constData(), AProtocole == TypeDefinitionProtocole::UDP ? "17" : "6");
        if (!service)
            return 0;
        APort = Integer(ntohs(quint16(service->s_port)));
    }
    if (APort == 0)
        return 2;
    if (APort >= 1 && APort <= 1023)
        return 3;
    if (APort >= 1024 && APort <= 49151)
        return 4;
    if (APort >= 49152 && APort <= 65535)
        return 5;
    return 1;
}

Integer PortDepuisTexte(const QString& AChaine, TypeDefinitionProtocole AProtocole)
{
    Integer port = 0;
    const Integer classe = ClasserPort(AChaine, AProtocole, port);
    if (classe < 3)
        throw EConvertError(Format(QString(RS_AdresseIP::SPortInvalideTexte), {AChaine}));
    return port;
}

bool VerifierPort(const QString& AChaine, TypeDefinitionProtocole AProtocole, bool AReserveAutorise, QString& AMessage)
{
    Integer port = 0;
    AMessage.clear();
    switch (ClasserPort(AChaine, AProtocole, port)) {
    case 0:
        AMessage = Format(QString(RS_AdresseIP::SServiceIntrouvable), {AChaine});
        return true;
    case 1:
    case 2:
        AMessage = Format(QString(RS_AdresseIP::SPortInvalide), {port});
        return false;
    case 3:
        if (!AReserveAutorise)
            AMessage = Format(QString(RS_AdresseIP::SPortReserve), {port});
        return true;
    default:
        return true;
    }
}

} // namespace Ports
