#include "model/Type_SeanceAvecDate.h"

Integer ComparerDateEtHeure(TDateTime A, TDateTime B)
{
    const double a = A.Valeur();
    const double b = B.Valeur();
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool operator<(const TypeSeanceAvecDate& A, const TypeSeanceAvecDate& B)
{
    if (const Integer c = ComparerDateEtHeure(A.DateEtHeure, B.DateEtHeure); c != 0)
        return c < 0;
    if (A.NumeroCours != B.NumeroCours)
        return A.NumeroCours < B.NumeroCours;
    return A.NumeroSemaine < B.NumeroSemaine;
}
