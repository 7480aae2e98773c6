#include "archive/zip/ErreursExtractionArchive.h"

void InitialiserUnite_ErreursExtractionArchive()
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TErreurExtracteurArchiveInconnu>();
}
