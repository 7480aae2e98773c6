#include "app/core/RecuperateurConfiguration.h"

#include "compat/rtl/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

TRecuperateurConfiguration::TRecuperateurConfiguration(const Ref<IInformationApplication>& AInformation,
                                                       const Ref<IDossierSpecial>& ADossiers)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FInformation(AInformation), FDossiers(ADossiers)
{
    try {
        const QString modeles = DossierModeles();
        if (modeles.isEmpty())
            return;
        const QDir ancien(FDossiers->DossierSpecial(cRacineDonneesCommunes, TypeNiveauDossierSpecial::NDS_Application, 0));
        for (const QFileInfo& f : ancien.entryInfoList({QStringLiteral("*.mxcfg")}, QDir::Files)) {
            const QString cible = modeles + f.fileName();
            QFile::remove(cible);
            // A rename fails across volumes: copy then remove.
            if (!QFile::rename(f.absoluteFilePath(), cible) && QFile::copy(f.absoluteFilePath(), cible))
                QFile::remove(f.absoluteFilePath());
        }
    } catch (...) {
        // The migration is best effort.
    }
}

QString TRecuperateurConfiguration::DossierModeles()
{
    try {
        if (!FDossiers)
            return {};
        return FDossiers->DossierSpecial(cRacineDonneesCommunes, TypeNiveauDossierSpecial::NDS_ApplicationCommun, cDossierCreer,
                                         QStringLiteral("Modeles"));
    } catch (...) {
        // No folder: no model, rather than models in some other place.
        return {};
    }
}

TypeVersion TRecuperateurConfiguration::VersionCourante() const
{
    return VersionTronquee(FInformation ? FInformation->GetVersion() : TypeVersion{}, 2);
}

QString TRecuperateurConfiguration::FichierModeleVersion()
{
    const QString dossier = DossierModeles();
    if (dossier.isEmpty() || !FInformation)
        return dossier;
    const TypeVersion v = VersionCourante();
    return dossier + QStringLiteral("%1_%2.mxcfg").arg(v.Numeros.at(0)).arg(v.Numeros.at(1));
}

bool TRecuperateurConfiguration::VersionDeNomModele(const QString& ANom, TypeVersion& AVersion)
{
    static const QRegularExpression forme(QStringLiteral("^(\\d+)[-_](\\d+)$"));
    const QRegularExpressionMatch m = forme.match(ANom);
    if (!m.hasMatch())
        return false;
    bool ok1 = false, ok2 = false;
    const qulonglong a = m.captured(1).toULongLong(&ok1), b = m.captured(2).toULongLong(&ok2);
    if (!ok1 || !ok2 || a > 0xFFFFFFFFull || b > 0xFFFFFFFFull)
        return false;
    AVersion = VersionDe({Cardinal(a), Cardinal(b)});
    return true;
}

bool TRecuperateurConfiguration::ChercherModelePrecedent(QString& AFichier)
{
    const QString dossier = DossierModeles();
    if (dossier.isEmpty())
        return false;
    const TypeVersion courante = VersionCourante();
    TypeVersion meilleure = VersionDe({0, 0});
    bool trouve = false;
    for (const QFileInfo& f : QDir(dossier).entryInfoList({QStringLiteral("*.mxcfg")}, QDir::Files, QDir::Unsorted)) {
        TypeVersion v;
        if (!VersionDeNomModele(f.completeBaseName(), v))
            continue;
        if (v > meilleure && v < courante) {
            meilleure = v;
            AFichier = f.absoluteFilePath();
            trouve = true;
        }
    }
    return trouve;
}

void TRecuperateurConfiguration::EnregistrerModele(const TDocumentXml& ADocument)
{
    const QString fichier = FichierModeleVersion();
    if (fichier.isEmpty() || fichier.endsWith(u'/'))
        return;
    if (!EcrireFichierSur(fichier, ADocument.XmlPourEncodage(QStringLiteral("UTF-8")).toUtf8()))
        throw EWriteError();
}

bool TRecuperateurConfiguration::RecupererModelePrecedent(TDocumentXml& ADocument)
{
    try {
        QString fichier;
        if (!ChercherModelePrecedent(fichier))
            return false;
        TDocumentXml d = TDocumentXml::Creer(true);
        d.Load(fichier);
        if (!d.DocumentElement() || d.DocumentElement().NodeName() != QLatin1String("ROOT"))
            return false;
        ADocument = d;
        return true;
    } catch (...) {
        return false;
    }
}
