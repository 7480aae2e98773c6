#pragma once
// The external files of the base and the files on disk they describe.
//
// Relative paths are kept as the peers write them, with "\" between
// folders; they become "/" paths only where the disk is touched. A relative
// path is used only when it stays under its kind's folder: an absolute path,
// a drive or a ".." names no file. Names are found on disk ignoring case, as
// the key compares them (the exact name first).

#include "compat/rtl/Classes.h"
#include "model/I_ConfigurationFichierExterne.h"
#include "model/TableCP_FichierExterne.decl.h"
#include "model/Type_GestionFichiersExternes.h"

class TFluxSerialisable;

class TXiFichierExterne : public TXiFichierExterne_Base
{
    CV_CLASSE(TXiFichierExterne, TXiFichierExterne_Base)

    TXiFichierExterne() = default;

    bool Existe(Cardinal AGenre, const QString& ACheminRelatif) const { return NumeroParGenreEtChemin(AGenre, ACheminRelatif) != 0; }
    bool EssayerNumero(Cardinal AGenre, const QString& ACheminRelatif, Cardinal& ANumero) const
    {
        ANumero = NumeroParGenreEtChemin(AGenre, ACheminRelatif);
        return ANumero != 0;
    }

    // Set by the client's composition when a base is opened.
    void SetInstanciateurConfiguration(const Ref<IInstanciateurConfigurationFichierExterne>& AInstanciateur)
    {
        FInstanciateur = AInstanciateur;
    }
    void SetControleurModification(const Ref<IControleurModificationFichierPhysique>& AControleur) { FControleur = AControleur; }

    // The kept configuration, asked of the instanciator on first need; nil
    // without instanciator.
    Ref<IConfigurationFichierExterne> Configuration();
    // A new configuration, initialised for the base of that file.
    void InitialiserConfiguration(const QString& ACheminBase);
    TInfosGenresFichierExterne GetInfosGenres();
    QString GetRepertoireTransaction();

    // The file name without its folders; empty when absent.
    QString NomFichier(Cardinal ANumero) const;
    // Whether the record describes other content than article N (true when
    // N is absent; a record of size 0 or without checksum describes none).
    bool EstDifferent(Cardinal ANumero, const TypeFichierExterne& AEnregistrement) const;
    // Article N exists with another relative path, case ignored.
    bool CheminRelatifDifferent(Cardinal ANumero, const TypeFichierExterne& AEnregistrement) const;

    QString RepertoireRacinePourGenre(Cardinal AGenre);
    QString RepertoireRacinePrincipalDeGenre(Cardinal AGenre);
    QString SousRepertoireDeGenre(Cardinal AGenre);

    // The file's full path on disk; empty when absent, without a folder for
    // its kind, or when its relative path leaves that folder.
    QString CheminComplet(Cardinal ANumero, bool APrefixeEtendu = false);
    QString CheminCompletDe(const TypeFichierExterne& AEnregistrement, bool APrefixeEtendu = false);
    // The relative path, after the kind's sub-folder when asked: the path
    // from the main root.
    QString CheminDansRacine(Cardinal ANumero, bool AAvecSousRepertoire);
    QString CheminDansRacineDe(const TypeFichierExterne& AEnregistrement, bool AAvecSousRepertoire);
    // The part of a full path under the root, in the base's form ("\"
    // between folders); empty when the path is not under the root.
    static QString CheminRelatifDepuis(const QString& ACheminComplet, const QString& ARacine);
    // Whether a relative path stays under its root: no "..", no absolute
    // path, no drive.
    static bool CheminRelatifSur(const QString& ACheminRelatif);

    bool EstASynchroniser(Cardinal ANumero);
    bool FichierExiste(Cardinal ANumero);
    // The stream's size and MD5 are those of the record (the checksum's
    // case ignored); the stream's position is kept.
    static bool EstSynchroniseAvecFlux(TStream* AFlux, const TypeFichierExterne& AEnregistrement);
    bool FichierExisteSynchronise(Cardinal ANumero);
    // False when the file could not be read; ASynchronise then means
    // nothing.
    bool VerifierSynchronisation(Cardinal ANumero, bool& ASynchronise);
    bool MemeCheminRelatif(Cardinal ANumero, const QString& ACheminRelatif, bool& AEgal) const;
    // The file of N in a new stream at position 0, the caller's; raises the
    // exception of a TResultatFichierExterne and leaves no stream otherwise.
    TFluxSerialisable* GetStreamFichier(Cardinal ANumero);
    // The articles of the kind whose file is not on disk, ascending.
    TCardinalDynArray ListeFichiersObsoletesDuGenre(Cardinal AGenre);

    bool ModificationFichierPhysiqueAutorisee() const { return FControleur && FControleur->ModificationAutorisee(); }

private:
    TInfosGenreFichierExterne* InfosGenre(Cardinal AGenre);
    // The file on disk: the exact name, else the first that differs only in
    // case, folder by folder; empty when none, or when the path leaves the
    // root.
    QString CheminPhysique(const TypeFichierExterne& AEnregistrement);

    Ref<IConfigurationFichierExterne> FConfiguration;
    Ref<IInstanciateurConfigurationFichierExterne> FInstanciateur;
    Ref<IControleurModificationFichierPhysique> FControleur;
};
