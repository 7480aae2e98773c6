#pragma once
// The values every network order carries: its exchange address, the data
// formats of each direction of a connection, the definitions of the orders
// a communication object knows. Every integer on the wire is little-endian.

#include "transport/orders/TypesReseau.h"

#include "core/xi/XiClientIP.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Methode.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QString>

// The formats of each direction (TypeFormatFluxDonnees, TypeInfosFluxDonnees)
// are those of the connection table (core/xi/XiClientIP.h).
inline TypeFormatFluxDonnees& FormatDe(TypeInfosFluxDonnees& AInfos, TypeSensCommunication ASens)
{
    return AInfos.Format[size_t(ASens)];
}
inline const TypeFormatFluxDonnees& FormatDe(const TypeInfosFluxDonnees& AInfos, TypeSensCommunication ASens)
{
    return AInfos.Format[size_t(ASens)];
}

// Packet version 1, both directions compressed, no key.
void InitialiserInfosFlux(TypeInfosFluxDonnees& AInfos);

// The handler of a received order. True lets the reader go on with the next
// frame of the buffer; False stops it until the next read.
using TypeTraitementOrdre =
    TMethode<bool(const TypeAdresseDistante&, const TypeInfosEchange&, Cardinal, const Byte*, Cardinal)>;

struct TypeOrdreReseau
{
    Cardinal OrdreID = 0;
    QString Nom;
    Cardinal TailleMin = 0;
    Cardinal TailleMax = 0;
    TypeTraitementOrdre TraitementOrdre;
};

namespace OrdresReseau {
// Bound of a frame's payload and of any order's parameters (200 MiB).
inline constexpr Cardinal cTailleMaxTrame = 0xC800000;
inline constexpr Cardinal cHeartBeat = 0;
inline constexpr Cardinal cEnvoyerHost = 6;
inline constexpr Cardinal cEnvoyerOrdreReseau = 0x70003;
inline constexpr Cardinal cEnvoyerIdentConnexion = 0x110002;
// Orders of the server that the client does not define and drops silently.
inline constexpr Cardinal cOrdreIgnore3 = 3;
inline constexpr Cardinal cOrdreIgnoreA0001 = 0xA0001;

inline constexpr Cardinal cTailleEnteteTrame = 6;
inline constexpr Cardinal cTailleEntetePaquet = 15;
inline constexpr Cardinal cTailleEnteteRelais = 277;
inline constexpr Cardinal cOffsetAutorisationsRelais = 265;
inline constexpr Cardinal cOffsetTailleRelais = 273;
inline constexpr Byte cVersionPaquetMax = 2;
} // namespace OrdresReseau

namespace RS_OrdresReseau {
CV_RESOURCESTRING(OrdresReseau, SMauvaisFormatPaquet, "Mauvais format de paquet")
CV_RESOURCESTRING(OrdresReseau, SVersionNonSupportee, "Version %d non supportée")
CV_RESOURCESTRING(OrdresReseau, SFormatInconnu, "Format %d inconnu")
CV_RESOURCESTRING(OrdresReseau, STailleErronee, "Taille erronée !")
CV_RESOURCESTRING(OrdresReseau, SDechiffrementImpossible, "Impossible de déchiffrer les données reçues")
CV_RESOURCESTRING(OrdresReseau, SExceptionDecodage, "Exception (%s) pendant le décodége de l'ordre")
CV_RESOURCESTRING(OrdresReseau, SChangementFormat, "Changement de format. Format attendu : %s ; format reçu : %s")
CV_RESOURCESTRING(OrdresReseau, STailleHorsBornes, "Taille erronée (%d hors de [%d,%d])pour ordre %s (0x%x)")
CV_RESOURCESTRING(OrdresReseau, SOrdreNonTrouve, "Ordre réseau (0x%x) non trouvé")
CV_RESOURCESTRING(OrdresReseau, SHeartBeatAvecParametres, "Heart bit avec paramètres (taille paramètres = %d)")
CV_RESOURCESTRING(OrdresReseau, STrameVide, "Trame vide")
CV_RESOURCESTRING(OrdresReseau, SRelaisTronque, "Ordre relayé tronqué (%d octets annoncés, %d reçus)")
} // namespace RS_OrdresReseau

class EMauvaiseVersionPaquet : public Exception
{
    CV_EXCEPTION_MESSAGE(EMauvaiseVersionPaquet, Exception, RS_OrdresReseau::SMauvaisFormatPaquet)
};
