#pragma once
// The courses of a curriculum, directly or through one of its modules.

#include "model/scolarite/TableOB_RelationCoursCursus.decl.h"

class TXiRelationCoursCursus : public TXiRelationCoursCursus_Base
{
    CV_CLASSE(TXiRelationCoursCursus, TXiRelationCoursCursus_Base)

    using TXiRelationCoursCursus_Base::TXiRelationCoursCursus_Base;

    // For each relation of the course, its curriculum and its module (0:
    // directly) at the same position.
    void CursusEtModulesDuCours(Cardinal ACours, TCardinalDynArray& ACursus, TCardinalDynArray& AModules) const
    {
        ACursus.clear();
        AModules.clear();
        for (const Cardinal n : RelationsDuCours(ACours))
            if (const TypeRelationCoursCursus* r = Contenu(n)) {
                ACursus.append(r->NumeroCursus);
                AModules.append(r->NumeroModule);
            }
    }
};
