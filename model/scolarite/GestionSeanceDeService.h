#pragma once
// The teaching-service session manager: a local cache of every session
// (course, week) of the placed courses with three text keys, which tells the
// sessions of one service, their order in time, how many precede a date and
// which programme content a session covers for a teacher. The cache follows
// the course table through its change notifications and recomputes the
// changed courses at the next lookup; a transaction companion keeps it in
// step with the base's transactions.

#include "model/scolarite/Requetes_Cours.h"

#include "core/containers/Ensembles.h"
#include "core/containers/Listes.h"
#include "core/object/Interfaces.h"
#include "core/xi/Publisher.h"
#include "core/xi/TransactionsContrats.h"
#include "core/xi/Xi.h"

class TXiMatiere;

struct TypeSeanceDeService
{
    QString ClefService;
    QString ClefMemesProfsMemesPublics;
    QString ClefMemeMatiereMemesPublics;
    Cardinal NumeroCours = 0;
    Integer NumeroSemaine = 0;

    friend bool operator==(const TypeSeanceDeService&, const TypeSeanceDeService&) = default;
};
CV_ENREGISTREMENT(TypeSeanceDeService, ClefService, ClefMemesProfsMemesPublics, ClefMemeMatiereMemesPublics, NumeroCours,
                  NumeroSemaine)

// One session of a service with its start.
struct TypeTriSceance
{
    TDateTime Date;
    Cardinal NumeroCours = 0;
    Integer IndexSemaine = 0;
};

class TXiSeanceDeService : public TXi<TypeSeanceDeService>
{
    CV_CLASSE(TXiSeanceDeService, TXi<TypeSeanceDeService>)

    // Kept, not owned; the progression instanciator is held for the
    // cache's lifetime. Subscribes to the course table's changes.
    TXiSeanceDeService(TXiCours* ACours, TRequetesCours* ARequetesCours, TXiRessource* ARessources, TXiMatiere* AMatieres,
                       TPublisherBaseXi* APublisher, const Ref<IInterface>& AInstanciateurProgression);
    // Unsubscribes.
    ~TXiSeanceDeService() override;

    void Initialiser() override;

    // The keys of a session; empty when the course is absent.
    QString ClefServiceDeCoursEtSemaine(Cardinal ACours, Integer ASemaine) const;
    QString ClefMemesProfsMemesPublicsDeCoursEtSemaine(Cardinal ACours, Integer ASemaine) const;
    QString ClefMemeMatiereMemesPublicsDeCoursEtSemaine(Cardinal ACours, Integer ASemaine) const;
    // "M", the subject's Ident (0 for none), then for each distinct
    // resource by ascending Ident its kind's name less its last letter and
    // its Ident.
    QString ClefDeMatiereEtRessources(Cardinal AMatiere, const TCardinalDynArray& ARessources) const;

    // Up to date first.
    TIndexComparaison<TypeSeanceDeService>* IndexClefService();
    TIndexComparaison<TypeSeanceDeService>* IndexClefMemesProfsMemesPublics();
    TIndexComparaison<TypeSeanceDeService>* IndexClefMemeMatiereMemesPublics();
    // The entries of the course as they stand.
    TCardinalDynArray NumerosSeancesDuCours(Cardinal ACours) const;

    // Recomputes the marked courses, then forgets the marks.
    void MettreAJour();
    // One entry per week of each placed course that is not a parent.
    void AjouterSeancesDesCours(const TCardinalDynArray& ACours);
    // Entries of every course; run on an empty cache.
    void Reinitialiser();
    // Marks the courses of a creation, a modification or a deletion.
    void SurModificationCours(const TypeOperationXi& AOperation);

    const TypeEnsembleCardinal& CoursARecalculer() const { return FCoursARecalculer; }
    void SetCoursARecalculer(const TypeEnsembleCardinal& ACours) { FCoursARecalculer = ACours; }

private:
    QString Clef(Cardinal ACours, Integer ASemaine, bool AAvecMatiere, const TypeEnsembleGenresRessource& AGenres) const;

