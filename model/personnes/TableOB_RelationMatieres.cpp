#include "model/personnes/TableOB_RelationMatieres.h"

TCardinalDynArray TXiRelationMatieres::ListeMatieresLiees(Cardinal AMatiere, bool AParJour) const
{
    TCardinalDynArray resultat;
    const TypeMatiere* matiere = Matieres() ? Matieres()->Contenu(AMatiere) : nullptr;
    const bool sansSoi = AParJour && matiere && matiere->MaxHeuresJour != 0;
    for (Cardinal n : ListeRelationsDeMatiere(AMatiere))
        if (const TypeRelationMatieres* r = Contenu(n))
            if (!(sansSoi && r->NumeroMatiere2 == AMatiere))
                resultat.append(r->NumeroMatiere2);
    return resultat;
}

bool TXiRelationMatieres::ExisteRelation(Cardinal AMatiere1, Cardinal AMatiere2) const
{
    if (ChercherRelation(AMatiere1, AMatiere2) == 0)
        return false;
    if (AMatiere1 != AMatiere2)
        return true;
    const TypeMatiere* matiere = Matieres() ? Matieres()->Contenu(AMatiere1) : nullptr;
    return !matiere || matiere->MaxHeuresJour == 0;
}
