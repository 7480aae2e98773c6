#pragma once
// The archive engine: a zip holding a base and the folders of files that
// hang on it, with a descriptor entry ("ContenuArchive.xml") that says where
// each part came from. A builder writes the archive from an ordered list of
// locations; an extractor reads the descriptor back and lets each location
// restore, read into memory or test (simulate) its entries.
//
// A build into a file writes a temporary file beside the archive and puts it
// in place only once complete, so a failed build leaves any previous archive
// as it was.

#include "archive/zip/CompresseurZipper.h"

#include "compat/xml/DomXml.h"
#include "compat/zip/Zip.h"
#include "core/serialization/TypesApplication.h"

#include "compat/rtl/ResourceStrings.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace RS_Archive {
CV_RESOURCESTRING(Archive, SArchiveNonValide, "Ce fichier n'est pas un fichier archive valide.")
CV_RESOURCESTRING(Archive, SRepertoireExtractionNonCree, "Le répertoire d'extraction n'a pu être créé")
CV_RESOURCESTRING(Archive, SFichiersEnDouble,
                  "Ces fichiers n'ont pas pu être archivés, car un autre fichier de même nom à la casse près l'a déjà été : %s")
} // namespace RS_Archive

inline constexpr QStringView NOM_DESCRIPTIF_ARCHIVE = u"ContenuArchive.xml";
inline constexpr QStringView DESTINATION_STREAM = u"DESTINATIONSTREAM";

CV_ENUM(TypeParcoursExtraction, TPE_PourAnalyseCoherence, TPE_PourExtraction, TPE_PourMiseTags, TPE_PourSimulation)

// Turns the relative name of an entry into the name it is extracted under.
struct IModificateurNomFichier : virtual IInterface
{
    CV_INTERFACE(IModificateurNomFichier, IInterface, "{0B6E3F41-8C27-4D95-A1E2-6F4D7C3B9A58}")
    virtual QString NomFichierModifie(const QString& ANomFichier) = 0;
};

// Replaces, before the last extension and without regard to case, every
// occurrence of a text; an empty replacement changes nothing.
class TModificateurNomFichierStd : public TObjetInterfacable, public virtual IModificateurNomFichier
{
    CV_CLASSE(TModificateurNomFichierStd, TObjetInterfacable)
    CV_INTERFACES(TModificateurNomFichierStd, IModificateurNomFichier)

    TModificateurNomFichierStd(const QString& ATexteARemplacer, const QString& ARemplacement)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FTexteARemplacer(ATexteARemplacer), FRemplacement(ARemplacement)
    {
    }
    QString NomFichierModifie(const QString& ANomFichier) override;

private:
    QString FTexteARemplacer;
    QString FRemplacement;
};

// Then, when the extension is one of the controlled ones and not already the
// target, every occurrence of it becomes the target.
class TModificateurNomFichierStdCtrlExtension : public TModificateurNomFichierStd
{
    CV_CLASSE(TModificateurNomFichierStdCtrlExtension, TModificateurNomFichierStd)

    TModificateurNomFichierStdCtrlExtension(const QString& ATexteARemplacer, const QString& ARemplacement,
                                            const QString& AExtensionCible, const QStringList& AExtensionsControlees)
        : TModificateurNomFichierStd(ATexteARemplacer, ARemplacement), FExtensionCible(AExtensionCible),
          FExtensionsControlees(AExtensionsControlees)
    {
    }
    QString NomFichierModifie(const QString& ANomFichier) override;

private:
    QString FExtensionCible;
    QStringList FExtensionsControlees;
};

// Takes what it needs from a valid descriptor.
class TLecteurDescriptif : public TObject
{
    CV_CLASSE(TLecteurDescriptif, TObject)
    virtual void LireDescriptif(const TNoeudXml& ARacine) = 0;
};

// The reader of the archives of a base.
class TLecteurDescriptifArchivesOB : public TLecteurDescriptif
{
    CV_CLASSE(TLecteurDescriptifArchivesOB, TLecteurDescriptif)
    TLecteurDescriptifArchivesOB() = default;
    void LireDescriptif(const TNoeudXml& ARacine) override;
    const QString& GuidBase() const { return FGuidBase; }
    const QString& NomBaseSansExtension() const { return FNomBaseSansExtension; }

private:
    QString FGuidBase;
    QString FNomBaseSansExtension;
};

