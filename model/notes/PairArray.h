#pragma once
// Small maps from a record number (or a pair of numbers) to a value, kept as
// pairs sorted by key and searched by dichotomy. Each instantiation has one
// default value, answered for absent keys and never stored, so that a map
// filled with defaults stays empty. Copies share their pairs until written.

#include "compat/rtl/Types.h"

#include <QList>

#include <utility>

// The default of an instantiation: its value, and how a value is known to
// be it (bitwise for doubles: the empty grade is a NaN).
template <typename V>
struct TDefautPaireVide
{
    static V Valeur() { return V(); }
    static bool EstDefaut(const V& AValeur) { return AValeur.Count() == 0; }
};

template <typename K, typename V, typename D>
class TPairArray
{
public:
    struct TPair
    {
        K Key{};
        V Value{};
    };

    static TPairArray Create() { return TPairArray(); }

    Integer Count() const { return Integer(FItems.size()); }

    V GetValue(const K& AKey) const
    {
        qsizetype position = 0;
        if (Chercher(AKey, position))
            return FItems.at(position).Value;
        return D::Valeur();
    }

    bool Contient(const K& AKey) const
    {
        qsizetype position = 0;
        return Chercher(AKey, position);
    }

    void SetValue(const K& AKey, const V& AValeur)
    {
        // A key set to the default keeps whatever it had: lookups of an
        // absent key answer the default anyway.
        if (D::EstDefaut(AValeur))
            return;
        qsizetype position = 0;
        if (Chercher(AKey, position))
            FItems[position].Value = AValeur;
        else
            FItems.insert(position, TPair{AKey, AValeur});
    }

    QList<K> Keys() const
    {
        QList<K> resultat;
        resultat.reserve(FItems.size());
        for (const TPair& p : FItems)
            resultat.append(p.Key);
        return resultat;
    }

    QList<V> Values() const
    {
        QList<V> resultat;
        resultat.reserve(FItems.size());
        for (const TPair& p : FItems)
            resultat.append(p.Value);
        return resultat;
    }

    TPairArray Extract(const QList<K>& AKeys) const
    {
        TPairArray resultat;
        for (const K& k : AKeys)
            resultat.SetValue(k, GetValue(k));
        return resultat;
    }

    const QList<TPair>& Paires() const { return FItems; }

private:
    // APosition: the key's position when found, else where it would go.
    bool Chercher(const K& AKey, qsizetype& APosition) const
    {
        qsizetype lo = 0;
        qsizetype hi = FItems.size() - 1;
        bool trouve = false;
        while (hi >= lo) {
            const qsizetype mid = lo + (hi - lo) / 2;
            const K& cle = FItems.at(mid).Key;
            if (cle < AKey)
                lo = mid + 1;
            else {
                hi = mid - 1;
                if (!(AKey < cle))
                    trouve = true;
            }
        }
        APosition = lo;
        return trouve;
    }

    QList<TPair> FItems;
};

using TypeCleDouble = std::pair<Cardinal, Cardinal>;
