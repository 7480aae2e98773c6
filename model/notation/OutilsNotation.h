#pragma once
// What the grading tables share: sorted sets of article numbers, the field
// of each listed article, and labels joined for display.

#include "compat/rtl/Types.h"

#include <QString>

#include <algorithm>

// Ascending, without repeats.
inline TCardinalDynArray EnsembleTrie(TCardinalDynArray ANumeros)
{
    std::sort(ANumeros.begin(), ANumeros.end());
    ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
    return ANumeros;
}

// A field of each listed article, in the order of the list; numbers that no
// longer designate an article are skipped.
template <class TTable, class F>
TCardinalDynArray ProjectionChamp(const TTable* ATable, const TCardinalDynArray& ANumeros, F AChamp)
{
    TCardinalDynArray resultat;
    resultat.reserve(ANumeros.size());
    for (Cardinal n : ANumeros)
        if (const auto* article = ATable->Contenu(n))
            resultat.append(AChamp(*article));
    return resultat;
}

// The field of every listed article that passes the test, as a sorted set.
template <class TTable, class P, class F>
TCardinalDynArray EnsembleFiltre(const TTable* ATable, const TCardinalDynArray& ANumeros, P ATest, F AChamp)
{
    TCardinalDynArray resultat;
    for (Cardinal n : ANumeros)
        if (const auto* article = ATable->Contenu(n); article && ATest(*article))
            resultat.append(AChamp(*article));
    return EnsembleTrie(std::move(resultat));
}

// The labels of the numbers in the order given, separated by ", ". An
// absent article at the head leaves no trace; further on it leaves an empty
// item between two separators.
template <class TTable>
QString JoindreLibelles(const TTable* ATable, const TCardinalDynArray& ANumeros)
{
    QString resultat;
    for (Cardinal n : ANumeros) {
        if (!resultat.isEmpty())
            resultat += QStringLiteral(", ");
        resultat += ATable->GetLibelle(n);
    }
    return resultat;
}
