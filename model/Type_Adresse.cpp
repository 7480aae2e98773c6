#include "model/Type_Adresse.h"

#include "compat/nls/Nls.h"

namespace {
bool MemeTexte(const QString& a, const QString& b)
{
    return CompareStringLocale(a, b, NORM_IGNORECASE) == CSTR_EQUAL;
}
} // namespace

bool AdressesEgales(const TypeAdresse& A, const TypeAdresse& B)
{
    return MemeTexte(A.Adresse1, B.Adresse1) && MemeTexte(A.Adresse2, B.Adresse2) && MemeTexte(A.Adresse3, B.Adresse3) &&
           MemeTexte(A.Adresse4, B.Adresse4) && MemeTexte(A.CodePostal, B.CodePostal) && A.Ville == B.Ville &&
           A.NumeroPays == B.NumeroPays && A.NumeroProvince == B.NumeroProvince;
}
