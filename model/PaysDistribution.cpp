#include "model/PaysDistribution.h"

TypePaysDistribution PaysDistributionDe(const TParametresBase* AParametres)
{
    TDictionnaireExtensions* extensions = AParametres->DictionnaireExtensions();
    Ref<IInformationApplication> information;
    if (!extensions || !extensions->TryGet(information) || !information)
        return TypePaysDistribution::FRANCE;
    return information->GetPaysDistribution();
}
