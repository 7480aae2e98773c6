#pragma once
// The value list: items in the order they were put, duplicates allowed,
// positions from 0, copy-on-write storage shared between copies.
//
// A list type derives from the template and names itself first:
//   struct TypeListeCardinal : TListeValeurs<TypeListeCardinal, Cardinal, TOrdreNaturel<Cardinal>> {};
// Items are equal by operator==. `Ordre` is the natural order used to sort
// without a comparison method; void for element types that have none.

#include "core/containers/ConteneursValeurs.h"

#include "compat/rtl/Methode.h"

#include <algorithm>
#include <type_traits>
#include <utility>

// Reverse iterator: last item first. Like the forward one, it holds its own
// reference to the storage, so a loop visits the list as it was at its start.
template <class T>
struct TIterateurArriere
{
    QList<T> FItems;
    Integer FIndexCourant = 0;

    Boolean MoveNext()
    {
        if (FIndexCourant == 0)
            return false;
        --FIndexCourant;
        return true;
    }
    T GetCurrent() const { return FItems.at(FIndexCourant); }
    // So that the iterator itself can drive a loop.
    TIterateurArriere GetEnumerator() const { return *this; }

    struct TCurseur
    {
        QList<T> FItems;
        Integer FIndex;
        const T& operator*() const { return FItems.at(FIndex - 1); }
        TCurseur& operator++()
        {
            --FIndex;
            return *this;
        }
        friend bool operator==(const TCurseur& c, TFinIteration) { return c.FIndex <= 0; }
    };
    TCurseur begin() const { return TCurseur{FItems, FIndexCourant}; }
    TFinIteration end() const { return {}; }
};

namespace cv_conteneurs {

// In-place quicksort over positions L to R. `comparer(i, j)` compares the
// items at two positions; `echanger(i, j)` swaps them. The pivot is the middle
// position and follows its item when it is swapped. The smaller part is
// sorted by recursion and the larger one by the loop, which bounds the depth;
// parts are disjoint, so the result is that of the usual left-first order. A
// comparison that is not a consistent order cannot make the scans leave the
// range.
template <class FComparer, class FEchanger>
void TriRapide(Integer L, Integer R, FComparer& comparer, FEchanger& echanger)
{
    while (L < R) {
        Integer I = L;
        Integer J = R;
        Integer P = Integer((Cardinal(L) + Cardinal(R)) >> 1);
        do {
            while (I < R && comparer(I, P) < 0)
                ++I;
            while (J > L && comparer(J, P) > 0)
                --J;
            if (I <= J) {
                if (I != J)
                    echanger(I, J);
                if (P == I)
                    P = J;
                else if (P == J)
                    P = I;
                ++I;
                --J;
            }
        } while (I <= J);
        if (J - L < R - I) {
            if (L < J)
                TriRapide(L, J, comparer, echanger);
            L = I;
        } else {
            if (I < R)
                TriRapide(I, R, comparer, echanger);
            R = J;
        }
    }
}

} // namespace cv_conteneurs

template <class D, class T, class Ordre = void>
class TListeValeurs : public TConteneurValeurs<D, T>
{
    using TBase = TConteneurValeurs<D, T>;

public:
    using TypeElement = T;
    using typename TBase::TypeTableau;
    using TBase::Delete;
    using TIterateurRev = TIterateurArriere<T>;
    // Negative when X sorts before Y, 0 when equivalent, positive otherwise.
    using TypeMethodeComparaisonListe = TMethode<Integer(const T&, const T&)>;

    // Construction and content

    static D Create(TTableauOuvert<T> AListe)
    {
        D resultat;
        resultat.Assign(AListe);
        return resultat;
    }
    static D Create(const D& AListe)
    {
        D resultat;
        resultat.Assign(AListe);
        return resultat;
    }

    // Appends item by item from no storage (capacities 8, 12, 18...).
    void Assign(TTableauOuvert<T> AListe)
    {
        FCount = 0;
        FItems = QList<T>();
        for (const T& x : AListe)
            Append(x);
    }

    // A private copy of the whole storage of AListe, spare capacity included.
    void Assign(const D& AListe)
    {
        const TListeValeurs& autre = AListe;
        FItems = autre.FItems;
        FCount = autre.FCount;
        FItems.detach();
    }

    void SetItems(const QList<T>& ASource)
    {
        FItems = ASource;
        FItems.detach();
        FCount = Integer(FItems.size());
    }

    // The storage takes exactly ALength elements; the count is cut to it.
    void Grow(Integer ALength)
    {
        if (ALength < 0)
            LeverErreurEtendue();
        FItems.resize(ALength);
        if (FCount > ALength)
            FCount = ALength;
    }

