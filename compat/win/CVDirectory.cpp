#include "compat/win/CVDirectory.h"

#include "compat/win/CVFile.h"
#include "compat/win/CVPath.h"
#include "compat/win/DossiersSpeciaux.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct TEntree
{
    QString Nom;
    bool Dossier = false; // a real folder, never a link to one
};

std::vector<TEntree> Entrees(const QString& ADossier, const QString& AMasque)
{
    std::vector<TEntree> resultat;
    const QDir dossier(ADossier);
    const QFileInfoList infos =
        dossier.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : infos) {
        if (!CorrespondAuMasque(info.fileName(), AMasque))
            continue;
        resultat.push_back({info.fileName(), info.isDir() && !info.isSymLink()});
    }
    return resultat;
}

bool EstLien(const QString& APath)
{
    struct stat st{};
    const QByteArray nom = QFile::encodeName(APath);
    return ::lstat(nom.constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// What clearing the read-only attribute means for a folder: its content
// can be removed.
void RendreModifiable(const QString& APath)
{
    struct stat st{};
    const QByteArray nom = QFile::encodeName(APath);
    if (::lstat(nom.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        ::chmod(nom.constData(), (st.st_mode & 07777) | S_IRWXU);
}

} // namespace

bool CorrespondAuMasque(const QString& ANom, const QString& AMasque)
{
    if (AMasque == u"*" || AMasque == u"*.*")
        return true;
    // "*" and "?" with backtracking to the last star: linear in practice,
    // never exponential.
    const QString nom = ANom.toCaseFolded();
    const QString masque = AMasque.toCaseFolded();
    qsizetype i = 0, j = 0, etoile = -1, reprise = 0;
    while (i < nom.size()) {
        if (j < masque.size() && (masque[j] == u'?' || masque[j] == nom[i])) {
            ++i;
            ++j;
        } else if (j < masque.size() && masque[j] == u'*') {
            etoile = j++;
            reprise = i;
        } else if (etoile >= 0) {
            j = etoile + 1;
            i = ++reprise;
        } else {
            return false;
        }
    }
    while (j < masque.size() && masque[j] == u'*')
        ++j;
    return j == masque.size();
}

bool TDirectory::CreateDirectory(const QString& APath)
{
    if (APath.isEmpty())
        return false;
    try {
        if (!QDir().mkpath(APath))
            return false;
        return TPath::Exists(APath);
    } catch (...) {
        return false;
    }
}

void TDirectory::CopyDirectory(const QString& APath, const QString& APathDest, bool AAvecRecopieDesRepertoireVide,
                               const TProgression& AProgression)
{
    for (const TEntree& e : Entrees(APath, QStringLiteral("*.*"))) {
        const QString source = TPath::Make(APath, e.Nom, false);
        const QString cible = TPath::Make(APathDest, e.Nom, false);
        if (e.Dossier) {
            if (e.Nom.startsWith(u'.'))
                continue;
            // The folder itself, not only its parent: else an empty leaf
            // folder would never be reproduced.
            if (AAvecRecopieDesRepertoireVide)
                CreateDirectory(cible);
            CopyDirectory(source, cible, AAvecRecopieDesRepertoireVide, AProgression);
        } else {
            if (EstLien(source))
                continue;
            CreateDirectory(APathDest);
            if (!QFileInfo(cible).exists() && !EstLien(cible))
                QFile::copy(source, cible);
            if (AProgression)
                AProgression();
        }
    }
}

bool TDirectory::DeleteContent(const QString& APath, const QString& AFiltre)
{
    for (const TEntree& e : Entrees(APath, AFiltre)) {
        const QString chemin = TPath::Make(APath, e.Nom, false);
        const bool fait = e.Dossier ? (RendreModifiable(chemin), Delete(chemin, true)) : TFile::Delete(chemin);
        if (!fait)
            return false;
    }
    return true;
}

bool TDirectory::Delete(const QString& APath, bool ARecursive)
{
    if (APath.isEmpty())
        return false;
    const QString chemin = APath.size() > 1 && APath.endsWith(u'/') ? APath.chopped(1) : APath;
    if (EstLien(chemin))
        return TFile::Delete(chemin);
    bool resultat = true;
    if (ARecursive)
        resultat = DeleteContent(chemin, QStringLiteral("*.*"));
    const QByteArray nom = QFile::encodeName(chemin);
    if (::rmdir(nom.constData()) != 0)
        return false;
    return resultat;
}

bool TDirectory::Exists(const QString& APath)
{
    return !APath.isEmpty() && QFileInfo(APath).isDir();
}

QStringList TDirectory::GetFiles(const QString& APath, const QString& AMasque, bool AUniquementLesFichiers)
{
    QStringList resultat;
    for (const TEntree& e : Entrees(APath, AMasque))
        if (!e.Dossier || !AUniquementLesFichiers)
            resultat.append(e.Nom);
    return resultat;
}

QStringList TDirectory::SearchFile(const QString& APath, const QString& ANameFile)
{
    QStringList resultat;
    for (const TEntree& e : Entrees(APath, QStringLiteral("*.*"))) {
        if (e.Dossier) {
            resultat += SearchFile(APath + e.Nom + u'/', ANameFile);
        } else if (e.Nom == ANameFile) {
            resultat.append(APath + e.Nom);
            break;
        }
    }
    return resultat;
}

Integer TDirectory::FilesCount(const QString& APath)
{
    return AllFilesCount(APath, QStringLiteral("*.*"), false);
}

Integer TDirectory::AllFilesCount(const QString& APath, const QString& AFiltre, bool AvecSousRepertoire)
{
    Integer n = 0;
    for (const TEntree& e : Entrees(APath, AFiltre)) {
        if (!e.Dossier)
            ++n;
        else if (AvecSousRepertoire && !e.Nom.startsWith(u'.'))
            n += AllFilesCount(TPath::Make(APath, e.Nom, false), AFiltre, true);
    }
    return n;
}

QString TDirectory::SpecialFolder(Integer ACSIDL_Folder, Cardinal)
{
    return DossierSpecialSysteme(ACSIDL_Folder);
}
