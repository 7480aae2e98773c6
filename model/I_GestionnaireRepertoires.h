#pragma once
// Where the folders of a base's archives and backups go. A product may
// register a directories manager in the base's extension dictionary to
// place them; without one (the client registers none), they go beside the
// base's file, whose path the persistence link of the set knows.

#include "core/xi/ParametresBase.h"

#include <QString>

struct IGestionnaireRepertoire : virtual IInterface
{
    CV_INTERFACE(IGestionnaireRepertoire, IInterface, "{4CB5C01A-2CE1-4A6D-A918-1B2FACA6E636}")
    // The folder registered under the key; empty when none.
    virtual QString Repertoire(const QString& ACle) = 0;
};

// The answer of the manager of the dictionary; empty without a dictionary
// or a manager.
QString RepertoireGestionnaire(TDictionnaireExtensions* AExtensions, const QString& ACle);

// What the persistence link of a set knows of the base's file, besides the
// commands it records: the network base answers it, a base without file
// answers empty.
struct IFichierBaseParametres : virtual IInterface
{
    CV_INTERFACE(IFichierBaseParametres, IInterface, "{C7ED0A87-9781-4E05-A203-C4030254CB1F}")
    // The full path of the base's file; empty when the base has none.
    virtual QString NomFichierBase() = 0;
};

// The path of the base's file of a set; empty without a persistence link
// or when the link does not know it.
QString NomFichierBaseDe(const TParametresBase* AParametres);

// The default folder of a set's archives or backups: the manager's folder
// under the key (with the sub-folder appended when asked), else the
// sub-folder beside the base's file, as a full path. Empty when neither
// the manager nor the base's file gives a folder.
QString RepertoireParDefautDe(const TParametresBase* AParametres, const QString& ACle, const QString& ASousRepertoire,
                              bool AAjouterSousRepertoire);

// Creates the folder and its missing parents when it is not empty and not
// already a folder (a link to a folder counts). A folder that cannot be
// created stays missing: the next use reports it.
void CreerRepertoireSiAbsent(const QString& ARepertoire);
