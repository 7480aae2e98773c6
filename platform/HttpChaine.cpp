#include "platform/HttpChaine.h"

#include "compat/rtl/SysUtils.h"

QString THttpChaineTypes::TypeDomaineCycleToString(const TypeDomaine& ADomaine)
{
    QString r(cv_domaine::CycleMax, u'0');
    for (int i = cv_domaine::CycleMin; i <= cv_domaine::CycleMax; ++i)
        if (ADomaine.Contient(i))
            r[i - 1] = u'1';
    return r;
}

TypeDomaine THttpChaineTypes::StringToTypeDomaineCycle(const QString& AValeur)
{
    TypeDomaine d;
    const qsizetype n = std::min<qsizetype>(cv_domaine::CycleMax, AValeur.size());
    for (qsizetype i = 1; i <= n; ++i)
        if (AValeur[i - 1] == u'1')
            d.AjouterCycle(Integer(i));
    return d;
}

QString THttpChaineTypes::TColorToString(TColor ACouleur)
{
    const TColorRef c = ColorToRGB(ACouleur);
    return u'#' + IntToHex(GetRValue(c), 2) + IntToHex(GetGValue(c), 2) + IntToHex(GetBValue(c), 2);
}

TColor THttpChaineTypes::StringToTColor(const QString& ACouleur)
{
    QString s = ACouleur;
    const qsizetype diese = s.indexOf(u'#');
    if (diese >= 0)
        s.remove(diese, 1);
    auto copie = [&](qsizetype debut) { return debut <= s.size() ? s.mid(debut - 1, 2) : QString(); };
    return TColor(StrToInt(QStringLiteral("$00") + copie(5) + copie(3) + copie(1)));
}
