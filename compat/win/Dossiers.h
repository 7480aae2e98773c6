#pragma once
// The application's internal data folder: where a program keeps what it
// writes for itself (options files...), one folder per program.

#include <QString>

// The machine's common application-data folder (or the folder an
// administrator set instead, value "CSIDL_COMMON_APPDATA" under
// "SOFTWARE\Calvern Systems\SurchargeRepertoiresWindows" of the machine's
// settings), then "CalvernSystems/_Interne/Applications/" and a folder
// named after the file given, or after the program's own path when none:
// the path without its extension, path separators as "#" and no ":". With
// a trailing separator. Never fails: settings that cannot be read count as
// no override.
QString RepertoireInterneApplication(const QString& ANomFichier = QString());
