#pragma once
// The proxy the system's settings give for a URL: the environment
// (http_proxy, https_proxy, no_proxy), the desktop's settings, and the
// automatic configuration (PAC, WPAD) that these name.

#include <QList>
#include <QString>

// False when no HTTP proxy is to be used (direct access, or only proxies
// of other kinds); otherwise AProxy is "host:port".
bool ProxySystemePourUrl(const QString& AUrl, QString& AProxy);

// The first HTTP proxy of an answer list ("direct://", "http://h:p"...) as
// "host:port"; empty when there is none.
QString PremierProxyHttp(const QList<QString>& AReponses);

// The proxy a list in the peers' syntax gives to a scheme: entries split by
// ";" or blanks, "scheme=host:port" for one scheme, "host:port" for all;
// empty when none applies (direct access).
QString ProxyDeLaListe(const QString& AListe, const QString& ASchema);
// A bypass list in the peers' syntax (";" or blanks) in the transfer
// library's (commas).
QString ListeSansProxyPourCurl(const QString& AListe);
