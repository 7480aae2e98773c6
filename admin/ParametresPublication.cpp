#include "admin/ParametresPublication.h"

#include "platform/Type_UrlDecomposee.h"

#include "compat/nls/Nls.h"

#include <netdb.h>
#include <netinet/in.h>

namespace {

constexpr Word CPortHttp = 80;

// A decimal number, else the port of the TCP service of that name; the
// HTTP port when neither gives a port from 1 to 65535.
Word PortTcp(const QString& ATexte)
{
    bool estNombre = false;
    qint64 port = ATexte.toLongLong(&estNombre);
    if (!estNombre) {
        port = 0;
        const QByteArray nom = ATexte.trimmed().toLocal8Bit();
        if (!nom.isEmpty())
            if (const servent* s = getservbyname(nom.constData(), "tcp"))
                port = ntohs(quint16(s->s_port));
    }
    return port >= 1 && port <= 65535 ? Word(port) : CPortHttp;
}

} // namespace

QString UrlEcoute(const TypeParametresPublication& AParametres)
{
    QString url = AParametres.Chiffre ? QStringLiteral("https://") : QStringLiteral("http://");
    const QString& adresse = AParametres.AdresseIPEcoute;
    url += adresse.isEmpty() || adresse == u"0.0.0.0" ? QStringLiteral("+") : adresse;
    url += u':' + AParametres.PortTcpEcoute + u'/';
    if (!AParametres.Racine.isEmpty())
        url += AParametres.Racine + u'/';
    return url;
}

QString UrlLocale(const TypeParametresPublication& AParametres)
{
    if (AParametres.NomMachineLocal.isEmpty())
        return QString();
    TypeUrlDecomposee url;
    url.Https = AParametres.Chiffre;
    url.NomServeur = MinusculesLocale(AParametres.NomMachineLocal);
    url.PortTcp = PortTcp(AParametres.PortTcpEcoute);
    if (!AParametres.Racine.isEmpty())
        url.ParamUrl = u'/' + AParametres.Racine + u'/';
    QString texte;
    // A machine name that makes no URL gives no address rather than an error.
    url.TryGetUrlComplete(texte);
    return texte;
}

QString UrlPublique(const TypeParametresPublication& AParametres)
{
    return AParametres.AdressePublique.isEmpty() ? UrlLocale(AParametres) : AParametres.AdressePublique;
}

QString HotePublic(const TypeParametresPublication& AParametres)
{
    if (AParametres.AdressePublique.isEmpty())
        return AParametres.NomMachineLocal;
    TypeUrlDecomposee url;
    return url.TrySetUrlComplete(AParametres.AdressePublique) ? url.NomServeur : QString();
}
