#pragma once
// The compaction of a base file that a read cannot replay: an outside
// conversion library rewrites it. Candidates, in order: the files
// "libConvBase*.so" of the program's folder, then the library named by the
// command-line option "DllConvBase". The first whose "VersionEstGeree"
// accepts the file's product and version converts it with "Convertir" and
// gives the memory back with "LibererMemoire":
//
//   int VersionEstGeree(unsigned char produit, uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4);
//   int Convertir(unsigned char produit, const void* octets, int64_t taille, void** converti, int32_t* tailleConvertie);
//   void LibererMemoire(void* converti);
//
// The previous content is kept beside the file ("<name>_CMD.bak", then
// "_CMD1.bak" ...) before the converted bytes replace it by a rename.

#include "netbase/base/NetBase.h"

#include "core/trace/Progression.h"

namespace RS_CompactageNetBase {
CV_RESOURCESTRING(CompactageNetBase, STitre, "Ouverture impossible")
CV_RESOURCESTRING(CompactageNetBase, SNonCompactee,
                  "La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec %s pour pouvoir l'ouvrir dans %s.")
CV_RESOURCESTRING(CompactageNetBase, SCompactage, "Compactage en cours...")
}

class TCompactageNetBase : public TObjetInterfacable, public virtual ICompactageNetBase
{
    CV_CLASSE(TCompactageNetBase, TObjetInterfacable)
    CV_INTERFACES(TCompactageNetBase, ICompactageNetBase)

    // ADossierProgramme: where the libraries are looked for (empty: the
    // program's folder); AVersionApplication: written in the refusal.
    TCompactageNetBase(const TypeVersion& AVersionApplication, Byte AProduitApplication, const QString& ADossierProgramme = {});

    bool Compacter(const QString& ANomFichier, Byte AProduitFormat, const TypeVersion& AVersionFichier,
                   IProgression* AProgression) override;
    // Raises EExceptionAbandonLecture on every failure; true once converted.
    bool CompacterFichier(const QString& ANomFichier, Byte AProduitFormat, const TypeVersion& AVersionFichier, IProgression* AProgression);

    // The candidate libraries, in order.
    QStringList BibliothequesCandidates() const;
    // The first free name of "<folder>/<name>_CMD[n].bak" beside the file.
    static QString NomFichierSauvegarde(const QString& ANomFichier);

private:
    TypeVersion FVersionApplication;
    Byte FProduitApplication;
    QString FDossierProgramme;
};
