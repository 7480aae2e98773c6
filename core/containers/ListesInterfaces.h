#pragma once
// The list of interface references and the list of numbered interval arrays.

#include "core/containers/ListeValeurs.h"

#include "core/object/Interfaces.h"

// Each element of a storage holds one counted reference: an object lives as
// long as some storage holds it. Copies of a list share one storage and so
// one reference per element; a storage made private takes its own.
using TInterfaceDynArray = QList<Ref<IInterface>>;

// Elements are equal when they designate the same object (the one
// IInterface of the object).
struct TypeListeInterface : TListeValeurs<TypeListeInterface, Ref<IInterface>>
{
};

// A number and its array of intervals. The interval type belongs to the
// calendar layer above this one, which names the instance:
//   using TypeCardinalArrayOfTInterval = TypeCardinalArrayOf<TypeIntervalDateTime>;
//   using TypeListeCardinalArrayOfInterval = TypeListeCardinalArrayOf<TypeIntervalDateTime>;
// The list never looks inside the intervals.
template <class TIntervalle>
struct TypeCardinalArrayOf
{
    Cardinal Numero = 0;
    QList<TIntervalle> Intervals;
};

template <class TIntervalle>
struct TypeListeCardinalArrayOf : TListeValeurs<TypeListeCardinalArrayOf<TIntervalle>, TypeCardinalArrayOf<TIntervalle>>
{
};
