#pragma once
// The demonstration content of a product base, the same at every run: two
// sites, the default articles (weighting 60/60, the "Aucun" typology), 50
// subjects, 40 teachers, 60 rooms, 30 cohorts and courses placed over a
// 40-week year with their teacher, cohort and room. Created through the
// tables' Creer inside one transaction of the base, whose provider must be
// attached (an in-memory base: TBaseTransMemoire): a failure rolls it all
// back.

#include "compat/rtl/Types.h"

class TBaseXiOB;

struct TypeTaillesDemonstration
{
    Integer Sites = 2;
    Integer Matieres = 50;
    Integer Professeurs = 40;
    Integer Salles = 60;
    Integer Classes = 30;
    Integer Cours = 40;
    Integer NombreSemaines = 40;
};

void RemplirBaseDemonstration(TBaseXiOB* ABase, const TypeTaillesDemonstration& ATailles = {});
