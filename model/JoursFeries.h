#pragma once
// The date rules of public holidays: which holidays a new holiday period
// merges with, and the changes that remove a period from the holidays or
// keep only the days of a period. They read the holidays in the order of
// the table's index on DateFin, and every list of article numbers they give
// is in that order. The holidays service deletes the listed holidays, then
// applies the changes (a change with number 0 creates a holiday).

#include "model/TableOB_JourFerie.h"

#include <QList>

#include <functional>

// A change to a holiday: Numero 0 creates one.
struct TypeModifJours
{
    Cardinal Numero = 0;
    TypeJourFerie Contenu;
};

using TypeListeModifsJours = QList<TypeModifJours>;

// Appends one change: the record with its new bounds.
void AjouterModifJours(TypeListeModifsJours& AModifs, Cardinal ANumero, const TypeJourFerie& AContenu, TDateTime ANouveauDebut,
                       TDateTime ANouvelleFin);

// Called on each holiday with its number and record; true stops the walk.
using TVisiteJourFerie = std::function<Boolean(Cardinal ANumero, const TypeJourFerie& AJourFerie)>;

// Visits the holidays in DateFin order through the table's current-article
// manager, until the visit answers true; the current article is restored
// afterwards (also when the visit raises). The last answer; false for an
// empty table. The visit must not change the table.
Boolean ParcourirJoursFeries(TXiJourFerie* AJoursFeries, const TVisiteJourFerie& AVisite);

// The holidays that overlap [ADebut, AFin] or touch it within one day (one
// ending the day before ADebut, or starting the day after AFin), and the
// period widened to their earliest start and latest end. The service
// deletes them and creates one holiday over the widened period.
TCardinalDynArray JoursFeriesAFusionner(TXiJourFerie* AJoursFeries, TDateTime ADebut, TDateTime AFin, TDateTime& ADebutFusion,
                                        TDateTime& AFinFusion);

// Removes the days of [ADebut, AFin] from the holidays: those wholly inside
// are deleted, those that cross a bound are cut, one covering the period
// with days on both sides keeps its first part and gives a new holiday for
// its second. A reversed period holds no day and changes nothing.
void ModifsPourSupprimerPeriode(TXiJourFerie* AJoursFeries, TDateTime ADebut, TDateTime AFin, TCardinalDynArray& ASuppressions,
                                TypeListeModifsJours& AModifs);

// Keeps only the days of [ADebut, AFin]: holidays outside it are deleted,
// those that cross a bound are cut to it. A reversed period holds no day:
// every holiday goes.
void ModifsPourSupprimerHorsDates(TXiJourFerie* AJoursFeries, TDateTime ADebut, TDateTime AFin, TCardinalDynArray& ASuppressions,
                                  TypeListeModifsJours& AModifs);
