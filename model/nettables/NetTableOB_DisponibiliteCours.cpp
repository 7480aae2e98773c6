#include "model/nettables/NetTableOB_DisponibiliteCours.h"

#include "core/valeurs/NetException.h"

void TNetDisponibiliteCours::CompleterArticleEnNet(Ref<IResultat>&, const TypeDisponibiliteCours& AArticle, TypeNetDisponibiliteCours&,
                                                   bool, Cardinal)
{
    if (AArticle.Persistance == TypePersistance::epLocale)
        LeverErreurNet<EExceptionSerialisationArticle>(RS_NetTableOB_DisponibiliteCours::SIndisponibiliteLocale.Texte());
}
