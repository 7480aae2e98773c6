#pragma once
// The special folders the system names by their CSIDL numbers, on the
// desktop's standard locations. The client runs as an ordinary user
// with no folder writable by every user of the machine, so the machine's
// common application data is the user's own data folder; an administrator
// who wants another place says so through the settings of Registre.h.

#include "compat/rtl/Types.h"

#include <QString>

inline constexpr Integer CSIDL_PERSONAL = 0x0005;        // documents
inline constexpr Integer CSIDL_APPDATA = 0x001A;         // roaming application data
inline constexpr Integer CSIDL_LOCAL_APPDATA = 0x001C;
inline constexpr Integer CSIDL_COMMON_APPDATA = 0x0023;

// The folder, without trailing separator; empty for a number it does not know.
QString DossierSpecialSysteme(Integer ACsidl);
