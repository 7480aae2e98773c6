#pragma once
// The messages of the local service channel (all integers little-endian,
// unsigned 32-bit):
//
//   format 7   0 version 7   4 kind   8 number   12 sender's connector id (16)
//             28 length P   32 payload (P): enciphered data, source, destination
//   format 3   0 version 3   4 kind   8 number   12 length P
//             16 marker (0 request, 1 answer)   17 padding (3)
//             20 sender's connector id (16)     36 payload (P)
//
// Format 3 bodies: a request is the GUID {1776CAEA-EAFE-41E1-B08C-067413C03608}
// in memory order, then the request data; an answer is the answer data
// (status, length, bytes) rearranged as length, status, 3 bytes of padding,
// bytes.

#include "compat/rtl/Guid.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

#include <QByteArray>

namespace RS_MessagesServiceCommunication {
CV_RESOURCESTRING(MessagesServiceCommunication, SFormatIncorrect, "Les données reçues ont un format incorrect")
} // namespace RS_MessagesServiceCommunication

namespace MessagesServiceCommunication {

inline constexpr TGUID cGuidRequete = GuidDe("{1776CAEA-EAFE-41E1-B08C-067413C03608}");
inline constexpr int cTailleEntete7 = 32;
inline constexpr int cTailleEntete3 = 36;

struct TypeMessage
{
    Cardinal Version = 0;
    Cardinal Genre = 0;
    Cardinal Numero = 0;
    Byte Marqueur = 0; // format 3
    TGUID IdConnecteur;
    QByteArray Charge;
};

QByteArray Ecrire(const TypeMessage& AMessage);
// Raises "Les données reçues ont un format incorrect" for a message whose
// size disagrees with its header or whose version is not AVersion.
TypeMessage Lire(const QByteArray& AOctets, Cardinal AVersion);

QByteArray CorpsRequete3(const QByteArray& ADonneesRequete);
// Raises for fewer than 16 bytes.
QByteArray DonneesRequete3(const QByteArray& ACorps);
// Raises for fewer than 5 bytes of answer data.
QByteArray CorpsReponse3(const QByteArray& ADonneesReponse);
// Raises for fewer than 8 bytes (5 with the padding left out).
QByteArray DonneesReponse3(const QByteArray& ACorps);

} // namespace MessagesServiceCommunication