    // The storage takes exactly N elements and the count becomes N; items
    // added by it are zero, even where the storage held values from before.
    void SetCount(Integer N)
    {
        if (N < 0)
            LeverErreurEtendue();
        FItems.resize(N);
        if (N > FCount) {
            T* d = FItems.data();
            std::fill(d + FCount, d + N, T());
        }
        FCount = N;
    }

    // Adding and moving

    void Append(const T& X) { InsererA(FCount, X); }

    void Append(TTableauOuvert<T> AListe)
    {
        for (const T& x : AListe)
            Append(x);
    }

    // Appending a list to itself doubles it.
    void Append(const D& AListe)
    {
        const TListeValeurs& autre = AListe;
        Append(TTableauOuvert<T>(autre.FItems, autre.FCount));
    }

    // Position normalized; FCount appends.
    void Insert(Integer APos, const T& X)
    {
        const Integer p = cv_conteneurs::NormaliserDebut(APos, FCount);
        if (p < 0 || p > FCount)
            LeverErreurEtendue();
        InsererA(p, X);
    }

    // The values in their order at the position; a storage too small takes
    // exactly the new count.
    void Insert(Integer APos, TTableauOuvert<T> AListe)
    {
        const Integer p = cv_conteneurs::NormaliserDebut(APos, FCount);
        if (p < 0 || p > FCount)
            LeverErreurEtendue();
        const Integer n = AListe.Length();
        if (FItems.size() < qsizetype(FCount) + n)
            FItems.resize(qsizetype(FCount) + n);
        T* d = FItems.data();
        std::move_backward(d + p, d + FCount, d + FCount + n);
        std::copy(AListe.begin(), AListe.end(), d + p);
        FCount += n;
    }

    void Insert(Integer APos, const D& AListe)
    {
        const TListeValeurs& autre = AListe;
        Insert(APos, TTableauOuvert<T>(autre.FItems, autre.FCount));
    }

    // Appends the values the list does not hold, in ascending order; a value
    // the argument holds twice and the list not at all is appended twice.
    void AddNoDup(TTableauOuvert<T> AListe)
    {
        static_assert(!std::is_void_v<Ordre>, "AddNoDup needs an element order");
        D present = Soi();
        present.SortInPlace();
        D ajouts = Create(AListe);
        ajouts.SortInPlace();
        const TListeValeurs& p = present;
        const TListeValeurs& a = ajouts;
        Integer i = 0;
        for (Integer k = 0; k < a.FCount; ++k) {
            const T& c = a.FItems.at(k);
            while (i < p.FCount && Ordre::Comparer(p.FItems.at(i), c) < 0)
                ++i;
            if (i == p.FCount || Ordre::Comparer(p.FItems.at(i), c) != 0)
                Append(c);
        }
    }

    // The item at APos1 goes to APos2, those between shifting one place
    // towards APos1. Positions are not normalized.
    void MovePos(Integer APos1, Integer APos2)
    {
        cv_conteneurs::VerifierPosition(APos1, FCount);
        cv_conteneurs::VerifierPosition(APos2, FCount);
        if (APos1 == APos2)
            return;
        T* d = FItems.data();
        if (APos1 < APos2)
            std::rotate(d + APos1, d + APos1 + 1, d + APos2 + 1);
        else
            std::rotate(d + APos2, d + APos1, d + APos1 + 1);
    }

    // Concatenation, in storage of exactly the total count.
    friend D operator+(const D& A, const D& B)
    {
        const TListeValeurs& a = A;
        const TListeValeurs& b = B;
        D resultat;
        TListeValeurs& r = resultat;
        r.FItems = QList<T>(qsizetype(a.FCount) + b.FCount);
        T* z = r.FItems.data();
        std::copy(a.FItems.constData(), a.FItems.constData() + a.FCount, z);
        std::copy(b.FItems.constData(), b.FItems.constData() + b.FCount, z + a.FCount);
        r.FCount = a.FCount + b.FCount;
        return resultat;
    }

    // Removing

    // The first occurrence (the last with AFromEnd) is deleted; answers its
    // position, or the not-found value of the search.
    Integer RemoveOnce(const T& X, Boolean AFromEnd = false)
    {
        const Integer position = AFromEnd ? LastIndexOf(X, 0) : IndexOf(X, 0);
        if (position >= 0)
            Delete(position);
        return position;
    }

    // One occurrence removed per occurrence in the array.
    void RemoveEvery(TTableauOuvert<T> AListe, Boolean AFromEnd = false)
    {
        for (const T& x : AListe)
            RemoveOnce(x, AFromEnd);
    }

