#pragma once
// The byte layouts of the network orders:
//
//   order packet    0 version (1|2)  1 reserved 0  2 order id (4)
//                   6 connection id (4)  10 exchange kind (1)
//                  11 parameter length N (4)  15 parameters (N)
//   compressed      0 version  1 format 1 (0 read as 1)  2 length L (4)
//   frame           6 zlib stream of one order packet (L)
//   enciphered      0 version  1 format 2  2 length L (4)
//   frame           6 channel cipher block of one whole compressed frame (L)
//   relay header    0 version  1 reserved  2 exchange info (5)  7 zeros (258)
//   (order 70003) 265 special authorisations (4)  269 zero (4)
//                 273 length N of the order bytes (4)  277 order bytes (N)
//
// Payloads are bounded by 0xC800000 bytes on reception, and so is what a
// payload inflates to: a few KiB of zlib can claim gigabytes.

#include "transport/orders/TypesOrdres.h"

#include <QByteArray>

namespace Trames {

// Little-endian readers and writers.
void AjouterCardinal(QByteArray& ADonnees, Cardinal AValeur);
Cardinal LireCardinal(const char* ADonnees);
inline Integer LireInteger(const char* ADonnees) { return Integer(LireCardinal(ADonnees)); }

// EMauvaiseVersionPaquet for a version other than 1 and 2.
void VerifierVersion(Byte AVersion);

// The 15-byte header of an order packet.
QByteArray EntetePaquet(Byte AVersion, Cardinal AOrdreID, const TypeInfosEchange& AInfos, Cardinal ATailleParametres);
// The 277-byte header of a relay order.
QByteArray EnteteRelais(Byte AVersion, const TypeInfosEchange& AInfos, Integer AAutorisations, Cardinal ATailleOrdre);

// A zlib stream of the packet at the default level, behind the frame
// header (format 1).
QByteArray CompresserPaquet(Byte AVersion, const QByteArray& APaquet, int ANiveau = -1);
// A compressed frame enciphered with the key text, behind the frame header
// (format 2).
QByteArray ChiffrerTrameCompressee(Byte AVersion, const QByteArray& ATrameCompressee, const QString& ACle);

// Inflates a whole zlib stream; False when it is damaged, incomplete,
// followed by other bytes, or inflates beyond ATailleMax.
bool Inflater(const char* ADonnees, Cardinal ATaille, QByteArray& ASortie, Cardinal ATailleMax = OrdresReseau::cTailleMaxTrame);

struct TypePaquet
{
    Byte Version = 0;
    Byte Reserve = 0;
    Cardinal OrdreID = 0;
    TypeInfosEchange InfosEchange;
    QByteArray Parametres;
};

// Inflates and reads one order packet; False (the order dropped) when the
// stream, the version or a length is wrong: the parameter length may not
// run past the inflated bytes.
bool DecoderPaquet(const char* APayload, Cardinal ATaille, TypePaquet& APaquet);

// Deciphers the payload of a format-2 frame with the key text and gives
// the payload of the compressed frame inside. False for a wrong key or
// damaged bytes; raises for sizes that contradict the cipher header or an
// inner version other than 1 and 2.
bool DechiffrerTrame(const char* APayload, Cardinal ATaille, const QString& ACle, QByteArray& ACompresse);

} // namespace Trames
