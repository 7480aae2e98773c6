#include "model/nettables/NetTableOB_ProtectionCours.h"

#include "model/nettables/AdministreNet.h"

void TNetProtectionCours::CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetProtectionCours& ANet,
                                                TypeProtectionCours& AArticle, bool)
{
    LireNetAdministre(this, ANet.NetAdministre, AArticle.Administre, AResultat);
}

void TNetProtectionCours::CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeProtectionCours& AArticle,
                                                TypeNetProtectionCours& ANet, bool, Cardinal)
{
    EcrireNetAdministre(this, AArticle.Administre, ANet.NetAdministre, AResultat);
}
