#include "model/nettables/NetTableOB_RelationCours.h"

#include "core/valeurs/NetException.h"

void TNetRelationCours::CompleterArticleEnNet(Ref<IResultat>&, const TypeRelationCours& AArticle, TypeNetRelationCours&, bool, Cardinal)
{
    if (AArticle.Persistance == TypePersistance::epLocale)
        LeverErreurNet<EExceptionSerialisationArticle>(RS_NetTableOB_RelationCours::SRelationCoursLocale.Texte());
}
