#include "model/Type_GenrePeriodeCumul.h"

#include "model/MethodesCalendrier.h"

#include "compat/rtl/Exceptions.h"

#include <algorithm>
#include <limits>

namespace {

using Jour = Int64;
constexpr Jour JourMin = std::numeric_limits<Jour>::min();
constexpr Jour JourMax = std::numeric_limits<Jour>::max();

Jour JourDe(TDateTime ADate)
{
    return TMethodesCalendrier::JoursEntiers(ADate);
}

Jour JourDeDate(Integer AAnnee, Integer AMois)
{
    return JourDe(EncodeDate(Word(AAnnee), Word(AMois), 1));
}

// The whole days of period i counted from the first date; false when the
// period holds no day a date can have.
bool BornesPeriode(TDateTime APremiereDate, TypeGenrePeriodeCumul AGenre, Integer APeriode, Jour& ADebut, Jour& AFin)
{
    const Jour premier = JourDe(APremiereDate);
    switch (AGenre) {
    case TypeGenrePeriodeCumul::gpc_Semaine:
        ADebut = premier + 7 * Jour(APeriode - 1);
        AFin = ADebut + 6;
        return true;
    case TypeGenrePeriodeCumul::gpc_Jour:
        ADebut = AFin = premier + Jour(APeriode - 1);
        return true;
    case TypeGenrePeriodeCumul::gpc_Mois: {
        Word annee = 0, mois = 0, jour = 0;
        DecodeDate(APremiereDate, annee, mois, jour);
        const Int64 rang = Int64(annee) * 12 + (mois - 1) + (APeriode - 1);
        const Int64 anneeDebut = rang / 12, anneeFin = (rang + 1) / 12;
        if (rang < 0 || anneeDebut < 1 || anneeFin > 9999)
            return false;
        ADebut = JourDeDate(Integer(anneeDebut), Integer(rang % 12) + 1);
        AFin = JourDeDate(Integer(anneeFin), Integer((rang + 1) % 12) + 1) - 1;
        return true;
    }
    }
    // Any other kind puts every day in period 1.
    if (APeriode != 1)
        return false;
    ADebut = JourMin;
    AFin = JourMax;
    return true;
}

void VerifierPeriode(Integer APeriode, qsizetype ANombre)
{
    if (APeriode < 0 || APeriode >= ANombre)
        throw ERangeError();
}

} // namespace

Integer NumeroPeriodeDeDate(TDateTime APremiereDate, TypeGenrePeriodeCumul AGenre, TDateTime ADate)
{
    switch (AGenre) {
    case TypeGenrePeriodeCumul::gpc_Semaine:
        return TMethodesCalendrier::NumeroSemaine(ADate, APremiereDate);
    case TypeGenrePeriodeCumul::gpc_Mois:
        return TMethodesCalendrier::MoisRelatifDuDateTime(APremiereDate, ADate);
    case TypeGenrePeriodeCumul::gpc_Jour: {
        const Jour jours = JourDe(ADate) - JourDe(APremiereDate) + 1;
        return Integer(std::clamp<Jour>(jours, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()));
    }
    }
    return 1;
}

void ArrayOfTypeListeIntervalDatetime::Initialiser(Integer ANombreElement, TypeGenrePeriodeCumul AGenrePeriodeCumul)
{
    FComplet.Clear();
    GenrePeriodeCumul = AGenrePeriodeCumul;
    FValeur = QList<TypeListeIntervalDatetime>(std::max<Integer>(ANombreElement, -1) + 1);
}

void ArrayOfTypeListeIntervalDatetime::DecoupeParPeriodeInterval(TDateTime APremiereDate, Integer ANombreElement,
                                                                 TypeGenrePeriodeCumul AGenrePeriodeCumul,
                                                                 TTableauOuvert<TypeIntervalDateTime> AInterval)
{
    Initialiser(ANombreElement, AGenrePeriodeCumul);
    // The bounds of each period, computed once.
    struct TBornes
    {
        bool Existe = false;
        Jour Debut = 0, Fin = 0;
    };
    QList<TBornes> bornes(FValeur.size());
    for (qsizetype i = 0; i < bornes.size(); ++i)
        bornes[i].Existe = BornesPeriode(APremiereDate, AGenrePeriodeCumul, Integer(i), bornes[i].Debut, bornes[i].Fin);
    for (const TypeIntervalDateTime& intervalle : AInterval) {
        const Jour debut = JourDe(intervalle.DateDebut);
        const Jour fin = JourDe(intervalle.DateFin);
        if (fin < debut)
            continue;
        for (qsizetype i = 0; i < bornes.size(); ++i) {
            if (!bornes[i].Existe)
                continue;
            const Jour de = std::max(debut, bornes[i].Debut);
            const Jour a = std::min(fin, bornes[i].Fin);
            if (de <= a)
                FValeur[i].Append(TypeIntervalDateTime::Create(TDateTime(double(de)), TDateTime(double(a))));
        }
    }
    CalculeComplet();
}

TIntegerDynArray ArrayOfTypeListeIntervalDatetime::GetPeriodes() const
{
    TIntegerDynArray periodes;
    for (qsizetype i = 1; i < FValeur.size(); ++i)
        if (FValeur.at(i).Count() > 0)
            periodes.append(Integer(i));
    return periodes;
}

Integer ArrayOfTypeListeIntervalDatetime::NombrePeriodesNonVide() const
{
    return Integer(GetPeriodes().size());
}

Integer ArrayOfTypeListeIntervalDatetime::GetPeriodeDeColonne(Integer AColonne) const
{
    const TIntegerDynArray periodes = GetPeriodes();
    return AColonne >= 0 && AColonne < periodes.size() ? periodes.at(AColonne) : 0;
}

Integer ArrayOfTypeListeIntervalDatetime::GetPeriode(TDateTime ADate) const
{
    for (qsizetype i = 1; i < FValeur.size(); ++i)
        for (const TypeIntervalDateTime& intervalle : FValeur.at(i))
            if (intervalle.Contient(ADate))
                return Integer(i);
    return 0;
}

TypeListeIntervalDatetime ArrayOfTypeListeIntervalDatetime::GetValeur(Integer N) const
{
    VerifierPeriode(N, FValeur.size());
    TypeListeIntervalDatetime copie;
    copie.Assign(FValeur.at(N));
    return copie;
}

void ArrayOfTypeListeIntervalDatetime::ClearValue(Integer N)
{
    VerifierPeriode(N, FValeur.size());
    FValeur[N].Clear();
}

TypeListeIntervalDatetime ArrayOfTypeListeIntervalDatetime::Complet() const
{
    TypeListeIntervalDatetime copie;
    copie.Assign(FComplet);
    return copie;
}

void ArrayOfTypeListeIntervalDatetime::CalculeComplet()
{
    FComplet.Clear();
    for (qsizetype i = 1; i < FValeur.size(); ++i)
        FComplet.Append(FValeur.at(i));
}
