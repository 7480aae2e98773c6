#include "model/nettables/NetTableOB_RelationRessourceEleve.h"

#include "model/TableOB_RelationRessourceEleve.h"

void TNetRelationRessourceEleveAvant14::CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationRessourceEleveAvant14& ANet,
                                                              TypeRelationRessourceEleve& AArticle, bool)
{
    const TDateTime fin = ANet.DateSortie == TDateTime(0) ? TXiRelationRessourceEleve::DateMax() : ANet.DateSortie;
    const TypeIntervalDateTime periode{ANet.DateEntree, fin};
    auto* relations = dynamic_cast<TXiRelationRessourceEleve*>(Xi());
    const Cardinal existante = relations && AArticle.NumeroEleve && AArticle.NumeroRessource
                                   ? relations->NumeroRelation(AArticle.NumeroEleve, AArticle.NumeroRessource)
                                   : 0;
    TypeRelationRessourceEleve autre;
    if (existante && relations->TryLire(existante, autre)) {
        autre.Dates.append(periode);
        relations->Modifier(existante, autre);
        AResultat = NouveauRef<IResultat, TErreurAbandonLecture>(RS_NetTableOB_RelationRessourceEleve::SAutreRelationCompletee.Texte());
        return;
    }
    AArticle.Dates = {periode};
}
