#include "platform/Type_UrlDecomposee.h"

#include "compat/nls/Encodages.h"
#include "platform/SessionWinHttp.h"

namespace {

// The numbers the system's splitter and joiner answer with.
constexpr Cardinal ERREUR_SCHEMA_INCONNU = 12006;
constexpr Cardinal ERREUR_URL_INVALIDE = 12005;
constexpr Cardinal PORT_HTTP = 80;
constexpr Cardinal PORT_HTTPS = 443;

bool EstAlphaNum(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool ContientControle(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

// A part of the authority must not hold what would end or split it.
bool PartieAutoriteSure(const QString& s, const QString& AInterdits)
{
    if (ContientControle(s))
        return false;
    for (const QChar c : AInterdits)
        if (s.contains(c))
            return false;
    return true;
}

struct TDecoupage
{
    bool Https = false;
    QString Serveur, Identifiant, MotDePasse, Chemin, Extra;
    Word Port = 0;
};

bool Decouper(const QString& AUrl, TDecoupage& r, Cardinal& ACode)
{
    ACode = ERREUR_URL_INVALIDE;
    if (ContientControle(AUrl))
        return false;
    const qsizetype deuxPoints = AUrl.indexOf(u':');
    if (deuxPoints < 0) {
        ACode = ERREUR_SCHEMA_INCONNU;
        return false;
    }
    const QString schema = AUrl.left(deuxPoints);
    if (schema.compare(u"http", Qt::CaseInsensitive) == 0)
        r.Https = false;
    else if (schema.compare(u"https", Qt::CaseInsensitive) == 0)
        r.Https = true;
    else {
        ACode = ERREUR_SCHEMA_INCONNU;
        return false;
    }
    if (AUrl.mid(deuxPoints + 1, 2) != u"//")
        return false;
    const qsizetype debutAutorite = deuxPoints + 3;
    qsizetype finAutorite = AUrl.size();
    for (qsizetype i = debutAutorite; i < AUrl.size(); ++i)
        if (AUrl[i] == u'/' || AUrl[i] == u'?' || AUrl[i] == u'#') {
            finAutorite = i;
            break;
        }
    QString autorite = AUrl.mid(debutAutorite, finAutorite - debutAutorite);
    const qsizetype arobase = autorite.lastIndexOf(u'@');
    if (arobase >= 0) {
        const QString utilisateur = autorite.left(arobase);
        const qsizetype sep = utilisateur.indexOf(u':');
        r.Identifiant = sep < 0 ? utilisateur : utilisateur.left(sep);
        r.MotDePasse = sep < 0 ? QString() : utilisateur.mid(sep + 1);
        autorite = autorite.mid(arobase + 1);
    }
    QString port;
    if (autorite.startsWith(u'[')) {
        const qsizetype ferme = autorite.indexOf(u']');
        if (ferme < 0)
            return false;
        r.Serveur = autorite.left(ferme + 1);
        const QString suite = autorite.mid(ferme + 1);
        if (!suite.isEmpty()) {
            if (!suite.startsWith(u':'))
                return false;
            port = suite.mid(1);
        }
    } else {
        const qsizetype sep = autorite.lastIndexOf(u':');
        r.Serveur = sep < 0 ? autorite : autorite.left(sep);
        if (sep >= 0)
            port = autorite.mid(sep + 1);
    }
    if (r.Serveur.isEmpty() || r.Serveur.contains(u' '))
        return false;
    if (port.isEmpty()) {
        r.Port = Word(r.Https ? PORT_HTTPS : PORT_HTTP);
    } else {
        Cardinal valeur = 0;
        for (const QChar c : port) {
            if (c < u'0' || c > u'9')
                return false;
            valeur = valeur * 10 + Cardinal(c.unicode() - u'0');
            if (valeur > 0xFFFF)
                return false;
        }
        r.Port = Word(valeur);
    }
    const QString reste = AUrl.mid(finAutorite);
    qsizetype debutExtra = reste.size();
    for (qsizetype i = 0; i < reste.size(); ++i)
        if (reste[i] == u'?' || reste[i] == u'#') {
            debutExtra = i;
            break;
        }
    r.Chemin = reste.left(debutExtra);
    r.Extra = reste.mid(debutExtra);
    return true;
}

bool Decomposer(TypeUrlDecomposee& U, const QString& AUrl, Cardinal& ACode);
bool Composer(const TypeUrlDecomposee& U, QString& AUrl, Cardinal& ACode);

} // namespace

bool TypeUrlDecomposee::TrySetUrlComplete(const QString& AUrl)
{
    Cardinal code = 0;
    return Decomposer(*this, AUrl, code);
}

bool TypeUrlDecomposee::TryGetUrlComplete(QString& AUrl) const
{
    Cardinal code = 0;
    return Composer(*this, AUrl, code);
}

void TypeUrlDecomposee::SetUrlComplete(const QString& AUrl)
{
    Cardinal code = 0;
    if (!Decomposer(*this, AUrl, code))
        throw EExceptionWinhttp(code, QStringLiteral("WinHttpCrackUrl"));
}

QString TypeUrlDecomposee::GetUrlComplete() const
{
    QString url;
    Cardinal code = 0;
    if (!Composer(*this, url, code))
        throw EExceptionWinhttp(code, QStringLiteral("WinHttpCreateUrl"));
    return url;
}

namespace {

bool Decomposer(TypeUrlDecomposee& U, const QString& AUrl, Cardinal& ACode)
{
    QString& Protocole = U.Protocole;
    QString texte = AUrl;
    if (AUrl.startsWith(u"http:", Qt::CaseInsensitive))
        Protocole = QStringLiteral("http");
    else if (AUrl.startsWith(u"https:", Qt::CaseInsensitive))
        Protocole = QStringLiteral("https");
    else {
        qsizetype n = 0;
        while (n < AUrl.size() && EstAlphaNum(AUrl[n]))
            ++n;
        if (n < AUrl.size() && AUrl[n] == u':') {
            Protocole = AUrl.left(n);
            texte = QStringLiteral("http") + AUrl.mid(n);
        } else {
            Protocole.clear();
        }
    }
    TDecoupage d;
    if (!Decouper(texte, d, ACode))
        return false;
    U.Https = d.Https;
    U.NomServeur = d.Serveur;
    U.PortTcp = d.Port;
    U.Identifiant = d.Identifiant;
    U.MotDePasse = d.MotDePasse;
    U.ParamUrl = d.Chemin;
    U.ExtraInfo = d.Extra;
    return true;
}

bool Composer(const TypeUrlDecomposee& U, QString& AUrl, Cardinal& ACode)
{
    AUrl.clear();
    const bool serveurV6 = U.NomServeur.startsWith(u'[') && U.NomServeur.endsWith(u']');
    if (U.NomServeur.isEmpty() || !PartieAutoriteSure(U.NomServeur, serveurV6 ? QStringLiteral("/?#@ ") : QStringLiteral("/?#@: "))
        || !PartieAutoriteSure(U.Identifiant, QStringLiteral("/?#@:")) || !PartieAutoriteSure(U.MotDePasse, QStringLiteral("/?#@"))
        || ContientControle(U.ParamUrl) || ContientControle(U.ExtraInfo) || U.ParamUrl.contains(u'?')
        || U.ParamUrl.contains(u'#') || (!U.ExtraInfo.isEmpty() && !U.ExtraInfo.startsWith(u'?') && !U.ExtraInfo.startsWith(u'#'))
        || (U.Identifiant.isEmpty() && !U.MotDePasse.isEmpty())) {
        ACode = ERREUR_URL_INVALIDE;
        return false;
    }
    QString url = U.Https ? QStringLiteral("https://") : QStringLiteral("http://");
    if (!U.Identifiant.isEmpty()) {
        url += U.Identifiant;
        if (!U.MotDePasse.isEmpty())
            url += u':' + U.MotDePasse;
        url += u'@';
    }
    url += U.NomServeur;
    const Cardinal defaut = U.Https ? PORT_HTTPS : PORT_HTTP;
    if (U.PortTcp != 0 && U.PortTcp != defaut)
        url += u':' + QString::number(U.PortTcp);
    if (!U.ParamUrl.isEmpty() && !U.ParamUrl.startsWith(u'/'))
        url += u'/';
    url += U.ParamUrl + U.ExtraInfo;
    if (!U.Protocole.isEmpty())
        url = U.Protocole + url.mid(url.indexOf(u':'));
    AUrl = url;
    return true;
}

} // namespace

QString TypeUrlDecomposee::AuthentificationBasique() const
{
    if (Identifiant.isEmpty())
        return QString();
    return QStringLiteral("Authorization: Basic ") + Base64Ansi(Identifiant + u':' + MotDePasse);
}

QString Base64Ansi(const QString& ATexte)
{
    return QString::fromLatin1(TEncoding::ANSI()->GetBytes(ATexte).toBase64());
}
