#include "core/serialization/JsonHttpChaine.h"

#include "compat/rtl/SysUtils.h"

namespace {
QString DeuxChiffres(Word AValeur)
{
    return QString::number(AValeur).rightJustified(2, u'0');
}
} // namespace

QString TypeHttpVariableEnChaine(TypeHttpVariable AType)
{
    switch (AType) {
    case TypeHttpVariable::TypeHttpCategorie: return QStringLiteral("TypeHttpCategorie");
    case TypeHttpVariable::TypeHttpCardinal: return QStringLiteral("TypeHttpCardinal");
    case TypeHttpVariable::TypeHttpBoolean: return QStringLiteral("TypeHttpBoolean");
    case TypeHttpVariable::TypeHttpString: return QStringLiteral("TypeHttpString");
    case TypeHttpVariable::TypeHttpColor: return QStringLiteral("TypeHttpColor");
    case TypeHttpVariable::TypeHttpDateTime: return QStringLiteral("TypeHttpDateTime");
    case TypeHttpVariable::TypeHttpDomaine: return QStringLiteral("TypeHttpDomaine");
    case TypeHttpVariable::TypeHttpTraduction: return QStringLiteral("TypeHttpTraduction");
    case TypeHttpVariable::TypeHttpNote: return QStringLiteral("TypeHttpNote");
    // Its stored name is not the enumerator's.
    case TypeHttpVariable::TypeHttpEnsembleCardinal: return QStringLiteral("TypeHttpChampsDeBits");
    case TypeHttpVariable::TypeHttpDouble: return QStringLiteral("TypeHttpDouble");
    case TypeHttpVariable::TypeHttpArrondi: return QStringLiteral("TypeHttpArrondi");
    case TypeHttpVariable::TypeHttpEnsemble: return QStringLiteral("TypeHttpEnsemble");
    case TypeHttpVariable::TypeHttpHtml: return QStringLiteral("TypeHttpHtml");
    default: return QString();
    }
}

QString THttpChaine::BooleanToString(bool AValeur)
{
    return AValeur ? QStringLiteral("true") : QStringLiteral("false");
}

bool THttpChaine::StringToBoolean(const QString& AValeur)
{
    return AValeur == u"1" || AValeur.compare(u"TRUE", Qt::CaseInsensitive) == 0;
}

QString THttpChaine::CardinalToString(Cardinal AValeur, Cardinal ATaille)
{
    const QString chiffres = QString::number(AValeur);
    // A width beyond any number is only ever padding: bounded, so that a
    // stored width cannot ask for gigabytes.
    return chiffres.rightJustified(qsizetype(std::min<Cardinal>(ATaille, 4096)), u'0');
}

Cardinal THttpChaine::StringToCardinal(const QString& AValeur)
{
    const Int64 v = StrToInt64Def(AValeur, 0);
    return v < 0 ? 0 : Cardinal(quint64(v));
}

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

QString THttpChaine::EnsembleCardinalToString(const TypeEnsembleCardinal& AEnsemble)
{
    QString r = QStringLiteral("[");
    const Integer n = AEnsemble.Count();
    const auto valeurs = AEnsemble.Items();
    for (Integer i = 0; i < n;) {
        Integer j = i;
        while (j + 1 < n && valeurs[j + 1] == valeurs[j] + 1)
            ++j;
        if (r.size() > 1)
            r += u',';
        r += QString::number(valeurs[i]);
        if (j - i == 1)
            r += u',' + QString::number(valeurs[j]);
        else if (j - i >= 2)
            r += QStringLiteral("..") + QString::number(valeurs[j]);
        i = j + 1;
    }
    return r + u']';
}

bool THttpChaine::StringToEnsembleCardinal(const QString& AChaine, TypeEnsembleCardinal& AEnsemble)
{
    AEnsemble.Clear();
    if (AChaine.size() >= 2 && AChaine.startsWith(u'[') && AChaine.endsWith(u']')) {
        const QString corps = AChaine.mid(1, AChaine.size() - 2);
        if (corps.isEmpty())
            return true;
        Int64 ajoutes = 0;
        for (const QString& element : corps.split(u',')) {
            const qsizetype points = element.indexOf(QStringLiteral(".."));
            Int64 debut = 0;
            Int64 fin = 0;
            const bool lu = points < 0 ? TryStrToInt64(element, debut)
                                       : TryStrToInt64(element.left(points), debut) && TryStrToInt64(element.mid(points + 2), fin);
            if (!lu) {
                AEnsemble.Clear();
                return false;
            }
            if (points < 0)
                fin = debut;
            if (fin < debut)
                continue;
            // Counted before anything is added: the bound holds for the text as a whole.
            if (quint64(fin) - quint64(debut) >= quint64(cValeursMaxEnsemble) || (ajoutes += fin - debut + 1) > cValeursMaxEnsemble) {
                AEnsemble.Clear();
                return false;
            }
            for (Int64 v = debut;; ++v) {
                AEnsemble.Add(Cardinal(quint64(v)));
                if (v == fin)
                    break;
            }
        }
        return true;
    }
    for (qsizetype p = 0; p < AChaine.size(); ++p)
        if (AChaine[p] == u'1')
            AEnsemble.Add(Cardinal(p));
    return true;
}