    // Answers how many items were removed.
    Integer RemoveAll(const T& X)
    {
        const T valeur = X;
        D reste;
        const T* d = FItems.constData();
        for (Integer i = 0; i < FCount; ++i)
            if (!(d[i] == valeur))
                reste.Append(d[i]);
        const Integer retires = FCount - reste.Count();
        Soi() = std::move(reste);
        return retires;
    }

    // Searching and comparing. A failed search answers -1 - FCount.

    // From ADebut (negative counts from the end); a start before the list
    // searches from its first item.
    Integer IndexOf(const T& X, Integer ADebut = 0) const
    {
        Integer i = cv_conteneurs::NormaliserDebut(ADebut, FCount);
        if (i < 0)
            i = 0;
        const T* d = FItems.constData();
        for (; i < FCount; ++i)
            if (d[i] == X)
                return i;
        return -1 - FCount;
    }

    // Backward from AApresFin - 1 (0 means the end); a bound past the end
    // searches from the last item.
    Integer LastIndexOf(const T& X, Integer AApresFin = 0) const
    {
        Integer i = cv_conteneurs::NormaliserFin(AApresFin, FCount);
        if (i > FCount)
            i = FCount;
        const T* d = FItems.constData();
        while (--i >= 0)
            if (d[i] == X)
                return i;
        return -1 - FCount;
    }

    Boolean Contains(const T& X) const { return IndexOf(X, 0) >= 0; }

    Boolean Find(const T& X, Integer& AIndex) const
    {
        AIndex = IndexOf(X, 0);
        return AIndex >= 0;
    }

    Boolean IsEqual(TTableauOuvert<T> AListe) const
    {
        if (AListe.Length() != FCount)
            return false;
        return std::equal(AListe.begin(), AListe.end(), FItems.constData());
    }

    friend bool operator==(const D& A, const D& B)
    {
        const TListeValeurs& a = A;
        const TListeValeurs& b = B;
        if (a.FCount != b.FCount)
            return false;
        return std::equal(a.FItems.constData(), a.FItems.constData() + a.FCount, b.FItems.constData());
    }

    // Reading and iterating

    void SetVal(Integer N, const T& X)
    {
        const Integer p = cv_conteneurs::NormaliserDebut(N, FCount);
        cv_conteneurs::VerifierPosition(p, FCount);
        T valeur = X;
        FItems.data()[p] = std::move(valeur);
    }

    TIterateurRev Rev() const { return TIterateurRev{FItems, FCount}; }

    // Sorting (not stable). Without a comparison method, the natural order.

    void SortInPlace(const TypeMethodeComparaisonListe& AComp = {})
    {
        if (FCount < 2)
            return;
        T* d = FItems.data();
        auto comparer = [&](Integer i, Integer j) { return ComparerElements(AComp, d[i], d[j]); };
        auto echanger = [&](Integer i, Integer j) { std::swap(d[i], d[j]); };
        cv_conteneurs::TriRapide(0, FCount - 1, comparer, echanger);
    }

    // The permutation that would sort the list: item i of the answer is the
    // position of the item that sorts i-th. The list is unchanged.
    TIntegerDynArray GetSort(const TypeMethodeComparaisonListe& AComp = {}) const
    {
        TIntegerDynArray positions(FCount);
        Integer* p = positions.data();
        for (Integer i = 0; i < FCount; ++i)
            p[i] = i;
        const T* d = FItems.constData();
        auto comparer = [&](Integer i, Integer j) { return ComparerElements(AComp, d[p[i]], d[p[j]]); };
        auto echanger = [&](Integer i, Integer j) { std::swap(p[i], p[j]); };
        if (FCount > 1)
            cv_conteneurs::TriRapide(0, FCount - 1, comparer, echanger);
        return positions;
    }

    // The list becomes its items at those positions, in that order.
    void ApplyIndex(TTableauOuvert<Integer> AIndex)
    {
        D resultat;
        const T* d = FItems.constData();
        for (Integer position : AIndex) {
            cv_conteneurs::VerifierPosition(position, FCount);
            resultat.Append(d[position]);
        }
        Soi() = std::move(resultat);
    }

protected:
    static int ComparerElements(const TypeMethodeComparaisonListe& AComp, const T& X, const T& Y)
    {
        if (AComp)
            return AComp(X, Y);
        if constexpr (std::is_void_v<Ordre>) {
            static_assert(!std::is_void_v<Ordre>, "sorting without a comparison method needs an element order");
            return 0;
        } else
            return Ordre::Comparer(X, Y);
    }

    using TBase::FCount;
    using TBase::FItems;
    using TBase::InsererA;
    using TBase::Soi;
};
