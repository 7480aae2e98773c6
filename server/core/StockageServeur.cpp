#include "server/core/StockageServeur.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions cDroitsDossier = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions cDroitsFichier = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

QString PreparerDossierDonnees(const QString& ADossier)
{
    if (!QDir().mkpath(ADossier) || !QFile::setPermissions(ADossier, cDroitsDossier))
        return QStringLiteral("Impossible de créer le dossier de données %1").arg(ADossier);
    return {};
}

QString EcrireFichierProtege(const QString& ANomFichier, const QByteArray& AOctets)
{
    QSaveFile fichier(ANomFichier);
    const QString refus = QStringLiteral("Impossible d'écrire le fichier %1").arg(ANomFichier);
    if (!fichier.open(QIODevice::WriteOnly))
        return refus;
    // The temporary file is restricted before anything is written in it.
    if (!fichier.setPermissions(cDroitsFichier) || fichier.write(AOctets) != AOctets.size() || !fichier.flush() || ::fsync(fichier.handle()) != 0) {
        fichier.cancelWriting();
        return refus;
    }
    if (!fichier.commit())
        return refus;
    return {};
}

bool LireFichier(const QString& ANomFichier, QByteArray& AOctets)
{
    QFile fichier(ANomFichier);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    AOctets = fichier.readAll();
    return fichier.error() == QFileDevice::NoError;
}
