#pragma once
// The sorted value set: values strictly ascending under an element order,
// copy-on-write storage shared between copies, set algebra as merges of the
// two sorted arrays.
//
// A set type derives from the template and names itself first:
//   struct TypeEnsembleCardinal : TEnsembleValeurs<TypeEnsembleCardinal, Cardinal, TOrdreNaturel<Cardinal>> {};
// `Ordre::Comparer(a, b)` gives the order and, at 0, the equality of elements.

#include "core/containers/ConteneursValeurs.h"

#include <algorithm>
#include <functional>
#include <utility>

template <class D, class T, class Ordre>
class TEnsembleValeurs : public TConteneurValeurs<D, T>
{
    using TBase = TConteneurValeurs<D, T>;

public:
    using TypeElement = T;
    using typename TBase::TypeTableau;
    using TBase::Delete;
    using TypeMethodeFiltre = std::function<Boolean(const T&)>;

    // Construction and content

    static D Create(TTableauOuvert<T> AElements)
    {
        D resultat;
        resultat.Assign(AElements);
        return resultat;
    }

    void Assign(TTableauOuvert<T> AElements)
    {
        FCount = 0;
        FItems = QList<T>(AElements.Length());
        for (const T& x : AElements)
            Add(x);
    }

    Boolean Contains(const T& X) const
    {
        Integer position;
        return FCount != 0 && Dichotomy(X, position, 0);
    }

    Boolean FindPos(const T& X, Integer& APos) const { return Dichotomy(X, APos, 0); }

    // Binary search from ABorneInf: true with the position of X, or false with
    // the position where X would be inserted. A bound below 0 searches the
    // whole set rather than reading before it.
    Boolean Dichotomy(const T& X, Integer& AOuInserer, Integer ABorneInf = 0) const
    {
        const T* d = FItems.constData();
        Integer lo = ABorneInf < 0 ? 0 : ABorneInf;
        Integer hi = FCount - 1;
        while (hi >= lo) {
            const Integer mid = Integer((Cardinal(lo) + Cardinal(hi)) >> 1);
            const int c = Ordre::Comparer(d[mid], X);
            if (c < 0)
                lo = mid + 1;
            else if (c == 0) {
                AOuInserer = mid;
                return true;
            } else
                hi = mid - 1;
        }
        AOuInserer = lo;
        return false;
    }

    // The same values in the same order (not merely the same values).
    Boolean IsEqual(TTableauOuvert<T> AListe) const
    {
        if (AListe.Length() != FCount)
            return false;
        const T* d = FItems.constData();
        for (Integer i = 0; i < FCount; ++i)
            if (Ordre::Comparer(AListe[i], d[i]) != 0)
                return false;
        return true;
    }

    // Adding and removing

    Boolean Add(const T& X)
    {
        // Values added in ascending order are appended without a search.
        if (FCount == 0 || Ordre::Comparer(FItems.at(FCount - 1), X) < 0) {
            InsererA(FCount, X);
            return true;
        }
        Integer position;
        if (Dichotomy(X, position, 0))
            return false;
        InsererA(position, X);
        return true;
    }

    Integer Add(const D& AListe)
    {
        const Integer avant = FCount;
        Soi() = Soi() + AListe;
        return FCount - avant;
    }

    void Add(TTableauOuvert<T> AListe) { Soi() = Soi() + Create(AListe); }

    // One value at a time: fit for a few values.
    void AddNotSorted(TTableauOuvert<T> AListe)
    {
        for (const T& x : AListe)
            Add(x);
    }

    Boolean Remove(const T& X)
    {
        Integer position;
        if (!FindPos(X, position))
            return false;
        Delete(position);
        return true;
    }

    void Remove(TTableauOuvert<T> AListe) { Soi() = Soi() - Create(AListe); }

    Integer Remove(const D& AListe)
    {
        const Integer avant = FCount;
        Soi() = Soi() - AListe;
        return avant - FCount;
    }

    void Intersect(const D& AListe) { Soi() = Soi() * AListe; }
    void Intersect(TTableauOuvert<T> AListe) { Soi() = Soi() * Create(AListe); }

    Boolean Intersects(const D& AListe) const
    {
        for (const T& x : AListe)
            if (Contains(x))
                return true;
        return false;
    }

    Boolean Intersects(TTableauOuvert<T> AListe) const
    {
        for (const T& x : AListe)
            if (Contains(x))
                return true;
        return false;
    }

    // Reading

