#pragma once
// A lesson of a course with its date and start time, and the sorted set of
// such lessons that the mail merge reads in date order.

#include "model/Type_Seance.h"

#include "compat/rtl/DateTime.h"

struct TypeSeanceAvecDate
{
    TDateTime DateEtHeure;
    Cardinal NumeroCours = 0;
    Integer NumeroSemaine = 0;

    void Init(TDateTime ADateEtHeure, Cardinal ANumeroCours, Integer ANumeroSemaine)
    {
        DateEtHeure = ADateEtHeure;
        NumeroCours = ANumeroCours;
        NumeroSemaine = ANumeroSemaine;
    }
    static TypeSeanceAvecDate Create(const TypeSeance& ASeance, TDateTime ADateEtHeure)
    {
        TypeSeanceAvecDate s;
        s.Init(ADateEtHeure, ASeance.NumeroCours, ASeance.Semaine);
        return s;
    }
    friend bool operator==(const TypeSeanceAvecDate& A, const TypeSeanceAvecDate& B)
    {
        return A.DateEtHeure.Valeur() == B.DateEtHeure.Valeur() && A.NumeroCours == B.NumeroCours
            && A.NumeroSemaine == B.NumeroSemaine;
    }
    // By date and time, then course, then week: the week takes part so that
    // the order agrees with equality (two lessons differing only by week are
    // distinct and ordered), which the binary search of the set needs.
    friend bool operator<(const TypeSeanceAvecDate& A, const TypeSeanceAvecDate& B);
};
CV_ENREGISTREMENT(TypeSeanceAvecDate, DateEtHeure, NumeroCours, NumeroSemaine)

// -1, 0 or 1 as the first date-time is before, equal to or after the second.
Integer ComparerDateEtHeure(TDateTime A, TDateTime B);

// Distinct lessons in ascending order, copied by value.
struct TypeEnsembleSeanceAvecDate
    : TEnsembleValeurs<TypeEnsembleSeanceAvecDate, TypeSeanceAvecDate, TOrdreNaturel<TypeSeanceAvecDate>>
{
};
