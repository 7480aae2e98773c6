#pragma once
// The locations of a base's archive: the base file with its users' folder,
// the event journal, and one folder of associated files per external-file
// genre; plus the memory-stream location that reads one entry back.

#include "archive/zip/Archive.h"
#include "archive/zip/JournalisationOperationCours.h"

#include "compat/rtl/Sets.h"

namespace RS_EmplacementsAArchiver {
CV_RESOURCESTRING(EmplacementsAArchiver, SBaseEnCoursDUtilisation,
                  "La base %s est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.")
}

CV_ENUM(TypeFichierAnnexeArchive, FAA_Photos, FAA_LettresTypes, FAA_CourriersArchives, FAA_DocumentsJoints, FAA_JournalEvt,
        FAA_FichierProfils, FAA_QCM, FAA_BaseEnMemoireDirecte, FAA_FormatImp, FAA_SignatureEmail, FAA_JournalOperations,
        FAA_FormatImpExp, FAA_RapportDImport)
using TypeFichiersAnnexesArchives = TEnsemble<TypeFichierAnnexeArchive>;

class TMethodesFichiersAnnexesArchives : public TClasseNonInstanciable
{
public:
    // Bit i is the kind of value i; only bits 0 to 12 mean anything.
    static Cardinal EnsembleEnCardinal(const TypeFichiersAnnexesArchives& AEnsemble);
    static TypeFichiersAnnexesArchives CardinalEnEnsemble(Cardinal AValeur);
};

// The sub-folder of an external-file genre in the current distribution; the
// external-file configuration supplies it at start-up.
using TFonctionSousRepertoireGenre = QString (*)(Cardinal AGenre);
void DefinirSousRepertoireGenreFichierExterne(TFonctionSousRepertoireGenre AFonction);
QString SousRepertoireGenreFichierExterne(Cardinal AGenre);

class TEmplacementAArchiver_Base : public TEmplacementAArchiver
{
    CV_CLASSE(TEmplacementAArchiver_Base, TEmplacementAArchiver)

    // For building.
    TEmplacementAArchiver_Base(const QString& ANomBase, Cardinal AIdentificateurBase, const QString& AGuidBase)
        : FNomBase(ANomBase), FIdentificateurBase(AIdentificateurBase), FGUIDBase(AGuidBase)
    {
    }
    // For extraction into that folder, names kept or changed.
    static TEmplacementAArchiver_Base* CreateForExtraction(const QString& ARepertoireDestination);
    static TEmplacementAArchiver_Base* CreateForExtractionAvecInfos(const QString& ARepertoireDestination, const QString& ANouveauNomBase,
                                                                   const QString& ANouvelleExtension);

    QString NomNoeud() override { return QStringLiteral("Base"); }
    void ExtraireEmplacement(const Ref<IUnZipper>& AUnZipper, const QString& ANomNoeud, const TNoeudXml& AElement,
                             const QString& AEmplacement) override;
    void SimulerExtractionEmplacement(const Ref<IUnZipper>& AUnZipper, const QString& ANomNoeud, const TNoeudXml& AElement,
                                      const QString& AEmplacement) override;
    using TEmplacementAArchiver::Initialiser;
    void Initialiser(TCompresseurZipper* ACompresseur) override;
    void AjouterALArchive(TCompresseurZipper* ACompresseur) override;
    TNoeudXml AjouterAuDescriptif(const TNoeudXml& ANoeudPere) override;

    const QStringList& ExtensionsIgnorees() const { return FExtensionsIgnorees; }
    void SetExtensionsIgnorees(const QStringList& AExtensions) { FExtensionsIgnorees = AExtensions; }
    bool AvecFichiersUtilisateurs() const { return FAvecFichiersUtilisateurs; }
    void SetAvecFichiersUtilisateurs(bool AValeur) { FAvecFichiersUtilisateurs = AValeur; }
    void SetBaseEnMemoireParStream(bool AValeur) { FBaseEnMemoireParStream = AValeur; }
    bool BaseEnMemoireParStream() const { return FBaseEnMemoireParStream; }

