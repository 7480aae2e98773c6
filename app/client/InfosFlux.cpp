#include "app/client/InfosFlux.h"

QString TInfosFlux::TexteInitialisation() const
{
    return RS_InfosFlux::SInitialisationTransfert;
}

QString TInfosFlux::TexteTransfert() const
{
    return RS_InfosFlux::STransfertEnCours;
}

void TInfosFlux::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireBooleen(FEnClair);
}

void TInfosFlux::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    TBooleenOctet valeur;
    AFormateur->LireBooleen(valeur);
    FEnClair = bool(valeur);
}
