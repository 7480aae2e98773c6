// Start-up of the archive engine: the extraction errors are declared so
// that a server's answer rebuilds them with their class.

#include "archive/zip/ErreursExtractionArchive.h"
#include "archive/zip/ErreursExtractionArchiveHebergement.h"

void InitialiserUnites_archive_zip()
{
    InitialiserUnite_ErreursExtractionArchive();
    InitialiserUnite_ErreursExtractionArchiveHebergement();
}
