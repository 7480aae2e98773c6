#pragma once
// Tests and changes of single files.

#include "compat/rtl/Classes.h"
#include "compat/rtl/DateTime.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

#include <QString>

#include <utility>
#include <vector>

namespace RS_CVFile {
CV_RESOURCESTRING(CVFile, SCreationFichierTemporaireImpossible, "Création fichier temporaire impossible")
CV_RESOURCESTRING(CVFile, SUniteOctet, "o.")
CV_RESOURCESTRING(CVFile, SUniteKilo, "Ko")
CV_RESOURCESTRING(CVFile, SUniteMega, "Mo")
CV_RESOURCESTRING(CVFile, SUniteGiga, "Go")
CV_RESOURCESTRING(CVFile, SUniteTera, "To")
}

class TFile
{
public:
    TFile() = delete;

    // Removes a file; a symbolic link is removed, never its target.
    static bool Delete(const QString& APath);
    // A file (not a folder), symbolic links followed.
    static bool Exists(const QString& APath);
    // The size of the first entry that the name (which may hold wildcards
    // in its last part) finds; 0 when it finds nothing.
    static Int64 GetSize(const QString& APath);
    // "1.50Ko": two decimals below 10, one below 100, none above; the
    // decimal separator of the user's settings.
    static QString TailleEnChaine(Int64 ATaille);
    // Backslash, slash, colon, "*", "?", double quote, "<", ">", "|" and the
    // extra characters each replaced; the length never changes.
    static QString ReplaceIllegalChars(const QString& APath, QChar AReplaceTo, const QString& AExtraIllegal = QString());
    // A bare name made a full path in the current folder; any other path unchanged.
    static QString ExpandName(const QString& APath);
    // The file systems keep no settable creation time: nothing to do.
    static void ModifierDateDeCreationDuFichier(const QString& ANomFichier, TDateTime ADateCreation);
    // Creates and removes a file of a new name in the folder; never raises.
    static bool DroitReelDEcrireDansRepertoire(const QString& APathRep);
    // "<prefix>_{GUID}<extension>" in the folder (the temporary folder
    // when empty) naming no existing file; six tries, then an Exception.
    static QString GetNomFichierTemporaire(const QString& APathRep, const QString& APrefixe, const QString& AExtension);
    // The same name with an empty file created under it.
    static QString CreerFichierTemporaire(const QString& APathRep, const QString& APrefixe, const QString& AExtension);
};

// A file named with its content as a stream, which the list may own.
struct TypeItemListeFichier
{
    QString NomFichierComplet;
    TStream* Stream = nullptr;
    bool Proprietaire = false;
};

// Frees, when it goes, the streams of the items it owns.
class TListeFichiers : public std::vector<TypeItemListeFichier>
{
public:
    TListeFichiers() = default;
    TListeFichiers(const TListeFichiers&) = delete;
    TListeFichiers& operator=(const TListeFichiers&) = delete;
    ~TListeFichiers()
    {
        for (TypeItemListeFichier& item : *this)
            if (item.Proprietaire)
                Liberer(std::exchange(item.Stream, nullptr));
    }
};
