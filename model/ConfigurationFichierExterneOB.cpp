#include "model/ConfigurationFichierExterneOB.h"

#include "compat/win/CVPath.h"

#include <QFileInfo>

const QList<TypeGenreFichierExterneOB>& GenresFichiersExternesOB()
{
    static const QList<TypeGenreFichierExterneOB> genres = {
        {1, u"DOCUMENTJOINT", u"DocJoint"},
        {2, u"LETTRETYPE", u"LettreType"},
        {3, u"COURRIERARCHIVES", u"LettreExp"},
        {4, u"FORMATIMPRESSION", u"FormatImp"},
        {5, u"", u""},
        {8, u"RAPPORTDIMPORT", u"Rapports import"},
        {9, u"DOCJOINTSTAGE", u"DocStage"},
        {10, u"PHOTO", u"PHOTO"},
        {CGenreFichierExterneOriginaux, u"", u"Originaux"},
        {12, u"QCM", u"QCM"},
        {21, u"", u"UTILISATEURS"},
        {22, u"DOCJOINTMATIERE", u"DocMatiere"},
        {23, u"SIGNATUREEMAIL", u"SignatureEMail"},
        {24, u"DOCJOINTABSENCE", u"DocAbsence"},
        {25, u"DOCJOINTSUIVIETUDIANT", u"DocSuiviEtudiant"},
        {26, u"FORMATIMPORTEXPORT", u"FormatImportExport"},
        {28, u"DOCJOINTRETARD", u"DocRetard"},
        {29, u"DOCJOINTDISPENSE", u"DocDispense"},
        {30, u"DOCJOINTDEVOIR", u"DocDevoir"},
        {31, u"DOCJOINTMEMOCOURS", u"DocMemoCours"},
    };
    return genres;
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
    for (const TypeGenreFichierExterneOB& g : GenresFichiersExternesOB()) {
        const QString racine = g.Genre == CGenreFichierExterneOriginaux ? originaux : FRacinePrincipale;
        FGenres.insert(g.Genre, Nouveau<TInfosGenreFichierExterne>(g.Genre, racine, QString::fromUtf16(g.SousRepertoire)));
    }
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
    return TPath::Make(base.absolutePath(), base.completeBaseName(), true);
}

QString TConfigurationFichierExterneOB::RacineOriginaux()
{
    return DossierBin(true);
}

QString TConfigurationFichierExterneOBClient::RacinePrincipaleDe(const QString&)
{
    if (!FDossier) {
        FDossier = std::make_unique<QTemporaryDir>(GetDossierTemporaire() + QStringLiteral("LocFicExtXXXXXX"));
        if (!FDossier->isValid())
            return {};
    }
    return FDossier->path();
}

Ref<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneOB::CreerConfiguration()
{
    if (FClient)
        return NouveauRef<IConfigurationFichierExterne, TConfigurationFichierExterneOBClient>();
    return NouveauRef<IConfigurationFichierExterne, TConfigurationFichierExterneOB>();
}
