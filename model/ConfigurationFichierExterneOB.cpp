#include "model/ConfigurationFichierExterneOB.h"

#include "compat/rtl/Guid.h"
#include "compat/win/CVPath.h"
#include "core/trace/ServicesApplication.h"
#include "core/xi/BaseXi.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The journals of course operations have a folder, not a configuration.
constexpr TypeGenreFichierExterneOB CGenreJournaux = {15, u"", u"Journaux", u"Journaux"};

} // namespace

const QList<TypeGenreFichierExterneOB>& GenresFichiersExternesOB()
{
    static const QList<TypeGenreFichierExterneOB> genres = {
        {1, u"DOCUMENTJOINT", u"DocJoint", u"Allegato"},
        {2, u"LETTRETYPE", u"LettreType", u"ModelliLettere"},
        {3, u"COURRIERARCHIVES", u"LettreExp", u"LetteraInv"},
        {4, u"FORMATIMPRESSION", u"FormatImp", u"FormatImp"},
        {5, u"", u"", u""},
        {8, u"RAPPORTDIMPORT", u"Rapports import", u"Report importazione"},
        {9, u"DOCJOINTSTAGE", u"DocStage", u"DocStage"},
        {10, u"PHOTO", u"PHOTO", u"FOTO"},
        {CGenreFichierExterneOriginaux, u"", u"Originaux", u"Originali"},
        {12, u"QCM", u"QCM", u"Esercizi"},
        {21, u"", u"UTILISATEURS", u"UTILISATEURS"},
        {22, u"DOCJOINTMATIERE", u"DocMatiere", u"DoceMateria"},
        {23, u"SIGNATUREEMAIL", u"SignatureEMail", u"FirmaEMail"},
        {24, u"DOCJOINTABSENCE", u"DocAbsence", u"AllAssenza"},
        {25, u"DOCJOINTSUIVIETUDIANT", u"DocSuiviEtudiant", u"DocPromemoriaStudente"},
        {26, u"FORMATIMPORTEXPORT", u"FormatImportExport", u"FormatoImportExport"},
        {28, u"DOCJOINTRETARD", u"DocRetard", u"DoceRitardo"},
        {29, u"DOCJOINTDISPENSE", u"DocDispense", u"DoceEsonero"},
        {30, u"DOCJOINTDEVOIR", u"DocDevoir", u"Allegati compiti"},
        {31, u"DOCJOINTMEMOCOURS", u"DocMemoCours", u"DocMemoAttivita"},
    };
    return genres;
}

namespace {

QString SousRepertoire(const TypeGenreFichierExterneOB& AGenre, TypePaysDistribution APays)
{
    return QString::fromUtf16(APays == TypePaysDistribution::ITALIE ? AGenre.SousRepertoireItalien : AGenre.SousRepertoire);
}

} // namespace

QString SousRepertoireGenreFichierExterneOB(Cardinal AGenre, TypePaysDistribution APays)
{
    if (AGenre == CGenreJournaux.Genre)
        return SousRepertoire(CGenreJournaux, APays);
    for (const TypeGenreFichierExterneOB& g : GenresFichiersExternesOB())
        if (g.Genre == AGenre)
            return SousRepertoire(g, APays);
    return {};
}

TConfigurationFichierExterneOB::~TConfigurationFichierExterneOB()
{
    Vider();
}

void TConfigurationFichierExterneOB::Vider()
{
    for (TInfosGenreFichierExterne* infos : std::as_const(FGenres))
        Liberer(infos);
    FGenres.clear();
}

void TConfigurationFichierExterneOB::Initialiser(const QString& ACheminBase)
{
    Vider();
    FRacinePrincipale = RacinePrincipaleDe(ACheminBase);
    const QString originaux = RacineOriginaux();
    const TypePaysDistribution pays = PaysDistribution();
    for (const TypeGenreFichierExterneOB& g : GenresFichiersExternesOB()) {
        const QString racine = g.Genre == CGenreFichierExterneOriginaux ? originaux : FRacinePrincipale;
        FGenres.insert(g.Genre, Nouveau<TInfosGenreFichierExterne>(g.Genre, racine, SousRepertoire(g, pays)));
    }
}

TypePaysDistribution TConfigurationFichierExterneOB::PaysDistribution() const
{
    TDictionnaireExtensions* extensions = FBase ? FBase->Extensions() : nullptr;
    Ref<IInformationApplication> information;
    if (!extensions || !extensions->TryGet(information) || !information)
        return TypePaysDistribution::FRANCE;
    return information->GetPaysDistribution();
}

QString TConfigurationFichierExterneOB::GetRepertoireTransaction()
{
    if (FRacinePrincipale.isEmpty())
        return {};
    return TPath::Make(FRacinePrincipale, QStringLiteral("_SysTransaction"), true);
}

QString TConfigurationFichierExterneOB::RacinePrincipaleDe(const QString& ACheminBase)
{
    if (ACheminBase.isEmpty())
        return {};
    const QFileInfo base(ACheminBase);
    return TPath::Make(base.absolutePath(), base.completeBaseName().trimmed(), true);
}

QString TConfigurationFichierExterneOB::RacineOriginaux()
{
    return DossierBin(true);
}

TConfigurationFichierExterneOBClient::~TConfigurationFichierExterneOBClient()
{
    if (!FDossier.isEmpty())
        QDir(FDossier).removeRecursively();
}

QString TConfigurationFichierExterneOBClient::RacinePrincipaleDe(const QString&)
{
    if (FDossier.isEmpty()) {
        // A name already there is not ours to use: another GUID, a few times.
        for (int essai = 0; essai < 4 && FDossier.isEmpty(); ++essai) {
            QString nom = TGUID::Nouveau().ToString();
            nom.remove(u'{').remove(u'}').remove(u'-');
            const QString chemin = TPath::Make(GetDossierTemporaire(), QStringLiteral("LocFicExt") + nom, true);
            if (QDir().mkdir(chemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
                FDossier = chemin;
        }
    }
    return FDossier;
}

Ref<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneOB::CreerConfiguration()
{
    if (FClient)
        return NouveauRef<IConfigurationFichierExterne, TConfigurationFichierExterneOBClient>(Base());
    return NouveauRef<IConfigurationFichierExterne, TConfigurationFichierExterneOB>(Base());
}
