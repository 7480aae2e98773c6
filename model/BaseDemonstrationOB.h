#pragma once
// The demonstration content of a product base, the same at every run: two
// sites, the default articles (weighting 60/60, the "Aucun" typology, the
// principal header, the predefined profile, the main establishment), 50
// subjects, 40 teachers, 60 rooms, 30 cohorts each partitioned into TD
// groups, 800 courses placed over a 40-week year with their teacher, cohort
// and room, 750 students each with a parent, in a cohort and one of its TD
// groups; two grading semesters, the grading kinds and mention levels, five
// grading services per cohort with an assignment per semester graded for
// each of its students; absences of every fifth student; internships of the
// first two students of each cohort. Created through the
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
    Integer Cours = 800;
    Integer NombreSemaines = 40;
    // Per cohort: one partition into this many TD groups.
    Integer TDParClasse = 2;
    // Per cohort; each student has one parent.
    Integer ElevesParClasse = 25;
    // Per cohort, each with one graded assignment per semester.
    Integer ServicesParClasse = 5;
    // Host companies, each with one internship supervisor.
    Integer Entreprises = 10;
};

void RemplirBaseDemonstration(TBaseXiOB* ABase, const TypeTaillesDemonstration& ATailles = {});
