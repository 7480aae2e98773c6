#pragma once
// The names of the kinds of automatic text exchange, as the file names and
// the summary of automatic exchanges show them, and the name under which an
// identity-matching import keeps its saved format. The enumerations and the
// groups of settings come from Type_ImportExport.decl.toml.

#include "model/Type_ImportExport.decl.h"
#include "model/Type_GenrePersonnel.h"

#include "core/calendar/Type_GenreRessourceSourceIdentifiant.h"

#include <QString>

// Empty outside the enumeration.
QString NomExportAsciiAutomatique(TypeExportAsciiAutomatique AGenre);
QString NomImportAsciiAutomatique(TypeImportAsciiAutomatique AGenre);

// The kind's prefix, "_" and the name; empty for a kind that has no
// identity-matching import.
QString NomFormatRapprochement(const QString& ANom, TypeGenreRessourceSourceIdentifiant AGenre,
                               TypeGenrePersonnel AGenrePersonnel);
