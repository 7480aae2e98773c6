#include "core/serialization/JsonHttpChaine.h"

#include "compat/rtl/SysUtils.h"

namespace {
QString DeuxChiffres(Word AValeur)
{
    return QString::number(AValeur).rightJustified(2, u'0');
}
} // namespace

QString THttpChaine::TDateTimeToString(TDateTime ADate, bool AAvecHeure)
{
    Word annee, mois, jour;
    DecodeDate(ADate, annee, mois, jour);
    QString resultat = DeuxChiffres(jour) + u'/' + DeuxChiffres(mois) + u'/' + DeuxChiffres(annee);
    if (AAvecHeure) {
        Word heure, minute, seconde, milli;
        DecodeTime(ADate, heure, minute, seconde, milli);
        if (heure != 0 || minute != 0 || seconde != 0)
            resultat += u' ' + DeuxChiffres(heure) + u':' + DeuxChiffres(minute) + u':' + DeuxChiffres(seconde);
    }
    return resultat;
}

QString THttpChaine::DoubleToString(double AValeur)
{
    static const TFormatSettings reglages = [] {
        TFormatSettings r;
        r.DecimalSeparator = u',';
        return r;
    }();
    return FloatToStr(AValeur, reglages);
}
