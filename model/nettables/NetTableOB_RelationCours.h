#pragma once
// A resource-and-course relation kept only in this session (local
// persistence) never reaches the base file nor the server.

#include "model/nettables/NetTableOB_RelationCours.decl.h"

namespace RS_NetTableOB_RelationCours {
CV_RESOURCESTRING(NetTableOB_RelationCours, SRelationCoursLocale, "Relation cours locale")
} // namespace RS_NetTableOB_RelationCours

class TNetRelationCours : public TNetRelationCours_Base
{
    CV_CLASSE(TNetRelationCours, TNetRelationCours_Base)

public:
    using TNetRelationCours_Base::TNetRelationCours_Base;

protected:
    // A local relation raises EExceptionSerialisationArticle.
    void CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeRelationCours& AArticle, TypeNetRelationCours& ANet, bool AEcriture,
                               Cardinal ANumeroArticle) override;
};
