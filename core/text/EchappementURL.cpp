#include "core/text/EchappementURL.h"

#include <QByteArray>

namespace {

bool EstNonReserve(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~';
}

bool EstDangereux(unsigned char c)
{
    if (c <= 0x20 || c >= 0x7F)
        return true;
    switch (c) {
    case '"':
    case '<':
    case '>':
    case '\\':
    case '^':
    case '`':
    case '{':
    case '|':
    case '}':
        return true;
    default:
        return false;
    }
}

int ValeurHexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QString EchapperURL(const QString& ATexte, Cardinal ADrapeaux)
{
    static const char hexa[] = "0123456789ABCDEF";
    const bool segment = (ADrapeaux & DrapeauxURL::SegmentSeulement) != 0;
    const bool pourcent = (ADrapeaux & DrapeauxURL::EchapperPourcent) != 0;
    const QByteArray octets = ATexte.toUtf8();
    QByteArray resultat;
    resultat.reserve(octets.size());
    bool suite = false; // in the query or the fragment of a whole URL
    for (const char car : octets) {
        const auto c = static_cast<unsigned char>(car);
        if (!segment && (c == '?' || c == '#'))
            suite = true;
        bool echapper;
        if (suite)
            echapper = false;
        else if (c == '%')
            echapper = pourcent;
        else if (segment)
            echapper = !EstNonReserve(c);
        else
            echapper = EstDangereux(c);
        if (echapper) {
            resultat += '%';
            resultat += hexa[c >> 4];
            resultat += hexa[c & 0xF];
        } else
            resultat += car;
    }
    return QString::fromUtf8(resultat);
}

QString DesechapperURL(const QString& ATexte, Cardinal)
{
    const QByteArray octets = ATexte.toUtf8();
    QByteArray resultat;
    resultat.reserve(octets.size());
    for (qsizetype i = 0; i < octets.size(); ++i) {
        if (octets[i] == '%' && i + 2 < octets.size()) {
            const int h = ValeurHexa(octets[i + 1]);
            const int l = ValeurHexa(octets[i + 2]);
            if (h >= 0 && l >= 0) {
                resultat += char(h * 16 + l);
                i += 2;
                continue;
            }
        }
        resultat += octets[i];
    }
    return QString::fromUtf8(resultat);
}

QString DesechapperURLSimple(const QString& ATexte)
{
    return DesechapperURL(ATexte, 0);
}

QString EncoderValeurFormulaire(const QString& ATexte)
{
    return EchapperURL(ATexte, DrapeauxURL::SegmentSeulement | DrapeauxURL::EchapperPourcent)
        .replace(QStringLiteral("%20"), QStringLiteral("+"));
}

QString DecoderValeurFormulaire(const QString& ATexte)
{
    return DesechapperURL(QString(ATexte).replace(QLatin1Char('+'), QStringLiteral("%20")), 0);
}

QString ExtraireParametreURL(const QString& ANom, QString& AURL, bool ADecoder)
{
    qsizetype debut = AURL.indexOf(QLatin1Char('?') + ANom + QLatin1Char('='));
    if (debut < 0)
        debut = AURL.indexOf(QLatin1Char('&') + ANom + QLatin1Char('='));
    if (debut < 0)
        return QString();
    const qsizetype debutValeur = debut + 1 + ANom.size() + 1;
    const qsizetype suivant = AURL.indexOf(QLatin1Char('&'), debutValeur);
    QString valeur;
    if (suivant >= 0) {
        valeur = AURL.mid(debutValeur, suivant - debutValeur);
        AURL = AURL.left(debut + 1) + AURL.mid(suivant + 1);
    } else {
        valeur = AURL.mid(debutValeur);
        AURL = AURL.left(debut);
    }
    return ADecoder ? DecoderValeurFormulaire(valeur) : valeur;
}
