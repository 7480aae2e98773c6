#pragma once
// IP addresses as users type them (spaces ignored, an optional prefix
// length after a slash), and the checking of port numbers and service
// names entered in the connection settings.

#include "core/xi/XiClientIP.h"

#include "compat/rtl/ResourceStrings.h"

#include <QString>

#include <array>
#include <optional>

namespace RS_AdresseIP {
CV_RESOURCESTRING(AdresseIP, SAdresseInvalide, "la chaîne %s n'est pas une adresse valide")
CV_RESOURCESTRING(AdresseIP, SPortInvalideTexte, "%s n'est pas un numéro de port valide.")
CV_RESOURCESTRING(AdresseIP, SPortInvalide, "%d n'est pas un numéro de port valide.")
CV_RESOURCESTRING(AdresseIP, SServiceIntrouvable,
                  "Impossible de trouver le service %s. Vérifier l'orthographe ou définir le service.")
CV_RESOURCESTRING(AdresseIP, SPortReserve,
                  "%d est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec d'autres applications.")
} // namespace RS_AdresseIP

class TIPAddress
{
public:
    static constexpr Integer AF_INET_ = 2;
    static constexpr Integer AF_INET6_ = 23;

    static TIPAddress Any();
    static TIPAddress Loopback();
    // None when the text is no address (IPv4 first, then IPv6).
    static std::optional<TIPAddress> Parse(const QString& AChaine);
    // The error text, empty when the text is an address.
    static QString TryParse(const QString& AChaine, QString* AIPFormattee = nullptr);
    // The text of an in_addr value.
    static QString EnChaine(Cardinal AAdresse);

    Integer AddressFamily() const { return FFamille; }
    // The in_addr value (the address bytes in network order).
    Cardinal Address() const { return FIPv4; }
    // 128 less the prefix length; 0 without one.
    Integer Scope() const { return FScope; }
    QString ToString() const;
    bool IsLoopback() const { return FFamille == AF_INET_ && (FIPv4 & 0xFF) == 127; }
    // The host name of an IPv4 address in the system's host database; empty
    // when it has none.
    static QString NomDeLAdresse(Cardinal AAdresse);

private:
    Integer FFamille = AF_INET_;
    Cardinal FIPv4 = 0;
    std::array<quint8, 16> FIPv6{};
    Integer FScope = 0;
};

namespace Ports {
// 0 unknown service, 1 invalid, 2 zero, 3 reserved (1-1023), 4 registered
// (1024-49151), 5 dynamic (49152-65535).
Integer ClasserPort(const QString& AChaine, TypeDefinitionProtocole AProtocole, Integer& APort);
// The port of classes 3 to 5; else "%s n'est pas un numéro de port valide.".
Integer PortDepuisTexte(const QString& AChaine, TypeDefinitionProtocole AProtocole);
bool VerifierPort(const QString& AChaine, TypeDefinitionProtocole AProtocole, bool AReserveAutorise,
                  QString& AMessage);
} // namespace Ports
