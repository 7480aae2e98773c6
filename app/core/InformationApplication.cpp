#include "app/core/InformationApplication.h"

#include "app/core/TypesShell.h"
#include "app/core/Versions.h"

#include "compat/rtl/Format.h"
#include "compat/win/Processus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QStringDecoder>

namespace {
const char* const cCodesGenres[] = {"MONOPOSTE",  "CLIENT",       "SERVEUR",         "RELAIS",          "POINTNET",
                                    "CONTROLEUR", "SERVICEWEB",   "ADMINSERVEUR",    "ADMINRELAIS",     "ADMINSERVEURHTTP",
                                    "ADMINCONTROLEUR", "ADMINSERVICEWEB", "NOTAVIATEACHER", "INDEFINI", "SURVEILLANT"};

QString Joindre(const TypeVersion& AVersion, Integer ANombre)
{
    return VersionEnChaine(VersionTronquee(AVersion, ANombre), QStringLiteral("."));
}
} // namespace

QString CodeGenreApplication(TypeGenreApplicationCalvern AGenre)
{
    const int i = int(AGenre);
    return i >= 0 && i < 15 ? QString::fromLatin1(cCodesGenres[i]) : QString();
}

QString LibelleGenreApplication(const QString& ANom, TypeGenreApplicationCalvern AGenre)
{
    namespace RS = RS_InformationApplication;
    const QString blanc = QStringLiteral(" ");
    using enum TypeGenreApplicationCalvern;
    switch (AGenre) {
    case GAC_Monoposte: return ANom + blanc + RS::SMonoposte.Texte();
    case GAC_Client: return RS::SClient.Texte() + blanc + ANom;
    case GAC_ServeurDonnees: return RS::SServeur.Texte() + blanc + ANom;
    case GAC_Relais: return RS::SRelais.Texte() + blanc + ANom;
    case GAC_ServeurHttp: return ANom + RS::SPointNet.Texte();
    case GAC_Controleur: return RS::SControleur.Texte() + blanc + ANom;
    case GAC_ServiceWeb: return RS::SServiceWeb.Texte() + blanc + ANom;
    case GAC_AdminServeurDonnees: return RS::SAdminServeur.Texte() + blanc + ANom;
    case GAC_AdminRelais: return RS::SAdminRelais.Texte() + blanc + ANom;
    case GAC_AdminServeurHttp: return Format(RS::SAdministrationConcat.Texte(), {ANom, RS::SPointNet.Texte()});
    case GAC_AdminControleur: return RS::SAdminControleur.Texte() + blanc + ANom;
    case GAC_AdminServiceWeb: return Format(RS::SAdministrationEspace.Texte(), {RS::SServiceWeb.Texte(), ANom});
    case GAC_NotaviaTeacher: return RS::SNotaviaTeacher.Texte();
    case GAC_Indefini: return RS::SApplication.Texte() + blanc + ANom;
    case GAC_Surveillant: return RS::SSurveillant.Texte() + blanc + ANom;
    }
    return ANom;
}

Integer NumeroVersionCommercialeDeProduit(TypeProduitCalvernSystems AProduit, Cardinal AMajeure)
{
    const Integer v = Integer(AMajeure);
    const bool annees2013 = AMajeure >= 24 && AMajeure <= 28;
    using enum TypeProduitCalvernSystems;
    switch (AProduit) {
    case PCV_STADENA:
        if (AMajeure == 20 || AMajeure == 21)
            return 2011;
        if (AMajeure == 22 || AMajeure == 23)
            return 2012;
        return annees2013 ? v + 1989 : v;
    case PCV_KRT:
        if (AMajeure >= 11 && AMajeure <= 16)
            return v + 1994;
        if (AMajeure == 20)
            return 2011;
        if (AMajeure == 22)
            return 2012;
        return annees2013 ? v + 1989 : v;
    case PCV_NOTAVIA:
        if (AMajeure <= 12)
            return v + 1998;
        if (AMajeure == 21)
            return 2011;
        if (AMajeure == 23)
            return 2012;
        return annees2013 ? v + 1989 : v;
    case PCV_OB:
        return AMajeure >= 4 && AMajeure <= 15 ? v + 2002 : v;
    default:
        return v;
    }
}

QString DossierBinProgramme(const QString& ACheminProgramme)
{
    const QString dossier = QFileInfo(ACheminProgramme).absolutePath();
    if (QFileInfo(dossier).fileName().compare(QLatin1String("win64"), Qt::CaseInsensitive) == 0) {
        const QString parent = QFileInfo(dossier).path();
        if (QFileInfo(parent).fileName().compare(QLatin1String("bin"), Qt::CaseInsensitive) == 0)
            return parent;
    }
    return dossier;
}