    // Use CreateForExtraction.
    TEmplacementAArchiver_Base() = default;

private:
    void Extraire(const Ref<IUnZipper>& AUnZipper, const QString& AEmplacement, TypeParcoursExtraction AType);

    QString FNomBase;
    Cardinal FIdentificateurBase = 0;
    QString FGUIDBase;
    QString FNouveauNomBase;
    QString FNouvelleExtensionBase;
    QStringList FExtensionsIgnorees;
    bool FAvecFichiersUtilisateurs = false;
    bool FBaseEnMemoireParStream = false;
};

class TEmplacementAArchiver_JournalEvenement : public TEmplacementAArchiver
{
    CV_CLASSE(TEmplacementAArchiver_JournalEvenement, TEmplacementAArchiver)

    // The journal of the event-journal administration registered for the
    // process (none: nothing to archive).
    TEmplacementAArchiver_JournalEvenement();
    explicit TEmplacementAArchiver_JournalEvenement(const QString& AJournalEvenement) : FJournalEvenement(AJournalEvenement) {}

    QString NomNoeud() override { return QStringLiteral("JournalEvenement"); }
    void ExtraireEmplacement(const Ref<IUnZipper>& AUnZipper, const QString& ANomNoeud, const TNoeudXml& AElement,
                             const QString& AEmplacement) override;
    void SimulerExtractionEmplacement(const Ref<IUnZipper>& AUnZipper, const QString& ANomNoeud, const TNoeudXml& AElement,
                                      const QString& AEmplacement) override;
    using TEmplacementAArchiver::Initialiser;
    void Initialiser(TCompresseurZipper* ACompresseur) override;
    void AjouterALArchive(TCompresseurZipper* ACompresseur) override;
    TNoeudXml AjouterAuDescriptif(const TNoeudXml& ANoeudPere) override;

private:
    QString FJournalEvenement;
    bool FElementsDansArchive = false;
};

class TEmplacementAArchiver_FichierAssocie : public TEmplacementAArchiver
{
    CV_CLASSE(TEmplacementAArchiver_FichierAssocie, TEmplacementAArchiver)

    // For building.
    TEmplacementAArchiver_FichierAssocie(const QString& ANomBase, const QString& AGuidBase)
        : FGuidBaseAArchiver(AGuidBase), FNomBaseAArchiver(ANomBase)
    {
    }
    // For extraction: ANomBase (no folder, no extension) replaces the
    // archived base name in the extracted paths.
    struct PourExtraction
    {
    };
    TEmplacementAArchiver_FichierAssocie(PourExtraction, const QString& ANomBase, const QString& ARepertoireDestination)
        : FPourExtraction(true), FRepertoireDestinationParDefaut(ARepertoireDestination), FNouveauNomBaseExtrait(ExtractFileNameSurs(ANomBase))
    {
    }
    template <class T>
    static T* CreateForExtraction(const QString& ANomBase, const QString& ARepertoireDestination)
    {
        return Nouveau<T>(PourExtraction{}, ANomBase, ARepertoireDestination);
    }
    void Initialiser() override;

    virtual Cardinal GenreFichierExterne() = 0;
    void ExtraireEmplacement(const Ref<IUnZipper>& AUnZipper, const QString& ANomNoeud, const TNoeudXml& AElement,
                             const QString& AEmplacement) override;
    void SimulerExtractionEmplacement(const Ref<IUnZipper>& AUnZipper, const QString& ANomNoeud, const TNoeudXml& AElement,
                                      const QString& AEmplacement) override;
    using TEmplacementAArchiver::Initialiser;
    void Initialiser(TCompresseurZipper* ACompresseur) override;
    void AjouterALArchive(TCompresseurZipper* ACompresseur) override;
    TNoeudXml AjouterAuDescriptif(const TNoeudXml& ANoeudPere) override;

    const QString& RepertoireFichierDansZip() const { return FRepertoireFichierDansZip; }

private:
    static QString ExtractFileNameSurs(const QString& ANom);
    void Extraire(const Ref<IUnZipper>& AUnZipper, const QString& AEmplacement, TypeParcoursExtraction AType);

