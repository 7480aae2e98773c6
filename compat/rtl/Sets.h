#pragma once
// Delphi sets: `set of` an ordinal type with bounds Min..Max, held as the
// platform's memory image: ((Max and not 7) - (Min and not 7)) div 8 + 1
// bytes, element e at bit (e mod 8) of byte (e div 8 - Min div 8).
//
//   using TypeOptions = TEnsemble<TypeOption>;              // set of an enumeration
//   using TypeNumerosCycles = TEnsembleIntervalle<1, 62>;   // set of a subrange

#include "compat/rtl/TypInfo.h"

#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>

template <class E, int Min, int Max>
class TSetOf
{
    static_assert(Min >= 0 && Max <= 255 && Min <= Max, "a set spans at most 0..255");

public:
    static constexpr int TailleOctets = TailleEnsembleDelphi(Min, Max);
    static constexpr int BorneMin = Min;
    static constexpr int BorneMax = Max;
    using Element = E;

    constexpr TSetOf() = default;
    constexpr TSetOf(std::initializer_list<E> elements)
    {
        for (E e : elements)
            Inclure(e);
    }

    constexpr bool Contient(E e) const
    {
        const int v = int(e);
        return Dedans(v) && ((FOctets[Position(v)] >> (v & 7)) & 1);
    }
    constexpr TSetOf& Inclure(E e)
    {
        const int v = int(e);
        FOctets[Position(v)] |= quint8(unsigned(Dedans(v)) << (v & 7));
        return *this;
    }
    constexpr TSetOf& Exclure(E e)
    {
        const int v = int(e);
        FOctets[Position(v)] &= quint8(~(unsigned(Dedans(v)) << (v & 7)));
        return *this;
    }
    constexpr bool EstVide() const
    {
        for (quint8 o : FOctets)
            if (o)
                return false;
        return true;
    }
    constexpr int Nombre() const
    {
        int n = 0;
        for (quint8 o : FOctets)
            n += std::popcount(unsigned(o));
        return n;
    }

    constexpr TSetOf operator+(const TSetOf& b) const { return Combiner(b, [](quint8 x, quint8 y) { return quint8(x | y); }); }
    constexpr TSetOf operator-(const TSetOf& b) const { return Combiner(b, [](quint8 x, quint8 y) { return quint8(x & ~y); }); }
    constexpr TSetOf operator*(const TSetOf& b) const { return Combiner(b, [](quint8 x, quint8 y) { return quint8(x & y); }); }
    TSetOf& operator+=(const TSetOf& b) { return *this = *this + b; }
    TSetOf& operator-=(const TSetOf& b) { return *this = *this - b; }
    TSetOf& operator*=(const TSetOf& b) { return *this = *this * b; }
    TSetOf operator+(E e) const { TSetOf r = *this; r.Inclure(e); return r; }
    TSetOf operator-(E e) const { TSetOf r = *this; r.Exclure(e); return r; }
    // Inclusion: every element of the left is in the right.
    constexpr bool operator<=(const TSetOf& b) const { return (*this - b).EstVide(); }
    constexpr bool operator>=(const TSetOf& b) const { return b <= *this; }
    friend constexpr bool operator==(const TSetOf&, const TSetOf&) = default;

    // The stored image.
    const quint8* Octets() const { return FOctets.data(); }
    quint8* Octets() { return FOctets.data(); }

    template <class F>
    void PourChaque(F f) const
    {
        for (int v = Min; v <= Max; ++v)
            if (Contient(E(v)))
                f(E(v));
    }

private:
    static constexpr bool Dedans(int v) { return v >= Min && v <= Max; }
    // The byte of an element; the first byte for a value outside the
    // bounds, which Inclure and Exclure then leave as it is. Writing without
    // a branch keeps each set type's code whole: split at the bound check,
    // the bare write of two set types is the same code, which the optimiser
    // merges and then checks against the other type's size.
    static constexpr int Position(int v) { return Dedans(v) ? v / 8 - Min / 8 : 0; }
    template <class Op>
    constexpr TSetOf Combiner(const TSetOf& b, Op op) const
    {
        TSetOf r;
        for (int i = 0; i < TailleOctets; ++i)
            r.FOctets[i] = op(FOctets[i], b.FOctets[i]);
        return r;
    }

    std::array<quint8, TailleOctets> FOctets{};
};

template <class E>
using TEnsemble = TSetOf<E, 0, NombreValeursEnum<E>() - 1>;

template <int Min, int Max>
using TEnsembleIntervalle = TSetOf<int, Min, Max>;

namespace cv_detail {
PTypeInfo CreerInfoIntervalle(int min, int max);
PTypeInfo CreerInfoEnsemble(PTypeInfo base, int tailleCpp);
} // namespace cv_detail

template <class E, int Min, int Max>
struct TTypeInfoDe<TSetOf<E, Min, Max>>
{
    static PTypeInfo Get()
    {
        static PTypeInfo info = [] {
            PTypeInfo base;
            if constexpr (std::is_enum_v<E>)
                base = TypeInfo<E>();
            else
                base = cv_detail::CreerInfoIntervalle(Min, Max);
            return cv_detail::CreerInfoEnsemble(base, int(sizeof(TSetOf<E, Min, Max>)));
        }();
        return info;
    }
};
