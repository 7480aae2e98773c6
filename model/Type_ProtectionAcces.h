#pragma once
// Access protection of a room.

#include "model/Type_ProtectionAcces.decl.h"

// Free access unticked, protected access ticked, anything else greyed.
inline TypeModificationProtectionAcces ProtectionAccesVersModification(TypeProtectionAcces AProtection)
{
    switch (AProtection) {
    case TypeProtectionAcces::AccesLibre:
        return TypeModificationProtectionAcces::MPA_AccesDecoche;
    case TypeProtectionAcces::AccesProtege:
        return TypeModificationProtectionAcces::MPA_AccesCoche;
    }
    return TypeModificationProtectionAcces::MPA_AccesGrise;
}
