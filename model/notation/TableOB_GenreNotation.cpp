#include "model/notation/TableOB_GenreNotation.h"

namespace {

bool DoitEtreCite(const QString& ATexte)
{
    for (QChar c : ATexte)
        if (c.unicode() <= u' ' || c == u'"' || c == u'-')
            return true;
    return false;
}

QString Citer(const QString& ATexte)
{
    QString resultat = ATexte;
    resultat.replace(u'"', QStringLiteral("\"\""));
    return u'"' + resultat + u'"';
}

} // namespace

QString TXiGenreNotation::GetAbreviations(const TCardinalDynArray& ANumeros) const
{
    if (ANumeros.size() == 1 && GetAbreviation(ANumeros.first()).isEmpty())
        return QStringLiteral("\"\"");
    QString resultat;
    for (qsizetype i = 0; i < ANumeros.size(); ++i) {
        if (i > 0)
            resultat += u'-';
        const QString abreviation = GetAbreviation(ANumeros[i]);
        resultat += DoitEtreCite(abreviation) ? Citer(abreviation) : abreviation;
    }
    return resultat;
}

TCardinalDynArray TXiGenreNotation::ListeParDefaut() const
{
    TCardinalDynArray resultat;
    for (Cardinal n : GetNumerosArticles())
        if (Contenu(n)->Defaut)
            resultat.append(n);
    return resultat;
}
