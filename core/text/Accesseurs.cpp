#include "core/text/Accesseurs.h"

bool TryGetPileGestionMessageSimple(Ref<IPileGestionMessageSimple>& APile)
{
    return TSingletonDictionnaireExtensions::TryGet(APile);
}

Ref<IListeNetBases> GetListeNetBases()
{
    return TSingletonDictionnaireExtensions::Get<IListeNetBases>();
}

bool TryGetListeNetBases(Ref<IListeNetBases>& AListe)
{
    return TSingletonDictionnaireExtensions::TryGet(AListe);
}

Ref<IDefinitionImpression> GetDefinitionImpression()
{
    return TSingletonDictionnaireExtensions::Get<IDefinitionImpression>();
}
