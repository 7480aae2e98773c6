#pragma once
// The author reference of a change: its kind and the article number of the
// user copy or of the teacher; 0 designates nobody.

#include "model/Type_Modifiant.decl.h"

struct TypeModifiant
{
    TypeGenreModifiant Genre{};
    Cardinal Numero = 0;

    void Init(TypeGenreModifiant AGenre, Cardinal ANumero)
    {
        Genre = AGenre;
        Numero = ANumero;
    }
    static TypeModifiant Create(TypeGenreModifiant AGenre, Cardinal ANumero)
    {
        TypeModifiant m;
        m.Init(AGenre, ANumero);
        return m;
    }
    friend bool operator==(const TypeModifiant&, const TypeModifiant&) = default;
};
CV_ENREGISTREMENT(TypeModifiant, Genre, Numero)

// The value's name; empty for any other ordinal (the SQL export writes it).
inline QString NomGenreModifiant(TypeGenreModifiant AGenre)
{
    return NomValeur(AGenre);
}
