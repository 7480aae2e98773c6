#include "model/Type_Administre.h"

Integer TComparerAdministre::ComparerAdministre(const void* A, const void* B)
{
    const auto& a = *static_cast<const TypeAdministre*>(A);
    const auto& b = *static_cast<const TypeAdministre*>(B);
    if (a == b)
        return 0;
    return a < b ? -1 : 1;
}

TComparateur_ TComparerAdministre::GetComparateur() const
{
    return &ComparerAdministre;
}

void InitialiserUnite_Type_Administre()
{
    TAttributsTypes::Declarer(TypeInfo<TypeAdministre>(), Nouveau<DefaultComparer>(ClasseDecl<TComparerAdministre>()));
}
