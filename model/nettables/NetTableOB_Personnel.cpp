#include "model/nettables/NetTableOB_Personnel.h"

void TNetPersonnelAvant13_0_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetPersonnelAvant13_0_0& ANet, TypePersonnel& AArticle, bool)
{
    AArticle.TelephoneFixe = TypeTelephone();
    AArticle.TelephoneFixe.SetNumero(ANet.TelephoneFixe);
    AArticle.TelephoneFixe.SetIndicatif(QString());
}
