#include "compat/win/Registre.h"

#include "compat/rtl/SysUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString& FichierDefini(TRacineRegistre racine)
{
    static QString fichiers[2];
    return fichiers[int(racine)];
}

// "Software\Calvern Systems\Traces" as the settings file names it.
QString CheminNormalise(const QString& cle)
{
    QString chemin = cle;
    chemin.replace(u'\\', u'/');
    while (chemin.startsWith(u'/'))
        chemin.remove(0, 1);
    while (chemin.endsWith(u'/'))
        chemin.chop(1);
    return chemin;
}

QString TexteValeur(const QVariant& valeur)
{
    // A value holding commas comes back as a list; the registry knows one text.
    if (valeur.typeId() == QMetaType::QStringList)
        return valeur.toStringList().join(u',');
    return valeur.toString();
}

// The folder of a hive's file, created when missing (0700 for the user's,
// whose file may hold enciphered passwords).
int PreparerDossier(const QString& dossier, bool prive)
{
    const QFileInfo info(dossier);
    if (info.isDir())
        return 0;
    if (info.exists())
        return ENOTDIR;
    const QString parent = info.absolutePath();
    if (parent != dossier) {
        const int e = PreparerDossier(parent, false);
        if (e != 0)
            return e;
    }
    if (::mkdir(QFile::encodeName(dossier).constData(), prive ? 0700 : 0755) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

void SynchroniserDossier(const QString& dossier)
{
    const int fd = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

int PreparerEcritureRegistre(TRacineRegistre racine)
{
    const QString fichier = FichierRacineRegistre(racine);
    const bool prive = racine == HKEY_CURRENT_USER;
    const QFileInfo info(fichier);
    const QString dossier = info.absolutePath();
    if (const int e = PreparerDossier(dossier, prive))
        return e;
    const QByteArray nom = QFile::encodeName(fichier);
    if (!info.exists()) {
        const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, prive ? 0600 : 0644);
        if (fd < 0 && errno != EEXIST)
            return errno;
        if (fd >= 0)
            ::close(fd);
    } else if (info.isDir()) {
        return EISDIR;
    }
    // The file is replaced by renaming a new one beside it.
    if (::access(nom.constData(), W_OK) != 0 || ::access(QFile::encodeName(dossier).constData(), W_OK) != 0)
        return errno;
    return 0;
}

int EcrireValeurRegistre(TRacineRegistre racine, const QString& cle, const QString& nom, const QString& texte)
{
    if (nom.contains(u'/') || nom.contains(u'\\'))
        return EINVAL;
    if (const int e = PreparerEcritureRegistre(racine))
        return e;
    const QString fichier = FichierRacineRegistre(racine);
    QSettings reglages(fichier, QSettings::IniFormat);
    // The key and the value keep the spelling they already have in the file.
    const QString chemin = CheminNormalise(cle);
    const QString prefixe = chemin.isEmpty() ? QString() : chemin + u'/';
    QString section = chemin;
    QString complete = prefixe + nom;
    const QStringList cles = reglages.allKeys();
    for (const QString& k : cles) {
        if (k.compare(complete, Qt::CaseInsensitive) == 0) {
            complete = k;
            section.clear();
            break;
        }
        if (!prefixe.isEmpty() && k.startsWith(prefixe, Qt::CaseInsensitive))
            section = k.left(chemin.size());
    }
    if (!section.isEmpty())
        complete = section + u'/' + nom;
    errno = 0;
    reglages.setValue(complete, texte);
    reglages.sync();
    if (reglages.status() != QSettings::NoError)
        return errno != 0 ? errno : EIO;
    SynchroniserDossier(QFileInfo(fichier).absolutePath());
    return 0;
}

QString FichierRacineRegistre(TRacineRegistre racine)
{
    const QString& defini = FichierDefini(racine);
    if (!defini.isEmpty())
        return defini;
    if (racine == HKEY_LOCAL_MACHINE)
        return QStringLiteral("/etc/xdg/CalvernSystems/Registre.ini");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
         + QStringLiteral("/CalvernSystems/Registre.ini");
}

void DefinirFichierRacineRegistre(TRacineRegistre racine, const QString& fichier)
{
    FichierDefini(racine) = fichier;
}

bool TRegistry::OpenKeyReadOnly(const QString& ACle)
{
    CloseKey();
    const QString chemin = CheminNormalise(ACle);
    const QString prefixe = chemin.isEmpty() ? QString() : chemin + u'/';
    const QSettings reglages(FichierRacineRegistre(RootKey), QSettings::IniFormat);
    bool existe = chemin.isEmpty();
    QString nomExact = chemin;
    QList<TValeur> valeurs;
    for (const QString& cle : reglages.allKeys()) {
        if (!cle.startsWith(prefixe, Qt::CaseInsensitive))
            continue;
        if (!existe)
            nomExact = cle.left(chemin.size());
        existe = true;
        const QString nom = cle.mid(prefixe.size());
        if (!nom.contains(u'/'))
            valeurs.append({nom, TexteValeur(reglages.value(cle))});
    }
    if (!existe)
        return false;
    FChemin = nomExact;
    FValeurs = valeurs;
    return true;
}

void TRegistry::CloseKey()
{
    FChemin.clear();
    FValeurs.clear();
}

const TRegistry::TValeur* TRegistry::Chercher(const QString& ANom) const
{
    for (const TValeur& valeur : FValeurs)
        if (valeur.Nom.compare(ANom, Qt::CaseInsensitive) == 0)
            return &valeur;
    return nullptr;
}

bool TRegistry::ValueExists(const QString& ANom) const
{
    return Chercher(ANom) != nullptr;
}

QString TRegistry::ReadString(const QString& ANom) const
{
    const TValeur* valeur = Chercher(ANom);
    if (!valeur)
        throw ERegistryException(RS_Registre::SRegGetDataFailed, {ANom});
    return valeur->Texte;
}

Integer TRegistry::ReadInteger(const QString& ANom) const
{
    Integer resultat = 0;
    if (!TryStrToInt(ReadString(ANom), resultat))
        throw ERegistryException(RS_Registre::SInvalidRegType, {ANom});
    return resultat;
}
