#pragma once
// A moment of the year exact to the place: a week and a place within that
// week (absences, exemptions, bookings), intervals of two such moments
// (both ends included), and the factory that binds them to the base's time
// frame and hour labels. Every value points to the factory's shared
// settings and reads the current frame through them, so a change of the
// frame is seen at once; values must not outlive their factory.

#include "model/Type_StrLibelleHeure.h"

#include "core/calendar/JoursOuvres.h"
#include "core/calendar/Type_Domaine.h"
#include "core/calendar/Type_JourOB.h"

#include "compat/rtl/DateTime.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/System.h"

#include <QString>

#include <functional>

class TParametresTemps;
class TParametresLibelleHeure;

namespace RS_Type_SemaineEtPlace {
CV_RESOURCESTRING(Type_SemaineEtPlace, SFormatHeureLibelle, "hhnn")
CV_RESOURCESTRING(Type_SemaineEtPlace, SFormatLeA, "\"le\" dd/mm à h\"h\"nn")
CV_RESOURCESTRING(Type_SemaineEtPlace, SFormatCourt, "dd/mm h\"h\"nn")
CV_RESOURCESTRING(Type_SemaineEtPlace, SMotifJourMemeJour, "%s %s à %s")
CV_RESOURCESTRING(Type_SemaineEtPlace, SMotifJourDuAu, "Du %s %s au %s %s")
CV_RESOURCESTRING(Type_SemaineEtPlace, SMotifSansJour, "%s %s")
CV_RESOURCESTRING(Type_SemaineEtPlace, SFormatDebutJourMemeJour, "dd/mm \"de\" h\"h\"nn")
CV_RESOURCESTRING(Type_SemaineEtPlace, SFormatFinJourMemeJour, "h\"h\"nn")
CV_RESOURCESTRING(Type_SemaineEtPlace, SFormatJourDuAu, "dd/mm \"à\" h\"h\"nn")
CV_RESOURCESTRING(Type_SemaineEtPlace, SFormatDebutMemeJour, "\"Le\" dd/mm \"de\" h\"h\"nn")
CV_RESOURCESTRING(Type_SemaineEtPlace, SFormatFinMemeJour, "\"à\" h\"h\"nn")
CV_RESOURCESTRING(Type_SemaineEtPlace, SFormatDebutDuAu, "\"Du\" dd/mm \"à\" h\"h\"nn")
CV_RESOURCESTRING(Type_SemaineEtPlace, SFormatFinDuAu, "\"au\" dd/mm \"à\" h\"h\"nn")
} // namespace RS_Type_SemaineEtPlace

// The settings shared by the values of one factory, read through
// callbacks.
class TParametresSemaineEtPlace : public TObject
{
    CV_CLASSE(TParametresSemaineEtPlace, TObject)

    TParametresSemaineEtPlace() = default;

    // Places of a week.
    std::function<Integer()> PlacesParSemaine;
    // The Monday of week 1.
    std::function<TDateTime()> FuncPremiereDate;
    // The hour label of an end of a place.
    std::function<QString(TypePositionPlage, TypePlaceLibelleHeure)> LibelleHeures;
    std::function<Integer()> PlacesParJour;
    // The day of a place of the week.
    std::function<TypeJourOB(Integer)> FuncPlaceDansLaGrilleEnJourOB;
    // Not owned.
    TJoursOuvres* FJoursOuvres = nullptr;
};

struct TypeSemaineEtPlace
{
    // Not owned.
    TParametresSemaineEtPlace* Parametres = nullptr;
    // The place within the week, from 0.
    Integer Place = 0;
    TypeNumeroCycle Semaine = 0;

    void Initialize(Integer ASemaine, Integer APlace, TParametresSemaineEtPlace* AParametres);
    // The week of the date; the place: PlacesParJour for every working day
    // from the Monday of that week while before ADate. A whole date gives
    // the first place of its own day; a date with a time of day, the first
    // place of the next working day.
    void Initialize(TDateTime ADate, TParametresSemaineEtPlace* AParametres);

