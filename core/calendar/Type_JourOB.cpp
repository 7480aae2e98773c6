#include "core/calendar/Type_JourOB.h"

#include "compat/nls/Nls.h"
#include "compat/rtl/Format.h"
#include "core/text/Chaines.h"

namespace {

// The dates of days 1..7 of the week of the last first date asked for.
// Main thread only, as every user of the time model.
struct TCacheSemaine
{
    Boolean Rempli = false;
    TDateTime PremiereDate;
    TDateTime Dates[8];
};

TCacheSemaine& CacheSemaine()
{
    static TCacheSemaine cache;
    return cache;
}

} // namespace

TypeJourOB TJourOB::JourOBDuJourDeDate(TDateTime ALaDate)
{
    // DayOfTheWeek answers 0 for a value that names no day.
    return TypeJourOB(DayOfTheWeek(ALaDate));
}

TypeJourOB TJourOB::JourOBDeDate(TDateTime ADate, TypeJourOB AJourOBDeReference)
{
    if (ADate.Valeur() == 0.0)
        return AJourOBDeReference;
    return JourOBDuJourDeDate(ADate);
}

TDateTime TJourOB::DateDuJourOBDeLaMemeSemaineQueDate(TypeJourOB AJourOB, TDateTime ALaDate)
{
    return ALaDate + double(Integer(AJourOB) - Integer(JourOBDuJourDeDate(ALaDate)));
}

TDateTime TJourOB::DateDuJourOBEtDeLaSemaineNumero(TDateTime APremiereDate, TypeJourOB AJourOB, Integer ANoSemaine)
{
    const double decalage = 7.0 * (double(ANoSemaine) - 1.0);
    if (!EstJourOBValide(AJourOB))
        return DateDuJourOBDeLaMemeSemaineQueDate(AJourOB, APremiereDate) + decalage;
    TCacheSemaine& cache = CacheSemaine();
    // A first date that is not a number never equals the cached one: it is
    // recomputed each time, as any other change.
    if (!cache.Rempli || !(cache.PremiereDate == APremiereDate)) {
        cache.PremiereDate = APremiereDate;
        for (Integer j = JourOBMin; j <= JourOBMax; ++j)
            cache.Dates[j] = DateDuJourOBDeLaMemeSemaineQueDate(TypeJourOB(j), APremiereDate);
        cache.Rempli = true;
    }
    return cache.Dates[Integer(AJourOB)] + decalage;
}

void TJourOB::OublierSemaineEnCache()
{
    CacheSemaine() = TCacheSemaine();
}

QString TJourOB::JourToStr(TypeJourOB AJourOB, Boolean ANomLong, Boolean AUpperCase, Boolean A1ereLettreUpperCase)
{
    if (!EstJourOBValide(AJourOB))
        return QString();
    // The settings' day tables start on Sunday.
    const Integer indice = Integer(AJourOB) % 7;
    const TFormatSettings& reglages = FormatSettings();
    const QString nom = ANomLong ? reglages.LongDayNames[indice] : reglages.ShortDayNames[indice];
    if (AUpperCase)
        return MajusculesLocale(nom);
    if (A1ereLettreUpperCase)
        return PremiereLettreMajuscule(nom);
    return nom;
}

Integer TJourOB::CompterJours(const TypeEnsembleJoursOB& ASetJours)
{
    Integer n = 0;
    for (Integer j = JourOBMin; j <= JourOBMax; ++j)
        if (ASetJours.Contient(TypeJourOB(j)))
            ++n;
    return n;
}

TypeJourOB TJourOB::ChercherLePremierJour(const TypeEnsembleJoursOB& ASetJours)
{
    for (Integer j = JourOBMin; j <= JourOBMax; ++j)
        if (ASetJours.Contient(TypeJourOB(j)))
            return TypeJourOB(j);
    return TypeJourOB::OB_Lundi;
}

TypeJourOB TJourOB::ChercherLeDernierJour(const TypeEnsembleJoursOB& ASetJours)
{
    for (Integer j = JourOBMax; j >= JourOBMin; --j)
        if (ASetJours.Contient(TypeJourOB(j)))
            return TypeJourOB(j);
    return TypeJourOB::OB_Lundi;
}

Cardinal TJourOB::EnsembleJoursOBEnCardinal(const TypeEnsembleJoursOB& AValeur)
{
    return Cardinal(AValeur.Octets()[0]);
}

TypeEnsembleJoursOB TJourOB::CardinalEnEnsembleJoursOB(Cardinal AValeur)
{
    TypeEnsembleJoursOB resultat;
    resultat.Octets()[0] = quint8(AValeur & 0xFF);
    return resultat;
}
