#pragma once
// The network values that need nothing of the data model: exchange
// addresses, peers, reasons of a deactivation. Kept apart so that the
// units that raise events through the multicast invokers can include them
// alone.

#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QHostAddress>

CV_ENUM(TypeGenreEchange, GE_TousConnectes, GE_TousLogues, GE_Unique, GE_TousConnectesSauf, GE_TousLoguesSauf,
        GE_Diffusion, GE_TousLoguesAvecBasePublieeDemandee, GE_TousPointNetLoguesEnService)

// Whom an order is for: 5 bytes on the wire, the identifier then the kind.
struct TypeInfosEchange
{
    Integer IdentConnexion = 0;
    TypeGenreEchange Genre = TypeGenreEchange::GE_TousConnectes;

    static TypeInfosEchange De(Integer AIdent, TypeGenreEchange AGenre) { return {AIdent, AGenre}; }
    friend bool operator==(const TypeInfosEchange&, const TypeInfosEchange&) = default;
};

// The peer of a connection: address and port (IPv4 or IPv6).
struct TypeAdresseDistante
{
    QHostAddress Adresse;
    quint16 Port = 0;
};

// Travels as its ordinal; the gaps are values the client never produces.
enum class TypeModeDeconnexionApplicatif : quint8 {
    MDA_Aucun = 0,
    MDA_Silencieux = 1,
    MDA_DeconnexionParAdministrateur = 2,
    MDA_ArretFonctionServeur = 4,
    MDA_AdresseIpInterdite = 5,
    MDA_AdresseIpInterditeACeTypeDeClient = 6,
    MDA_AdresseIpBlacklistee = 7,
    MDA_DeconnexionParAdministrateurAvantRedemarrage = 8,
    MDA_DeconnexionSurMiseEnVeille = 9,
    MDA_DeconnexionSurChangementSessionWindows = 10,
    MDA_TypeClientIncompatible = 11,
    MDA_ServeurNonConnecteAuControleur = 14,
    MDA_EchangeRoutesImpossible = 15,
};

