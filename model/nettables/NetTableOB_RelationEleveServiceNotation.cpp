#include "model/nettables/NetTableOB_RelationEleveServiceNotation.h"

void TNetRelationEleveServiceNotationAvant13::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetRelationEleveServiceNotationAvant13& ANet,
                                                                    TypeRelationEleveServiceNotation& AArticle, bool)
{
    AArticle.Bonus = NoteV1EnNote(ANet.Bonus);
}