    TXiCours* FCours;
    TRequetesCours* FRequetesCours;
    TXiRessource* FRessources;
    TXiMatiere* FMatieres;
    TPublisherBaseXi* FPublisher;
    Ref<IInterface> FInstanciateurProgression;
    TypeEnsembleCardinal FCoursARecalculer;
    TIndexComparaison<TypeSeanceDeService>* FIndexClefService = nullptr;
    TIndexComparaison<TypeSeanceDeService>* FIndexClefMemesProfsMemesPublics = nullptr;
    TIndexComparaison<TypeSeanceDeService>* FIndexClefMemeMatiereMemesPublics = nullptr;
    TIndexComparaison<TypeSeanceDeService>* FIndexCours = nullptr;
};

class TGestionSeanceDeService : public TObject
{
    CV_CLASSE(TGestionSeanceDeService, TObject)

    TGestionSeanceDeService(TXiCours* ACours, TRequetesCours* ARequetesCours, TXiRessource* ARessources, TXiMatiere* AMatieres,
                            TPublisherBaseXi* APublisher, const Ref<IInterface>& AInstanciateurProgression = {});
    ~TGestionSeanceDeService() override;

    // The sessions of the service of the subject and resources (article
    // numbers) that start strictly before the date; all of them for date 0.
    Integer NombreDeSeanceDeCoursDuService(Cardinal AMatiere, const TCardinalDynArray& ARessources, TDateTime ADate);
    // The content the session of the course in the week covers for the
    // teacher; 0 without a matching programme or beyond its contents.
    // EExceptionArticleInexistant for an absent course.
    Cardinal NumeroContenuDuCoursNumeroPourLaSemaineDuProf(Cardinal ACours, Integer ASemaine, Cardinal AProfesseur);
    // Both lists emptied, then the sessions of the same service, of the
    // same audience and subject, of the same audience and teachers; empty
    // for an absent course.
    void GetListeSeancesDuMemeService(Cardinal ACours, Integer ASemaine, TypeListeCardinal& AListeCours,
                                      TypeListeCardinal& AListeSemaines);
    // By start, then course, then week.
    void GetListeSeancesTrieesDuMemeService(Cardinal ACours, Integer ASemaine, TypeListeCardinal& AListeCours,
                                            TypeListeCardinal& AListeSemaines);
    void GetListeSeancesAvecMemeClassesEtMatiere(Cardinal ACours, Integer ASemaine, TypeListeCardinal& AListeCours,
                                                 TypeListeCardinal& AListeSemaines);
    void GetListeSeancesAvecMemeClassesEtProfs(Cardinal ACours, Integer ASemaine, TypeListeCardinal& AListeCours,
                                               TypeListeCardinal& AListeSemaines);
    void Reinitialiser() { FXiSeanceDeService->Reinitialiser(); }

    TXiSeanceDeService* XiSeanceDeService() const { return FXiSeanceDeService; }

private:
    void Lister(TIndexComparaison<TypeSeanceDeService>* AIndex, const TypeSeanceDeService& ACle, TypeListeCardinal& AListeCours,
                TypeListeCardinal& AListeSemaines);

    TXiSeanceDeService* FXiSeanceDeService;
    TXiCours* FXiCours;
    TRequetesCours* FRequetesCours;
};

// Attached to each transaction of the base: opens a level on the cache and
// keeps its own copy of the marked courses, so that rolling back any level
// of nested transactions gives back the entries and the marks of that
// level.
class TInfosTransactionGestionSeanceDeService : public TInfosTransactionSupplementaire
{
    CV_CLASSE(TInfosTransactionGestionSeanceDeService, TInfosTransactionSupplementaire)

    // A missing manager: commit and rollback do nothing.
    explicit TInfosTransactionGestionSeanceDeService(TGestionSeanceDeService* AGestion);

    void Rollback(TypeCasSimuRollback AEtaitSimulation) override;
    void Commit() override;

private:
    TypeTransactionXi FTransaction;
    TGestionSeanceDeService* FGestionSeanceDeService;
    TypeEnsembleCardinal FCoursARecalculerSauves;
};
