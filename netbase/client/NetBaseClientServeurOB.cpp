#include "netbase/client/NetBaseClientServeurOB.h"

#include "netbase/fichier/NetFormatter.h"

#include "app/core/InformationApplication.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

TNetBaseClientServeurOB::TNetBaseClientServeurOB(Integer ARang, TBaseXi* ABaseXi, Byte AOptions,
                                                 const Ref<IPersonnalisationNetBase>& APersonnalisation,
                                                 const Ref<IInfosProduitNetBase>& AInfosProduit,
                                                 const Ref<IInformationApplication>& AInformation,
                                                 const Ref<IDroitConversionBase>& ADroitConversion)
    : TNetBaseOB(ARang, ABaseXi, AOptions, APersonnalisation, AInfosProduit), FInformation(AInformation), FDroitConversion(ADroitConversion)
{
}

Integer TNetBaseClientServeurOB::AccepterVersionFichier(Integer ACode, TClass AClasse, const TypeVersion& AVersion, Byte AProduit,
                                                        Ref<IResultat>& AResultat)
{
    const Integer reponse = TNetBaseOB::AccepterVersionFichier(ACode, AClasse, AVersion, AProduit, AResultat);
    return DeciderVersionFichier(reponse, AClasse, AVersion, AProduit, FInformation.Get(), FDroitConversion.Get(), AResultat);
}

Integer TNetBaseClientServeurOB::DeciderVersionFichier(Integer AReponse, TClass AClasse, const TypeVersion& AVersion, Byte AProduit,
                                                       IInformationApplication* AInformation, IDroitConversionBase* ADroit,
                                                       Ref<IResultat>& AResultat)
{
    if (!AInformation)
        return AReponse;
    Integer reponse = AReponse;
    const TypeVersion programme = AInformation->GetVersion();
    if (reponse == 0) {
        if (VersionMajeure(AVersion) == 0)
            return 0;
        if (AClasse && (AClasse == ClasseDe<TSupFormatterOrbMonoFichier>() || AClasse == ClasseDe<TSupFormatterSMPMultiFichier>() ||
                        AClasse == ClasseDe<TNetDataBaseFormatterOB7>())) {
            const Integer r = AInformation->NumeroVersionCommercialeProduit(TypeProduitCalvernSystems(AProduit), VersionMajeure(AVersion), 3);
            const Integer p = AInformation->NumeroVersionCommerciale(VersionMajeure(programme));
            if (r < p) {
                AResultat = Erreur(Format(RS_NetBaseClientServeurOB::SVersionTropAncienne.Texte(),
                                          {AInformation->LibelleVersion(programme, 2, 0),
                                           AInformation->LibelleVersion(AVersion, 2, cLibelleSansNom),
                                           AInformation->LibelleVersion(VersionDe({Cardinal(std::max(r, 0))}), 2, 0)}));
                return -1;
            }
            reponse = 1;
        }
    }
    if (reponse == 1 && AVersion < VersionTronquee(programme, 3)) {
        if (!ADroit || !ADroit->AdministrateurEnModification()) {
            AResultat = Erreur(RS_NetBaseClientServeurOB::SConversionAdministrateur.Texte());
            return -1;
        }
    }
    return reponse;
}

void TNetBaseClientServeurOB::CopierDossierBase(const QString& ANomFichierSource, IProgression* AProgression)
{
    CopierFichiersExternes(ANomFichierSource, NomFichier(), AProgression);
}

QString DossierFichiersExternes(const QString& ANomFichierBase)
{
    const QFileInfo info(ANomFichierBase);
    return QDir(info.absolutePath()).filePath(info.completeBaseName());
}

namespace {

[[noreturn]] void ErreurCopie(const QString& ADossier)
{
    throw EInOutError(Format(RS_NetBaseClientServeurOB::SErreurCopieFichiersExternes.Texte(), {ADossier}));
}

// A free name beside AChemin.
QString NomVoisin(const QString& AChemin, const QString& ASuffixe)
{
    for (int n = 0;; ++n) {
        const QString nom = AChemin + ASuffixe + (n ? QString::number(n) : QString());
        if (!QFileInfo::exists(nom) && !QFileInfo(nom).isSymLink())
            return nom;
    }
}

} // namespace

void CopierFichiersExternes(const QString& ANomFichierSource, const QString& ANomFichierCible, IProgression* AProgression)
{
    const QString source = DossierFichiersExternes(ANomFichierSource);
    const QString cible = DossierFichiersExternes(ANomFichierCible);
    const QString canoniqueSource = QFileInfo(source).canonicalFilePath();
    if (QDir::cleanPath(source) == QDir::cleanPath(cible) ||
        (!canoniqueSource.isEmpty() && canoniqueSource == QFileInfo(cible).canonicalFilePath()))
        return;
    // The files to copy; links are not followed, so nothing outside the
    // source folder is reached.
    QStringList fichiers;
    if (QFileInfo(source).isDir() && !QFileInfo(source).isSymLink()) {
        QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext())
            fichiers.append(it.next());
    }
    if (AProgression) {
        AProgression->SetTitre(RS_NetBaseClientServeurOB::SCopieFichiersExternes.Texte());
        AProgression->SetValeur(0);
        AProgression->SetValeurMax(Integer(fichiers.size()));
    }
    const QString nouveau = NomVoisin(cible, QStringLiteral(".nouveau"));
    if (!QDir().mkpath(nouveau))
        ErreurCopie(source);
    const QDir racine(source);
    for (const QString& f : std::as_const(fichiers)) {
        const QString destination = QDir(nouveau).filePath(racine.relativeFilePath(f));
        if (!QDir().mkpath(QFileInfo(destination).absolutePath()) || !QFile::copy(f, destination)) {
            QDir(nouveau).removeRecursively();
            ErreurCopie(source);
        }
        if (AProgression)
            AProgression->Incrementer(1);
    }
    // The new folder takes the old one's place; the old one goes last.
    QString ancien;
    if (QFileInfo::exists(cible) || QFileInfo(cible).isSymLink()) {
        ancien = NomVoisin(cible, QStringLiteral(".ancien"));
        if (::rename(QFile::encodeName(cible).constData(), QFile::encodeName(ancien).constData()) != 0) {
            QDir(nouveau).removeRecursively();
            ErreurCopie(source);
        }
    }
    if (::rename(QFile::encodeName(nouveau).constData(), QFile::encodeName(cible).constData()) != 0) {
        if (!ancien.isEmpty())
            ::rename(QFile::encodeName(ancien).constData(), QFile::encodeName(cible).constData());
        QDir(nouveau).removeRecursively();
        ErreurCopie(source);
    }
    if (!ancien.isEmpty()) {
        if (QFileInfo(ancien).isSymLink())
            QFile::remove(ancien);
        else
            QDir(ancien).removeRecursively();
    }
}
