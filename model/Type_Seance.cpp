#include "model/Type_Seance.h"

Integer ComparerSeances(const TypeSeance& A, const TypeSeance& B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

namespace {

Integer ComparerSeancesNonTypees(const void* A, const void* B)
{
    return ComparerSeances(*static_cast<const TypeSeance*>(A), *static_cast<const TypeSeance*>(B));
}

} // namespace

TComparateur_ TComparerSeance::GetComparateur() const
{
    return &ComparerSeancesNonTypees;
}

void InitialiserUnite_Type_Seance()
{
    TAttributsTypes::Declarer(TypeInfo<TypeSeance>(), Nouveau<DefaultComparer>(ClasseDecl<TComparerSeance>()));
}
