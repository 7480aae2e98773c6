#include "app/core/FermetureApplicationsSoeurs.h"

#include "app/core/LigneDeCommande.h"

#include "compat/crypto/Hachage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A folder of this user only: stop sockets in it are out of reach of others.
QString DossierSockets()
{
    QString racine = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (racine.isEmpty())
        racine = QDir::tempPath() + QStringLiteral("/orbalis-%1").arg(::getuid());
    const QString dossier = racine + QStringLiteral("/OIP_ArretDemande");
    QDir().mkpath(dossier);
    ::chmod(QFile::encodeName(dossier).constData(), 0700);
    return dossier;
}

bool DossierSur(const QString& ADossier)
{
    struct stat e{};
    return ::lstat(QFile::encodeName(ADossier).constData(), &e) == 0 && S_ISDIR(e.st_mode) && e.st_uid == ::getuid()
        && (e.st_mode & 077) == 0;
}

bool Adresse(const QString& AChemin, sockaddr_un& AAdresse)
{
    const QByteArray c = QFile::encodeName(AChemin);
    if (c.size() >= qsizetype(sizeof AAdresse.sun_path))
        return false;
    AAdresse = {};
    AAdresse.sun_family = AF_UNIX;
    memcpy(AAdresse.sun_path, c.constData(), size_t(c.size()));
    return true;
}

bool EnVie(qint64 APid)
{
    if (::kill(pid_t(APid), 0) != 0 && errno != EPERM)
        return false;
    // An ended process that its parent has not collected yet counts as ended.
    QFile etat(QStringLiteral("/proc/%1/stat").arg(APid));
    if (!etat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray ligne = etat.readAll();
    const qsizetype fin = ligne.lastIndexOf(')');
    return fin < 0 || fin + 2 >= ligne.size() || ligne.at(fin + 2) != 'Z';
}

bool AttendreFin(qint64 APid, Integer ADelai)
{
    QElapsedTimer chrono;
    chrono.start();
    while (EnVie(APid)) {
        if (chrono.elapsed() >= ADelai)
            return false;
        QThread::msleep(20);
    }
    return true;
}

void DemanderArret(const QString& AChemin, qint64 APid)
{
    sockaddr_un a;
    if (!Adresse(CheminSocketArretDemande(AChemin, APid), a))
        return;
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return;
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        // The listener may close first: no SIGPIPE for the closer.
        const char demande = 'A';
        (void)!::send(s, &demande, 1, MSG_NOSIGNAL);
    }
    ::close(s);
}

} // namespace

QString CheminSocketArretDemande(const QString& AChemin, qint64 APid)
{
    const QByteArray nom = (AChemin.toLower() + QStringLiteral("#OIP_ArretDemande")).toUtf8();
    return DossierSockets() + u'/' + EmpreinteMD5EnHexa(EmpreinteMD5Tampon(nom.constData(), nom.size())) + u'.'
         + QString::number(APid);
}

TEcouteArretDemande::TEcouteArretDemande(const QString& ACheminProgramme, std::function<void()> AArret)
    : FChemin(CheminSocketArretDemande(ACheminProgramme, QCoreApplication::applicationPid())), FArret(std::move(AArret))
{
    sockaddr_un a;
    if (!DossierSur(QFileInfo(FChemin).path()) || !Adresse(FChemin, a))
        return;
    ::unlink(a.sun_path);
    FSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (FSocket < 0)
        return;
    if (::bind(FSocket, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(FSocket, 4) != 0) {
        ::close(FSocket);
        FSocket = -1;
        return;
    }
    ::chmod(a.sun_path, 0600);
    FNotification = new QSocketNotifier(FSocket, QSocketNotifier::Read);
    QObject::connect(FNotification, &QSocketNotifier::activated, [this] { Accepter(); });
}

TEcouteArretDemande::~TEcouteArretDemande()
{
    delete FNotification;
    if (FSocket >= 0) {
        ::close(FSocket);
        ::unlink(QFile::encodeName(FChemin).constData());
    }
}

void TEcouteArretDemande::Accepter()
{
    const int c = ::accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0)
        return;
    ucred pair{};
    socklen_t l = sizeof pair;
    const bool memeUtilisateur = ::getsockopt(c, SOL_SOCKET, SO_PEERCRED, &pair, &l) == 0 && pair.uid == ::getuid();
    ::close(c);
    if (memeUtilisateur && FArret)
        FArret();
}

Integer FermerApplicationsSoeurs(const QString& AChemin, bool AChercherSeulement, const TypeDelaisFermeture& ADelais)
{
    const qint64 moi = QCoreApplication::applicationPid();
    const QString cible = QFileInfo(AChemin).canonicalFilePath();
    Integer nombre = 0;
    for (const QString& entree : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = entree.toLongLong(&ok);
        if (!ok || pid == moi)
            continue;
        const QString dossier = QStringLiteral("/proc/") + entree;
        struct stat e{};
        if (::stat(QFile::encodeName(dossier).constData(), &e) != 0 || e.st_uid != ::getuid())
            continue;
        // Unreadable for processes of other users: skipped, as they are not ours.
        const QString exe = QFileInfo(dossier + QStringLiteral("/exe")).symLinkTarget();
        if (exe.isEmpty() || exe != cible)
            continue;
        ++nombre;
        if (AChercherSeulement)
            continue;
        DemanderArret(AChemin, pid);
        if (AttendreFin(pid, ADelais.AttenteArret))
            continue;
        ::kill(pid_t(pid), SIGTERM);
        if (!AttendreFin(pid, ADelais.AttenteTerminaison))
            ::kill(pid_t(pid), SIGKILL);
    }
    return nombre;
}

Integer ExecuterFermetureApplicationsSoeurs(const QString& AChemin, const TypeDelaisFermeture& ADelais)
{
    try {
        const bool compter = TLigneDeCommande::ParametrePresent(QStringLiteral("RechercherUniquement"));
        const Integer n = FermerApplicationsSoeurs(AChemin, compter, ADelais);
        return compter && n > 0 ? 2 : 1;
    } catch (...) {
        return -501;
    }
}
