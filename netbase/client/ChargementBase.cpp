#include "netbase/client/ChargementBase.h"

#include "core/object/DictionnaireExtensions.h"

void TCommandeModificationChargementBase::Executer(ICibleOrdreReseau*, const TypeInfosEchange&)
{
    Ref<IServeurChargementBase> serveur;
    if (TSingletonDictionnaireExtensions::TryGet(serveur) && serveur)
        serveur->ModificationChargementBase(Numero, Flag, Nom);
}

void TCommandeModificationChargementBase::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireCardinal(Numero);
    AFormateur->EcrireString(Nom);
    AFormateur->EcrireCardinal(Flag ? 1 : 0);
}

void TCommandeModificationChargementBase::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireCardinal(Numero);
    AFormateur->LireString(Nom);
    Cardinal flag = 0;
    AFormateur->LireCardinal(flag);
    Flag = (flag & 0xFF) != 0;
}

void SignalerDechargementBasePubliee(IServiceSignalementChargementBase* AService, Integer AIdentConnexion)
{
    if (AService && AIdentConnexion != 0)
        AService->SignalerDechargementBasePubliee(AIdentConnexion);
}
