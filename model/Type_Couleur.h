#pragma once
// Colours of the model's records, stored as the platform stores them:
// 0x00BBGGRR, or 0xFF0000nn for system colour nn. The model keeps the value
// only; the drawing layer resolves it.

#include "compat/rtl/Types.h"

using TypeCouleur = Integer;

// The system colour of button faces (system colour 15).
inline constexpr TypeCouleur CCouleurFaceBouton = TypeCouleur(0xFF00000Fu);
