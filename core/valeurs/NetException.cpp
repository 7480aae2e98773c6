#include "core/valeurs/NetException.h"

void InitialiserUnite_NetException()
{
    EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionNet>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionLectureFichier>();
}
