#pragma once
// Zip archives, written and read through two interfaces so that the archive
// engine never sees the library underneath (the only place libzip is
// called). Names are stored with "/" in UTF-8 and given back with "\";
// looking a name up ignores case and treats "\" and "/" alike, and the
// first entry of a name stays, because the archives travel to peers whose
// file systems ignore case.
//
// Reading is bounded: the inflated bytes are counted as they come (never
// taken from the headers) and capped per entry and per archive, the number
// of entries is capped, and an entry is written to disk only below the base
// folder, never through a symbolic link. Passing a bound or a refused name
// raises EZipContenuRefuse.

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/Classes.h"
#include "compat/rtl/DateTime.h"
#include "compat/rtl/Methode.h"
#include "compat/rtl/ResourceStrings.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <vector>

struct zip;
struct zip_source;

namespace RS_Zip {
CV_RESOURCESTRING(Zip, SFichierDoitEtreOuvertEnEcriture, "Le fichier doit être ouvert en écriture")
CV_RESOURCESTRING(Zip, SFichierDoitEtreOuvertEnLecture, "Le fichier doit être ouvert en lecture")
CV_RESOURCESTRING(Zip, SFichierDoitEtreOuvert, "Le fichier doit être ouvert")
CV_RESOURCESTRING(Zip, SNomFichierVide, "Le nom de fichier ne doit pas être vide")
CV_RESOURCESTRING(Zip, SArgumentNonValide, "Argument non valide")
CV_RESOURCESTRING(Zip, SContenuCorrompu, "Le contenu du fichier est corrompu")
} // namespace RS_Zip

class EZipException : public Exception { CV_EXCEPTION(EZipException, Exception) };
// An archive refused for what it holds: an entry that would leave the base
// folder, a bound passed, sizes that lie.
class EZipContenuRefuse : public EZipException { CV_EXCEPTION(EZipContenuRefuse, EZipException) };

// The bounds of a reader. The process-wide defaults come from the settings
// at start-up (TCVUnZipper::SetLimitesParDefaut).
struct TLimitesDecompression
{
    Int64 TailleMaxEntree = Int64(4) << 30;
    Int64 TailleMaxArchive = Int64(16) << 30;
    Integer NombreMaxEntrees = 200000;
};

struct IZipper : virtual IInterface
{
    CV_INTERFACE(IZipper, IInterface, "{4E0B7D52-9A31-4C6F-8B2E-71D5A3C90F14}")
    // Opens the zip for update when it exists, else creates it.
    virtual void OuvrirFichier(const QString& ANomFichier) = 0;
    // A new zip, written into the stream (at its position) when closed.
    virtual void OuvrirFlux(TStream* AStream) = 0;
    virtual void CreerFlux(TStream* AStream) = 0;
    virtual void Fermer() = 0;
    virtual void AjouterFlux(const QString& ANom, TStream* AStream) = 0;
    // Under the disk file's bare name when ANomArchive is empty.
    virtual void AjouterFichierDisque(const QString& ANomFichierDisque, const QString& ANomArchive) = 0;
    // AStream as RecupererFluxCompresse of another writer gave it.
    virtual void AjouterFluxCompresse(const QString& ANom, TStream* AStream) = 0;
    virtual void Terminer() = 0;
    // A new stream (the caller frees it) holding the entry still compressed.
    virtual TStream* RecupererFluxCompresse(Integer AIndice) = 0;
    virtual Integer NombreFichiers() = 0;
    // -1 when absent.
    virtual Integer IndiceFichier(const QString& ANom) = 0;
    virtual Cardinal CRC32Fichier(Integer AIndice) = 0;
    // -1 for an entry not yet written.
    virtual Int64 PositionEnteteLocale(Integer AIndice) = 0;
    virtual bool PeutReutiliser() = 0;
    virtual bool EstOuvert() = 0;
    virtual void ChangerDateDerniereModification(Integer AIndice, TDateTime ADate) = 0;
    virtual void DefinirOption(Integer AOption) = 0;
};

// The percentage of the entry being read.
using TEvenementProgressionZip = TMethode<void(Integer APourcentage)>;
// Kept for the peers of the interface; this reader never raises them.
using TEvenementFichierZip = TMethode<void(const QString& ANomFichier)>;

// Options of the reader.
inline constexpr Byte OPTION_UNZIP_REPERTOIRES = 0x01;   // directory entries extracted by mask
inline constexpr Byte OPTION_UNZIP_SOUS_DOSSIERS = 0x02; // entries extracted with their sub-folders

