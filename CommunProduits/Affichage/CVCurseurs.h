#pragma once
// The program's own mouse cursors, registered in the screen's cursor table
// under fixed numbers so that any control can use one by its number.

#include "compat/vcl/Controls.h"

#include <QString>

inline constexpr TCursor CurseurDoubleClic = 1;
inline constexpr TCursor CurseurClicDroit = 2;
inline constexpr TCursor CurseurClic = 28;
inline constexpr TCursor NombreCurseursProgramme = 40;

// The resource name of a program cursor (1 to 40); empty for any other number.
QString NomRessourceCurseur(TCursor ACurseur);
// Loads the forty cursors from the resource bundle; a missing one leaves
// its number showing the default cursor.
void ChargerCurseurs();
