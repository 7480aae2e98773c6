#pragma once
// An administered person: a user group or a user, named by the article
// number of its copy in the base. Whole values compare through
// TComparerAdministre, declared on the type at start-up, so that an index on
// an Administre field orders groups first, then by number.

#include "model/Type_GenreAdministre.decl.h"

#include "core/serialization/Comparateurs.h"

#include <QList>

struct TypeAdministre
{
    TypeGenreAdministre Genre{};
    Cardinal NumeroAdministre = 0;

    static TypeAdministre Create(TypeGenreAdministre AGenre, Cardinal ANumero)
    {
        TypeAdministre a;
        a.Genre = AGenre;
        a.NumeroAdministre = ANumero;
        return a;
    }
    friend bool operator==(const TypeAdministre& A, const TypeAdministre& B)
    {
        return A.Genre == B.Genre && A.NumeroAdministre == B.NumeroAdministre;
    }
    // Groups first, then by number (unsigned).
    friend bool operator<(const TypeAdministre& A, const TypeAdministre& B)
    {
        return A.Genre != B.Genre ? A.Genre < B.Genre : A.NumeroAdministre < B.NumeroAdministre;
    }
};
CV_ENREGISTREMENT(TypeAdministre, Genre, NumeroAdministre)

using TypeAdministreDynArray = QList<TypeAdministre>;

class TComparerAdministre : public TComparerDecl
{
public:
    TComparateur_ GetComparateur() const override;
    // 0 when equal, -1 when A is smaller, 1 otherwise.
    static Integer ComparerAdministre(const void* A, const void* B);
};

// The form of an administered person in the network records: the copy's
// Ident in place of its number.
struct TypeNetAdministre
{
    TypeGenreAdministre Genre{};
    Cardinal IdentAdministre = 0;
};
CV_ENREGISTREMENT(TypeNetAdministre, Genre, IdentAdministre)

// Declares the comparer of administered persons on their type (module start).
void InitialiserUnite_Type_Administre();