struct IUnZipper : virtual IInterface
{
    CV_INTERFACE(IUnZipper, IInterface, "{A7C3E915-2D64-4B08-9F1A-5E8B0C6D7F23}")
    virtual void OuvrirFichier(const QString& ANomFichier) = 0;
    virtual void OuvrirFlux(TStream* AStream) = 0;
    virtual void OuvrirFluxLecture(TStream* AStream) = 0;
    // A zip opened on a stream stays open until the reader is released.
    virtual void Fermer() = 0;
    virtual void ExtraireTout() = 0;
    virtual void ExtraireSelonMasques(const QString& AMasques) = 0;
    virtual void ExtraireFichier(const QString& ANom) = 0;
    virtual void ExtraireIndice(Integer AIndice) = 0;
    // Inflates the entry at the stream's position.
    virtual void LireFichierDansFlux(const QString& ANom, TStream* AStream) = 0;
    virtual void LireIndiceDansFlux(Integer AIndice, TStream* AStream) = 0;
    virtual void ExtraireIndiceSous(Integer AIndice, const QString& ANomRelatif) = 0;
    // One mask when AUnique, else a ";" list.
    virtual void SelectionnerSelonMasque(const QString& AMasque, bool AUnique) = 0;
    virtual void EffacerSelection() = 0;
    virtual Integer NombreFichiers() = 0;
    // With "\" separators.
    virtual QString NomFichier(Integer AIndice) = 0;
    virtual QString NomFichierArchive(Integer AIndice) = 0;
    virtual bool EstSelectionne(Integer AIndice) = 0;
    virtual bool EstOuvert() = 0;
    virtual QList<Integer> IndicesSelectionnes() = 0;
    virtual QString RepertoireBase() = 0;
    virtual void SetRepertoireBase(const QString& ARepertoire) = 0;
    virtual void SetOptions(Byte AOptions) = 0;
    virtual TEvenementProgressionZip SurProgression() = 0;
    virtual void SetSurProgression(const TEvenementProgressionZip& AEvenement) = 0;
    virtual TEvenementFichierZip SurFichierTraite() = 0;
    virtual void SetSurFichierTraite(const TEvenementFichierZip& AEvenement) = 0;
    virtual TEvenementFichierZip SurErreurFichier() = 0;
    virtual void SetSurErreurFichier(const TEvenementFichierZip& AEvenement) = 0;
};

// Mask matching of the reader: a ";" list of masks, each with an optional
// folder part that must match the entry's folder; "*" crosses "\", "*" and
// "*.*" alone match any non-empty name, dot or not; no regard to case.
bool CorrespondAuMasque(const QString& ANomEntree, const QString& AMasque, bool AEstRepertoire = false);
bool CorrespondAuxMasques(const QString& ANomEntree, const QString& AMasques, bool AEstRepertoire = false);

// ANomRelatif ("\\" or "/" separators) joined below ADossier; EZipContenuRefuse
// when it would leave it: an absolute path, a drive, "..", or an existing
// component that is a symbolic link.
QString CheminSousDossier(const QString& ADossier, const QString& ANomRelatif);

// The key of a name in the table of names: "/" for "\", no case.
QString CleNomZip(const QString& ANom);

class TCVZipper : public TObjetInterfacable, public virtual IZipper
{
    CV_CLASSE(TCVZipper, TObjetInterfacable)
    CV_INTERFACES(TCVZipper, IZipper)

    TCVZipper();
    ~TCVZipper() override;

    void OuvrirFichier(const QString& ANomFichier) override;
    void OuvrirFlux(TStream* AStream) override;
    void CreerFlux(TStream* AStream) override { OuvrirFlux(AStream); }
    void Fermer() override;
    void AjouterFlux(const QString& ANom, TStream* AStream) override;
    void AjouterFichierDisque(const QString& ANomFichierDisque, const QString& ANomArchive) override;
    void AjouterFluxCompresse(const QString& ANom, TStream* AStream) override;
    void Terminer() override {}
    TStream* RecupererFluxCompresse(Integer AIndice) override;
    Integer NombreFichiers() override;
    Integer IndiceFichier(const QString& ANom) override;
    Cardinal CRC32Fichier(Integer AIndice) override;
    Int64 PositionEnteteLocale(Integer AIndice) override;
    bool PeutReutiliser() override { return true; }
    bool EstOuvert() override { return FZip != nullptr; }
    void ChangerDateDerniereModification(Integer AIndice, TDateTime ADate) override;
    void DefinirOption(Integer) override {}

private:
    struct TEntreeAjoutee
    {
        QByteArray Donnees;   // a stream's bytes, kept until the zip is written
        QString FichierDisque; // or the disk file read when it is written
        bool CrcConnu = false;
        Cardinal Crc = 0;
    };