// Makes a descriptor for an archive that has none.
class TConstructeurDescriptif : public TObject
{
    CV_CLASSE(TConstructeurDescriptif, TObject)
    explicit TConstructeurDescriptif(const QString& AExtBase = QString()) : FExtBase(AExtBase) {}
    virtual bool Construire(const Ref<IUnZipper>& AUnZipper, const TDocumentXml& ADescriptif, const QString& AExtBase) = 0;
    const QString& ExtBase() const { return FExtBase; }

private:
    QString FExtBase;
};

class TSimulateurExtraction : public TClasseNonInstanciable
{
public:
    // Proves the file can be written there without changing it: its folder
    // is created (and stays), a new file is created and removed, an existing
    // one is opened for writing and left as it was.
    static void SimulerExtractionFichier(const QString& ARepertoireDestination, const QString& ANomFichier);
};

// One part of an archive (a folder or a group of files). The builder or the
// extractor owns it.
class TEmplacementAArchiver : public TObject
{
    CV_CLASSE(TEmplacementAArchiver, TObject)

    TEmplacementAArchiver() = default;
    ~TEmplacementAArchiver() override;

    // The name of the location's element in the descriptor.
    virtual QString NomNoeud() = 0;
    virtual void ExtraireEmplacement(const Ref<IUnZipper>& AUnZipper, const QString& ANomNoeud, const TNoeudXml& AElement,
                                     const QString& AEmplacement) = 0;
    virtual void MettreTagsEmplacement(const Ref<IUnZipper>&, const QString&, const TNoeudXml&, const QString&) {}
    virtual void SimulerExtractionEmplacement(const Ref<IUnZipper>& AUnZipper, const QString& ANomNoeud, const TNoeudXml& AElement,
                                              const QString& AEmplacement) = 0;
    virtual void FinParcoursEmplacement(TypeParcoursExtraction, const TNoeudXml&) {}
    // Prepares the location for writing (the construction's own
    // Initialiser() stays beside it).
    using TObject::Initialiser;
    virtual void Initialiser(TCompresseurZipper* ACompresseur) = 0;
    virtual void AjouterALArchive(TCompresseurZipper* ACompresseur) = 0;
    // The location's element under the descriptor root, or none when it
    // wrote nothing. Here: a bare element named after NomNoeud, laid out.
    virtual TNoeudXml AjouterAuDescriptif(const TNoeudXml& ANoeudPere);

    // Visits the location's descriptor elements for one traversal.
    void ExecuteExtraction(const Ref<IUnZipper>& AUnZipper, const TNoeudXml& ANoeudRacine, TypeParcoursExtraction AType);
    // A folder, or DESTINATION_STREAM for memory mode.
    void SetDestinationExtraction(const QString& ARepertoire) { FDestinationExtraction = ARepertoire; }
    const QString& DestinationExtraction() const { return FDestinationExtraction; }
    bool ModeMemoire() const { return FDestinationExtraction == DESTINATION_STREAM; }

    // In memory mode, the entry read and its name; nil and empty otherwise.
    TMemoryStream* StreamExtrait() const { return ModeMemoire() ? FStreamExtrait : nullptr; }
    // The location then uses AStream without owning it.
    void SetStreamExtrait(TMemoryStream* AStream);
    QString NomFichierExtrait() const { return ModeMemoire() ? FNomFichierExtrait : QString(); }
    bool ExtractionEffectuee() const { return FExtractionEffectuee; }
    TLecteurDescriptif* LecteurDescriptif() const { return FLecteurDescriptif; }
    void SetLecteurDescriptif(TLecteurDescriptif* ALecteur) { FLecteurDescriptif = ALecteur; }

protected:
    // Selects the entries prefix + mask for each mask, then extracts,
    // reads into memory (the first only) or simulates them.
    void TraiterFichiersEmplacement(const Ref<IUnZipper>& AUnZipper, const QString& APrefixe, const QStringList& AMasques,
                                    TypeParcoursExtraction AType, const Ref<IModificateurNomFichier>& AModificateur = nullptr);

    QString FDestinationExtraction;
    TMemoryStream* FStreamExtrait = nullptr;
    bool FGestionMemoire = true;
    QString FNomFichierExtrait;
    bool FExtractionEffectuee = false;
    TLecteurDescriptif* FLecteurDescriptif = nullptr;
};

