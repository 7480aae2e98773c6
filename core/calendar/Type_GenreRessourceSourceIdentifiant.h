#pragma once
// The kind of resource that an identifier of an outside identity source
// belongs to.

#include "compat/rtl/TypInfo.h"

CV_ENUM(TypeGenreRessourceSourceIdentifiant, RP_Professeur, RP_Groupe, RP_Classe, RP_Partie, RP_Salle, RP_Eleve,
        RP_Responsable, RP_Personnel, RP_Matiere, RP_Partition, RP_Materiel, RP_MaitreDeStage, RP_Inspecteur)
