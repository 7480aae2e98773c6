#pragma once
// What the value sets and value lists have in common: read-only open arrays
// given as arguments, element orders, the capacity growth rule, position
// normalisation and the forward iterator.
//
// The containers keep their items in a QList whose length is the capacity
// and a count of the items in use. Copying a container copies the QList
// handle only; QList detaches on the first non-const access, so every write
// through data() makes the storage private first.

#include "compat/rtl/System.h"
#include "compat/rtl/Types.h"

#include <QList>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

using TObjectDynArray = QList<TObject*>;
using TClassDynArray = QList<TClass>;

// Raises ERangeError with the run-time's range-check message.
[[noreturn]] void LeverErreurEtendue();

// A read-only sequence of values given as an argument (Delphi's open array).
// Built from a brace list, a dynamic array or a vector. Meant as a parameter
// type only: built from a brace list it refers to the caller's temporary.
template <class T>
class TTableauOuvert
{
public:
    TTableauOuvert() = default;
    TTableauOuvert(std::initializer_list<T> valeurs) : FListe(valeurs), FNombre(Integer(valeurs.size())) {}
    // Keeps a reference to the array's storage, so that a container given its
    // own storage as argument reads values that its writes cannot change.
    TTableauOuvert(const QList<T>& valeurs)
        : FPartage(valeurs), FDebut(FPartage.constData()), FNombre(Integer(FPartage.size()))
    {
    }
    // The first `nombre` values of the array.
    TTableauOuvert(const QList<T>& valeurs, Integer nombre)
        : FPartage(valeurs), FDebut(FPartage.constData()), FNombre(nombre)
    {
    }
    TTableauOuvert(const std::vector<T>& valeurs) : FDebut(valeurs.data()), FNombre(Integer(valeurs.size())) {}
    TTableauOuvert(const T* debut, Integer nombre) : FDebut(debut), FNombre(nombre) {}

    Integer Length() const { return FNombre; }
    const T& operator[](Integer i) const { return begin()[i]; }
    const T* begin() const { return FDebut ? FDebut : FListe.begin(); }
    const T* end() const { return begin() + FNombre; }

private:
    QList<T> FPartage;
    std::initializer_list<T> FListe;
    const T* FDebut = nullptr;
    Integer FNombre = 0;
};

// Element orders: Comparer answers negative, 0 or positive. One call decides
// both order and equality.
template <class T>
struct TOrdreNaturel
{
    static int Comparer(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }
};

// Object and class references order by their address read as a signed
// 64-bit number; equality is identity.
template <class T>
struct TOrdreAdresse
{
    static int Comparer(T a, T b)
    {
        const qint64 x = reinterpret_cast<qint64>(a);
        const qint64 y = reinterpret_cast<qint64>(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
};

namespace cv_conteneurs {

// The capacity after a full storage: 8 below 8 items, then half as much again.
inline Integer CapaciteSuivante(Integer compte)
{
    return compte < 8 ? 8 : compte + compte / 2;
}

// A negative start position counts from the end.
inline Integer NormaliserDebut(Integer position, Integer compte)
{
    return position < 0 ? position + compte : position;
}

// An exclusive end bound: negative counts from the end, 0 means the count.
inline Integer NormaliserFin(Integer position, Integer compte)
{
    return position <= 0 ? position + compte : position;
}

inline void VerifierPosition(Integer position, Integer compte)
{
    if (position < 0 || position >= compte)
        LeverErreurEtendue();
}

} // namespace cv_conteneurs

// Marks the end of a range-for over a value container.
struct TFinIteration
{
};

// Forward iterator of the value containers. It holds its own reference to
// the storage and the count of the moment it was made, so a loop visits the
// content as it was when the loop began, whatever the body does to the
// container (whose next write makes its storage private).
//
// Two protocols: MoveNext / GetCurrent (GetCurrent reads and advances), and
// the C++ range-for one (operator*, ++, != end).
template <class T>
struct TIterateurAvant
{
    QList<T> FItems;
    Integer FLimIndex = 0;
    Integer FIndexCourant = 0;

    Boolean MoveNext() const { return FIndexCourant != FLimIndex; }
    T GetCurrent() { return FItems.at(FIndexCourant++); }

    const T& operator*() const { return FItems.at(FIndexCourant); }
    TIterateurAvant& operator++()
    {
        ++FIndexCourant;
        return *this;
    }
    friend bool operator==(const TIterateurAvant& i, TFinIteration) { return i.FIndexCourant == i.FLimIndex; }
};

// The storage and the reading operations common to the value sets and the
// value lists. A container type D derives from it and names itself first.
template <class D, class T>
class TConteneurValeurs
{
public:
    using TypeTableau = QList<T>;
    using TIterateurFwd = TIterateurAvant<T>;

    void Clear() { FCount = 0; }
    Boolean IsEmpty() const { return FCount == 0; }
    Integer Count() const { return FCount; }
    // The length of the storage.
    Integer Capacite() const { return Integer(FItems.size()); }

    // A copy of exactly the items, independent of the container.
    TypeTableau Items() const { return FItems.first(FCount); }

    // The container's own storage trimmed to the count, without copying the
    // items. Callers only read it.
    TypeTableau _ItemsByRef()
    {
        if (FItems.size() != FCount)
            FItems.resize(FCount);
        return FItems;
    }

    T GetVal(Integer N) const
    {
        const Integer p = cv_conteneurs::NormaliserDebut(N, FCount);
        cv_conteneurs::VerifierPosition(p, FCount);
        return FItems.at(p);
    }
    T operator[](Integer N) const { return GetVal(N); }

    T Delete(Integer APos)
    {
        const Integer p = cv_conteneurs::NormaliserDebut(APos, FCount);
        cv_conteneurs::VerifierPosition(p, FCount);
        T* d = FItems.data();
        T valeur = std::move(d[p]);
        std::move(d + p + 1, d + FCount, d + p);
        d[FCount - 1] = T();
        --FCount;
        return valeur;
    }

    TIterateurFwd GetEnumerator() const { return TIterateurFwd{FItems, FCount, 0}; }
    TIterateurFwd begin() const { return GetEnumerator(); }
    TFinIteration end() const { return {}; }

protected:
    // Inserts at a position from 0 to the count; a full storage grows by the
    // growth rule, which also gives a private one.
    void InsererA(Integer APos, const T& X)
    {
        T valeur = X; // X may live in the storage that is about to move
        if (FItems.size() == FCount)
            FItems.resize(cv_conteneurs::CapaciteSuivante(FCount));
        T* d = FItems.data();
        std::move_backward(d + APos, d + FCount, d + FCount + 1);
        d[APos] = std::move(valeur);
        ++FCount;
    }

    D& Soi() { return static_cast<D&>(*this); }

    Integer FCount = 0;
    QList<T> FItems;
};
