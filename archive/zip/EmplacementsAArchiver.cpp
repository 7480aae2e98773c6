#include "archive/zip/EmplacementsAArchiver.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/trace/JournalAdmin.h"

#include "compat/rtl/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

Cardinal TMethodesFichiersAnnexesArchives::EnsembleEnCardinal(const TypeFichiersAnnexesArchives& AEnsemble)
{
    Cardinal r = 0;
    for (int i = 0; i < NombreValeursEnum<TypeFichierAnnexeArchive>(); ++i)
        if (AEnsemble.Contient(TypeFichierAnnexeArchive(i)))
            r |= Cardinal(1) << i;
    return r;
}

TypeFichiersAnnexesArchives TMethodesFichiersAnnexesArchives::CardinalEnEnsemble(Cardinal AValeur)
{
    TypeFichiersAnnexesArchives r;
    for (int i = 0; i < NombreValeursEnum<TypeFichierAnnexeArchive>(); ++i)
        if (AValeur & (Cardinal(1) << i))
            r.Inclure(TypeFichierAnnexeArchive(i));
    return r;
}

namespace {

TFonctionSousRepertoireGenre& FonctionSousRepertoire()
{
    static TFonctionSousRepertoireGenre fonction = nullptr;
    return fonction;
}

// The bare name of a base file, without folder nor extension.
QString NomSansExtension(const QString& ANomBase)
{
    return ChangeFileExt(ExtractFileName(ANomBase), QString());
}

} // namespace

void DefinirSousRepertoireGenreFichierExterne(TFonctionSousRepertoireGenre AFonction)
{
    FonctionSousRepertoire() = AFonction;
}

QString SousRepertoireGenreFichierExterne(Cardinal AGenre)
{
    return FonctionSousRepertoire() ? FonctionSousRepertoire()(AGenre) : QString();
}

// ---------------------------------------------------------------- base

TEmplacementAArchiver_Base* TEmplacementAArchiver_Base::CreateForExtraction(const QString& ARepertoireDestination)
{
    return CreateForExtractionAvecInfos(ARepertoireDestination, QString(), QString());
}

TEmplacementAArchiver_Base* TEmplacementAArchiver_Base::CreateForExtractionAvecInfos(const QString& ARepertoireDestination,
                                                                                     const QString& ANouveauNomBase,
                                                                                     const QString& ANouvelleExtension)
{
    auto* e = Nouveau<TEmplacementAArchiver_Base>();
    e->SetDestinationExtraction(ARepertoireDestination);
    e->FNouveauNomBase = ANouveauNomBase;
    e->FNouvelleExtensionBase = ANouvelleExtension;
    return e;
}

void TEmplacementAArchiver_Base::Initialiser(TCompresseurZipper* ACompresseur)
{
    ACompresseur->Zipper()->DefinirOption(5);
    ACompresseur->SetBaseDirectory(ExcludeTrailingPathDelimiter(ExtractFilePath(FNomBase)));
}

void TEmplacementAArchiver_Base::AjouterALArchive(TCompresseurZipper* ACompresseur)
{
    // The base is read from its file; the file must be readable now, not
    // only when the zip is written.
    auto ajouter = [&](const QString& AFichier) {
        QFile f(AFichier);
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(RS_EmplacementsAArchiver::SBaseEnCoursDUtilisation, {FNomBase});
        f.close();
        ACompresseur->AjouterFichier(AFichier, true, nullptr);
    };
    ajouter(FNomBase);
    if (!FAvecFichiersUtilisateurs)
        return;
    const QString dossier = ExtractFilePath(FNomBase) + NomSansExtension(FNomBase) + QStringLiteral("/UTILISATEURS");
    const QFileInfoList fichiers = QDir(dossier).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& f : fichiers)
        if (!f.isSymLink())
            ajouter(f.filePath());
}

TNoeudXml TEmplacementAArchiver_Base::AjouterAuDescriptif(const TNoeudXml& ANoeudPere)
{
    const TNoeudXml e = inherited::AjouterAuDescriptif(ANoeudPere);
    e.SetAttribute(QStringLiteral("Emplacement"), NomSansExtension(FNomBase));
    e.SetAttribute(QStringLiteral("Identificateur"), QString::number(FIdentificateurBase));
    e.SetAttribute(QStringLiteral("GuidBase"), FGUIDBase);
    return e;
}

void TEmplacementAArchiver_Base::Extraire(const Ref<IUnZipper>& AUnZipper, const QString& AEmplacement, TypeParcoursExtraction AType)
{
    const Ref<IModificateurNomFichier> modificateur =
        NouveauRef<IModificateurNomFichier, TModificateurNomFichierStdCtrlExtension>(AEmplacement, FNouveauNomBase, FNouvelleExtensionBase,
                                                                                    QStringList());
    TraiterFichiersEmplacement(AUnZipper, AEmplacement, {QStringLiteral("*.*"), QStringLiteral("\\UTILISATEURS\\*.*")}, AType,
                               modificateur);
}

