#pragma once
// The running process as the system describes it: its program
// file, its number, and the debugger aids (is a debugger attached, the
// debugger's output window, a breakpoint).
//
// Under Linux a debugger is attached when the process is traced; its
// "output window" is the standard error that the debugger shows. Tests
// stand in for the debugger with the Definir... functions.

#include "compat/rtl/Types.h"

#include <QString>

#include <functional>
#include <optional>

// The program file's full path (/proc/self/exe).
QString NomFichierProgramme();
Cardinal IdentifiantProcessus();

bool EstDebogueurPresent();
// Sends one message to the debugger's output; nothing without a debugger.
void SortieDebogueur(const QString& AMessage);
// Stops in the attached debugger (SIGTRAP). Without one, the signal would
// end the process: callers test EstDebogueurPresent first.
void PointArretDebogueur();

// Stand-ins: a fixed answer for EstDebogueurPresent (none: the system's),
// a receiver of the debugger output (empty: the system's), and what a
// breakpoint does (empty: the signal). Each answers what it replaces.
std::optional<bool> DefinirDebogueurPresent(std::optional<bool> present);
std::function<void(const QString&)> DefinirSortieDebogueur(std::function<void(const QString&)> sortie);
std::function<void()> DefinirPointArretDebogueur(std::function<void()> action);
