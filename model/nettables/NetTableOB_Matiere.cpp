#include "model/nettables/NetTableOB_Matiere.h"

TypeEnsembleEspacePublie EspacePublieDepuisEstPublie(bool AEstPublie)
{
    return AEstPublie ? TypeEnsembleEspacePublie{TypeEspacePublie::EP_TousSaufInvite, TypeEspacePublie::EP_Invite}
                      : TypeEnsembleEspacePublie{};
}

void TNetMatiereAvant15_0_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetMatiereAvant15_0_0& ANet, TypeMatiere& AArticle, bool)
{
    AArticle.EspacePublie = EspacePublieDepuisEstPublie(ANet.EstPublie);
}

void TNetMatiereAvant14_0_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetMatiereAvant14_0_0& ANet, TypeMatiere& AArticle, bool)
{
    AArticle.EspacePublie = EspacePublieDepuisEstPublie(ANet.EstPublie);
}