void TEmplacementAArchiver_Base::ExtraireEmplacement(const Ref<IUnZipper>& AUnZipper, const QString&, const TNoeudXml&,
                                                     const QString& AEmplacement)
{
    Extraire(AUnZipper, AEmplacement, TypeParcoursExtraction::TPE_PourExtraction);
}

void TEmplacementAArchiver_Base::SimulerExtractionEmplacement(const Ref<IUnZipper>& AUnZipper, const QString&, const TNoeudXml&,
                                                              const QString& AEmplacement)
{
    Extraire(AUnZipper, AEmplacement, TypeParcoursExtraction::TPE_PourSimulation);
}

// ---------------------------------------------------------------- event journal

TEmplacementAArchiver_JournalEvenement::TEmplacementAArchiver_JournalEvenement()
{
    Ref<IAdminJournalEvenement> admin;
    if (TSingletonDictionnaireExtensions::TryGet(admin) && admin)
        FJournalEvenement = admin->GetNomFichier();
}

void TEmplacementAArchiver_JournalEvenement::Initialiser(TCompresseurZipper* ACompresseur)
{
    ACompresseur->Zipper()->DefinirOption(13);
    FElementsDansArchive = false;
}

void TEmplacementAArchiver_JournalEvenement::AjouterALArchive(TCompresseurZipper* ACompresseur)
{
    if (FJournalEvenement.isEmpty() || !QFileInfo(FJournalEvenement).isFile())
        return;
    TFileStream* flux = new TFileStream(FJournalEvenement, fmOpenRead | fmShareDenyNone);
    try {
        ACompresseur->SetBaseDirectory(ExcludeTrailingPathDelimiter(ExtractFilePath(FJournalEvenement)));
        ACompresseur->AjouterFichierDepuisStream(FJournalEvenement, flux, true);
        FElementsDansArchive = true;
    } catch (...) {
        delete flux;
        throw;
    }
    delete flux;
}

TNoeudXml TEmplacementAArchiver_JournalEvenement::AjouterAuDescriptif(const TNoeudXml& ANoeudPere)
{
    if (!FElementsDansArchive)
        return {};
    const TNoeudXml e = inherited::AjouterAuDescriptif(ANoeudPere);
    e.SetAttribute(QStringLiteral("Emplacement"), ExtractFileName(FJournalEvenement));
    return e;
}

void TEmplacementAArchiver_JournalEvenement::ExtraireEmplacement(const Ref<IUnZipper>& AUnZipper, const QString&, const TNoeudXml&,
                                                                 const QString& AEmplacement)
{
    TraiterFichiersEmplacement(AUnZipper, AEmplacement, {QString()}, TypeParcoursExtraction::TPE_PourExtraction);
}

void TEmplacementAArchiver_JournalEvenement::SimulerExtractionEmplacement(const Ref<IUnZipper>& AUnZipper, const QString&,
                                                                          const TNoeudXml&, const QString& AEmplacement)
{
    TraiterFichiersEmplacement(AUnZipper, AEmplacement, {QString()}, TypeParcoursExtraction::TPE_PourSimulation);
}

// ---------------------------------------------------------------- associated files

QString TEmplacementAArchiver_FichierAssocie::ExtractFileNameSurs(const QString& ANom)
{
    return ExtractFileName(ANom);
}

void TEmplacementAArchiver_FichierAssocie::Initialiser()
{
    inherited::Initialiser();
    if (!FPourExtraction)
        FRepertoireFichierDansZip =
            NomSansExtension(FNomBaseAArchiver).trimmed() + u'\\' + SousRepertoireGenreFichierExterne(GenreFichierExterne());
}

void TEmplacementAArchiver_FichierAssocie::Initialiser(TCompresseurZipper* ACompresseur)
{
    ACompresseur->Zipper()->DefinirOption(13);
    FElementsDansArchive = false;
}

void TEmplacementAArchiver_FichierAssocie::AjouterALArchive(TCompresseurZipper* ACompresseur)
{
    const QString racine = ExcludeTrailingPathDelimiter(ExtractFilePath(FNomBaseAArchiver));
    QString relatif = FRepertoireFichierDansZip;
    relatif.replace(u'\\', u'/');
    // A genre without a sub-folder would make the whole base folder its own.
    if (relatif.endsWith(u'/') || !QFileInfo(racine + u'/' + relatif).isDir())
        return;
    ACompresseur->SetBaseDirectory(racine);
    if (ACompresseur->AjouterFichiersAvecFiltre(relatif + u'/', QStringLiteral("*.*"), QStringList(), true, nullptr) > 0)
        FElementsDansArchive = true;
}

