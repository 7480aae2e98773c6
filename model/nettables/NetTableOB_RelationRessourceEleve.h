#pragma once
// Before 14, a membership of a student in a resource was a single period;
// a student could be in the same resource twice. The first becomes an
// article with its period, each later one adds its period to that article's
// list and is dropped. An exit date of 0 is the open end.

#include "model/nettables/NetTableOB_RelationRessourceEleve.decl.h"

namespace RS_NetTableOB_RelationRessourceEleve {
CV_RESOURCESTRING(NetTableOB_RelationRessourceEleve, SAutreRelationCompletee, "On a complété un autre TRelationRessourceEleve")
} // namespace RS_NetTableOB_RelationRessourceEleve

// A result that drops the article read, with its reason.
class TErreurAbandonLecture : public TErreurAbandonLectureArticle
{
    CV_CLASSE(TErreurAbandonLecture, TErreurAbandonLectureArticle)

    explicit TErreurAbandonLecture(const QString& AMessage) { FMessage = AMessage; }
};

class TNetRelationRessourceEleveAvant14 : public TNetRelationRessourceEleveAvant14_Base
{
    CV_CLASSE(TNetRelationRessourceEleveAvant14, TNetRelationRessourceEleveAvant14_Base)

public:
    using TNetRelationRessourceEleveAvant14_Base::TNetRelationRessourceEleveAvant14_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationRessourceEleveAvant14& ANet,
                               TypeRelationRessourceEleve& AArticle, bool AModification) override;
};
