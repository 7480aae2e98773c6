#include "archive/zip/Archive.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/serialization/XmlDocument.h"
#include "core/trace/ServicesApplication.h"

#include "compat/rtl/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// ---------------------------------------------------------------- modifiers

namespace {

// The extension of a relative name with "\" or "/" separators, dot included.
qsizetype PositionExtension(const QString& ANom)
{
    const qsizetype point = ANom.lastIndexOf(u'.');
    const qsizetype separateur = std::max(ANom.lastIndexOf(u'\\'), ANom.lastIndexOf(u'/'));
    return point > separateur ? point : -1;
}

QString RemplacerSansCasse(QString ATexte, const QString& AAncien, const QString& ANouveau)
{
    if (AAncien.isEmpty())
        return ATexte;
    return ATexte.replace(AAncien, ANouveau, Qt::CaseInsensitive);
}

} // namespace

QString TModificateurNomFichierStd::NomFichierModifie(const QString& ANomFichier)
{
    if (FRemplacement.isEmpty())
        return ANomFichier;
    const qsizetype p = PositionExtension(ANomFichier);
    const QString avant = p < 0 ? ANomFichier : ANomFichier.left(p);
    const QString extension = p < 0 ? QString() : ANomFichier.mid(p);
    return RemplacerSansCasse(avant, FTexteARemplacer, FRemplacement) + extension;
}

QString TModificateurNomFichierStdCtrlExtension::NomFichierModifie(const QString& ANomFichier)
{
    const QString nom = inherited::NomFichierModifie(ANomFichier);
    const qsizetype p = PositionExtension(nom);
    if (p < 0 || FExtensionCible.isEmpty())
        return nom;
    const QString extension = nom.mid(p);
    if (extension == FExtensionCible)
        return nom;
    bool controlee = false;
    for (const QString& e : FExtensionsControlees)
        controlee = controlee || SameText(e, extension);
    return controlee ? RemplacerSansCasse(nom, extension, FExtensionCible) : nom;
}

// ---------------------------------------------------------------- descriptor reader

void TLecteurDescriptifArchivesOB::LireDescriptif(const TNoeudXml& ARacine)
{
    const TNoeudXml base = ARacine.SelectSingleNode(QStringLiteral("Base"));
    if (base.EstNul())
        return;
    if (base.HasAttribute(QStringLiteral("GuidBase")))
        FGuidBase = base.GetAttribute(QStringLiteral("GuidBase"));
    if (base.HasAttribute(QStringLiteral("Emplacement")))
        FNomBaseSansExtension = base.GetAttribute(QStringLiteral("Emplacement"));
}

// ---------------------------------------------------------------- simulation

