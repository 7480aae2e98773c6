#include "transport/localchannel/MessagesServiceCommunication.h"

#include "compat/rtl/Exceptions.h"

#include <QtEndian>

namespace MessagesServiceCommunication {

namespace {

[[noreturn]] void FormatIncorrect()
{
    throw Exception(QString(RS_MessagesServiceCommunication::SFormatIncorrect));
}

void Ajouter(QByteArray& AOctets, Cardinal AValeur)
{
    char o[4];
    qToLittleEndian(AValeur, o);
    AOctets.append(o, 4);
}

Cardinal Lire32(const QByteArray& AOctets, int APosition)
{
    return qFromLittleEndian<Cardinal>(AOctets.constData() + APosition);
}

QByteArray Guid(const TGUID& AGuid)
{
    const auto o = AGuid.Octets();
    return QByteArray(reinterpret_cast<const char*>(o.data()), 16);
}

} // namespace

QByteArray Ecrire(const TypeMessage& AMessage)
{
    QByteArray octets;
    Ajouter(octets, AMessage.Version);
    Ajouter(octets, AMessage.Genre);
    Ajouter(octets, AMessage.Numero);
    if (AMessage.Version == 7) {
        octets.append(Guid(AMessage.IdConnecteur));
        Ajouter(octets, Cardinal(AMessage.Charge.size()));
    } else {
        Ajouter(octets, Cardinal(AMessage.Charge.size()));
        octets.append(char(AMessage.Marqueur));
        octets.append(3, '\0');
        octets.append(Guid(AMessage.IdConnecteur));
    }
    octets.append(AMessage.Charge);
    return octets;
}

TypeMessage Lire(const QByteArray& AOctets, Cardinal AVersion)
{
    if (AOctets.size() < 4 || Lire32(AOctets, 0) != AVersion)
        FormatIncorrect();
    TypeMessage message;
    message.Version = AVersion;
    const int entete = AVersion == 7 ? cTailleEntete7 : cTailleEntete3;
    if (AOctets.size() < entete)
        FormatIncorrect();
    message.Genre = Lire32(AOctets, 4);
    message.Numero = Lire32(AOctets, 8);
    const quint64 longueur = AVersion == 7 ? Lire32(AOctets, 28) : Lire32(AOctets, 12);
    if (quint64(AOctets.size()) != quint64(entete) + longueur)
        FormatIncorrect();
    const int positionId = AVersion == 7 ? 12 : 20;
    message.IdConnecteur = TGUID::DepuisOctets(reinterpret_cast<const quint8*>(AOctets.constData() + positionId));
    if (AVersion == 3)
        message.Marqueur = Byte(AOctets[16]);
    message.Charge = AOctets.mid(entete);
    return message;
}

QByteArray CorpsRequete3(const QByteArray& ADonneesRequete) { return Guid(cGuidRequete) + ADonneesRequete; }

QByteArray DonneesRequete3(const QByteArray& ACorps)
{
    if (ACorps.size() < 16)
        FormatIncorrect();
    return ACorps.mid(16);
}

QByteArray CorpsReponse3(const QByteArray& ADonneesReponse)
{
    if (ADonneesReponse.size() < 5)
        throw Exception(QStringLiteral("Erreur interne"));
    QByteArray corps = ADonneesReponse.mid(1, 4);
    corps.append(ADonneesReponse[0]);
    corps.append(3, '\0');
    corps.append(ADonneesReponse.mid(5));
    return corps;
}

QByteArray DonneesReponse3(const QByteArray& ACorps)
{
    if (ACorps.size() < 8)
        FormatIncorrect();
    QByteArray donnees;
    donnees.append(ACorps[4]);
    donnees.append(ACorps.left(4));
    donnees.append(ACorps.mid(8));
    return donnees;
}

} // namespace MessagesServiceCommunication
