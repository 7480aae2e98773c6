#pragma once
// The students of an oral examination with their order of passage.

#include "model/scolarite/TableOB_RelationOralEleve.decl.h"

class TXiRelationOralEleve : public TXiRelationOralEleve_Base
{
    CV_CLASSE(TXiRelationOralEleve, TXiRelationOralEleve_Base)

    using TXiRelationOralEleve_Base::TXiRelationOralEleve_Base;

    // The order of the student's last entry in the oral; -1 for student 0
    // or a student without entry.
    Integer OrdreDeLEleve(Cardinal AOral, Cardinal AEleve) const
    {
        if (AEleve == 0)
            return -1;
        Integer ordre = -1;
        for (const Cardinal n : ListeParOral(AOral)) {
            const TypeRelationOralEleve* r = Contenu(n);
            if (r && r->NumeroEleve == AEleve)
                ordre = r->NumeroOrdreOral;
        }
        return ordre;
    }
};