void TSimulateurExtraction::SimulerExtractionFichier(const QString& ARepertoireDestination, const QString& ANomFichier)
{
    // The same containment as a real extraction: a simulation must not
    // create anything outside the destination either.
    const QString cible = CheminSousDossier(ARepertoireDestination, ANomFichier);
    const QString dossier = cible.endsWith(u'/') ? cible : QFileInfo(cible).path();
    if (!QDir().mkpath(dossier))
        throw Exception(RS_Archive::SRepertoireExtractionNonCree);
    if (cible.endsWith(u'/'))
        return;
    const QByteArray natif = QFile::encodeName(cible);
    const bool existait = QFileInfo::exists(cible);
    const int fd = ::open(natif.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        throw EFCreateError(RS_Classes::SFCreateErrorEx, {cible, SysErrorMessage(errno)});
    ::close(fd);
    if (!existait)
        ::unlink(natif.constData());
}

// ---------------------------------------------------------------- locations

TEmplacementAArchiver::~TEmplacementAArchiver()
{
    if (FGestionMemoire)
        Liberer(FStreamExtrait);
}

void TEmplacementAArchiver::SetStreamExtrait(TMemoryStream* AStream)
{
    if (FGestionMemoire)
        Liberer(FStreamExtrait);
    FStreamExtrait = AStream;
    FGestionMemoire = false;
}

TNoeudXml TEmplacementAArchiver::AjouterAuDescriptif(const TNoeudXml& ANoeudPere)
{
    return TXMLFormateur::AjouterElement(ANoeudPere, NomNoeud(), -1);
}

void TEmplacementAArchiver::ExecuteExtraction(const Ref<IUnZipper>& AUnZipper, const TNoeudXml& ANoeudRacine, TypeParcoursExtraction AType)
{
    FExtractionEffectuee = false;
    if (AType == TypeParcoursExtraction::TPE_PourAnalyseCoherence)
        return;
    const QString nomNoeud = NomNoeud();
    // A name that is not an XML name selects nothing rather than failing.
    TNoeudXml noeud;
    for (TNoeudXml n = ANoeudRacine.FirstChild(); !n.EstNul(); n = n.NextSibling())
        if (n.NodeType() == ntElement && n.NodeName() == nomNoeud) {
            noeud = n;
            break;
        }
    if (noeud.EstNul())
        return;
    const TListeNoeudsXml elements = noeud.SelectNodes(QStringLiteral("descendant-or-self::*[@Emplacement]"));
    for (const TNoeudXml& element : elements) {
        const QString emplacement = element.GetAttribute(QStringLiteral("Emplacement"));
        switch (AType) {
        case TypeParcoursExtraction::TPE_PourExtraction:
            ExtraireEmplacement(AUnZipper, nomNoeud, element, emplacement);
            if (ModeMemoire() && FExtractionEffectuee)
                return;
            break;
        case TypeParcoursExtraction::TPE_PourMiseTags:
            MettreTagsEmplacement(AUnZipper, nomNoeud, element, emplacement);
            break;
        case TypeParcoursExtraction::TPE_PourSimulation:
            SimulerExtractionEmplacement(AUnZipper, nomNoeud, element, emplacement);
            break;
        case TypeParcoursExtraction::TPE_PourAnalyseCoherence:
            break;
        }
    }
    FinParcoursEmplacement(AType, noeud);
}

void TEmplacementAArchiver::TraiterFichiersEmplacement(const Ref<IUnZipper>& AUnZipper, const QString& APrefixe,
                                                       const QStringList& AMasques, TypeParcoursExtraction AType,
                                                       const Ref<IModificateurNomFichier>& AModificateur)
{
    if (AType == TypeParcoursExtraction::TPE_PourAnalyseCoherence || (AType == TypeParcoursExtraction::TPE_PourSimulation && ModeMemoire()))
        return;
    try {
        AUnZipper->EffacerSelection();
        if (!ModeMemoire()) {
            AUnZipper->SetRepertoireBase(FDestinationExtraction);
            AUnZipper->SetOptions(OPTION_UNZIP_REPERTOIRES | OPTION_UNZIP_SOUS_DOSSIERS);
        } else if (FGestionMemoire) {
            Liberer(FStreamExtrait);
            FStreamExtrait = Nouveau<TMemoryStream>();
        }
        for (const QString& masque : AMasques)
            AUnZipper->SelectionnerSelonMasque(APrefixe + masque, true);
        if (AType == TypeParcoursExtraction::TPE_PourMiseTags)
            return;
        for (const Integer indice : AUnZipper->IndicesSelectionnes()) {
            QString nom = AUnZipper->NomFichier(indice);
            if (!ModeMemoire() && AModificateur)
                nom = AModificateur->NomFichierModifie(nom);
            if (AType == TypeParcoursExtraction::TPE_PourSimulation) {
                TSimulateurExtraction::SimulerExtractionFichier(FDestinationExtraction, nom);
            } else if (ModeMemoire()) {
                FNomFichierExtrait = AUnZipper->NomFichierArchive(indice);
                AUnZipper->LireIndiceDansFlux(indice, FStreamExtrait);
                FExtractionEffectuee = true;
                return;
            } else {
                AUnZipper->ExtraireIndiceSous(indice, nom);
                FExtractionEffectuee = true;
            }
        }
    } catch (...) {
        if (FGestionMemoire) {
            Liberer(FStreamExtrait);
            FStreamExtrait = nullptr;
        }
        throw;
    }
}

// ---------------------------------------------------------------- builder

TConstructeurArchive::TConstructeurArchive() = default;

void TConstructeurArchive::Initialiser()
{
    inherited::Initialiser();
    FDescriptifArchive = TDocumentXml::Creer(true);
    const TNoeudXml racine = FDescriptifArchive.CreateElement(QStringLiteral("InfosArchive"));
    FDescriptifArchive.AppendChild(racine);
    TypeVersion version;
    Ref<IInformationApplication> information;
    if (TSingletonDictionnaireExtensions::TryGet(information) && information)
        version = information->GetVersion();
    const TNoeudXml noeudVersion = TXMLFormateur::AjouterElement(racine, QStringLiteral("VersionLogicielEcrivain"), -1);
    SerialiserVersionDansXml(version, noeudVersion);
    FZipper = InstancierZipperParDefaut();
}

TConstructeurArchive::~TConstructeurArchive()
{
    for (TEmplacementAArchiver* e : FListeAArchiver)
        Liberer(e);
}

Ref<IZipper> TConstructeurArchive::InstancierZipperParDefaut()
{
    return NouveauRef<IZipper, TCVZipper>();
}

void TConstructeurArchive::AjouterEmplacement(TEmplacementAArchiver* AEmplacement)
{
    FListeAArchiver.push_back(AEmplacement);
}

TCompresseurZipper* TConstructeurArchive::InstancierCompresseurFlux(const Ref<IZipper>& AZipper)
{
    return Nouveau<TCompresseurZipper>(AZipper);
}

TCompresseurZipper* TConstructeurArchive::InstancierCompresseurFichier(const QString& ANomFichierZip, const Ref<IZipper>& AZipper)
{
    return Nouveau<TCompresseurZipper>(ANomFichierZip, AZipper, ForcerExtensionZip());
}

void TConstructeurArchive::LancerConstruction(const QString& ANomFichierZIP)
{
    LancerConstruction(nullptr, ANomFichierZIP);
}

void TConstructeurArchive::Construire(TCompresseurZipper* ACompresseur)
{
    const TNoeudXml racine = FDescriptifArchive.DocumentElement();
    struct Comptage
    {
        TConstructeurArchive* Constructeur;
        TCompresseurZipper* Compresseur;
        ~Comptage()
        {
            Constructeur->FNombreFichiersArchives = Compresseur->NombreFichiersArchives();
            Liberer(Compresseur);
        }
    } comptage{this, ACompresseur};
    for (TEmplacementAArchiver* e : FListeAArchiver) {
        e->Initialiser(ACompresseur);
        e->AjouterALArchive(ACompresseur);
        e->AjouterAuDescriptif(racine);
    }
    TMemoryStream* descriptif = Nouveau<TMemoryStream>();
    try {
        const QByteArray octets = FDescriptifArchive.XmlPourEncodage(QStringLiteral("UTF-8")).toUtf8();
        descriptif->WriteBuffer(octets.constData(), octets.size());
        ACompresseur->AjouterFichierDepuisStream(NOM_DESCRIPTIF_ARCHIVE.toString(), descriptif, false);
    } catch (...) {
        Liberer(descriptif);
        throw;
    }
    Liberer(descriptif);
    if (!ACompresseur->FichiersEnDouble().isEmpty())
        throw Exception(RS_Archive::SFichiersEnDouble, {ACompresseur->FichiersEnDouble().join(QStringLiteral(", "))});
    FZipper->Terminer();
}

namespace {

bool SynchroniserFichier(const QString& ANom, bool ADossier)
{
    const int fd = ::open(QFile::encodeName(ANom).constData(), (ADossier ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

void TConstructeurArchive::LancerConstruction(TStream* AStreamArchive, const QString& ANomFichierZIP)
{
    if (ANomFichierZIP.isEmpty()) {
        FZipper->OuvrirFlux(AStreamArchive);
        Construire(InstancierCompresseurFlux(FZipper));
        FZipper->Fermer();
        return;
    }
    // Written beside the archive and put in its place once complete: the
    // previous archive stays whole until then.
    const QString final = TCompresseurZipper::NomArchiveOuverte(ANomFichierZIP, ForcerExtensionZip());
    const QString temporaire = final + u'.' + TCVFactoryGUID::CreateGUIDHexa() + QStringLiteral(".zip");
    try {
        // A name that gained ".zip" names an archive that is updated, not replaced.
        if (final != ANomFichierZIP && QFileInfo::exists(final) && !QFile::copy(final, temporaire))
            throw EFCreateError(RS_Classes::SFCreateErrorEx, {temporaire, QString()});
        Construire(InstancierCompresseurFichier(temporaire, FZipper));
        FZipper->Fermer();
        if (!SynchroniserFichier(temporaire, false) || ::rename(QFile::encodeName(temporaire).constData(), QFile::encodeName(final).constData()) != 0)
            RaiseLastOSError();
        SynchroniserFichier(QFileInfo(final).absolutePath(), true);
    } catch (...) {
        try {
            FZipper->Fermer();
        } catch (...) {
        }
        QFile::remove(temporaire);
        throw;
    }
}

// ---------------------------------------------------------------- extractor

TExtracteurArchive::TExtracteurArchive(const Ref<IUnZipper>& AUnZipper, TConstructeurDescriptif* AConstructeurDescriptif)
    : FUnZipper(AUnZipper ? AUnZipper : InstancierZipperParDefaut()), FConstructeurDescriptifAbsent(AConstructeurDescriptif),
      FDescriptif(TDocumentXml::Creer())
{
}

TExtracteurArchive::~TExtracteurArchive()
{
    for (TEmplacementAArchiver* e : FListeEmplacements)
        Liberer(e);
    Liberer(FLecteurDescriptif);
}

Ref<IUnZipper> TExtracteurArchive::InstancierZipperParDefaut()
{
    Ref<IUnZipper> u = NouveauRef<IUnZipper, TCVUnZipper>();
    u->SetOptions(OPTION_UNZIP_SOUS_DOSSIERS);
    return u;
}

void TExtracteurArchive::SetLecteurDescriptif(TLecteurDescriptif* ALecteur)
{
    Liberer(FLecteurDescriptif);
    FLecteurDescriptif = ALecteur;
    for (TEmplacementAArchiver* e : FListeEmplacements)
        e->SetLecteurDescriptif(ALecteur);
}

void TExtracteurArchive::AjouterEmplacement(TEmplacementAArchiver* AEmplacement)
{
    FListeEmplacements.push_back(AEmplacement);
    AEmplacement->SetLecteurDescriptif(FLecteurDescriptif);
}

void TExtracteurArchive::ExtraireSansDescriptif(bool)
{
    throw Exception(RS_Archive::SArchiveNonValide);
}

void TExtracteurArchive::LireDescriptifArchive()
{
    FDescriptifValide = false;
    TMemoryStream* flux = Nouveau<TMemoryStream>();
    bool lu = false;
    try {
        FUnZipper->LireFichierDansFlux(NOM_DESCRIPTIF_ARCHIVE.toString(), flux);
        lu = true;
    } catch (const Exception&) {
    }
    if (!lu) {
        Liberer(flux);
        if (FConstructeurDescriptifAbsent) {
            FDescriptif = TDocumentXml::Creer();
            FDescriptifValide = FConstructeurDescriptifAbsent->Construire(FUnZipper, FDescriptif, FConstructeurDescriptifAbsent->ExtBase());
        }
        return;
    }
    try {
        FDescriptif.LoadBytes(QByteArray(static_cast<const char*>(flux->Memory()), qsizetype(flux->Size())));
        const TNoeudXml racine = FDescriptif.DocumentElement();
        FDescriptifValide = !racine.EstNul() && racine.NodeName() == u"InfosArchive";
        FVersionLogicielEcrivain = TypeVersion();
        if (FDescriptifValide) {
            const TNoeudXml version = racine.SelectSingleNode(QStringLiteral("VersionLogicielEcrivain"));
            if (!version.EstNul())
                FVersionLogicielEcrivain = DeserialiserVersionDepuisXml(version);
        }
    } catch (const Exception&) {
        FDescriptifValide = false;
    }
    Liberer(flux);
}

void TExtracteurArchive::Parcourir(TypeParcoursExtraction AType)
{
    LireDescriptifArchive();
    if (!FDescriptifValide) {
        ExtraireSansDescriptif(AType == TypeParcoursExtraction::TPE_PourSimulation);
        return;
    }
    const TNoeudXml racine = FDescriptif.DocumentElement();
    AnalyserDescriptif(racine);
    if (FLecteurDescriptif)
        FLecteurDescriptif->LireDescriptif(racine);
    if (AType == TypeParcoursExtraction::TPE_PourAnalyseCoherence)
        return;
    for (TEmplacementAArchiver* e : FListeEmplacements)
        e->ExecuteExtraction(FUnZipper, racine, AType);
}

void TExtracteurArchive::Extraire(bool AAnalyserCoherenceSeulement)
{
    Parcourir(AAnalyserCoherenceSeulement ? TypeParcoursExtraction::TPE_PourAnalyseCoherence : TypeParcoursExtraction::TPE_PourExtraction);
}

void TExtracteurArchive::SimulerExtraction()
{
    Parcourir(TypeParcoursExtraction::TPE_PourSimulation);
}
