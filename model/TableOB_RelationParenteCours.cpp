#include "model/TableOB_RelationParenteCours.h"

Cardinal TXiRelationParenteCours::CoursPere(Cardinal ACoursFils) const
{
    const TypeRelationParenteCours* r = Contenu(NumeroRelationDeFils(ACoursFils));
    return r ? r->NumeroCoursPere : 0;
}

TCardinalDynArray TXiRelationParenteCours::ListeCoursFils(Cardinal ACoursPere) const
{
    TCardinalDynArray fils;
    for (Cardinal n : ListeParPere(ACoursPere))
        if (const TypeRelationParenteCours* r = Contenu(n))
            fils.append(r->NumeroCoursFils);
    return fils;
}

TypeDomaine TXiRelationParenteCours::DomaineCoursFilsPlaces(Cardinal ACoursPere) const
{
    TypeDomaine resultat;
    for (Cardinal fils : ListeCoursFils(ACoursPere)) {
        const TypeCours* c = Cours() ? Cours()->Contenu(fils) : nullptr;
        if (c && EtatCoursEstPlace(c->Etat))
            resultat = resultat + c->DomaineCours;
    }
    return resultat;
}
