#pragma once
// File-name operations used to name the copies of a base: a suffix or a
// program version inserted before the extension, and a plain copy.

#include "core/serialization/TypesApplication.h"

#include "core/object/ObjetInterfacable.h"

#include <QString>

class TFichiersShell : public TClasseNonInstanciable
{
public:
    // Folder, name without extension, the suffix as given, extension. A
    // blank suffix leaves the name alone; a name without folder becomes a
    // full path in the current folder.
    static void AjouterSuffixe(const QString& ASuffixe, QString& ANomFichier);
    // "_V_" and the version's first three numbers joined by "_".
    static void AjouterVersion(const TypeVersion& AVersion, QString& ANomFichier);
    // Without AEcraser, an existing destination makes the copy fail.
    static bool Copier(const QString& ASource, const QString& ADestination, bool AEcraser);
};
