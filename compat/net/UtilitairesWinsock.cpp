#include "compat/net/UtilitairesWinsock.h"

#include "compat/rtl/Format.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <sys/socket.h>

namespace {

[[noreturn]] void LeverAdresseInvalide(int ACode)
{
    throw Exception(RS_UtilitairesWinsock::SAdresseInvalideChaine, {ACode, SysErrorMessage(ACode)});
}

void EcrireFamille(TypeAdresseSocket& A, Word AFamille)
{
    A.Octets[0] = quint8(AFamille & 0xFF);
    A.Octets[1] = quint8(AFamille >> 8);
}

int FamilleSysteme(Integer AFamilleStockee)
{
    switch (AFamilleStockee) {
    case AF_INET_STOCKE:
        return AF_INET;
    case AF_INET6_STOCKE:
        return AF_INET6;
    default:
        return AF_UNSPEC;
    }
}

bool LirePort(const QString& ATexte, Word& APort)
{
    bool ok = false;
    const uint p = ATexte.toUInt(&ok, 10);
    if (!ok || p > 0xFFFF || ATexte.startsWith(u'+'))
        return false;
    APort = Word(p);
    return true;
}

} // namespace

void InitialiserWinsock()
{
}

QString SansZerosDeTete(const QString& AAdresse)
{
    QString resultat;
    resultat.reserve(AAdresse.size() + 4);
    bool debutNombre = true;
    for (const QChar c : AAdresse) {
        const bool chiffre = c >= u'0' && c <= u'9';
        if (debutNombre && c == u'0')
            continue;
        if (debutNombre && !chiffre)
            resultat += u'0';
        resultat += c;
        debutNombre = !chiffre;
    }
    if (debutNombre)
        resultat += u'0';
    return resultat;
}

TypeAdresseSocket ChaineEnAdresseSocket(Word AFamille, const QString& AAdresse)
{
    InitialiserWinsock();
    TypeAdresseSocket r;
    Word port = 0;
    if (AFamille == AF_INET_STOCKE) {
        QString texte = SansZerosDeTete(AAdresse);
        const qsizetype deuxPoints = texte.indexOf(u':');
        if (deuxPoints >= 0) {
            if (!LirePort(texte.mid(deuxPoints + 1), port))
                LeverAdresseInvalide(EINVAL);
            texte.truncate(deuxPoints);
        }
        const QByteArray ascii = texte.toLatin1();
        in_addr a{};
        if (texte.isEmpty() || ascii.contains('\0') || ::inet_aton(ascii.constData(), &a) == 0)
            LeverAdresseInvalide(EINVAL);
        EcrireFamille(r, AF_INET_STOCKE);
        std::memcpy(&r.Octets[4], &a, 4);
    } else if (AFamille == AF_INET6_STOCKE) {
        QString texte = AAdresse;
        if (texte.startsWith(u'[')) {
            const qsizetype ferme = texte.indexOf(u']');
            if (ferme < 0)
                LeverAdresseInvalide(EINVAL);
            const QString suite = texte.mid(ferme + 1);
            if (!suite.isEmpty() && (!suite.startsWith(u':') || !LirePort(suite.mid(1), port)))
                LeverAdresseInvalide(EINVAL);
            texte = texte.mid(1, ferme - 1);
        }
        quint32 portee = 0;
        const qsizetype pourcent = texte.indexOf(u'%');
        if (pourcent >= 0) {
            bool ok = false;
            portee = texte.mid(pourcent + 1).toUInt(&ok, 10);
            if (!ok)
                LeverAdresseInvalide(EINVAL);
            texte.truncate(pourcent);
        }
        const QByteArray ascii = texte.toLatin1();
        in6_addr a{};
        if (ascii.contains('\0') || ::inet_pton(AF_INET6, ascii.constData(), &a) != 1)
            LeverAdresseInvalide(EINVAL);
        EcrireFamille(r, AF_INET6_STOCKE);
        std::memcpy(&r.Octets[8], &a, 16);
        std::memcpy(&r.Octets[24], &portee, 4);
    } else {
        LeverAdresseInvalide(EAFNOSUPPORT);
    }
    r.Octets[2] = quint8(port >> 8);
    r.Octets[3] = quint8(port & 0xFF);
    return r;
}

QString AdresseSocketEnChaine(const TypeAdresseSocket& AAdresse)
{
    InitialiserWinsock();
    char tampon[INET6_ADDRSTRLEN] = {};
    const Word port = AAdresse.Port();
    if (AAdresse.Famille() == AF_INET_STOCKE) {
        ::inet_ntop(AF_INET, &AAdresse.Octets[4], tampon, sizeof tampon);
        QString s = QString::fromLatin1(tampon);
        return port ? s + u':' + QString::number(port) : s;
    }
    if (AAdresse.Famille() == AF_INET6_STOCKE) {
        ::inet_ntop(AF_INET6, &AAdresse.Octets[8], tampon, sizeof tampon);
        QString s = QString::fromLatin1(tampon);
        quint32 portee = 0;
        std::memcpy(&portee, &AAdresse.Octets[24], 4);
        if (portee)
            s += u'%' + QString::number(portee);
        return port ? u'[' + s + QStringLiteral("]:") + QString::number(port) : s;
    }
    throw Exception(RS_UtilitairesWinsock::SAdresseInvalideAdresse, {EAFNOSUPPORT, SysErrorMessage(EAFNOSUPPORT)});
}

