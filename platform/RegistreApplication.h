#pragma once
// The program's per-user settings key (Software, Calvern Systems, the
// application's name, its major.minor version), its registry object, the
// session preferences (sub-key "Session") and window placements (sub-key
// "Windows"). Failures are never reported: a preference that cannot be read
// is the empty text, a placement that cannot be read is the default one.
//
// The placement is computed by a pure function over the monitors, so that
// it can be checked without windows; binding it to forms is the forms'
// business.

#include "compat/vclgraphics/Ecran.h"
#include "compat/vclgraphics/Types.h"
#include "compat/win/ObjRegistre.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// "Software\Calvern Systems\" + name + "\" + the version's first two
// numbers joined with "." + "\".
QString CalculerCleRegistreApplication(const QString& ANomApplication, const QString& AVersion);

// Creates the registry object and computes the key; frees both at the end.
void InitialiserRegistreApplication(const QString& ANomApplication, const QString& AVersion);
void LibererRegistreApplication();
// nullptr before initialisation.
ObjRegistre::TRegistre* RegistreApplication();
const QString& CleRegistreApplication();

void EcrirePreferenceSession(const QString& Key, const QString& Value);
QString LirePreferenceSession(const QString& Key);

struct TPlacementFiche
{
    bool Maximise = false;
    // The restored (normal) rectangle, in screen workspace coordinates.
    TRect Rectangle;

    friend bool operator==(const TPlacementFiche&, const TPlacementFiche&) = default;
};

// "1;top;left;bottom;right" (0 when not maximised).
QString TextePlacementFiche(const TPlacementFiche& APlacement);
// Exactly five parts, all integers.
bool LireTextePlacementFiche(const QString& ATexte, TPlacementFiche& APlacement);

// Where a window goes: the stored placement (nullptr or unreadable: the
// default one) kept on a visible screen. Mode 1 keeps the window's current
// size and centres on the monitor of the main window (the primary one
// without); mode 2 takes 80 % of the primary monitor's work area.
TPlacementFiche CalculerPlacementFiche(const QString* ATexteStocke, Integer AMode, const QList<TMoniteur>& AMoniteurs,
                                       std::optional<Integer> AMoniteurFichePrincipale, TSize ATailleActuelle);

// The key and value name of a window's placement.
QString ClePlacementFiche(const QStringList& AChemin);
// Saves through the program's registry object; nothing before initialisation.
void SauverPlacementFiche(const QString& ANomClasse, const QStringList& AChemin, const QString& ASuffixe,
                          const TPlacementFiche& APlacement);
// False before initialisation; otherwise the placement to apply.
bool RestaurerPlacementFiche(const QString& ANomClasse, const QStringList& AChemin, const QString& ASuffixe, Integer AMode,
                             const QList<TMoniteur>& AMoniteurs, std::optional<Integer> AMoniteurFichePrincipale,
                             TSize ATailleActuelle, TPlacementFiche& APlacement);
