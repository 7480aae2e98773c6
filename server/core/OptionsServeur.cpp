#include "server/core/OptionsServeur.h"

#include <QDir>
#include <QHostAddress>
#include <QStandardPaths>

QString AnalyserOptionsServeur(const QStringList& AArguments, TypeOptionsServeur& AOptions)
{
    for (qsizetype i = 0; i < AArguments.size(); ++i) {
        const QString& option = AArguments[i];
        if (option != u"--port" && option != u"--ecoute" && option != u"--donnees" && option != u"--base")
            return QStringLiteral("Option inconnue : %1").arg(option);
        if (i + 1 >= AArguments.size())
            return QStringLiteral("Valeur manquante pour l'option %1").arg(option);
        const QString& valeur = AArguments[++i];
        if (option == u"--port") {
            bool ok = false;
            const uint port = valeur.toUInt(&ok);
            if (!ok || port > 65535)
                return QStringLiteral("Port invalide : %1").arg(valeur);
            AOptions.Port = quint16(port);
        } else if (option == u"--ecoute") {
            if (QHostAddress(valeur).isNull())
                return QStringLiteral("Adresse d'écoute invalide : %1").arg(valeur);
            AOptions.Ecoute = valeur;
        } else if (valeur.isEmpty()) {
            return QStringLiteral("Valeur manquante pour l'option %1").arg(option);
        } else if (option == u"--donnees") {
            AOptions.Donnees = valeur;
        } else {
            AOptions.Base = valeur;
        }
    }
    return {};
}

QString DossierDonneesParDefaut()
{
    QString racine = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (racine.isEmpty())
        racine = QDir::homePath();
    return QDir(racine).filePath(QStringLiteral("orbalis-serveur"));
}
