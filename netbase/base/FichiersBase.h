#pragma once
// The files of a base on disk: the base file, and its companion folder
// (the folder and name of the base file without extension) holding the
// user-parameter files in "UTILISATEURS". Names, listings (sorted),
// copies and moves of these files; every copy is written beside its target
// and renamed over it, and "the same file" is the same device and inode.

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

#include <QString>
#include <QStringList>

class TCompresseurZip;
struct IFichierNetBase;

namespace RS_FichiersBase {
CV_RESOURCESTRING(FichiersBase, SErreurCopie, "Erreur de copie du fichier %s en %s")
CV_RESOURCESTRING(FichiersBase, SErreurRenommage, "Erreur de renommage du fichier %s en %s")
CV_RESOURCESTRING(FichiersBase, SDisqueNonPret, "Le disque de %s n'est pas prêt")
CV_RESOURCESTRING(FichiersBase, SBaseUtilisee,
                  "La base %s est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.")
} // namespace RS_FichiersBase

namespace FichiersBase {

// The file name without folder and extension, spaces trimmed at both ends.
QString NomFichierBaseSansExtension(const QString& ANomFichier);
// The companion folder: the folder of the file and NomFichierBaseSansExtension.
QString DossierBase(const QString& ANomFichier);
// The extensions of the companion files of a base file, in order.
QStringList ExtensionsFichiersBase();
// The folder of the user files of a base.
QString DossierUtilisateurs(const QString& ANomFichier);
// "<DossierBase>/UTILISATEURS/%.2x_%.8x_%.2x.<AExtension>"; a file of the
// older name ("%.2x_%.8x") is renamed to it first (a failure is ignored).
QString NomFichierUtilisateur(const QString& ANomFichier, Byte AGenreUtilisateur, Cardinal ANumeroUtilisateur, Byte AGenreClient,
                              const QString& AExtension);
QString NomRelatifFichierImp(Byte AGenreUtilisateur, Cardinal ANumeroUtilisateur, Byte AGenreClient);
// ANomFichier (unless ASansBase), then with AAvecUtilisateurs the files of
// the user folder, sorted.
QStringList ListeFichiersBase(const QString& ANomFichier, bool AAvecUtilisateurs, bool ASansBase);

// Same device and inode; false when either is missing.
bool MemeFichier(const QString& A, const QString& B);
// Writes the bytes beside ANomFichier ("<name>.tmp"), flushes them to the
// disk, renames them over it and flushes the folder. EWriteError on failure.
void EcrireFichierAtomique(const QString& ANomFichier, const QByteArray& AOctets);
// A copy through EcrireFichierAtomique; the folder is made first.
// EInOutError "Erreur de copie du fichier %s en %s".
void CopierFichier(const QString& ASource, const QString& ACible);
// A rename; across file systems a copy, flushed, then the source removed.
// EInOutError "Erreur de renommage du fichier %s en %s".
void DeplacerFichier(const QString& ASource, const QString& ACible);
// Whether the disk holding AChemin answers (statvfs of its nearest
// existing folder); otherwise AMessage says so.
bool DisquePret(const QString& AChemin, QString& AMessage);

// The companion files of ANomSource copied (or moved) to those of
// ANomCible: each name has the first DossierBase(ANomSource) replaced by
// DossierBase(ANomCible). The first failure ends the operation; its message
// is answered (empty on success).
QString CopierFichiersBase(const QString& ANomSource, const QString& ANomCible, const QStringList& AListe);
QString DeplacerFichiersBase(const QString& ANomSource, const QString& ANomCible, bool ADeplacer, bool AAvecUtilisateurs);

// Adds the base file (through AFichier, from its open stream, when given)
// and then every file of AListe to the archive, names relative to the
// compressor's base folder; true when every one was there to be added.
// A file that cannot be opened raises EExceptionNet "La base %s est en
// cours d'utilisation..."; any other failure EExceptionNet with its message.
bool ZipperFichiersBase(const QString& ANomFichier, TCompresseurZip* AZip, IFichierNetBase* AFichier, const QStringList& AListe);
// The base file and, with AAvecUtilisateurs, its user files, from the disk.
bool ZipperFichiersBaseDeNom(const QString& ANomFichier, TCompresseurZip* AZip, bool AAvecUtilisateurs);

} // namespace FichiersBase
