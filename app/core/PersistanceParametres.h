#pragma once
// Settings files of the application that are not kept in a base: small XML
// files (".xcfg") with one root "ROOT" and one section per owner, each
// section with a layout VERSION. Loads and saves of a file are serialised
// between the processes of the user by a lock file beside it; a save
// replaces the file whole (written beside, flushed, renamed), readable by
// its user only. A file that cannot be read is kept aside (".illisible")
// and the settings start empty.

#include "core/trace/ServicesApplication.h"

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/ResourceStrings.h"
#include "compat/xml/DomXml.h"

#include <QMap>

namespace RS_PersistanceParametres {
CV_RESOURCESTRING(PersistanceParametres, SErreurLectureXml, "Erreur Lecture Fichier XML")
CV_RESOURCESTRING(PersistanceParametres, SRootInvalide, "root invalide")
CV_RESOURCESTRING(PersistanceParametres, SNiveauDejaPresent, "Un fichier de paramètres est déjà enregistré pour ce niveau.")
CV_RESOURCESTRING(PersistanceParametres, SVerrouIndisponible, "Le fichier de paramètres %s est verrouillé.")
} // namespace RS_PersistanceParametres

// Keeps a model of the settings for the next versions and offers the
// sections of an earlier version's model.
struct IRecuperateurConfiguration : virtual IInterface
{
    CV_INTERFACE(IRecuperateurConfiguration, IInterface, "{4DCE8772-2590-4388-B0B2-A5654DC7D69C}")
    virtual void EnregistrerModele(const TDocumentXml& ADocument) = 0;
    // False (and no document) when there is no earlier model.
    virtual bool RecupererModelePrecedent(TDocumentXml& ADocument) = 0;
};

struct IPersistanceParametresApplicatif : virtual IInterface
{
    CV_INTERFACE(IPersistanceParametresApplicatif, IInterface, "{82CD5F7D-0452-4735-A581-B3FB0563599B}")
    virtual TDocumentXml Document() = 0;
    // The root's VERSION split at "."; EConvertError on a part that is not a number.
    virtual TypeVersion Version() = 0;
    // False when the file could not be written; nothing is reported.
    virtual bool Enregistrer() = 0;
    virtual void Charger() = 0;
    virtual TNoeudXml Racine() = 0;
    // The section under the file's root, else under the retriever's model.
    // AVersion: the section's VERSION, 1 when absent or not a number.
    virtual bool TrouverSection(const QString& ANom, TNoeudXml& ASection, bool& ADepuisRecuperateur, Integer& AVersion) = 0;
    // The file's section, made empty first when ARecreer; VERSION set unless 0.
    virtual TNoeudXml SectionPourEcriture(const QString& ANom, Integer AVersion, bool ARecreer) = 0;
    virtual void Reinitialiser() = 0;
    virtual TypeNiveauDossierSpecial Niveau() = 0;
};

struct IListePersistanceParametresApplicatif : virtual IInterface
{
    CV_INTERFACE(IListePersistanceParametresApplicatif, IInterface, "{B2EA519B-0992-4FCB-A983-1B7EDE147D27}")
    virtual Ref<IPersistanceParametresApplicatif> PersistanceDeNiveau(TypeNiveauDossierSpecial ANiveau) = 0;
    // Raises when a file is already there for its level.
    virtual void AjouterPersistance(const Ref<IPersistanceParametresApplicatif>& APersistance) = 0;
};

class TPersistanceParametresApplicatif : public TObjetInterfacable, public virtual IPersistanceParametresApplicatif
{
    CV_CLASSE(TPersistanceParametresApplicatif, TObjetInterfacable)
    CV_INTERFACES(TPersistanceParametresApplicatif, IPersistanceParametresApplicatif)

    // A path with a file name is the file; a folder gets the program's name
    // with ".xcfg"; no path the program's own path with ".xcfg".
    TPersistanceParametresApplicatif(const QString& AChemin, const Ref<IRecuperateurConfiguration>& ARecuperateur,
                                     TypeNiveauDossierSpecial ANiveau = TypeNiveauDossierSpecial::NDS_Application);
    // "config.xcfg" in the level's folder (created, with the country).
    static TPersistanceParametresApplicatif* SurNiveau(const Ref<IDossierSpecial>& ADossiers, TypeNiveauDossierSpecial ANiveau,
                                                       const QString& ASousDossier,
                                                       const Ref<IRecuperateurConfiguration>& ARecuperateur);
    // The program's file in the application folder, with the suffix of
    // "-ForcerSuffixeXFCGApp <valeur>".
    static TPersistanceParametresApplicatif* PourProgramme(const Ref<IDossierSpecial>& ADossiers,
                                                           const Ref<IRecuperateurConfiguration>& ARecuperateur);

    // The file is loaded once the object is complete.
    void Initialiser() override;

    TDocumentXml Document() override { return FDocument; }
    TypeVersion Version() override;
    bool Enregistrer() override;
    void Charger() override;
    TNoeudXml Racine() override { return FDocument.DocumentElement(); }
    bool TrouverSection(const QString& ANom, TNoeudXml& ASection, bool& ADepuisRecuperateur, Integer& AVersion) override;
    TNoeudXml SectionPourEcriture(const QString& ANom, Integer AVersion, bool ARecreer) override;
    void Reinitialiser() override;
    TypeNiveauDossierSpecial Niveau() override { return FNiveau; }

    const QString& Chemin() const { return FChemin; }
    // The lock file of this user beside the settings file.
    QString CheminVerrou() const;

private:
    void InitialiserDocument(TDocumentXml& ADocument);

    Ref<IRecuperateurConfiguration> FRecuperateur;
    TypeNiveauDossierSpecial FNiveau;
    TDocumentXml FDocument;
    TDocumentXml FDocumentRecuperateur;
    bool FRecuperateurLu = false;
    QString FChemin;
};

class TListePersistanceParametresApplicatif : public TObjetInterfacable, public virtual IListePersistanceParametresApplicatif
{
    CV_CLASSE(TListePersistanceParametresApplicatif, TObjetInterfacable)
    CV_INTERFACES(TListePersistanceParametresApplicatif, IListePersistanceParametresApplicatif)

    TListePersistanceParametresApplicatif() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    Ref<IPersistanceParametresApplicatif> PersistanceDeNiveau(TypeNiveauDossierSpecial ANiveau) override;
    void AjouterPersistance(const Ref<IPersistanceParametresApplicatif>& APersistance) override;

private:
    QMap<int, Ref<IPersistanceParametresApplicatif>> FFichiers;
};

// Writes the bytes beside the file, flushes them, gives them mode 0600,
// renames them over the file and flushes the folder. False on any failure,
// the former file then untouched.
bool EcrireFichierSur(const QString& AChemin, const QByteArray& AOctets);
