#include "compat/win/CVPath.h"

#include "compat/rtl/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <array>
#include <mutex>

namespace {

bool EstEnracine(const QString& s)
{
    return s.startsWith(u'/');
}

bool ContientInterdit(const QString& s)
{
    for (const QChar c : s)
        if (EstCaracterePathInterdit(c))
            return true;
    return false;
}

} // namespace

bool EstCaracterePathInterdit(QChar c)
{
    return c.unicode() < 0x20 || c == u'"' || c == u'<' || c == u'>' || c == u'|';
}

QString TPath::Make(const QString& ADirectory, const QString& AFileName, bool AExpand)
{
    QString resultat;
    if (ADirectory.isEmpty() || EstEnracine(AFileName))
        resultat = AFileName;
    else
        resultat = (ADirectory.endsWith(u'/') ? ADirectory : ADirectory + u'/') + AFileName;
    if (AExpand && !resultat.isEmpty()) {
        const bool finSeparateur = resultat.endsWith(u'/');
        resultat = QDir::cleanPath(QDir::current().absoluteFilePath(resultat));
        if (finSeparateur && !resultat.endsWith(u'/'))
            resultat += u'/';
    }
    return resultat;
}

QString TPath::Combine(const QStringList& AChemins)
{
    qsizetype debut = 0;
    for (qsizetype i = 0; i < AChemins.size(); ++i) {
        const QString& partie = AChemins[i];
        if (partie.isEmpty())
            continue;
        if (ContientInterdit(partie))
            throw EArgumentException(RS_CVPath::SCaracteresInterdits, {partie});
        if (EstEnracine(partie))
            debut = i;
    }
    qsizetype taille = 0;
    for (qsizetype i = debut; i < AChemins.size(); ++i)
        taille += AChemins[i].size() + (AChemins[i].endsWith(u'/') ? 0 : 1);
    QString resultat;
    resultat.reserve(taille);
    for (qsizetype i = debut; i < AChemins.size(); ++i) {
        const QString& partie = AChemins[i];
        if (partie.isEmpty())
            continue;
        if (!resultat.isEmpty() && !resultat.endsWith(u'/'))
            resultat += u'/';
        resultat += partie;
    }
    return resultat;
}

QString TPath::Combine(std::initializer_list<QString> AChemins)
{
    return Combine(QStringList(AChemins));
}

bool TPath::Exists(const QString& APath)
{
    return !APath.isEmpty() && QFileInfo::exists(APath);
}

QString TPath::SubstituerVariablesDEnvironnement(const QString& APath)
{
    QString resultat;
    qsizetype i = 0;
    while (i < APath.size()) {
        const qsizetype ouvre = APath.indexOf(u'%', i);
        if (ouvre < 0)
            break;
        const qsizetype ferme = APath.indexOf(u'%', ouvre + 1);
        if (ferme < 0)
            break;
        resultat += APath.mid(i, ouvre - i);
        const QString nom = APath.mid(ouvre + 1, ferme - ouvre - 1);
        const QByteArray cle = nom.toLocal8Bit();
        if (!nom.isEmpty() && qEnvironmentVariableIsSet(cle.constData())) {
            resultat += qEnvironmentVariable(cle.constData());
            i = ferme + 1;
        } else {
            // Not a variable: the first "%" stays and the second may open one.
            resultat += APath.mid(ouvre, ferme - ouvre);
            i = ferme;
        }
    }
    resultat += APath.mid(i);
    return resultat;
}

QString GetDossierTemporaire()
{
    QString d = QDir::tempPath();
    return d.endsWith(u'/') ? d : d + u'/';
}

TypeNomEtPlateformeDossierBin NomEtPlateformeDepuisDossier(const QString& ADossier)
{
    TypeNomEtPlateformeDossierBin r{ADossier, QString()};
    static const QString win64 = QStringLiteral("/win64/");
    if (!ADossier.endsWith(win64, Qt::CaseInsensitive))
        return r;
    QString reste = ADossier.left(ADossier.size() - win64.size());
    reste = reste.left(reste.lastIndexOf(u'/') + 1);
    if (reste.endsWith(QStringLiteral("/bin/"), Qt::CaseInsensitive)) {
        r.Nom = reste;
        r.Plateforme = QStringLiteral("win64");
    }
    return r;
}

TypeNomEtPlateformeDossierBin NomEtPlateformeDossierBin(bool AModulePrincipal)
{
    // The code is linked into the program: both modules are the program's file.
    static std::array<TypeNomEtPlateformeDossierBin, 2> cache;
    static std::mutex verrou;
    const std::lock_guard<std::mutex> garde(verrou);
    TypeNomEtPlateformeDossierBin& entree = cache[AModulePrincipal ? 1 : 0];
    if (entree.Nom.isEmpty()) {
        const QString programme = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
        QString dossier = QFileInfo(programme).absolutePath();
        if (!dossier.endsWith(u'/'))
            dossier += u'/';
        entree = NomEtPlateformeDepuisDossier(dossier);
    }
    return entree;
}

QString DossierBin(bool AModulePrincipal)
{
    return NomEtPlateformeDossierBin(AModulePrincipal).Nom;
}
