#include "core/calendar/JoursOuvres.h"

#include <cmath>
#include <limits>

namespace {

constexpr Integer SansLimite = std::numeric_limits<Integer>::max();

// The days of the set among ANombre consecutive day numbers from AJour.
Int64 CompterJoursDuSuite(const TJours& AJours, Int64 AJour, Int64 ANombre)
{
    if (ANombre <= 0)
        return 0;
    const Int64 semaines = ANombre / 7;
    const Int64 reste = ANombre % 7;
    Int64 n = semaines * AJours.Count();
    for (Int64 r = 0; r < reste; ++r)
        if (AJours.Contient(TJourOB::JourOBDuJourDeDate(TDateTime(double(AJour + r)))))
            ++n;
    return n;
}

// How many date-times ADebut, ADebut + 1, ... are not after AFin; -1 when
// there are more than can be counted.
Int64 NombrePas(double ADebut, double AFin)
{
    if (!(AFin >= ADebut))
        return 0;
    const double ecart = std::floor(AFin - ADebut);
    if (!(ecart < 9.0e15))
        return -1;
    Int64 k = Int64(ecart);
    // The subtraction may round; the additions are what the walk would do.
    while (k >= 0 && ADebut + double(k) > AFin)
        --k;
    while (ADebut + double(k + 1) <= AFin)
        ++k;
    return k + 1;
}

} // namespace

// ---------------------------------------------------------------------------
// TJours

void TJours::SetValeur(const TypeEnsembleJoursOB& AJours)
{
    if (FValeur != AJours)
        FValeur = AJours;
}

Boolean TJours::Contient(TDateTime ADate) const
{
    const double v = ADate.Valeur();
    // The markers of "no date" and "no end" are not days of any week.
    if (v == BorneDebutOuverte || v >= BorneFinOuverte)
        return false;
    return Contient(TJourOB::JourOBDuJourDeDate(ADate));
}

QString TJours::JoursEnTexte() const
{
    QString texte;
    for (Integer j = JourOBMin; j <= JourOBMax; ++j) {
        if (!Contient(TypeJourOB(j)))
            continue;
        if (!texte.isEmpty())
            texte += QStringLiteral(", ");
        texte += TJourOB::JourToStr(TypeJourOB(j), true, false, false);
    }
    return texte;
}

// ---------------------------------------------------------------------------
// TJoursOuvres

void TJoursOuvres::Initialiser()
{
    TJours::Initialiser();
    SetValeur(TJourOB::CardinalEnEnsembleJoursOB(JoursLundiASamedi));
}

void TJoursOuvres::SetValeur(const TypeEnsembleJoursOB& AJours)
{
    if (FValeur == AJours)
        return;
    const Boolean publier = FParametresBase && FParametresBase->EstAttacheAUnPublieur();
    if (publier)
        FParametresBase->InitialiserRollback();
    FValeur = AJours;
    if (publier)
        FParametresBase->NotifierApresModification(QString::fromUtf16(TagJoursOuvres), &FValeur);
}

Integer TJoursOuvres::IJourDansLaGrilleEnIJourOB(TypeJourGrille AJourDansLaGrille) const
{
    TypeJourGrille colonne = 0;
    for (Integer j = JourOBMin; j <= JourOBMax; ++j) {
        if (!Contient(TypeJourOB(j)))
            continue;
        if (colonne == AJourDansLaGrille)
            return j;
        ++colonne;
    }
    return JourOBMin;
}

TypeJourGrille TJoursOuvres::IJourOBEnIJourDansLaGrille(TypeJourOB AJourOB) const
{
    TypeJourGrille colonne = 0;
    for (Integer j = Integer(RecupererLePremierJour()); j < Integer(AJourOB) && j <= JourOBMax; ++j)
        if (Contient(TypeJourOB(j)))
            ++colonne;
    return colonne;
}

TIntegerDynArray TJoursOuvres::JourOBEnPlace(TypeJourOB AJourOB, Integer APlacesParJour) const
{
    TIntegerDynArray places;
    if (APlacesParJour <= 0)
        return places;
    const Int64 premiere = Int64(APlacesParJour) * IJourOBEnIJourDansLaGrille(AJourOB);
    places.reserve(APlacesParJour);
    for (Integer i = 0; i < APlacesParJour; ++i)
        places.append(Integer(premiere + i));
    return places;
}

Integer TJoursOuvres::PremierePlaceDeJourOB(TypeJourOB AJourOB, Integer APlacesParJour) const
{
    if (APlacesParJour <= 0)
        return 0;
    return Integer(Int64(APlacesParJour) * IJourOBEnIJourDansLaGrille(AJourOB));
}

Integer TJoursOuvres::DernierePlaceDeJourOB(TypeJourOB AJourOB, Integer APlacesParJour) const
{
    if (APlacesParJour <= 0)
        return 0;
    return Integer(Int64(APlacesParJour) * IJourOBEnIJourDansLaGrille(AJourOB) + APlacesParJour - 1);
}

Integer TJoursOuvres::NombreJourOuvreDeIntervalDateTime(const TIntervalDatetimeDynArray& AInterval) const
{
    // Counted by whole weeks rather than day by day: an interval of any
    // length costs the same, and a long one cannot stall the caller.
    Int64 total = 0;
    for (const TypeIntervalDateTime& intervalle : AInterval) {
        if (intervalle.EstVide())
            continue;
        if (intervalle.EstOuvert())
            return SansLimite;
        const double debut = intervalle.DateDebut.Valeur();
        const Int64 n = NombrePas(debut, intervalle.DateFin.Valeur());
        if (n < 0)
            return SansLimite;
        if (n == 0)
            continue;
        // The day of a date-time is its integral part taken towards zero:
        // before 0 a date-time with a time part belongs to the day after its
        // floor, so the walk meets day 0 twice when it crosses it.
        const double plancher = std::floor(debut);
        if (debut >= 0 || plancher == debut) {
            total += CompterJoursDuSuite(*this, Int64(plancher), n);
        } else {
            const Int64 negatifs = qMin<Int64>(n, Int64(-plancher));
            total += CompterJoursDuSuite(*this, Int64(plancher) + 1, negatifs);
            total += CompterJoursDuSuite(*this, Int64(plancher) + negatifs, n - negatifs);
        }
        if (total >= SansLimite)
            return SansLimite;
    }
    return Integer(total);
}
