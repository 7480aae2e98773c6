#include "CommunProduits/Affichage/I_MonsieurFiche.h"

#include "core/object/DictionnaireExtensions.h"

Ref<IMonsieurFiche> MonsieurFicheRecense()
{
    Ref<IMonsieurFiche> assistant;
    TSingletonDictionnaireExtensions::TryGet(assistant);
    return assistant;
}