    bool FPourExtraction = false;
    bool FElementsDansArchive = false;
    QString FGuidBaseAArchiver;
    QString FNomBaseAArchiver;
    QString FRepertoireFichierDansZip;
    QString FRepertoireDestinationParDefaut;
    QString FNouveauNomBaseExtrait;
};

#define CV_EMPLACEMENT_FICHIER_ASSOCIE(Classe, Noeud, Genre)                                                  \
    class Classe : public TEmplacementAArchiver_FichierAssocie                                                \
    {                                                                                                         \
        CV_CLASSE(Classe, TEmplacementAArchiver_FichierAssocie)                                               \
        using TEmplacementAArchiver_FichierAssocie::TEmplacementAArchiver_FichierAssocie;                     \
        QString NomNoeud() override { return QStringLiteral(Noeud); }                                         \
        Cardinal GenreFichierExterne() override { return Genre; }                                             \
    };

CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_Photos, "Photos", 10)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_Courriers, "Courriers", 2)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_Archives, "Archives", 3)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_DocJoints, "DocJoints", 1)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_DocStage, "DocJointStage", 9)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_DocMatiere, "DocJointMatiere", 22)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_DocAbsence, "DocJointAbsence", 24)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_DocRetard, "DocJointRetard", 28)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_DocDispense, "DocJointDispense", 29)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_DocSuiviEtudiant, "DocJointSuiviEtudiant", 25)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_DocDevoir, "DocJointDevoir", 30)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_DocMemoCours, "DocJointMemoCours", 31)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_QCM, "QCM", 12)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_FormatImpression, "FormatImpresion", 4)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_FormatImportExport, "FormatImportExport", 26)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_SignatureEmail, "SignatureEmail", 23)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_RapportDImport, "RapportDImport", 8)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_Originaux, "Originaux", 11)
CV_EMPLACEMENT_FICHIER_ASSOCIE(TEmplacementAArchiver_PrefPerso, "PrefPerso", 21)

// The folder of course-operation journals, closed while it is copied.
class TEmplacementAArchiver_Journal : public TEmplacementAArchiver_FichierAssocie
{
    CV_CLASSE(TEmplacementAArchiver_Journal, TEmplacementAArchiver_FichierAssocie)

    TEmplacementAArchiver_Journal(const QString& ANomBase, const QString& AGuidBase, TJournalisationOperationCours* AJournalisation)
        : TEmplacementAArchiver_FichierAssocie(ANomBase, AGuidBase), FJournalisation(AJournalisation)
    {
    }
    using TEmplacementAArchiver_FichierAssocie::TEmplacementAArchiver_FichierAssocie;
    QString NomNoeud() override { return QStringLiteral("JournalOperations"); }
    Cardinal GenreFichierExterne() override { return 15; }
    void AjouterALArchive(TCompresseurZipper* ACompresseur) override;

private:
    TJournalisationOperationCours* FJournalisation = nullptr;
};

// Reads one entry of the archive into the caller's stream.
class TEmplacementAArchiver_FluxMemoire : public TEmplacementAArchiver
{
    CV_CLASSE(TEmplacementAArchiver_FluxMemoire, TEmplacementAArchiver)

    TEmplacementAArchiver_FluxMemoire(const QString& ANomNoeud, TMemoryStream* AFlux);

    QString NomNoeud() override { return FNomNoeud; }
    void ExtraireEmplacement(const Ref<IUnZipper>& AUnZipper, const QString& ANomNoeud, const TNoeudXml& AElement,
                             const QString& AEmplacement) override;
    void SimulerExtractionEmplacement(const Ref<IUnZipper>&, const QString&, const TNoeudXml&, const QString&) override {}
    using TEmplacementAArchiver::Initialiser;
    void Initialiser(TCompresseurZipper*) override {}
    void AjouterALArchive(TCompresseurZipper*) override {}

    const QString& ComplementEmplacement() const { return FComplementEmplacement; }
    void SetComplementEmplacement(const QString& AValeur) { FComplementEmplacement = AValeur; }

private:
    QString FNomNoeud;
    QString FComplementEmplacement;
};
