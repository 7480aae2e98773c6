#include "compat/win/Processus.h"

#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

std::optional<bool>& PresenceImposee()
{
    static std::optional<bool> present;
    return present;
}

std::function<void(const QString&)>& SortieImposee()
{
    static std::function<void(const QString&)> sortie;
    return sortie;
}

std::function<void()>& ArretImpose()
{
    static std::function<void()> action;
    return action;
}

} // namespace

QString NomFichierProgramme()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

Cardinal IdentifiantProcessus()
{
    return Cardinal(::getpid());
}

bool EstDebogueurPresent()
{
    if (PresenceImposee())
        return *PresenceImposee();
    QFile etat(QStringLiteral("/proc/self/status"));
    if (!etat.open(QIODevice::ReadOnly))
        return false;
    while (!etat.atEnd()) {
        const QByteArray ligne = etat.readLine();
        if (ligne.startsWith("TracerPid:"))
            return ligne.mid(10).trimmed().toLongLong() != 0;
    }
    return false;
}

void SortieDebogueur(const QString& AMessage)
{
    if (const auto& sortie = SortieImposee()) {
        sortie(AMessage);
        return;
    }
    if (!EstDebogueurPresent())
        return;
    const QByteArray octets = AMessage.toUtf8();
    std::fwrite(octets.constData(), 1, std::size_t(octets.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void PointArretDebogueur()
{
    if (const auto& action = ArretImpose()) {
        action();
        return;
    }
    std::raise(SIGTRAP);
}

std::optional<bool> DefinirDebogueurPresent(std::optional<bool> present)
{
    return std::exchange(PresenceImposee(), present);
}

std::function<void(const QString&)> DefinirSortieDebogueur(std::function<void(const QString&)> sortie)
{
    return std::exchange(SortieImposee(), std::move(sortie));
}

std::function<void()> DefinirPointArretDebogueur(std::function<void()> action)
{
    return std::exchange(ArretImpose(), std::move(action));
}