    void VerifierOuvert() const;
    // Checks the arguments of a stream to add; false when the name is there.
    bool FluxAAjouter(const QString& ANom, TStream* AStream) const;
    void VerifierIndice(Integer AIndice) const;
    // Adds the source under the name unless the name is there; false then
    // (and the source is freed).
    bool AjouterSource(const QString& ANom, zip_source* ASource, TEntreeAjoutee AEntree, bool AAvecDate);
    void Abandonner();

    zip* FZip = nullptr;
    zip_source* FSourceFlux = nullptr; // the memory zip of a stream, kept past its close
    TStream* FStreamCible = nullptr;
    QHash<QString, Integer> FNoms;
    Integer FNombreExistants = 0; // entries read from an existing zip
    std::vector<Int64> FPositionsExistantes;
    std::deque<TEntreeAjoutee> FAjoutees;
    std::vector<zip*> FSourcesCompressees; // open until the zip is written
    std::deque<QByteArray> FOctetsSourcesCompressees;
};

class TCVUnZipper : public TObjetInterfacable, public virtual IUnZipper
{
    CV_CLASSE(TCVUnZipper, TObjetInterfacable)
    CV_INTERFACES(TCVUnZipper, IUnZipper)

    TCVUnZipper();
    ~TCVUnZipper() override;

    static TLimitesDecompression LimitesParDefaut();
    static void SetLimitesParDefaut(const TLimitesDecompression& ALimites);
    const TLimitesDecompression& Limites() const { return FLimites; }
    void SetLimites(const TLimitesDecompression& ALimites) { FLimites = ALimites; }

    void OuvrirFichier(const QString& ANomFichier) override;
    void OuvrirFlux(TStream* AStream) override;
    void OuvrirFluxLecture(TStream* AStream) override { OuvrirFlux(AStream); }
    void Fermer() override;
    void ExtraireTout() override;
    void ExtraireSelonMasques(const QString& AMasques) override;
    void ExtraireFichier(const QString& ANom) override;
    void ExtraireIndice(Integer AIndice) override;
    void LireFichierDansFlux(const QString& ANom, TStream* AStream) override;
    void LireIndiceDansFlux(Integer AIndice, TStream* AStream) override;
    void ExtraireIndiceSous(Integer AIndice, const QString& ANomRelatif) override;
    void SelectionnerSelonMasque(const QString& AMasque, bool AUnique) override;
    void EffacerSelection() override { FSelection.clear(); }
    Integer NombreFichiers() override;
    QString NomFichier(Integer AIndice) override;
    QString NomFichierArchive(Integer AIndice) override { return NomFichier(AIndice); }
    bool EstSelectionne(Integer AIndice) override { return FSelection.contains(AIndice); }
    bool EstOuvert() override { return FZip != nullptr; }
    QList<Integer> IndicesSelectionnes() override { return FSelection; }
    QString RepertoireBase() override { return FRepertoireBase; }
    void SetRepertoireBase(const QString& ARepertoire) override { FRepertoireBase = ARepertoire; }
    void SetOptions(Byte AOptions) override { FOptions = AOptions; }
    TEvenementProgressionZip SurProgression() override { return FSurProgression; }
    void SetSurProgression(const TEvenementProgressionZip& AEvenement) override { FSurProgression = AEvenement; }
    TEvenementFichierZip SurFichierTraite() override { return {}; }
    void SetSurFichierTraite(const TEvenementFichierZip&) override {}
    TEvenementFichierZip SurErreurFichier() override { return {}; }
    void SetSurErreurFichier(const TEvenementFichierZip&) override {}

    // Whether the entry is a directory entry.
    bool EstRepertoire(Integer AIndice);

private:
    void Ouvrir(zip* AZip);
    void LibererZip();
    void VerifierOuvert() const;
    void VerifierIndice(Integer AIndice) const;
    Integer IndiceObligatoire(const QString& ANom);
    // Inflates the entry, handing each block to AEcrire; the bounds apply.
    template <class F>
    void Lire(Integer AIndice, F&& AEcrire);
    void ExtraireVers(Integer AIndice, const QString& ANomRelatif, bool AAvecSousDossiers);

    zip* FZip = nullptr;
    QByteArray FOctetsFlux; // the bytes of a zip opened on a stream
    bool FSurFlux = false;
    QStringList FNomsEntrees;
    QHash<QString, Integer> FNoms;
    QList<Integer> FSelection;
    QString FRepertoireBase;
    Byte FOptions = 0;
    TLimitesDecompression FLimites;
    Int64 FTotalDecompresse = 0;
    TEvenementProgressionZip FSurProgression;
};
