#pragma once
// One way to build and test paths for the whole program. Paths use "/";
// a rooted name is an absolute one. Names still travel to Windows peers,
// so the characters Windows refuses are refused or replaced here as well.

#include "compat/rtl/ResourceStrings.h"

#include <QString>

namespace RS_CVPath {
CV_RESOURCESTRING(CVPath, SCaracteresInterdits, "%0:s contient des caractères interdits.")
}

// The double quote, "<", ">", "|" and the control characters U+0000 to U+001F.
bool EstCaracterePathInterdit(QChar c);

class TPath
{
public:
    TPath() = delete;

    // The name alone when the folder is empty or the name is rooted;
    // otherwise the folder, a separator unless it ends with one, and the
    // name. With expansion, an absolute path with "." and ".." resolved (a
    // trailing separator is kept).
    static QString Make(const QString& ADirectory, const QString& AFileName, bool AExpand = true);
    // Joins the parts: empty parts skipped, the last rooted part restarts
    // the path, a separator added after any part that does not end with
    // one. EArgumentException when a part holds a forbidden character.
    static QString Combine(std::initializer_list<QString> AChemins);
    static QString Combine(const QStringList& AChemins);
    // Long paths need no prefix here.
    static QString AjouterExtendedPrefix(const QString& AFileName) { return AFileName; }
    // A file or a folder, symbolic links followed.
    static bool Exists(const QString& APath);
    // Each %NAME% of a variable of the environment by its value; unknown
    // names and a lone "%" stay as they are.
    static QString SubstituerVariablesDEnvironnement(const QString& APath);
};

// The temporary folder, with its trailing separator.
QString GetDossierTemporaire();

struct TypeNomEtPlateformeDossierBin
{
    QString Nom;        // with its trailing separator
    QString Plateforme; // empty or "win64"
};

// The program's "bin" folder: its own folder, or X/bin/ for a program in
// X/bin/Y/win64/. Computed once for each value.
TypeNomEtPlateformeDossierBin NomEtPlateformeDossierBin(bool AModulePrincipal);
QString DossierBin(bool AModulePrincipal);

// The rule above on a given folder (with its trailing separator).
TypeNomEtPlateformeDossierBin NomEtPlateformeDepuisDossier(const QString& ADossier);
