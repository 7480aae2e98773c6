#include "compat/rtl/MaskUtils.h"

#include <QList>
#include <QStringView>

namespace {

enum class TGenreCarMasque
{
    Litteral,
    Position,
    Directive,
};

// The mask part (before the first unescaped ";"), with every character
// classified; an escaped character becomes a literal.
struct TCarMasque
{
    QChar Car;
    TGenreCarMasque Genre;
};

QList<TCarMasque> AnalyserMasque(const QString& AMasque, qsizetype* AFinMasque = nullptr)
{
    QList<TCarMasque> resultat;
    qsizetype i = 0;
    for (; i < AMasque.size(); ++i) {
        const QChar c = AMasque.at(i);
        if (c == u';')
            break;
        if (c == u'\\') {
            if (i + 1 < AMasque.size()) {
                ++i;
                resultat.append({AMasque.at(i), TGenreCarMasque::Litteral});
            }
            continue;
        }
        switch (c.unicode()) {
        case u'!':
        case u'>':
        case u'<':
            resultat.append({c, TGenreCarMasque::Directive});
            break;
        case u'L':
        case u'l':
        case u'A':
        case u'a':
        case u'C':
        case u'c':
        case u'0':
        case u'9':
        case u'#':
            resultat.append({c, TGenreCarMasque::Position});
            break;
        default:
            resultat.append({c, TGenreCarMasque::Litteral});
            break;
        }
    }
    if (AFinMasque)
        *AFinMasque = i;
    return resultat;
}

// A field after the mask part: 0 the keep-literals flag, 1 the blank.
QStringView Champ(const QString& AMasque, int ANumero)
{
    qsizetype fin = 0;
    AnalyserMasque(AMasque, &fin);
    if (fin >= AMasque.size())
        return {};
    const QList<QStringView> champs = QStringView(AMasque).mid(fin + 1).split(u';');
    return ANumero < champs.size() ? champs.at(ANumero) : QStringView();
}

} // namespace

bool MaskGetMaskSave(const QString& AMasque)
{
    const QStringView champ = Champ(AMasque, 0);
    return champ.isEmpty() || champ.front() != u'0';
}

QChar MaskGetMaskBlank(const QString& AMasque)
{
    const QStringView champ = Champ(AMasque, 1);
    return champ.isEmpty() ? QChar(u'_') : champ.front();
}

QString FormatMaskText(const QString& AMasque, const QString& AValeur)
{
    if (MaskGetMaskSave(AMasque))
        return AValeur;
    const QList<TCarMasque> masque = AnalyserMasque(AMasque);
    bool aDroite = false;
    for (const TCarMasque& c : masque)
        if (c.Genre == TGenreCarMasque::Directive && c.Car == u'!')
            aDroite = true;

    const QChar blanc = u' ';
    QString resultat;
    if (!aDroite) {
        qsizetype suivant = 0;
        for (const TCarMasque& c : masque) {
            if (c.Genre == TGenreCarMasque::Litteral)
                resultat += c.Car;
            else if (c.Genre == TGenreCarMasque::Position)
                resultat += suivant < AValeur.size() ? AValeur.at(suivant++) : blanc;
        }
        resultat += QStringView(AValeur).mid(suivant);
        return resultat;
    }
    // From the end: the value's last characters fill the last positions.
    qsizetype restant = AValeur.size();
    QString fin;
    for (qsizetype i = masque.size() - 1; i >= 0; --i) {
        const TCarMasque& c = masque.at(i);
        if (c.Genre == TGenreCarMasque::Litteral)
            fin.prepend(c.Car);
        else if (c.Genre == TGenreCarMasque::Position)
            fin.prepend(restant > 0 ? AValeur.at(--restant) : blanc);
    }
    return AValeur.left(restant) + fin;
}
