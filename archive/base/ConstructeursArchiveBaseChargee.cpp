#include "archive/base/ConstructeursArchiveBaseChargee.h"

#include "archive/server/JournalisationOperationCoursBase.h"
#include "model/OBBaseXi.h"
#include "model/ParametresOB_Proprietes.h"

TConstructeurArchiveBaseSansProfils* NouveauConstructeurArchiveBaseSansProfils(TBaseXiOB* ABaseXiOB, const QString& ANomBase,
                                                                               const TypeFichiersAnnexesArchives& AFichiersAnnexesArchives)
{
    return Nouveau<TConstructeurArchiveBaseSansProfils>(ANomBase, ABaseXiOB->ParametresProprietes()->GetIdentificateurBase(),
                                                        ABaseXiOB->Identifiant(), AFichiersAnnexesArchives,
                                                        JournalisationOperationCours(ABaseXiOB));
}

TConstructeurArchiveHOrb* NouveauConstructeurArchiveHOrb(TBaseXiOB* ABaseXiOB, const QString& ANomBase, const QString& ANumeroHebergement)
{
    return Nouveau<TConstructeurArchiveHOrb>(ANomBase, ABaseXiOB->ParametresProprietes()->GetIdentificateurBase(), ABaseXiOB->Identifiant(),
                                             ANumeroHebergement, JournalisationOperationCours(ABaseXiOB));
}
