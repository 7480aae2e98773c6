#pragma once
// Teachers' discharge durations by reason, in minutes.

#include "model/TableOB_Ressource.h"
#include "model/personnes/TableOB_MotifDecharge.decl.h"
#include "model/personnes/TableOB_RelationRessourceMotifDecharge.decl.h"

class TXiRelationRessourceMotifDecharge : public TXiRelationRessourceMotifDecharge_Base
{
    CV_CLASSE(TXiRelationRessourceMotifDecharge, TXiRelationRessourceMotifDecharge_Base)

    using TXiRelationRessourceMotifDecharge_Base::TXiRelationRessourceMotifDecharge_Base;

    // The sum of the teacher's durations, in minutes.
    Integer DureeTotale(Cardinal ARessource) const
    {
        Integer total = 0;
        for (Cardinal n : ListeParRessource(ARessource))
            if (const TypeRelationRessourceMotifDecharge* r = Contenu(n))
                total += r->Duree;
        return total;
    }
};