    TypeTableau GetItems(const TypeMethodeFiltre& AFiltre) const { return GetItems(0, 0, AFiltre); }

    // The values of positions ADebut to AApresFin (exclusive) that the filter
    // keeps (all of them without a filter).
    TypeTableau GetItems(Integer ADebut, Integer AApresFin, const TypeMethodeFiltre& AFiltre) const
    {
        const Integer debut = cv_conteneurs::NormaliserDebut(ADebut, FCount);
        const Integer fin = cv_conteneurs::NormaliserFin(AApresFin, FCount);
        if (debut < 0 || debut > FCount || fin < 0 || fin > FCount)
            LeverErreurEtendue();
        TypeTableau resultat;
        const T* d = FItems.constData();
        for (Integer i = debut; i < fin; ++i)
            if (!AFiltre || AFiltre(d[i]))
                resultat.append(d[i]);
        return resultat;
    }

    D Extract(const TypeMethodeFiltre& AFiltre) const
    {
        D resultat;
        TEnsembleValeurs& r = resultat;
        r.FItems = GetItems(AFiltre);
        r.FCount = Integer(r.FItems.size());
        return resultat;
    }

    // Set algebra

    friend D operator+(const D& A, const D& B) { return Fusionner<true>(A, B); }

    friend D operator-(const D& A, const D& B)
    {
        const TEnsembleValeurs& a = A;
        const TEnsembleValeurs& b = B;
        D resultat;
        TEnsembleValeurs& r = resultat;
        r.FItems = QList<T>(a.FCount);
        const T* x = a.FItems.constData();
        T* z = r.FItems.data();
        Integer n = 0;
        Integer position = 0;
        for (Integer i = 0; i < a.FCount; ++i)
            if (!b.Dichotomy(x[i], position, position))
                z[n++] = x[i];
        r.FCount = n;
        return resultat;
    }

    friend D operator*(const D& A, const D& B) { return Fusionner<false>(A, B); }

    friend bool operator==(const D& A, const D& B)
    {
        const TEnsembleValeurs& a = A;
        const TEnsembleValeurs& b = B;
        if (a.FCount != b.FCount)
            return false;
        const T* x = a.FItems.constData();
        const T* y = b.FItems.constData();
        for (Integer i = 0; i < a.FCount; ++i)
            if (Ordre::Comparer(x[i], y[i]) != 0)
                return false;
        return true;
    }

    // Inclusion: every value of A is in B.
    friend bool operator<=(const D& A, const D& B)
    {
        const TEnsembleValeurs& a = A;
        const TEnsembleValeurs& b = B;
        if (a.FCount > b.FCount)
            return false;
        const T* x = a.FItems.constData();
        Integer position = 0;
        for (Integer i = 0; i < a.FCount; ++i)
            if (!b.Dichotomy(x[i], position, position))
                return false;
        return true;
    }

    friend bool operator<(const D& A, const D& B)
    {
        return static_cast<const TEnsembleValeurs&>(A).FCount < static_cast<const TEnsembleValeurs&>(B).FCount && A <= B;
    }

    friend bool operator>(const D& A, const D& B) { return B < A; }

protected:
    using TBase::FCount;
    using TBase::FItems;
    using TBase::InsererA;
    using TBase::Soi;

private:
    // One walk over both sorted arrays: the values both hold, and with
    // AUnion those only one holds too (storage of the two counts together;
    // of the larger count otherwise).
    template <bool AUnion>
    static D Fusionner(const TEnsembleValeurs& a, const TEnsembleValeurs& b)
    {
        D resultat;
        TEnsembleValeurs& r = resultat;
        r.FItems = QList<T>(AUnion ? qsizetype(a.FCount) + b.FCount : qMax(a.FCount, b.FCount));
        const T* x = a.FItems.constData();
        const T* y = b.FItems.constData();
        T* z = r.FItems.data();
        Integer i = 0, j = 0, n = 0;
        while (i < a.FCount && j < b.FCount) {
            const int c = Ordre::Comparer(x[i], y[j]);
            if (c < 0) {
                if constexpr (AUnion)
                    z[n++] = x[i];
                ++i;
            } else if (c > 0) {
                if constexpr (AUnion)
                    z[n++] = y[j];
                ++j;
            } else {
                z[n++] = x[i++];
                ++j;
            }
        }
        if constexpr (AUnion) {
            while (i < a.FCount)
                z[n++] = x[i++];
            while (j < b.FCount)
                z[n++] = y[j++];
        }
        r.FCount = n;
        return resultat;
    }
};
