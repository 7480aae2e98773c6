#include "model/scolarite/Requetes_Cours.h"

#include "model/ParametresOB_LibelleHeure.h"
#include "model/ParametresOB_Temps.h"
#include "model/TableOB_Cours.h"
#include "model/TableOB_Ressource.h"
#include "model/scolarite/TableOB_Programme.h"
#include "model/scolarite/TableOB_ProgrammeContenu.h"
#include "model/scolarite/TableOB_RelationServiceProgrammeRessource.h"
#include "model/scolarite/TableOB_ServiceProgramme.h"

#include "core/calendar/JoursOuvres.h"

#include <algorithm>

TypeEnsembleGenresRessource TRequetesCours::GenresDuService()
{
    TypeEnsembleGenresRessource genres;
    for (const TypeGenreRessource g :
         {TypeGenreRessource::Professeur, TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option})
        genres.Inclure(g);
    return genres;
}

TCardinalDynArray TRequetesCours::RessourcesDuCours(Cardinal ACours, const TypeDomaine& ADomaine,
                                                    const TypeEnsembleGenresRessource& AGenres, bool ABrut) const
{
    TCardinalDynArray resultat;
    if (ADomaine.EstVide())
        return resultat;
    for (const Cardinal relation : FRelationsCours->ListeParCours(ACours)) {
        const TypeRelationCours* r = FRelationsCours->Contenu(relation);
        if (!r || r->DomaineRelation.EstDisjoint(ADomaine))
            continue;
        const TypeRessource* ressource = FRessources->Contenu(r->NumeroRessource);
        if (ressource && AGenres.Contient(ressource->Genre))
            resultat.append(r->NumeroRessource);
    }
    if (!ABrut) {
        std::sort(resultat.begin(), resultat.end());
        resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
    }
    return resultat;
}

TDateTime TRequetesCours::DateDeLaSeance(Cardinal ACours, Integer ASemaine) const
{
    const TypeCours* cours = FCours->Contenu(ACours);
    if (!cours)
        return TDateTime();
    switch (cours->Etat) {
    case TypeEtatCours::Impose:
    case TypeEtatCours::TjsPose:
    case TypeEtatCours::Pose: {
        const TDateTime jour = FTemps->DateDuJourOBEtDeLaSemaine(FTemps->JourOBDePlace(cours->Place), ASemaine);
        const Integer placeDuJour = FTemps->PlaceDansJour(cours->Place);
        double heure = 0;
        if (FLibellesHeures && EstPlaceLibelleHeureValide(placeDuJour)) {
            Integer heures = 0, minutes = 0;
            LireHoraire(FLibellesHeures->Infos(TypePositionPlage::H_Debut, placeDuJour).StrHeure, heures, minutes);
            heure = double(heures * 60 + minutes) / 1440.0;
        }
        return TDateTime(jour.Valeur() + heure);
    }
    default:
        break;
    }
    for (Integer jour = Integer(TypeJourOB::OB_Dimanche); jour >= Integer(TypeJourOB::OB_Lundi); --jour)
        if (FTemps->JoursOuvres() && FTemps->JoursOuvres()->EstUnJourOuvre(TypeJourOB(jour)))
            return TDateTime(FTemps->DateDuJourOBEtDeLaSemaine(TypeJourOB(jour), ASemaine).Valeur() + 0.999);
    return TDateTime(FTemps->DateDuJourOBEtDeLaSemaine(TypeJourOB::OB_Dimanche, ASemaine).Valeur() + 0.999);
}

Cardinal TRequetesCours::ProgrammeDuProfesseurPourLeService(Cardinal AProfesseur, Cardinal AMatiere,
                                                           const TCardinalDynArray& ARessources) const
{
    TCardinalDynArray attendu = ARessources;
    std::sort(attendu.begin(), attendu.end());
    attendu.erase(std::unique(attendu.begin(), attendu.end()), attendu.end());
    for (const Cardinal programme : FProgrammes->ListeParCle(AProfesseur, TypeGenreProgramme::ProgrammeEnseignant))
        for (const Cardinal service : FServices->ListeParMatiereEtProgramme(AMatiere, programme))
            if (FRessourcesServices->EnsembleRessourcesDeServiceParGenres(service, GenresDuService()) == attendu)
                return programme;
    return 0;
}

Cardinal TRequetesCours::ContenuDeRangDuProgramme(Integer ARang, Cardinal AProgramme) const
{
    if (AProgramme == 0 || ARang < 1)
        return 0;
    const TCardinalDynArray contenus = FContenus->ListeParProgramme(AProgramme);
    return ARang <= contenus.size() ? contenus.at(ARang - 1) : 0;
}
