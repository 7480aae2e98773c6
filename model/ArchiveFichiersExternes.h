#pragma once
// The folder of an archive that receives the external files of one kind.

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

#include <QString>

namespace RS_ArchiveFichiersExternes {
CV_RESOURCESTRING(ArchiveFichiersExternes, SPasDeCorrespondance,
                  "Pas de correspondance trouvée pour ce type de fichier : %d")
}

// Exception "Pas de correspondance trouvée pour ce type de fichier : <kind>"
// for a kind that has no folder.
QString NomNoeudArchiveGenre(Integer AGenre);
