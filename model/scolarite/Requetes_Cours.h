#pragma once
// The course requests that the teaching-service session manager asks: the
// resources of a course over weeks, the start of a session, a teacher's
// programme for a service and the content of a rank of a programme.

#include "model/RequetesOB.h"
#include "model/TableOB_RelationCours.h"

#include "core/calendar/Type_Domaine.h"

class TParametresLibelleHeure;
class TParametresTemps;
class TXiCours;
class TXiProgramme;
class TXiProgrammeContenu;
class TXiRelationServiceProgrammeRessource;
class TXiRessource;
class TXiServiceProgramme;

class TRequetesCours : public TRequetesXiOB
{
    CV_CLASSE(TRequetesCours, TRequetesXiOB)

    // Every object is kept, not owned.
    TRequetesCours(TXiCours* ACours, TXiRelationCours* ARelationsCours, TXiRessource* ARessources, TParametresTemps* ATemps,
                   TParametresLibelleHeure* ALibellesHeures, TXiProgramme* AProgrammes, TXiProgrammeContenu* AContenus,
                   TXiServiceProgramme* AServices, TXiRelationServiceProgrammeRessource* ARessourcesServices)
        : FCours(ACours), FRelationsCours(ARelationsCours), FRessources(ARessources), FTemps(ATemps),
          FLibellesHeures(ALibellesHeures), FProgrammes(AProgrammes), FContenus(AContenus), FServices(AServices),
          FRessourcesServices(ARessourcesServices)
    {
    }

    // The resources of the course's relations whose weeks meet the domain
    // and whose kind is in the set: with ABrut one per relation in relation
    // order, otherwise ascending without repeats.
    TCardinalDynArray RessourcesDuCours(Cardinal ACours, const TypeDomaine& ADomaine, const TypeEnsembleGenresRessource& AGenres,
                                        bool ABrut = false) const;
    // When the session of the course starts in the week: the day of its
    // place plus the start of its slot for a placed course, the last working
    // day of the week plus 0.999 for another; 0 for an absent course.
    TDateTime DateDeLaSeance(Cardinal ACours, Integer ASemaine) const;
    // The first of the teacher's programmes (by name) that has a service of
    // the subject whose teachers, cohorts, TD groups and options are exactly
    // the resources (ascending); 0 when none.
    Cardinal ProgrammeDuProfesseurPourLeService(Cardinal AProfesseur, Cardinal AMatiere, const TCardinalDynArray& ARessources) const;
    // The content of the rank (from 1) in the programme's order; 0 outside.
    Cardinal ContenuDeRangDuProgramme(Integer ARang, Cardinal AProgramme) const;

    // Teachers, cohorts, TD groups and options.
    static TypeEnsembleGenresRessource GenresDuService();

    TXiCours* Cours() const { return FCours; }
    TXiRessource* Ressources() const { return FRessources; }

private:
    TXiCours* FCours;
    TXiRelationCours* FRelationsCours;
    TXiRessource* FRessources;
    TParametresTemps* FTemps;
    TParametresLibelleHeure* FLibellesHeures;
    TXiProgramme* FProgrammes;
    TXiProgrammeContenu* FContenus;
    TXiServiceProgramme* FServices;
    TXiRelationServiceProgrammeRessource* FRessourcesServices;
};
