#pragma once
// Day sets as objects, and the working days of a base with the conversions
// between days, grid columns and places.
//
// The week grid has one column per working day, counted from 0 over the
// working days only, and in each column the same number of places; the
// places of a week are numbered from 0 through the columns in order. With
// Monday to Saturday and 20 places per day, Wednesday is column 2 and owns
// places 40 to 59.

#include "core/calendar/IntervallesDateTime.h"
#include "core/calendar/Type_JourOB.h"

#include "compat/rtl/System.h"

#include <QString>

// What the working days ask of the parameter set that owns them (the time
// frame). The working days travel with that set: in its rollback snapshot
// and its network form; they write no modification command of their own.
class IProprietaireJoursOuvres
{
public:
    // The set has been given the base's publisher.
    virtual Boolean EstAttacheAUnPublieur() const = 0;
    // The set's rollback snapshot in every open transaction that has none.
    virtual void InitialiserRollback() = 0;
    // Publishes the change of a field: ApresModification, its tag and the
    // address of the stored value.
    virtual void NotifierApresModification(const QString& ATag, const void* AValeur) = 0;

protected:
    ~IProprietaireJoursOuvres() = default;
};

// The tag under which a change of the working days is published.
inline constexpr char16_t TagJoursOuvres[] = u"JOUROUVRES";

class TJours : public TObject
{
    CV_CLASSE(TJours, TObject)

    TJours() = default;

    const TypeEnsembleJoursOB& Valeur() const { return FValeur; }
    // Stores the set when it differs.
    virtual void SetValeur(const TypeEnsembleJoursOB& AJours);

    Integer Count() const { return TJourOB::CompterJours(FValeur); }
    TypeJourOB RecupererLePremierJour() const { return TJourOB::ChercherLePremierJour(FValeur); }
    TypeJourOB RecupererLeDernierJour() const { return TJourOB::ChercherLeDernierJour(FValeur); }

    // The day of the week of the date is in the set. A date of 0 (no date)
    // and the open end 2147483647 are no day: false.
    Boolean Contient(TDateTime ADate) const;
    // False for a value that is no day.
    Boolean Contient(TypeJourOB AJourOB) const { return EstJourOBValide(AJourOB) && FValeur.Contient(AJourOB); }

    // The long names of the days, in day order, joined by ", ".
    QString JoursEnTexte() const;

protected:
    TypeEnsembleJoursOB FValeur;
};

class TJoursOuvres : public TJours
{
    CV_CLASSE(TJoursOuvres, TJours)

    // The owning set is kept, not owned; it may be nil (working days alone).
    explicit TJoursOuvres(IProprietaireJoursOuvres* AParametresBase) : FParametresBase(AParametresBase) {}

    // Monday to Saturday, set through SetValeur once the object is built.
    void Initialiser() override;

    // When the value differs: the owner's rollback snapshot, the value
    // stored, then the change published under "JOUROUVRES" (both only when
    // the owner has a publisher).
    void SetValeur(const TypeEnsembleJoursOB& AJours) override;

    Boolean EstUnJourOuvre(TDateTime ADate) const { return Contient(ADate); }
    Boolean EstUnJourOuvre(TypeJourOB AJourOB) const { return Contient(AJourOB); }

    // The working day of a grid column; Monday (1) when there is no such
    // column.
    Integer IJourDansLaGrilleEnIJourOB(TypeJourGrille AJourDansLaGrille) const;
    // The working days from the first working day up to the day before
    // AJourOB: the column of a working day; a non-working day after the first
    // working day gets the column of the next working day; a day before the
    // first working day, 0.
    TypeJourGrille IJourOBEnIJourDansLaGrille(TypeJourOB AJourOB) const;
    // The places of the day: APlacesParJour places from APlacesParJour times
    // its column; empty when APlacesParJour is 0 or less.
    TIntegerDynArray JourOBEnPlace(TypeJourOB AJourOB, Integer APlacesParJour) const;
    // First / last place of the day; 0 when APlacesParJour is 0 or less.
    Integer PremierePlaceDeJourOB(TypeJourOB AJourOB, Integer APlacesParJour) const;
    Integer DernierePlaceDeJourOB(TypeJourOB AJourOB, Integer APlacesParJour) const;

    // The working days of the intervals, each day counted once per interval
    // that holds it (overlaps count twice); the days run from an interval's
    // start by steps of one day while not after its end. An empty interval
    // counts none; an open interval makes the count 2147483647 (no limit).
    Integer NombreJourOuvreDeIntervalDateTime(const TIntervalDatetimeDynArray& AInterval) const;

    IProprietaireJoursOuvres* ParametresBase() const { return FParametresBase; }

private:
    IProprietaireJoursOuvres* FParametresBase;
};
