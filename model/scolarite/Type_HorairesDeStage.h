#pragma once
// The weekly timetable of an internship: for each day (Monday 1 to Sunday 7)
// and half-day, whether the student is in the company and the hours there.

#include "model/Declarations.h"

#include "core/calendar/Type_IntervalDateTime.h"
#include "core/calendar/Type_JourOB.h"

#include <QString>

CV_ENUM(TypeDemiJournee, Matin, ApresMidi)

struct TypeHorairesDemiJournee
{
    TypeIntervalDateTime FPlageHoraire;
    Boolean EstActive = false;

    // The hours when active; the empty interval otherwise.
    TypeIntervalDateTime GetPlageHoraire() const;

    friend bool operator==(const TypeHorairesDemiJournee&, const TypeHorairesDemiJournee&) = default;
};
CV_ENREGISTREMENT(TypeHorairesDemiJournee, FPlageHoraire, EstActive)

struct TypeHorairesDeStage
{
    TTableauIntervalle<1, 7, TTableauEnum<TypeDemiJournee, TypeHorairesDemiJournee>> FHoraires{};

    bool EstActif(TypeJourOB AJour, TypeDemiJournee ADemiJournee) const;
    // Activating a half-day fills a start or an end still at 0 with the
    // half-day's default (8:00-12:00, 14:00-17:00); deactivating keeps the
    // hours.
    void SetActif(TypeJourOB AJour, TypeDemiJournee ADemiJournee, bool AActif);
    TypeIntervalDateTime GetPlageHoraire(TypeJourOB AJour, TypeDemiJournee ADemiJournee) const;
    void SetPlageHoraire(TypeJourOB AJour, TypeDemiJournee ADemiJournee, const TypeIntervalDateTime& APlage);
    bool JourActif(TypeJourOB AJour) const;
    // Monday to Saturday.
    bool TousLesJoursActifs(TypeDemiJournee ADemiJournee) const;
    bool EstVide() const;
    // Monday to Sunday.
    Integer NombreDeJoursActifs() const;
    // "start separator end", each time as hours and minutes; empty when the
    // half-day is inactive.
    QString StrHoraires(TypeJourOB AJour, TypeDemiJournee ADemiJournee, const QString& ASeparateur) const;

    // Monday to Saturday: the hours of each half-day active on either side
    // are equal; inactive half-days are equal whatever they hold.
    friend bool operator==(const TypeHorairesDeStage& A, const TypeHorairesDeStage& B);

private:
    const TypeHorairesDemiJournee& Entree(TypeJourOB AJour, TypeDemiJournee ADemiJournee) const;
    TypeHorairesDemiJournee& Entree(TypeJourOB AJour, TypeDemiJournee ADemiJournee);
};
CV_ENREGISTREMENT(TypeHorairesDeStage, FHoraires)
