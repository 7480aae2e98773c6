#include "core/text/PileEntiers.h"

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/Exceptions.h"

#include <algorithm>

void TStockage::Add(Integer valeur)
{
    ++Nombre;
    if (Nombre > NbPages * TaillePage) {
        ++NbPages;
        FTableStockage.resize(std::size_t(NbPages) * TaillePage);
    }
    FTableStockage[std::size_t(Nombre - 1)] = valeur;
}

void TStockage::Add(const TStockage& AAutre)
{
    // A copy first: the other store may be this one.
    const std::vector<Integer> valeurs(AAutre.FTableStockage.begin(), AAutre.FTableStockage.begin() + AAutre.Nombre);
    for (Integer v : valeurs)
        Add(v);
}

Integer TStockage::Extraire()
{
    if (Nombre <= 0)
        throw ERangeError();
    if (StockageFILO)
        return FTableStockage[std::size_t(--Nombre)];
    const Integer premier = FTableStockage.front();
    std::copy(FTableStockage.begin() + 1, FTableStockage.begin() + Nombre, FTableStockage.begin());
    --Nombre;
    return premier;
}

namespace {

class TSingletonPileRangsBases : public TClasseFinalisable
{
public:
    static TPile*& Instance()
    {
        static TPile* instance = nullptr;
        return instance;
    }
    static void Finaliser()
    {
        TPile* instance = Instance();
        Instance() = nullptr;
        Liberer(instance);
    }
};

Integer rangBaseCourant = 0;

} // namespace

TPile* PileRangsBases()
{
    TPile*& instance = TSingletonPileRangsBases::Instance();
    if (!instance) {
        instance = Nouveau<TPile>();
        TClasseFinalisable::Enregistrer<TSingletonPileRangsBases>();
    }
    return instance;
}

Integer RangBaseCourant()
{
    return rangBaseCourant;
}

void SetRangBaseCourant(Integer ARang)
{
    rangBaseCourant = ARang;
}

void EmpilerRangBaseCourant()
{
    PileRangsBases()->Add(rangBaseCourant);
}
