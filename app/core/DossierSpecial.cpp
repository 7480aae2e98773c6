#include "app/core/DossierSpecial.h"

#include "app/core/InformationApplication.h"
#include "app/core/LigneDeCommande.h"
#include "app/core/TypesShell.h"

#include "compat/win/Dossiers.h"
#include "compat/win/DossiersSpeciaux.h"
#include "compat/win/Processus.h"
#include "compat/win/Registre.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString& CheminProgrammeEssai()
{
    static QString c;
    return c;
}

QString Surcharge(TRegistry& ARegistre, const QString& ANom)
{
    return ARegistre.ValueExists(ANom) ? ARegistre.ReadString(ANom) : QString();
}

QString Joindre(const QString& AChemin, const QString& APartie)
{
    if (APartie.isEmpty())
        return AChemin;
    return AChemin.endsWith(u'/') ? AChemin + APartie : AChemin + u'/' + APartie;
}

QString AvecSeparateur(const QString& AChemin)
{
    return AChemin.endsWith(u'/') ? AChemin : AChemin + u'/';
}

} // namespace

void TDossierSpecial::DefinirCheminProgramme(const QString& AChemin)
{
    CheminProgrammeEssai() = AChemin;
}

TDossierSpecial::TDossierSpecial(const Ref<IInformationApplication>& AInformation, const Ref<IContexteExecution>& AContexte)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FInformation(AInformation)
{
    QString commune, documents;
    try {
        TRegistry registre;
        registre.RootKey = HKEY_LOCAL_MACHINE;
        if (registre.OpenKeyReadOnly(QStringLiteral("SOFTWARE\\Calvern Systems\\SurchargeRepertoiresWindows"))) {
            commune = Surcharge(registre, QStringLiteral("CSIDL_COMMON_APPDATA"));
            documents = Surcharge(registre, QStringLiteral("CSIDL_MYDOCUMENTS"));
        }
    } catch (...) {
        // Unreadable settings: the standard folders.
        commune.clear();
        documents.clear();
    }
    FRacineCommune = commune.isEmpty() ? DossierSpecialSysteme(CSIDL_COMMON_APPDATA) : commune;
    FRacineDocuments = documents.isEmpty() ? DossierSpecialSysteme(CSIDL_PERSONAL) : documents;
    if (AContexte)
        FDossierApplication = DossierContexte(AContexte);
    else if (FInformation && FInformation->GetProduit() != TypeProduitCalvernSystems::PCV_OUTIL)
        FDossierApplication = DossierSpecial(cRacineDonneesCommunes, TypeNiveauDossierSpecial::NDS_AppliVersionnee,
                                             cDossierCreer | cDossierAvecPays);
    else
        FDossierApplication = DossierSpecial(cRacineDonneesCommunes, TypeNiveauDossierSpecial::NDS_Application, cDossierCreer);
}

QString TDossierSpecial::DossierSpecial(Byte ARacine, TypeNiveauDossierSpecial ANiveau, Byte AFlags, const QString& ASousDossier)
{
    return CheminDossier(ARacine, FInformation ? FInformation->GetCodeGenreApplication() : QString(), ANiveau, AFlags, ASousDossier);
}

QString TDossierSpecial::CheminDossier(Byte ARacine, const QString& ANomGenre, TypeNiveauDossierSpecial ANiveau, Byte AFlags,
                                       const QString& ASousDossier)
{
    QString racine;
    switch (ARacine) {
    case cRacineDonneesCommunes:
        racine = FRacineCommune;
        break;
    case cRacineDocuments:
        racine = FRacineDocuments;
        break;
    case cRacineTemporaire:
        racine = qEnvironmentVariable("TEMP");
        if (racine.isEmpty())
            racine = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        break;
    default:
        break;
    }
    QString chemin;
    const int niveau = int(ANiveau);
    if (!racine.isEmpty()) {
        chemin = Joindre(racine, QStringLiteral("CalvernSystems"));
        if (niveau >= 1)
            chemin = Joindre(chemin, FInformation ? FInformation->GetNomProduit() : QString());
        if (niveau >= 2)
            chemin = Joindre(chemin, ANomGenre);
        if (ANiveau == TypeNiveauDossierSpecial::NDS_ApplicationCommun)
            chemin = Joindre(chemin, QStringLiteral("TOUTES VERSIONS"));
        if (ANiveau == TypeNiveauDossierSpecial::NDS_AppliVersionnee) {
            const TypeVersion v = FInformation ? FInformation->GetVersion() : TypeVersion{};
            const QString numeros = VersionEnChaine(VersionTronquee(v, 2), QStringLiteral("-"));
            const QString majeure = FInformation ? FInformation->GetNumeroVersionCommerciale() : QString();
            if (!majeure.isEmpty() && majeure != QString::number(VersionMajeure(v)))
                chemin = Joindre(chemin, QStringLiteral("VERSION %1 (%2)").arg(numeros, majeure));
            else
                chemin = Joindre(chemin, QStringLiteral("VERSION %1").arg(numeros));
        }
    } else {
        const QString programme = CheminProgrammeEssai().isEmpty() ? NomFichierProgramme() : CheminProgrammeEssai();
        chemin = DossierBinProgramme(programme);
    }
    if ((AFlags & cDossierAvecPays) && FInformation)
        chemin = Joindre(chemin, CodePaysDistribution(FInformation->GetPaysDistribution()));
    chemin = AvecSeparateur(Joindre(chemin, ASousDossier));
    if (AFlags & cDossierCreer)
        QDir().mkpath(chemin);
    return chemin;
}

QString TDossierSpecial::DossierContexte(const Ref<IContexteExecution>& AContexte)
{
    const QString nom = AContexte->Nom();
    const Byte genre = AContexte->Genre();
    if (genre == 3)
        return DossierSpecial(cRacineDonneesCommunes, TypeNiveauDossierSpecial::NDS_AppliVersionnee, cDossierCreer);
    // The name comes from the command line: it must stay one folder below
    // the tree.
    if (!EstNomContexteValide(nom))
        throw ENomContexteInvalide(RS_LigneDeCommande::SNomContexteInvalide, {nom});
    const QString base =
        DossierSpecial(cRacineDonneesCommunes, TypeNiveauDossierSpecial::NDS_AppliVersionnee, cDossierCreer | cDossierAvecPays);
    QString dossier;
    switch (genre) {
    case 0:
        dossier = QStringLiteral("Serveurs");
        break;
    case 1:
        dossier = QStringLiteral("Plannings");
        break;
    case 2:
        dossier = QStringLiteral("Installations");
        break;
    default:
        break;
    }
    return AvecSeparateur(Joindre(Joindre(base, dossier), nom));
}

void TDossierSpecial::SetDossierApplication(const QString& ADossier)
{
    FDossierApplication = AvecSeparateur(ADossier);
    QDir().mkpath(FDossierApplication);
}

QString DossierApplicationsInternes(const QString& ANom)
{
    return RepertoireInterneApplication(ANom);
}
