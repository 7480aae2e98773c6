#pragma once
// A resource of any kind designated by its kind and its article number in
// that kind's table, with the sorted set and the list of such references.

#include "model/Type_RessourceEx.decl.h"

#include "core/containers/EnsembleValeurs.h"
#include "core/containers/ListeValeurs.h"

#include <QList>
#include <QString>

class TMethodesGenresRessources : public TClasseNonInstanciable
{
public:
    // The set's two bytes as the low 16 bits: bit n is the kind of ordinal n.
    static Cardinal GenresRessourcesExEnCardinal(const TypeGenresRessourcesEx& AGenres);
    static TypeGenresRessourcesEx CardinalEnGenresRessourcesEx(Cardinal AValeur);
};

// 8 bytes: the kind in the first byte (the rest of its word zero), then the
// number; 0 designates nothing.
struct TypeRessourceEx
{
    TypeGenreRessourceEx Genre{};
    Cardinal Numero = 0;

    void Init(TypeGenreRessourceEx AGenre, Cardinal ANumero);
    static TypeRessourceEx Create(TypeGenreRessourceEx AGenre, Cardinal ANumero);
    void InitInvalide() { Init(TypeGenreRessourceEx::InvalideEx, 0); }
    bool EstInvalide() const { return Numero == 0 || Genre == TypeGenreRessourceEx::InvalideEx; }

    friend bool operator==(const TypeRessourceEx& A, const TypeRessourceEx& B)
    {
        return A.Genre == B.Genre && A.Numero == B.Numero;
    }
    // The kind's ordinal first, then the number.
    friend bool operator<(const TypeRessourceEx& A, const TypeRessourceEx& B)
    {
        return A.Genre != B.Genre ? A.Genre < B.Genre : A.Numero < B.Numero;
    }
};
CV_ENREGISTREMENT(TypeRessourceEx, Genre, Numero)

using TypeRessourceExDynArray = QList<TypeRessourceEx>;

// Sorted by (kind, number), without duplicates.
struct TypeEnsembleRessourceEx
    : TEnsembleValeurs<TypeEnsembleRessourceEx, TypeRessourceEx, TOrdreNaturel<TypeRessourceEx>>
{
};

// In insertion order, duplicates allowed.
struct TypeListeRessourceEx : TListeValeurs<TypeListeRessourceEx, TypeRessourceEx, TOrdreNaturel<TypeRessourceEx>>
{
};

TypeRessourceEx RessourceEx(TypeGenreRessourceEx AGenre, Cardinal ANumero);
TypeRessourceEx RessourceExGroupeNul();
TypeRessourceExDynArray TableauRessourcesEx(TTableauOuvert<TypeRessourceEx> ARessources);
TypeRessourceExDynArray RessourcesExDeGenre(TypeGenreRessourceEx AGenre, TTableauOuvert<Cardinal> ANumeros);
// The kinds of the references whose number is not 0.
TypeGenresRessourcesEx GenresDesRessourcesEx(TTableauOuvert<TypeRessourceEx> ARessources);
TypeGenreFamilleEx GenreFamilleDeGenreRessource(TypeGenreRessourceEx AGenre);
QString NomGenreRessourceEx(TypeGenreRessourceEx AGenre);
// The value names of the kinds by increasing ordinal, joined by ", ".
QString NomsGenresRessourcesEx(const TypeGenresRessourcesEx& AGenres);
