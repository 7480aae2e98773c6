#include "compat/net/ProxySysteme.h"

#include <QList>
#include <QRegularExpression>
#include <QUrl>

#include <proxy.h>

#include <mutex>

QString PremierProxyHttp(const QList<QString>& AReponses)
{
    for (const QString& reponse : AReponses) {
        if (reponse.startsWith(QStringLiteral("direct://")))
            return QString();
        const QUrl url(reponse);
        if ((url.scheme() != u"http" && url.scheme() != u"https") || url.host().isEmpty())
            continue;
        return url.host() + u':' + QString::number(url.port(url.scheme() == u"https" ? 443 : 80));
    }
    return QString();
}

QString ProxyDeLaListe(const QString& AListe, const QString& ASchema)
{
    static const QRegularExpression separateurs(QStringLiteral("[;\\s]+"));
    QString pourTous;
    for (const QString& entree : AListe.split(separateurs, Qt::SkipEmptyParts)) {
        const qsizetype egal = entree.indexOf(u'=');
        if (egal < 0) {
            if (pourTous.isEmpty())
                pourTous = entree;
        } else if (entree.left(egal).compare(ASchema, Qt::CaseInsensitive) == 0)
            return entree.mid(egal + 1);
    }
    return pourTous;
}

QString ListeSansProxyPourCurl(const QString& AListe)
{
    static const QRegularExpression separateurs(QStringLiteral("[;,\\s]+"));
    return AListe.split(separateurs, Qt::SkipEmptyParts).join(u',');
}

bool ProxySystemePourUrl(const QString& AUrl, QString& AProxy)
{
    AProxy.clear();
    // One factory for the process: it loads the library's modules once.
    static std::mutex verrou;
    static pxProxyFactory* fabrique = px_proxy_factory_new();
    const QByteArray url = AUrl.toUtf8();
    QList<QString> reponses;
    {
        const std::lock_guard<std::mutex> garde(verrou);
        if (!fabrique)
            return false;
        char** proxies = px_proxy_factory_get_proxies(fabrique, url.constData());
        for (char** p = proxies; p && *p; ++p)
            reponses.append(QString::fromUtf8(*p));
        px_proxy_factory_free_proxies(proxies);
    }
    AProxy = PremierProxyHttp(reponses);
    return !AProxy.isEmpty();
}
