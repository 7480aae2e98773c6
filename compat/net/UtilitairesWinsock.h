#pragma once
// Socket addresses as the program stores and sends them: 128 bytes whose
// first 16 bits (little-endian) are the family with the numbers of the
// peers' system (2 for IPv4, 23 for IPv6), then the family's own layout
// (port in network order, then the address; for IPv6 the flow, the
// address and the scope). The family number is turned into the local one
// only at the system call.

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

#include <QString>

#include <array>
#include <vector>

#include <netinet/in.h>

namespace RS_UtilitairesWinsock {
CV_RESOURCESTRING(UtilitairesWinsock, SAdresseInvalideChaine, "Adresse invalide (WSAStringToAddress, %0:d) : %1:s")
CV_RESOURCESTRING(UtilitairesWinsock, SAdresseInvalideAdresse, "Adresse invalide (WSAAddressToString, %0:d) : %1:s")
CV_RESOURCESTRING(UtilitairesWinsock, SEchecResolution,
                  "Échec de la résolution DNS du nom \"%0:s\" (GetAddrInfoW, %1:d) : %2:s")
CV_RESOURCESTRING(UtilitairesWinsock, SFamilleInvalide, "L'adresse n'est pas une adresse valide pour ce protocole.")
}

inline constexpr Word AF_INET_STOCKE = 2;
inline constexpr Word AF_INET6_STOCKE = 23;

struct TypeAdresseSocket
{
    std::array<quint8, 128> Octets{};

    Word Famille() const { return Word(Octets[0] | (Octets[1] << 8)); }
    // The port in host order (0 for an unknown family).
    Word Port() const { return Word((Octets[2] << 8) | Octets[3]); }
    friend bool operator==(const TypeAdresseSocket&, const TypeAdresseSocket&) = default;
};

using TypeTableauAdressesWinsock = std::vector<TypeAdresseSocket>;

// Nothing to start on this system; kept for the callers' start-up order.
void InitialiserWinsock();

// An address text of the family (2 or 23), with an optional port
// ("a.b.c.d:p", "[v6]:p") and an IPv6 scope ("%n"). In an IPv4 text the
// numbers lose their leading zeros first, so that none reads as octal
// ("010.001.002.000" is 10.1.2.0, "1..2" is 1.0.2, "1.2.3." is 1.2.3.0).
// Exception "Adresse invalide..." otherwise.
TypeAdresseSocket ChaineEnAdresseSocket(Word AFamille, const QString& AAdresse);
// The address as text, with its port when not 0 ("a.b.c.d:p", "[v6]:p").
QString AdresseSocketEnChaine(const TypeAdresseSocket& AAdresse);
// The leading-zero rewrite of IPv4 texts.
QString SansZerosDeTete(const QString& AAdresse);

// The address in the system's own form; Exception with the family message
// when the family is not the one asked.
sockaddr_in AdresseSocketIPv4(const TypeAdresseSocket& AAdresse);
sockaddr_in6 AdresseSocketIPv6(const TypeAdresseSocket& AAdresse);
void AffecterPortIPv4(TypeAdresseSocket& AAdresse, Word APort);
void AffecterPortIPv6(TypeAdresseSocket& AAdresse, Word APort);

// The stored form of a system address (family 2 or 23), and back.
TypeAdresseSocket DepuisAdresseSysteme(const sockaddr* AAdresse, qsizetype ALongueur);
// The system's form; false for a family other than 2 and 23.
bool VersAdresseSysteme(const TypeAdresseSocket& AAdresse, sockaddr_storage& ASysteme, socklen_t& ALongueur);

// getaddrinfo with the four hint values (family in the stored numbers).
TypeTableauAdressesWinsock ResoudreNom(const QString& ANom, const QString& AService, Integer AOptions = 0,
                                       Integer AFamille = 0, Integer ATypeSocket = 0, Integer AProtocole = 0);

// Whether the host name resolves; on failure the resolver's code and its text.
bool EssayerResoudreNomHote(const QString& ANom, Integer& ACode, QString& ATexte);

// The format with the last system error (%0), its text (%1) and the information (%2).
QString MessageErreurWinsock(const QString& AFormat, const QString& AInfo);
Exception ExceptionWinsock(const QString& AFormat, const QString& AInfo);
