#pragma once
// The sorted value sets of the core: cardinal, integer, string, object,
// kind-and-number pair and class sets.

#include "core/containers/EnsembleValeurs.h"

#include "compat/rtl/System.h"

#include <QString>

// Sets of article numbers, resource numbers and other identifiers, in
// unsigned order (FFFFFFFF is the largest value).
struct TypeEnsembleCardinal : TEnsembleValeurs<TypeEnsembleCardinal, Cardinal, TOrdreNaturel<Cardinal>>
{
};

struct TypeEnsembleInteger : TEnsembleValeurs<TypeEnsembleInteger, Integer, TOrdreNaturel<Integer>>
{
};

// Under the user's locale, case-sensitive: the collation alone decides both
// the order and which strings are the same element.
struct TOrdreTexteLocal
{
    static int Comparer(const QString& a, const QString& b);
};

struct TypeEnsembleString : TEnsembleValeurs<TypeEnsembleString, QString, TOrdreTexteLocal>
{
    // The storage takes exactly ALength elements; the count is cut to it,
    // keeping the smallest values.
    void Grow(Integer ALength);
};

// Sets of objects by identity; the set never owns them except through
// FreeObjects.
struct TypeEnsembleObjet : TEnsembleValeurs<TypeEnsembleObjet, TObject*, TOrdreAdresse<TObject*>>
{
    // Empties the set, then frees every object it held, in ascending address
    // order. The set is empty afterwards whatever happens; when an object
    // fails to free, the others are still freed and the first failure is
    // raised at the end.
    void FreeObjects();
};

// A kind of element and its number; ordered by kind, then by number.
struct TypeIntegerCardinal
{
    Integer Genre = 0;
    Cardinal Numero = 0;

    static TypeIntegerCardinal Create(Integer AGenre, Cardinal ANumero) { return {AGenre, ANumero}; }
    friend bool operator==(const TypeIntegerCardinal& a, const TypeIntegerCardinal& b)
    {
        return a.Genre == b.Genre && a.Numero == b.Numero;
    }
    friend bool operator<(const TypeIntegerCardinal& a, const TypeIntegerCardinal& b)
    {
        return a.Genre < b.Genre || (a.Genre == b.Genre && a.Numero < b.Numero);
    }
};

using TIntegerCardinalDynArray = QList<TypeIntegerCardinal>;

struct TypeEnsembleIntegerCardinal
    : TEnsembleValeurs<TypeEnsembleIntegerCardinal, TypeIntegerCardinal, TOrdreNaturel<TypeIntegerCardinal>>
{
};

// One pair of kind AGenre per number, in the numbers' order.
TIntegerCardinalDynArray TableauIntegerCardinal(Integer AGenre, TTableauOuvert<Cardinal> ANumeros);

// Class references by identity: a class and its descendants are different
// elements.
struct TypeEnsembleClasse : TEnsembleValeurs<TypeEnsembleClasse, TClass, TOrdreAdresse<TClass>>
{
};
