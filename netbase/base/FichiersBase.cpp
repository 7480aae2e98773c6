#include "netbase/base/FichiersBase.h"

#include "netbase/base/NetBase.h"

#include "core/serialization/Compresseur.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Format.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace FichiersBase {

namespace {

QByteArray Chemin(const QString& ANom)
{
    return QFile::encodeName(ANom);
}

bool EcrireTout(int AHandle, const char* ADonnees, qsizetype ATaille)
{
    while (ATaille > 0) {
        const ssize_t n = ::write(AHandle, ADonnees, size_t(ATaille));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        ADonnees += n;
        ATaille -= n;
    }
    return true;
}

void SynchroniserDossier(const QString& ANomFichier)
{
    const int d = ::open(Chemin(QFileInfo(ANomFichier).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
}

QString Hex(Cardinal AValeur, int ALargeur)
{
    return QStringLiteral("%1").arg(AValeur, ALargeur, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString NomFichierBaseSansExtension(const QString& ANomFichier)
{
    return QFileInfo(ANomFichier).completeBaseName().trimmed();
}

QString DossierBase(const QString& ANomFichier)
{
    return QDir(QFileInfo(ANomFichier).absolutePath()).filePath(NomFichierBaseSansExtension(ANomFichier));
}

QStringList ExtensionsFichiersBase()
{
    return {QStringLiteral(".sem"), QStringLiteral(".bak"), QStringLiteral(".tmp"), QStringLiteral(".zip"), QStringLiteral(".sav"),
            QStringLiteral(".ivb"), QStringLiteral(".arch"), QStringLiteral(".cfg"), QStringLiteral(".sauv"), QStringLiteral(".~orb")};
}

QString DossierUtilisateurs(const QString& ANomFichier)
{
    return QDir(DossierBase(ANomFichier)).filePath(QStringLiteral("UTILISATEURS"));
}

QString NomRelatifFichierImp(Byte AGenreUtilisateur, Cardinal ANumeroUtilisateur, Byte AGenreClient)
{
    return QStringLiteral("UTILISATEURS/%1_%2_%3.imp").arg(Hex(AGenreUtilisateur, 2), Hex(ANumeroUtilisateur, 8), Hex(AGenreClient, 2));
}

QString NomFichierUtilisateur(const QString& ANomFichier, Byte AGenreUtilisateur, Cardinal ANumeroUtilisateur, Byte AGenreClient,
                              const QString& AExtension)
{
    const QDir dossier(DossierUtilisateurs(ANomFichier));
    const QString ancien =
        dossier.filePath(QStringLiteral("%1_%2.%3").arg(Hex(AGenreUtilisateur, 2), Hex(ANumeroUtilisateur, 8), AExtension));
    const QString actuel = dossier.filePath(
        QStringLiteral("%1_%2_%3.%4").arg(Hex(AGenreUtilisateur, 2), Hex(ANumeroUtilisateur, 8), Hex(AGenreClient, 2), AExtension));
    if (QFileInfo::exists(ancien))
        ::rename(Chemin(ancien).constData(), Chemin(actuel).constData());
    return actuel;
}

QStringList ListeFichiersBase(const QString& ANomFichier, bool AAvecUtilisateurs, bool ASansBase)
{
    QStringList liste;
    if (!ASansBase)
        liste.append(ANomFichier);
    if (AAvecUtilisateurs) {
        QStringList utilisateurs;
        QDirIterator it(DossierUtilisateurs(ANomFichier), QDir::Files | QDir::Hidden | QDir::System);
        while (it.hasNext())
            utilisateurs.append(it.next());
        utilisateurs.sort();
        liste += utilisateurs;
    }
    return liste;
}

bool MemeFichier(const QString& A, const QString& B)
{
    struct stat a, b;
    if (::stat(Chemin(A).constData(), &a) != 0 || ::stat(Chemin(B).constData(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void EcrireFichierAtomique(const QString& ANomFichier, const QByteArray& AOctets)
{
    const QFileInfo info(ANomFichier);
    const QString temporaire = QDir(info.absolutePath()).filePath(info.completeBaseName() + QStringLiteral(".tmp"));
    // The new file keeps the permissions of the one it replaces (a file
    // restricted to its owner stays so).
    struct stat etat {};
    const mode_t mode = ::stat(Chemin(ANomFichier).constData(), &etat) == 0 ? (etat.st_mode & 0777) : 0644;
    ::unlink(Chemin(temporaire).constData());
    const int h = ::open(Chemin(temporaire).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (h < 0)
        throw EWriteError();
    const bool ecrit = EcrireTout(h, AOctets.constData(), AOctets.size()) && ::fsync(h) == 0;
    ::close(h);
    if (!ecrit || ::rename(Chemin(temporaire).constData(), Chemin(ANomFichier).constData()) != 0) {
        ::unlink(Chemin(temporaire).constData());
        throw EWriteError();
    }
    SynchroniserDossier(ANomFichier);
}

void CopierFichier(const QString& ASource, const QString& ACible)
{
    try {
        QFile source(ASource);
        if (!source.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(ACible).absolutePath()))
            throw EWriteError();
        EcrireFichierAtomique(ACible, source.readAll());
    } catch (const Exception&) {
        throw EInOutError(Format(RS_FichiersBase::SErreurCopie.Texte(), {ASource, ACible}));
    }
}

void DeplacerFichier(const QString& ASource, const QString& ACible)
{
    if (!QDir().mkpath(QFileInfo(ACible).absolutePath()))
        throw EInOutError(Format(RS_FichiersBase::SErreurRenommage.Texte(), {ASource, ACible}));
    if (::rename(Chemin(ASource).constData(), Chemin(ACible).constData()) == 0) {
        SynchroniserDossier(ACible);
        return;
    }
    if (errno != EXDEV)
        throw EInOutError(Format(RS_FichiersBase::SErreurRenommage.Texte(), {ASource, ACible}));
    try {
        CopierFichier(ASource, ACible);
    } catch (const Exception&) {
        throw EInOutError(Format(RS_FichiersBase::SErreurRenommage.Texte(), {ASource, ACible}));
    }
    ::unlink(Chemin(ASource).constData());
}

bool DisquePret(const QString& AChemin, QString& AMessage)
{
    QFileInfo info(QFileInfo(AChemin).absolutePath());
    QString dossier = info.absoluteFilePath();
    while (!QFileInfo::exists(dossier) && QFileInfo(dossier).absolutePath() != dossier)
        dossier = QFileInfo(dossier).absolutePath();
    struct statvfs s;
    if (::statvfs(Chemin(dossier).constData(), &s) == 0)
        return true;
    AMessage = Format(RS_FichiersBase::SDisqueNonPret.Texte(), {AChemin});
    return false;
}

namespace {
QString Cible(const QString& ANom, const QString& ADossierSource, const QString& ADossierCible)
{
    QString cible = ANom;
    const qsizetype i = cible.indexOf(ADossierSource);
    if (i >= 0)
        cible.replace(i, ADossierSource.size(), ADossierCible);
    return cible;
}
} // namespace

QString CopierFichiersBase(const QString& ANomSource, const QString& ANomCible, const QStringList& AListe)
{
    const QString source = DossierBase(ANomSource), cible = DossierBase(ANomCible);
    try {
        for (const QString& nom : AListe) {
            if (!QFileInfo::exists(nom))
                continue;
            const QString c = Cible(nom, source, cible);
            if (MemeFichier(nom, c))
                continue;
            CopierFichier(nom, c);
        }
    } catch (const Exception& E) {
        return E.Message();
    }
    return {};
}

QString DeplacerFichiersBase(const QString& ANomSource, const QString& ANomCible, bool ADeplacer, bool AAvecUtilisateurs)
{
    const QStringList liste = ListeFichiersBase(ANomSource, AAvecUtilisateurs, false);
    if (!ADeplacer)
        return CopierFichiersBase(ANomSource, ANomCible, liste);
    const QString source = DossierBase(ANomSource), cible = DossierBase(ANomCible);
    try {
        for (const QString& nom : liste) {
            QString c = Cible(nom, source, cible);
            if (nom == ANomSource) {
                const QFileInfo info(c);
                c = QDir(info.path()).filePath(info.completeBaseName() + u'.' + QFileInfo(ANomCible).suffix());
            }
            if (nom == c || MemeFichier(nom, c))
                continue;
            DeplacerFichier(nom, c);
        }
    } catch (const Exception& E) {
        return E.Message();
    }
    return {};
}

bool ZipperFichiersBase(const QString& ANomFichier, TCompresseurZip* AZip, IFichierNetBase* AFichier, const QStringList& AListe)
{
    try {
        bool tous = AFichier ? AFichier->AjouterAArchive(AZip) : true;
        for (const QString& nom : AListe)
            tous = AZip->AjouterFichier(nom, true, {}) && tous;
        return tous;
    } catch (const EFOpenError&) {
        LeverErreurNet<EExceptionNet>(Format(RS_FichiersBase::SBaseUtilisee.Texte(), {ANomFichier}));
    } catch (const EExceptionNet&) {
        throw;
    } catch (const Exception& E) {
        LeverErreurNet<EExceptionNet>(E.Message());
    }
}

bool ZipperFichiersBaseDeNom(const QString& ANomFichier, TCompresseurZip* AZip, bool AAvecUtilisateurs)
{
    return ZipperFichiersBase(ANomFichier, AZip, nullptr, ListeFichiersBase(ANomFichier, AAvecUtilisateurs, false));
}

} // namespace FichiersBase
