#pragma once
// The value lists of the core: cardinal, integer, object and class lists.

#include "core/containers/ListeValeurs.h"

#include "compat/rtl/System.h"

struct TypeListeCardinal : TListeValeurs<TypeListeCardinal, Cardinal, TOrdreNaturel<Cardinal>>
{
};

struct TypeListeInteger : TListeValeurs<TypeListeInteger, Integer, TOrdreNaturel<Integer>>
{
};

// Objects by identity. The list never owns them: removing, clearing or
// dropping the list frees none.
struct TypeListeObjet : TListeValeurs<TypeListeObjet, TObject*>
{
};

// Class references by identity.
struct TypeListeClasse : TListeValeurs<TypeListeClasse, TClass>
{
};
