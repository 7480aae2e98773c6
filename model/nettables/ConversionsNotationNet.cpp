#include "model/nettables/ConversionsNotationNet.h"

#include "model/notation/TableOB_PeriodeNotation.h"

std::optional<TypeArrondi> ArrondiDepuisAvant13_0_1_0(Byte AAncien)
{
    switch (AAncien) {
    case 0:
        return TypeArrondi::PasDArrondi;
    case 1:
        return TypeArrondi::DemiPointSuperieur;
    case 2:
        return TypeArrondi::PointSuperieur;
    case 3:
        return TypeArrondi::DixiemePointSuperieur;
    case 4:
        return TypeArrondi::DemiPointLePlusProche;
    case 5:
        return TypeArrondi::PointLePlusProche;
    case 6:
        return TypeArrondi::DixiemePointLePlusProche;
    default:
        return std::nullopt;
    }
}

void LireArrondiAvant13_0_1_0(Byte AAncien, TypeArrondi& AArrondi)
{
    if (const std::optional<TypeArrondi> arrondi = ArrondiDepuisAvant13_0_1_0(AAncien))
        AArrondi = *arrondi;
}

Cardinal CalendrierDePeriodeNotation(TBaseXi* ABaseXi, Cardinal ANumeroPeriode)
{
    auto* periodes = ABaseXi ? ABaseXi->GetTable<TXiPeriodeNotation>() : nullptr;
    return periodes && ANumeroPeriode != 0 ? periodes->GetNumeroCalendrierNotation(ANumeroPeriode) : 0;
}