bool LireFichierDistribution(const QString& AFichier, TypePaysDistribution& APays)
{
    QFile f(AFichier);
    // A distribution file is one short line: anything much larger is not one.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 4096)
        return false;
    const QByteArray octets = f.readAll();
    QString texte;
    if (const std::optional<QStringConverter::Encoding> e = QStringConverter::encodingForData(octets)) {
        QStringDecoder d(*e, QStringConverter::Flag::ConvertInitialBom);
        texte = d.decode(octets);
        if (!texte.isEmpty() && texte.front() == QChar(0xFEFF))
            texte.remove(0, 1);
    } else
        texte = QString::fromLatin1(octets);
    texte = texte.trimmed().toUpper();
    for (int i = 0; i < NombreValeursEnum<TypePaysDistribution>(); ++i)
        if (texte == QStringLiteral("PAYSDISTRIBUTION=") + NomValeur(TypePaysDistribution(i))) {
            APays = TypePaysDistribution(i);
            return true;
        }
    return false;
}

// ---------------------------------------------------------------------------

TInformationApplication::TInformationApplication(const QString& ANom, const TypeVersion& AVersion, Byte APlateforme)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FVersion(AVersion), FPlateforme(APlateforme), FNomInterne(ANom)
{
}

QString TInformationApplication::LibelleVersion(const TypeVersion& AVersion, Integer ANombre, Cardinal)
{
    return Joindre(AVersion, ANombre);
}

QString TInformationApplication::TitreApplication(const TypeVersion& AVersion, Integer ANombre, Cardinal,
                                                  TypeProduitCalvernSystems AProduit, TypeGenreApplicationCalvern AGenre)
{
    return LibelleGenreApplication(TexteProduit(AProduit), AGenre) + QStringLiteral(" ") + Joindre(AVersion, ANombre);
}

Integer TInformationApplication::NumeroVersionCommercialeProduit(TypeProduitCalvernSystems, Cardinal AMajeure, Integer ADecalage)
{
    return NumeroVersionCommerciale(AMajeure) + ADecalage;
}

// ---------------------------------------------------------------------------

TInformationApplicationCommuneCalvern::TInformationApplicationCommuneCalvern(TypeProduitCalvernSystems AProduit,
                                                                             TypeGenreApplicationCalvern AGenre,
                                                                             const TypeVersion& AVersion, Byte APlateforme,
                                                                             TypePaysDistribution APays)
    : TInformationApplication(NomProduit(AProduit), AVersion, APlateforme)
{
    Completer(AProduit, AGenre, APays);
}

void TInformationApplicationCommuneCalvern::Completer(TypeProduitCalvernSystems AProduit, TypeGenreApplicationCalvern AGenre,
                                                      TypePaysDistribution APays)
{
    FProduit = AProduit;
    FGenre = AGenre;
    FPays = APays;
    FNomProduit = NomProduitDeGenre(AProduit, AGenre);
    FNomApplication = LibelleGenreApplication(FNomProduit, AGenre);
    FCodeGenre = CodeGenreApplication(AGenre);
    FNumeroVersionCommerciale = QString::number(NumeroVersionCommercialeDeProduit(AProduit, VersionMajeure(FVersion)));
    FNomCommercial = FNomProduit + QStringLiteral(" ") + FNumeroVersionCommerciale;
}

void TInformationApplicationCommuneCalvern::LireDistribution(const QString& ACheminProgramme)
{
    const QString programme = ACheminProgramme.isEmpty() ? NomFichierProgramme() : ACheminProgramme;
    const QString fichier = DossierBinProgramme(programme) + u'/' + QFileInfo(programme).completeBaseName() + QStringLiteral(".distrib");
    TypePaysDistribution pays = FPays;
    if (LireFichierDistribution(fichier, pays))
        SetPaysDistribution(pays);
    else
        FPaysNonReconnu = true;
}

TInformationApplicationCommuneCalvern* TInformationApplicationCommuneCalvern::CreateCourante(TypeProduitCalvernSystems AProduit,
                                                                                            TypeGenreApplicationCalvern AGenre,
                                                                                            bool ALireDistribution,
                                                                                            const QString& ACheminProgramme)
{
    auto* i = Nouveau<TInformationApplicationCommuneCalvern>(AProduit, AGenre, VersionProgramme(), PlateformeProgramme(),
                                                             TypePaysDistribution::FRANCE);
    if (ALireDistribution)
        i->LireDistribution(ACheminProgramme);
    return i;
}

