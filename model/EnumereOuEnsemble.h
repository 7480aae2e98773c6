#pragma once
// The text form of an enumeration or set value through its type's
// description (keys of stored display preferences, dumps of symptom sets),
// and the check that a value read for a type is one the type has.

#include "compat/rtl/TypInfo.h"

#include <QString>

// An enumeration value: its name. A set of an enumeration: "[", the names
// of its members in ordinal order joined by ", ", "]". A set of anything
// else: empty. No description: empty. Any other type: "Unknown type".
QString EnumereOuEnsembleEnChaine(const void* AValeur, PTypeInfo AType);
// An enumeration value must be one of the type's values; a set of an
// enumeration must have no member beyond them. Anything else is valid.
bool EnumereOuEnsembleValide(const void* AValeur, PTypeInfo AType);

template <class T>
QString EnumereOuEnsembleEnChaine(const T& AValeur)
{
    return EnumereOuEnsembleEnChaine(&AValeur, TypeInfo<T>());
}
template <class T>
bool EnumereOuEnsembleValide(const T& AValeur)
{
    return EnumereOuEnsembleValide(&AValeur, TypeInfo<T>());
}