class TConstructeurArchive : public TObject
{
    CV_CLASSE(TConstructeurArchive, TObject)

    TConstructeurArchive();
    ~TConstructeurArchive() override;
    void Initialiser() override;

    static Ref<IZipper> InstancierZipperParDefaut();

    // The builder owns the location.
    void AjouterEmplacement(TEmplacementAArchiver* AEmplacement);
    void LancerConstruction(const QString& ANomFichierZIP);
    // Into the named file when the name is not empty, else into AStreamArchive.
    void LancerConstruction(TStream* AStreamArchive, const QString& ANomFichierZIP);

    Integer NombreFichiersArchives() const { return FNombreFichiersArchives; }
    const TDocumentXml& DescriptifArchive() const { return FDescriptifArchive; }
    const std::vector<TEmplacementAArchiver*>& ListeAArchiver() const { return FListeAArchiver; }

protected:
    virtual TCompresseurZipper* InstancierCompresseurFlux(const Ref<IZipper>& AZipper);
    virtual TCompresseurZipper* InstancierCompresseurFichier(const QString& ANomFichierZip, const Ref<IZipper>& AZipper);
    // Whether ".zip" is appended to any name that does not end with it
    // (else only to a name without extension).
    virtual bool ForcerExtensionZip() const { return true; }

private:
    void Construire(TCompresseurZipper* ACompresseur);

    Ref<IZipper> FZipper;
    Integer FNombreFichiersArchives = 0;
    TDocumentXml FDescriptifArchive;
    std::vector<TEmplacementAArchiver*> FListeAArchiver;
};

class TExtracteurArchive : public TObject
{
    CV_CLASSE(TExtracteurArchive, TObject)

    explicit TExtracteurArchive(const Ref<IUnZipper>& AUnZipper = nullptr, TConstructeurDescriptif* AConstructeurDescriptif = nullptr);
    ~TExtracteurArchive() override;

    static Ref<IUnZipper> InstancierZipperParDefaut();
    // Reads the base of the archive file into AFluxBase.
    static void ExtraitFluxBase(const QString& ANomArchive, TMemoryStream* AFluxBase);

    void AjouterEmplacement(TEmplacementAArchiver* AEmplacement);
    void OuvrirZipperSurFichier(const QString& ANomArchive) { FUnZipper->OuvrirFichier(ANomArchive); }
    void OuvrirZipperSurFlux(TStream* AStreamArchive) { FUnZipper->OuvrirFlux(AStreamArchive); }
    void FermerZipper() { FUnZipper->Fermer(); }
    void Extraire(bool AAnalyserCoherenceSeulement);
    void SimulerExtraction();

    const Ref<IUnZipper>& UnZipper() const { return FUnZipper; }
    bool DescriptifValide() const { return FDescriptifValide; }
    const TypeVersion& VersionLogicielEcrivain() const { return FVersionLogicielEcrivain; }
    const TDocumentXml& Descriptif() const { return FDescriptif; }
    TLecteurDescriptif* LecteurDescriptif() const { return FLecteurDescriptif; }

protected:
    virtual void AnalyserDescriptif(const TNoeudXml& ARacine) = 0;
    // Here: refuses the archive.
    virtual void ExtraireSansDescriptif(bool ASimulation);
    // The extractor owns the reader and hands it to its locations.
    void SetLecteurDescriptif(TLecteurDescriptif* ALecteur);

private:
    void LireDescriptifArchive();
    void Parcourir(TypeParcoursExtraction AType);

    Ref<IUnZipper> FUnZipper;
    TConstructeurDescriptif* FConstructeurDescriptifAbsent = nullptr;
    TLecteurDescriptif* FLecteurDescriptif = nullptr;
    std::vector<TEmplacementAArchiver*> FListeEmplacements;
    TDocumentXml FDescriptif;
    bool FDescriptifValide = false;
    TypeVersion FVersionLogicielEcrivain;
};

class TExtracteurArchiveBasePourExtractionFlux : public TExtracteurArchive
{
    CV_CLASSE(TExtracteurArchiveBasePourExtractionFlux, TExtracteurArchive)
    using TExtracteurArchive::TExtracteurArchive;
    TExtracteurArchiveBasePourExtractionFlux() = default;

protected:
    void AnalyserDescriptif(const TNoeudXml&) override {}
};
