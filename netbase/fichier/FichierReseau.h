#pragma once
// The physical file under a base file: a stream (a file of the disk, or a
// memory stream for one read or one write) with its binary formatter.
//
// A file of the disk is held in one of five modes. Their sharing rules are
// kept by open-file-description locks on two ranges of a companion file
// "<base>.sem", opened with the base and kept open with it: byte 0 (open)
// is taken shared by every opener and exclusive by
// GOF_LectureEcritureExclusive; byte 1 (write) is taken exclusive by the
// writers and shared by GOF_Aucun and GOF_LectureSeuleExclusive, which
// refuse writers; GOF_LectureSeule takes no write lock. The locks belong to
// the companion file, so they survive the base being replaced by a rename.
//
// A file is never rewritten in place: Remplacer writes "<base>.tmp" in the
// same folder, flushes it to the disk, renames it over the base, flushes
// the folder, and reopens the base in the mode held. A crash or a full disk
// leaves the old file or the new one, never a mix.

#include "netbase/base/NetBase.h"

#include "core/serialization/FormateurBinaire.h"

namespace RS_FichierReseau {
CV_RESOURCESTRING(FichierReseau, SCreationImpossible, "Impossible de créer le fichier %s")
} // namespace RS_FichierReseau

// How many times an open that meets a lock is tried, and the pause between
// two tries.
inline constexpr Integer NombreEssaisOuverture = 5;
inline constexpr Integer PauseEssaiOuvertureMs = 40;

class TFichierReseau : public TObject
{
    CV_CLASSE(TFichierReseau, TObject)

    // Over a stream, owning it when AProprietaireFlux.
    TFichierReseau(TStream* AFlux, bool AProprietaireFlux);
    // Over a file of the disk; EFCreateError "Impossible de créer le
    // fichier %s" when it cannot be created, opened or locked (with
    // AReessayer, after a few short pauses). AEcraser empties an existing
    // file, once it is held.
    TFichierReseau(const QString& ANomFichier, TypeModeOuvertureFichier AMode, bool ACreer, bool AEcraser, bool AReessayer);
    ~TFichierReseau() override;
    TFichierReseau(const TFichierReseau&) = delete;
    TFichierReseau& operator=(const TFichierReseau&) = delete;

    TStream* Flux() const { return FFlux; }
    IBinaryFormatter* Formateur() const { return FFormateur.Get(); }
    bool EstSurDisque() const { return FHandle >= 0; }
    const QString& NomFichier() const { return FNomFichier; }
    TypeModeOuvertureFichier Mode() const { return FMode; }

    // A stream of the disk whose handle still answers.
    bool EstValide() const;
    // fsync; EWriteError on failure.
    void Flush();
    // Replaces the whole file by the ATaille bytes (see above). EWriteError
    // when anything fails; the base is then left as it was.
    void Remplacer(const void* ADonnees, Int64 ATaille);

    // The companion lock file of a base file.
    static QString NomFichierVerrou(const QString& ANomFichier);
    // Writes a whole file beside its final name and renames it over it.
    static void EcrireFichierAtomique(const QString& ANomFichier, const void* ADonnees, Int64 ATaille);
    // Same device and inode; false when either is missing.
    static bool MemeFichier(const QString& A, const QString& B);

private:
    void Ouvrir(bool ACreer, bool AEcraser);
    void Verrouiller();
    void OuvrirHandle();
    void LibererHandles();

    QString FNomFichier;
    TypeModeOuvertureFichier FMode = TypeModeOuvertureFichier::GOF_Aucun;
    int FHandle = -1;
    int FHandleVerrou = -1;
    TStream* FFlux = nullptr;
    bool FProprietaireFlux = false;
    Ref<IBinaryFormatter> FFormateur;
};