sockaddr_in AdresseSocketIPv4(const TypeAdresseSocket& AAdresse)
{
    if (AAdresse.Famille() != AF_INET_STOCKE)
        throw Exception(RS_UtilitairesWinsock::SFamilleInvalide);
    sockaddr_in r{};
    r.sin_family = AF_INET;
    std::memcpy(&r.sin_port, &AAdresse.Octets[2], 2);
    std::memcpy(&r.sin_addr, &AAdresse.Octets[4], 4);
    return r;
}

sockaddr_in6 AdresseSocketIPv6(const TypeAdresseSocket& AAdresse)
{
    if (AAdresse.Famille() != AF_INET6_STOCKE)
        throw Exception(RS_UtilitairesWinsock::SFamilleInvalide);
    sockaddr_in6 r{};
    r.sin6_family = AF_INET6;
    std::memcpy(&r.sin6_port, &AAdresse.Octets[2], 2);
    std::memcpy(&r.sin6_flowinfo, &AAdresse.Octets[4], 4);
    std::memcpy(&r.sin6_addr, &AAdresse.Octets[8], 16);
    std::memcpy(&r.sin6_scope_id, &AAdresse.Octets[24], 4);
    return r;
}

void AffecterPortIPv4(TypeAdresseSocket& AAdresse, Word APort)
{
    if (AAdresse.Famille() != AF_INET_STOCKE)
        throw Exception(RS_UtilitairesWinsock::SFamilleInvalide);
    AAdresse.Octets[2] = quint8(APort >> 8);
    AAdresse.Octets[3] = quint8(APort & 0xFF);
}

void AffecterPortIPv6(TypeAdresseSocket& AAdresse, Word APort)
{
    if (AAdresse.Famille() != AF_INET6_STOCKE)
        throw Exception(RS_UtilitairesWinsock::SFamilleInvalide);
    AAdresse.Octets[2] = quint8(APort >> 8);
    AAdresse.Octets[3] = quint8(APort & 0xFF);
}

TypeAdresseSocket DepuisAdresseSysteme(const sockaddr* AAdresse, qsizetype ALongueur)
{
    TypeAdresseSocket r;
    if (!AAdresse || ALongueur < qsizetype(sizeof(sa_family_t)))
        return r;
    const qsizetype n = std::min<qsizetype>(ALongueur, qsizetype(r.Octets.size()));
    std::memcpy(r.Octets.data(), AAdresse, size_t(n));
    if (AAdresse->sa_family == AF_INET)
        EcrireFamille(r, AF_INET_STOCKE);
    else if (AAdresse->sa_family == AF_INET6)
        EcrireFamille(r, AF_INET6_STOCKE);
    else
        EcrireFamille(r, Word(AAdresse->sa_family));
    return r;
}

bool VersAdresseSysteme(const TypeAdresseSocket& AAdresse, sockaddr_storage& ASysteme, socklen_t& ALongueur)
{
    ASysteme = {};
    if (AAdresse.Famille() == AF_INET_STOCKE) {
        const sockaddr_in a = AdresseSocketIPv4(AAdresse);
        std::memcpy(&ASysteme, &a, sizeof a);
        ALongueur = sizeof a;
        return true;
    }
    if (AAdresse.Famille() == AF_INET6_STOCKE) {
        const sockaddr_in6 a = AdresseSocketIPv6(AAdresse);
        std::memcpy(&ASysteme, &a, sizeof a);
        ALongueur = sizeof a;
        return true;
    }
    return false;
}

TypeTableauAdressesWinsock ResoudreNom(const QString& ANom, const QString& AService, Integer AOptions,
                                       Integer AFamille, Integer ATypeSocket, Integer AProtocole)
{
    InitialiserWinsock();
    addrinfo indices{};
    indices.ai_flags = AOptions;
    indices.ai_family = AFamille == 0 ? AF_UNSPEC : FamilleSysteme(AFamille);
    indices.ai_socktype = ATypeSocket;
    indices.ai_protocol = AProtocole;
    const QByteArray nom = ANom.toUtf8();
    const QByteArray service = AService.toUtf8();
    addrinfo* resultats = nullptr;
    const int code = AFamille != 0 && indices.ai_family == AF_UNSPEC
                         ? EAI_FAMILY
                         : ::getaddrinfo(ANom.isEmpty() ? nullptr : nom.constData(),
                                         AService.isEmpty() ? nullptr : service.constData(), &indices, &resultats);
    if (code != 0)
        throw Exception(RS_UtilitairesWinsock::SEchecResolution,
                        {ANom, code, QString::fromLocal8Bit(::gai_strerror(code))});
    TypeTableauAdressesWinsock tableau;
    for (const addrinfo* r = resultats; r; r = r->ai_next)
        tableau.push_back(DepuisAdresseSysteme(r->ai_addr, qsizetype(r->ai_addrlen)));
    ::freeaddrinfo(resultats);
    return tableau;
}

bool EssayerResoudreNomHote(const QString& ANom, Integer& ACode, QString& ATexte)
{
    addrinfo indices{};
    indices.ai_socktype = SOCK_STREAM;
    const QByteArray nom = ANom.toUtf8();
    addrinfo* resultats = nullptr;
    ACode = nom.isEmpty() || nom.contains('\0') ? EAI_NONAME : ::getaddrinfo(nom.constData(), nullptr, &indices, &resultats);
    if (resultats)
        ::freeaddrinfo(resultats);
    ATexte = ACode == 0 ? QString() : QString::fromLocal8Bit(::gai_strerror(ACode));
    return ACode == 0;
}

QString MessageErreurWinsock(const QString& AFormat, const QString& AInfo)
{
    const int code = errno;
    return Format(AFormat, {code, SysErrorMessage(code), AInfo});
}

Exception ExceptionWinsock(const QString& AFormat, const QString& AInfo)
{
    return Exception(MessageErreurWinsock(AFormat, AInfo));
}
