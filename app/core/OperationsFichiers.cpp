#include "app/core/OperationsFichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void TFichiersShell::AjouterSuffixe(const QString& ASuffixe, QString& ANomFichier)
{
    if (ASuffixe.trimmed().isEmpty())
        return;
    const QFileInfo f(ANomFichier);
    const QString nom = f.fileName();
    const qsizetype point = nom.lastIndexOf(u'.');
    const QString base = point > 0 ? nom.left(point) : nom;
    const QString extension = point > 0 ? nom.mid(point) : QString();
    ANomFichier = f.absoluteDir().filePath(base + ASuffixe + extension);
}

void TFichiersShell::AjouterVersion(const TypeVersion& AVersion, QString& ANomFichier)
{
    AjouterSuffixe(QStringLiteral("_V_") + VersionEnChaine(VersionTronquee(AVersion, 3), QStringLiteral("_")), ANomFichier);
}

bool TFichiersShell::Copier(const QString& ASource, const QString& ADestination, bool AEcraser)
{
    if (QFileInfo::exists(ADestination)) {
        if (!AEcraser)
            return false;
        if (!QFile::remove(ADestination))
            return false;
    }
    return QFile::copy(ASource, ADestination);
}
