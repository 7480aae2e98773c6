#pragma once
// The station: its full name and its own IPv4 addresses.

#include "compat/rtl/Types.h"

#include <QString>

namespace Poste {
// The host name, then "." and the domain when there is one.
QString NomCompletPoste();
// The station's IPv4 addresses as in_addr values (the address bytes in
// network order), and as dotted texts.
TCardinalDynArray AdressesIpLocales();
TStringDynArray TexteAdressesIpLocales();
// The text is one of the station's IPv4 addresses.
bool EstAdresseLocale(const QString& AAdresse);
// The first byte of the IPv4 address is 127 (or the IPv6 loopback).
bool EstBoucleLocale(const QString& AAdresse);
} // namespace Poste