Integer TInformationApplicationCommuneCalvern::NumeroVersionCommercialeProduit(TypeProduitCalvernSystems AProduit, Cardinal AMajeure,
                                                                              Integer ADecalage)
{
    return NumeroVersionCommercialeDeProduit(AProduit, AMajeure) + ADecalage;
}

Integer TInformationApplicationCommuneCalvern::NumeroVersionCommerciale(Cardinal AMajeure)
{
    return NumeroVersionCommercialeDeProduit(FProduit, AMajeure);
}

QString TInformationApplicationCommuneCalvern::NomProduitDeGenre(TypeProduitCalvernSystems AProduit, TypeGenreApplicationCalvern)
{
    return NomProduit(AProduit);
}

// ---------------------------------------------------------------------------

TInformationApplicationOB::TInformationApplicationOB(TypeGenreApplicationCalvern AGenre, bool ALireDistribution,
                                                     const QString& ACheminProgramme)
    : TInformationApplicationOB(AGenre, VersionProgramme())
{
    if (ALireDistribution)
        LireDistribution(ACheminProgramme);
}

TInformationApplicationOB::TInformationApplicationOB(TypeGenreApplicationCalvern AGenre, const TypeVersion& AVersion)
    : TInformationApplicationCommuneCalvern(TypeProduitCalvernSystems::PCV_OB, AGenre, AVersion, PlateformeProgramme(),
                                            TypePaysDistribution::FRANCE)
{
}

QString TInformationApplicationOB::TexteVersion(const TypeVersion& AVersion, Integer ANombre, Cardinal AOptions,
                                                const QString& ANomProduit, const QString& ANomApplication)
{
    QString t = (AOptions & cLibelleSansNom) ? QString() : (AOptions & cLibelleNomApplication) ? ANomApplication : ANomProduit;
    if (ANombre != 0) {
        const Cardinal majeure = VersionMajeure(AVersion);
        if (majeure > 3) {
            t += QStringLiteral(" ") + StrNumeroVersionCommerciale(majeure);
            if (ANombre > 1)
                t += QStringLiteral(" - ") + VersionEnChaine(AVersion, QStringLiteral("."), 1);
        } else
            t += QStringLiteral(" ") + Joindre(AVersion, qMax(ANombre, 2));
    }
    if (AOptions & cLibelleAvecPlateforme)
        t += QStringLiteral(" (") + TextePlateforme(FPlateforme) + u')';
    return t;
}

QString TInformationApplicationOB::LibelleVersion(const TypeVersion& AVersion, Integer ANombre, Cardinal AOptions)
{
    return TexteVersion(AVersion, ANombre, AOptions, FNomProduit, FNomApplication);
}

QString TInformationApplicationOB::TitreApplication(const TypeVersion& AVersion, Integer ANombre, Cardinal AOptions,
                                                    TypeProduitCalvernSystems AProduit, TypeGenreApplicationCalvern AGenre)
{
    if (AProduit != TypeProduitCalvernSystems::PCV_OB)
        return TInformationApplicationCommuneCalvern::TitreApplication(AVersion, ANombre, AOptions, AProduit, AGenre);
    return TexteVersion(AVersion, ANombre, AOptions, FNomProduit, LibelleGenreApplication(FNomProduit, AGenre));
}

// ---------------------------------------------------------------------------

TInformationApplicationLanceur::TInformationApplicationLanceur(TypeProduitCalvernSystems AProduit, TypePaysDistribution APays)
    : TInformationApplicationCommuneCalvern(AProduit, TypeGenreApplicationCalvern::GAC_Monoposte, VersionProgramme(),
                                            PlateformeProgramme(), TypePaysDistribution::FRANCE)
{
    QString titre;
    if (AProduit == TypeProduitCalvernSystems::PCV_CONSOLEHEBOB)
        titre = RS_InformationApplication::SConsoleHebergementOB.Texte();
    else if (AProduit == TypeProduitCalvernSystems::PCV_CONSOLEHEBNVT)
        titre = RS_InformationApplication::SConsoleHebergementNVT.Texte();
    FNomApplication = titre;
    FNomCommercial = titre;
    SetPaysDistribution(APays);
}

QString TInformationApplicationLanceur::LibelleVersion(const TypeVersion& AVersion, Integer ANombre, Cardinal AOptions)
{
    QString t = (AOptions & cLibelleSansNom) ? QString() : (AOptions & cLibelleNomApplication) ? FNomApplication : FNomProduit;
    if (ANombre > 1)
        t += QStringLiteral(" - ") + Joindre(AVersion, ANombre);
    if (AOptions & cLibelleAvecPlateforme)
        t += QStringLiteral(" (") + TextePlateforme(FPlateforme) + u')';
    return t;
}