TNoeudXml TEmplacementAArchiver_FichierAssocie::AjouterAuDescriptif(const TNoeudXml& ANoeudPere)
{
    if (!FElementsDansArchive)
        return {};
    const TNoeudXml e = inherited::AjouterAuDescriptif(ANoeudPere);
    e.SetAttribute(QStringLiteral("Emplacement"), FRepertoireFichierDansZip);
    return e;
}

void TEmplacementAArchiver_FichierAssocie::Extraire(const Ref<IUnZipper>& AUnZipper, const QString& AEmplacement, TypeParcoursExtraction AType)
{
    auto* lecteur = dynamic_cast<TLecteurDescriptifArchivesOB*>(FLecteurDescriptif);
    if (!lecteur)
        throw EInvalidCast();
    SetDestinationExtraction(FRepertoireDestinationParDefaut);
    const Ref<IModificateurNomFichier> modificateur =
        NouveauRef<IModificateurNomFichier, TModificateurNomFichierStd>(lecteur->NomBaseSansExtension(), FNouveauNomBaseExtrait);
    TraiterFichiersEmplacement(AUnZipper, AEmplacement, {QStringLiteral("\\*\\*.*"), QStringLiteral("\\*.*")}, AType, modificateur);
}

void TEmplacementAArchiver_FichierAssocie::ExtraireEmplacement(const Ref<IUnZipper>& AUnZipper, const QString&, const TNoeudXml&,
                                                               const QString& AEmplacement)
{
    Extraire(AUnZipper, AEmplacement, TypeParcoursExtraction::TPE_PourExtraction);
}

void TEmplacementAArchiver_FichierAssocie::SimulerExtractionEmplacement(const Ref<IUnZipper>& AUnZipper, const QString&,
                                                                        const TNoeudXml&, const QString& AEmplacement)
{
    Extraire(AUnZipper, AEmplacement, TypeParcoursExtraction::TPE_PourSimulation);
}

void TEmplacementAArchiver_Journal::AjouterALArchive(TCompresseurZipper* ACompresseur)
{
    if (!FJournalisation) {
        inherited::AjouterALArchive(ACompresseur);
        return;
    }
    FJournalisation->FermerJournal();
    try {
        inherited::AjouterALArchive(ACompresseur);
    } catch (...) {
        FJournalisation->OuvrirJournalAujourdhui();
        throw;
    }
    FJournalisation->OuvrirJournalAujourdhui();
}

// ---------------------------------------------------------------- memory stream

TEmplacementAArchiver_FluxMemoire::TEmplacementAArchiver_FluxMemoire(const QString& ANomNoeud, TMemoryStream* AFlux) : FNomNoeud(ANomNoeud)
{
    SetDestinationExtraction(DESTINATION_STREAM.toString());
    SetStreamExtrait(AFlux);
}

void TEmplacementAArchiver_FluxMemoire::ExtraireEmplacement(const Ref<IUnZipper>& AUnZipper, const QString&, const TNoeudXml&,
                                                            const QString& AEmplacement)
{
    TraiterFichiersEmplacement(AUnZipper, AEmplacement, {FComplementEmplacement}, TypeParcoursExtraction::TPE_PourExtraction);
}

// ---------------------------------------------------------------- base of an archive into memory

void TExtracteurArchive::ExtraitFluxBase(const QString& ANomArchive, TMemoryStream* AFluxBase)
{
    auto* extracteur = Nouveau<TExtracteurArchiveBasePourExtractionFlux>(InstancierZipperParDefaut(), nullptr);
    try {
        auto* emplacement = Nouveau<TEmplacementAArchiver_FluxMemoire>(QStringLiteral("Base"), AFluxBase);
        // The base entry is the first that carries a base extension; the
        // product's own ".orb" counts as well as the older ones.
        try {
            const Ref<IUnZipper> lecteur = InstancierZipperParDefaut();
            lecteur->OuvrirFichier(ANomArchive);
            for (Integer i = 0; i < lecteur->NombreFichiers(); ++i) {
                const QString extension = ExtractFileExt(QString(lecteur->NomFichier(i)).replace(u'\\', u'/'));
                if (SameText(extension, QStringLiteral(".nvt")) || SameText(extension, QStringLiteral(".krt")) ||
                    SameText(extension, QStringLiteral(".orb"))) {
                    emplacement->SetComplementEmplacement(extension);
                    break;
                }
            }
            lecteur->Fermer();
        } catch (const Exception&) {
        }
        extracteur->AjouterEmplacement(emplacement);
        extracteur->OuvrirZipperSurFichier(ANomArchive);
        extracteur->Extraire(false);
        extracteur->FermerZipper();
    } catch (...) {
        Liberer(extracteur);
        throw;
    }
    Liberer(extracteur);
}
