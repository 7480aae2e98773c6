#include "model/Type_OptionsAffichageElevePourReleveEtBulletin.h"

TypeEnsembleOptionAffichageElevePourReleveEtBulletin
TMethodesEnsembleAffichageElevePourReleveEtBulletin::ConvertirAffichageEleveAvant14(
    const TypeEnsembleOptionAffichageElevePourReleveEtBulletinAvant14_0_0& AAncien)
{
    TypeEnsembleOptionAffichageElevePourReleveEtBulletin resultat;
    AAncien.PourChaque([&resultat](TypeOptionsAffichageElevePourReleveEtBulletinAvant14_0_0 AValeur) {
        resultat.Inclure(TypeOptionsAffichageElevePourReleveEtBulletin(int(AValeur)));
    });
    return resultat;
}
