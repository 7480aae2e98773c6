#include "core/serialization/Type_OptionVS.h"

Cardinal TMethodesOptionsVS::EnsembleEnCardinal(const TypeOptionsVS& AEnsemble)
{
    Cardinal n = 0;
    for (int i = 0; i < NombreValeursEnum<TypeOptionVS>(); ++i)
        if (AEnsemble.Contient(TypeOptionVS(i)))
            n |= 1u << i;
    return n;
}

TypeOptionsVS TMethodesOptionsVS::CardinalEnEnsemble(Cardinal ANombre)
{
    TypeOptionsVS e;
    for (int i = 0; i < NombreValeursEnum<TypeOptionVS>(); ++i)
        if (ANombre & (1u << i))
            e.Inclure(TypeOptionVS(i));
    return e;
}