    // AValue times the next place: after the last place of a week, place 0
    // of the next week.
    void IncPlace(Integer AValue = 1);
    // AValue times the previous place: before place 0, the last place of
    // the previous week.
    void DecPlace(Integer AValue = 1);

    // The date of the place's day in its week, at the time read from the
    // hour label of that end of the place (midnight when the label is no
    // time).
    TDateTime ToDateTime(TypePositionPlage APoitionPlace) const;
    // "le 05/09 à 8h30", or "05/09 8h30".
    QString ToString(Boolean AAvecArticles_LeA) const;

    // By week, then by place.
    friend bool operator==(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B)
    {
        return A.Semaine == B.Semaine && A.Place == B.Place;
    }
    friend bool operator<(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B)
    {
        return A.Semaine < B.Semaine || (A.Semaine == B.Semaine && A.Place < B.Place);
    }
    friend bool operator>(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) { return B < A; }
    friend bool operator<=(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) { return !(B < A); }
    friend bool operator>=(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) { return !(A < B); }
};

struct TypeIntervalSemaineEtPlace
{
    TParametresSemaineEtPlace* FParametres = nullptr;
    TypeSemaineEtPlace Du;
    TypeSemaineEtPlace Au;

    void Initialize(Integer ASemaineDu, Integer APlaceDu, Integer ASemaineAu, Integer APlaceAu, TParametresSemaineEtPlace* AParametres);

    // Places from Du to Au, both counted.
    Integer DureeEnPlaces() const;
    Boolean FullyContains(const TypeIntervalSemaineEtPlace& AInterval) const;
    static Boolean Intersects(const TypeIntervalSemaineEtPlace& AInterval1, const TypeIntervalSemaineEtPlace& AInterval2);
    // The later start and the earlier end: reversed when the two do not
    // meet.
    static TypeIntervalSemaineEtPlace GetIntersection(const TypeIntervalSemaineEtPlace& AInterval1,
                                                      const TypeIntervalSemaineEtPlace& AInterval2);
    // One starts at the place after the other's end; the last place of
    // week 62 has no place after it.
    static Boolean AreContiguous(const TypeIntervalSemaineEtPlace& AInterval1, const TypeIntervalSemaineEtPlace& AInterval2);
    // "Lun. 05/09 de 8h30 à 10h00", "Du 05/09 à 8h30 au 06/09 à 10h00"...
    QString ToString(Boolean AIgnorerDuAuSiMemeJour, Boolean AEnMinuscule, Boolean AAvecLibelleJour) const;

    friend bool operator==(const TypeIntervalSemaineEtPlace& A, const TypeIntervalSemaineEtPlace& B)
    {
        return A.Du == B.Du && A.Au == B.Au;
    }
};

class TFactoryTypeSemaineEtPlace : public TObject
{
    CV_CLASSE(TFactoryTypeSemaineEtPlace, TObject)

    // Both sets are kept, not owned.
    TFactoryTypeSemaineEtPlace(TParametresTemps* AParametresTemps, TParametresLibelleHeure* AParametreLibelleHeure);
    ~TFactoryTypeSemaineEtPlace() override;

    TypeSemaineEtPlace GetSemaineEtPlace() const;
    TypeSemaineEtPlace GetSemaineEtPlace(Integer ASemaine, Integer APlace) const;
    TypeSemaineEtPlace GetSemaineEtPlace(TDateTime ADateTime) const;
    TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace() const;
    TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace(Integer ASemaineDu, Integer APlaceDu, Integer ASemaineAu, Integer APlaceAu) const;
    // From the value of ADu to the last place of the day of AAu.
    TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace(TDateTime ADu, TDateTime AAu) const;
    TypeIntervalSemaineEtPlace GetIntersectionIntervals(const TypeIntervalSemaineEtPlace& AInterval1,
                                                        const TypeIntervalSemaineEtPlace& AInterval2) const;

    TParametresSemaineEtPlace* Parametres() const { return FParametres; }

private:
    TParametresTemps* FParametresTemps;
    TParametresLibelleHeure* FParametreLibelleHeure;
    TParametresSemaineEtPlace* FParametres;
};
