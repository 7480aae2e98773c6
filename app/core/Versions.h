#pragma once
// The running program's version, compiled in from the build, and the
// versions of program files. Only the program's own file carries a version
// here; asking another file raises the file-version message.

#include "core/serialization/TypesApplication.h"

#include "compat/rtl/ResourceStrings.h"

namespace RS_Versions {
CV_RESOURCESTRING(Versions, SLectureVersionImpossible, "Impossible de lire les informations de version du fichier %s\r\n%s (%d)")
CV_RESOURCESTRING(Versions, SPlateforme32, "32bit")
CV_RESOURCESTRING(Versions, SPlateforme64, "64bit")
} // namespace RS_Versions

// Read once and kept for the process.
TypeVersion VersionProgramme();
// 0 for 32-bit, 1 for 64-bit: always 1 here.
Byte PlateformeProgramme();
// "32bit" or "64bit".
QString TextePlateforme(Byte APlateforme);
// The four numbers of a file's version.
TypeVersion VersionFichier(const QString& ANomFichier);
// "%d - %d.%d.%d" when the first number is above 2000, else "%d.%d.%d.%d".
QString VersionFichierEnChaine(const QString& ANomFichier);
QString TexteVersionFichier(const TypeVersion& AVersion);
