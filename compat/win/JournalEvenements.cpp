#include "compat/win/JournalEvenements.h"

#include "compat/rtl/Exceptions.h"

#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <syslog.h>
#include <utility>

class TSourceEvenements
{
public:
    explicit TSourceEvenements(const QString& nom) : Nom(nom) {}
    QString Nom;
};

namespace {

TRecepteurEvenements& Recepteur()
{
    static TRecepteurEvenements recepteur;
    return recepteur;
}

int Priorite(Word type)
{
    switch (type) {
    case EVENTLOG_ERROR_TYPE: return LOG_USER | LOG_ERR;
    case EVENTLOG_WARNING_TYPE: return LOG_USER | LOG_WARNING;
    case EVENTLOG_AUDIT_SUCCESS: return LOG_AUTH | LOG_NOTICE;
    case EVENTLOG_AUDIT_FAILURE: return LOG_AUTH | LOG_WARNING;
    default: return LOG_USER | LOG_INFO;
    }
}

} // namespace

THandleSourceEvenements RegisterEventSource(const QString& ANomSource)
{
    return new TSourceEvenements(ANomSource);
}

void DeregisterEventSource(THandleSourceEvenements ASource)
{
    delete ASource;
}

bool ReportEvent(THandleSourceEvenements ASource, Word AType, Word ACategorie, Cardinal AIdentifiant,
                 const QString& AMessage)
{
    if (!ASource)
        return false;
    if (const TRecepteurEvenements& recepteur = Recepteur())
        return recepteur({ASource->Nom, AType, ACategorie, AIdentifiant, AMessage});
    // The log keeps one record per call; line ends inside stay as line feeds.
    QString message = AMessage;
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QByteArray texte = QStringLiteral("%1 [%2]: %3").arg(ASource->Nom).arg(AIdentifiant).arg(message).toUtf8();
    ::syslog(Priorite(AType), "%s", texte.constData());
    return true;
}

TRecepteurEvenements DefinirRecepteurEvenements(TRecepteurEvenements ARecepteur)
{
    return std::exchange(Recepteur(), std::move(ARecepteur));
}

bool OuvrirObservateurEvenements(QString& AProgramme, Integer& ACode, QString& AMessage)
{
    const QStringList observateurs{QStringLiteral("gnome-logs"), QStringLiteral("ksystemlog")};
    AProgramme = observateurs.first();
    for (const QString& nom : observateurs) {
        const QString chemin = QStandardPaths::findExecutable(nom);
        if (chemin.isEmpty())
            continue;
        AProgramme = chemin;
        if (QProcess::startDetached(chemin, {}))
            return true;
        ACode = EACCES;
        AMessage = SysErrorMessage(ACode);
        return false;
    }
    ACode = ENOENT;
    AMessage = SysErrorMessage(ACode);
    return false;
}
