#include "model/scolarite/TableOB_RelationProfesseurDiplome.h"

#include "model/TableOB_Ressource.h"

TCardinalDynArray TXiRelationProfesseurDiplome::DiplomesDuProfesseurDuGenre(Cardinal AProfesseur, TypeGenreRessource AGenre) const
{
    TCardinalDynArray resultat;
    for (const Cardinal diplome : DiplomesDuProfesseur(AProfesseur)) {
        const TypeRessource* r = Ressources()->Contenu(diplome);
        if (r && r->Genre == AGenre)
            resultat.append(diplome);
    }
    return resultat;
}
