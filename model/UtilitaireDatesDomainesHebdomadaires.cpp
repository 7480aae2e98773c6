#include "model/UtilitaireDatesDomainesHebdomadaires.h"

#include "model/MethodesCalendrier.h"

#include "compat/rtl/SysUtils.h"

#include <QDate>

#include <cmath>
#include <limits>

namespace {

constexpr Integer CycleMax = cv_domaine::CycleMax;
// The value a range of a week list runs up to before it starts again from 1.
constexpr Integer NumeroListeMax = 63;

TDateTime DateDeCycle(TDateTime APremiereDate, Integer ACycle, double AJour)
{
    return APremiereDate + (7.0 * (double(ACycle) - 1.0) + AJour);
}

TDateTime JourDe(TDateTime ADate)
{
    return TDateTime(double(TMethodesCalendrier::JoursEntiers(ADate)));
}

Integer BornerCycle(Integer ACycle)
{
    return ACycle < 1 ? 1 : (ACycle > CycleMax ? CycleMax : ACycle);
}

// A decimal integer with an optional sign; nothing else, not even blanks
// inside.
bool LireEntierDecimal(const QString& ATexte, Int64& AValeur)
{
    const QString t = Trim(ATexte);
    if (t.isEmpty())
        return false;
    qsizetype i = 0;
    const bool negatif = t.at(0) == u'-';
    if (t.at(0) == u'-' || t.at(0) == u'+')
        ++i;
    if (i >= t.size())
        return false;
    Int64 v = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c < u'0' || c > u'9')
            return false;
        if (v > (std::numeric_limits<Integer>::max() - (c.unicode() - u'0')) / 10)
            return false;
        v = v * 10 + (c.unicode() - u'0');
    }
    AValeur = negatif ? -v : v;
    return true;
}

// The Monday of ISO week ASemaine of year AAnnee; false when the year has no
// such week.
bool LundiDeSemaineIso(Integer AAnnee, Integer ASemaine, TDateTime& ALundi)
{
    if (AAnnee < 1 || AAnnee > 9999 || ASemaine < 1)
        return false;
    // 4 January is always in week 1, 28 December always in the last week.
    const QDate quatreJanvier(AAnnee, 1, 4);
    const QDate derniere(AAnnee, 12, 28);
    if (ASemaine > derniere.weekNumber())
        return false;
    const QDate lundi = quatreJanvier.addDays(1 - quatreJanvier.dayOfWeek() + 7 * (ASemaine - 1));
    ALundi = TDateTime::FromQDate(lundi);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Month conversions

TypeDomaine DomaineDuMoisRelatif(Integer AMois, TDateTime APremiereDate)
{
    TypeDomaine domaine;
    if (!TMethodesCalendrier::EstMoisRelatifValide(AMois))
        return domaine;
    Integer debut = 0, fin = 0;
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(AMois, APremiereDate, debut, fin, false);
    if (fin > CycleMax)
        fin = CycleMax;
    domaine.AjouterIntervalle(debut, fin);
    return domaine;
}

TypeEnsembleMois DomaineHebdomadaireEnDomaineMensuel(const TypeDomaine& ADomaine, TDateTime APremiereDate)
{
    TypeEnsembleMois mois;
    UInt64 semaines = ADomaine.Valeur & cv_domaine::MasqueCycles;
    while (semaines) {
        const Integer w = std::countr_zero(semaines);
        semaines &= semaines - 1;
        mois.Inclure(TMethodesCalendrier::MoisRelatifDuDateTime(APremiereDate, DateDeCycle(APremiereDate, w, 0.0)));
    }
    return mois;
}

TypeEnsembleMois DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(const TypeDomaine& ADomaine, TDateTime APremiereDate)
{
    TypeEnsembleMois mois;
    if (ADomaine.EstVide())
        return mois;
    for (Integer m = 1; m <= 255; ++m) {
        const TypeDomaine semaines = DomaineDuMoisRelatif(m, APremiereDate);
        if (!semaines.EstVide() && semaines <= ADomaine)
            mois.Inclure(m);
        if (semaines.DernierCycle() >= CycleMax)
            break;
    }
    return mois;
}

TypeDomaine DomaineMensuelEnDomaineHebdomadaire(const TypeEnsembleMois& AMois, TDateTime APremiereDate)
{
    TypeDomaine domaine;
    for (Integer m = 0; m <= 255; ++m)
        if (AMois.Contient(m))
            domaine.AjouterDomaine(DomaineDuMoisRelatif(m, APremiereDate));
    return domaine;
}

// ---------------------------------------------------------------------------
// TTranslateurDatesDomainesHebdomadaires

TDateTime TTranslateurDatesDomainesHebdomadaires::GetPremiereDate()
{
    return Date();
}

TDateTime TTranslateurDatesDomainesHebdomadaires::GetDerniereDate()
{
    return GetPremiereDate() + 363.0;
}

TDateTime TTranslateurDatesDomainesHebdomadaires::DateDebutCycle(Integer ACycle)
{
    return DateDeCycle(DateOrigineCycles(), ACycle, 0.0);
}

TDateTime TTranslateurDatesDomainesHebdomadaires::DateFinCycle(Integer ACycle)
{
    return DateDeCycle(DateOrigineCycles(), ACycle, 6.0);
}

Integer TTranslateurDatesDomainesHebdomadaires::CycleDeDate(TDateTime ADate)
{
    return TMethodesCalendrier::NumeroSemaine(ADate, DateOrigineCycles());
}

Integer TTranslateurDatesDomainesHebdomadaires::NombreJours(TDateTime ADebut, TDateTime AFin)
{
    const double jours = std::trunc(AFin - ADebut) + 1.0;
    if (!(jours > std::numeric_limits<Integer>::min()))
        return std::numeric_limits<Integer>::min();
    if (!(jours < std::numeric_limits<Integer>::max()))
        return std::numeric_limits<Integer>::max();
    return Integer(jours);
}

QString TTranslateurDatesDomainesHebdomadaires::CycleEnChaine(Integer ACycle, Boolean ACalendaire)
{
    return TUtilitaireDatesDomainesHebdomadaires::CycleEnChaine(ACycle, ACalendaire, DateOrigineCycles());
}

TypeEnsembleMois TTranslateurDatesDomainesHebdomadaires::DomaineEnMoisComplets(const TypeDomaine& ADomaine)
{
    return DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(ADomaine, DateOrigineCycles());
}

TypeDomaine TTranslateurDatesDomainesHebdomadaires::MoisEnDomaine(const TypeEnsembleMois& AMois)
{
    return DomaineMensuelEnDomaineHebdomadaire(AMois, DateOrigineCycles());
}

TypeDomaine TTranslateurDatesDomainesHebdomadaires::DomaineDuMois(Integer AMois)
{
    return DomaineDuMoisRelatif(AMois, DateOrigineCycles());
}

// ---------------------------------------------------------------------------
// TUtilitaireDatesDomainesHebdomadaires

TypeDomaine TUtilitaireDatesDomainesHebdomadaires::CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, Boolean AOnRemplit,
                                                                   Boolean ADateComprise)
{
    TypeDomaine domaine;
    const Integer w = TMethodesCalendrier::NumeroSemaine(ADate, APremiereDate);
    if (w <= 0)
        return domaine;
    if (w > CycleMax)
        return AOnRemplit ? DomaineTousLesCycles : domaine;
    if (!AOnRemplit)
        domaine.AjouterCycle(w);
    else
        domaine.AjouterIntervalle(1, ADateComprise ? w : w - 1);
    return domaine;
}

TypeDomaine TUtilitaireDatesDomainesHebdomadaires::CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate)
{
    const Integer a = BornerCycle(TMethodesCalendrier::NumeroSemaine(ADateDebut, APremiereDate));
    const Integer b = BornerCycle(TMethodesCalendrier::NumeroSemaine(ADateFin, APremiereDate));
    TypeDomaine domaine;
    domaine.AjouterIntervalle(qMin(a, b), qMax(a, b));
    return domaine;
}

TypeDomaine TUtilitaireDatesDomainesHebdomadaires::IntervallesDeDatesEnDomaineCycleHebdomadaire(TDateTime APremiereDate,
                                                                                               const TIntervalDatetimeDynArray& AIntervallesDate)
{
    TypeDomaine domaine;
    for (const TypeIntervalDateTime& i : AIntervallesDate)
        domaine.AjouterDomaine(CreerDepuisDates(i.DateDebut, i.DateFin, APremiereDate));
    return domaine;
}

TIntervalDatetimeDynArray TUtilitaireDatesDomainesHebdomadaires::DomaineCycleHebdomadaireEnIntervallesDeDates(
    TDateTime APremiereDate, const TypeDomaine& ADomaine, Integer AIndJourSemDeb, Integer AIndJourSemFin)
{
    TIntervalDatetimeDynArray intervalles;
    for (const TypeDomaine& serie : DecouperEnSeries(ADomaine))
        intervalles.append(TypeIntervalDateTime::Create(JourDe(DateDeCycle(APremiereDate, serie.PremierCycle(), AIndJourSemDeb)),
                                                        JourDe(DateDeCycle(APremiereDate, serie.DernierCycle(), AIndJourSemFin))));
    return intervalles;
}

QString TUtilitaireDatesDomainesHebdomadaires::CycleEnChaine(Integer ACycle, Boolean ACalendaire, TDateTime APremiereDate)
{
    if (ACalendaire)
        return TMethodesCalendrier::NumeroSemaineEnChaine(ACycle, APremiereDate, true);
    return QString::number(qAbs(Int64(ACycle)));
}

QString TUtilitaireDatesDomainesHebdomadaires::ToStrDomaine(const TypeDomaine& ADomaine, Boolean ACalendaire, TDateTime APremiereDate)
{
    QString texte = QStringLiteral("[");
    bool premier = true;
    for (const TypeDomaine& serie : DecouperEnSeries(ADomaine)) {
        if (!premier)
            texte += u',';
        premier = false;
        const Integer a = serie.PremierCycle();
        const Integer b = serie.DernierCycle();
        texte += CycleEnChaine(a, ACalendaire, APremiereDate);
        if (b != a)
            texte += QStringLiteral("..") + CycleEnChaine(b, ACalendaire, APremiereDate);
    }
    return texte + u']';
}

QString TUtilitaireDatesDomainesHebdomadaires::ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                                                   Boolean AAvecSemainesCalendaires)
{
    const Integer premier = ADomaine.PremierCycle();
    const Integer dernier = ADomaine.DernierCycle();
    QString texte = RS_UtilitaireDatesDomainesHebdomadaires::SSemaine.Texte() + u' ' +
                    CycleEnChaine(premier, AAvecSemainesCalendaires, APremiereDate);
    if (dernier != premier)
        texte += QStringLiteral(" - ") + CycleEnChaine(dernier, AAvecSemainesCalendaires, APremiereDate);
    return texte;
}

Boolean TUtilitaireDatesDomainesHebdomadaires::LireListeSemaines(const QString& AValeur, TIntegerDynArray& ASemaines)
{
    ASemaines.clear();
    const QString texte = Trim(AValeur);
    if (!texte.startsWith(u'[') || texte.indexOf(u']') != texte.size() - 1)
        return false;
    const QString interieur = texte.mid(1, texte.size() - 2);
    TIntegerDynArray semaines;
    for (const QString& morceau : interieur.split(u',')) {
        // "a..b": the dots start a range; the empty pieces between them do
        // not count.
        QStringList nombres = morceau.split(u'.');
        const bool plage = nombres.size() > 1;
        nombres.removeIf([](const QString& n) { return Trim(n).isEmpty(); });
        if (plage && nombres.size() != 2)
            return false;
        if (!plage && nombres.size() != 1) {
            // "[]" lists nothing; an empty piece among others is bad text.
            if (interieur.trimmed().isEmpty())
                break;
            return false;
        }
        Int64 a = 0, b = 0;
        if (!LireEntierDecimal(nombres.at(0), a))
            return false;
        if (!plage) {
            semaines.append(Integer(a));
            continue;
        }
        if (!LireEntierDecimal(nombres.at(1), b))
            return false;
        // Numbers above 63 are no week in either reading, so a range is
        // expanded only over 0..63; one that would start again from 1 after
        // starting above 63 never gets there and is refused.
        if (b >= a) {
            for (Int64 n = qMax<Int64>(a, 0); n <= qMin<Int64>(b, NumeroListeMax); ++n)
                semaines.append(Integer(n));
        } else {
            if (a > NumeroListeMax)
                return false;
            for (Int64 n = a; n <= NumeroListeMax; ++n)
                semaines.append(Integer(n));
            for (Int64 n = 1; n <= b; ++n)
                semaines.append(Integer(n));
        }
    }
    ASemaines = semaines;
    return true;
}

TypeDomaine TUtilitaireDatesDomainesHebdomadaires::CreerDepuisStrDomaine(const QString& AValeur, Boolean ACalendaire, TDateTime APremiereDate)
{
    TypeDomaine domaine;
    TIntegerDynArray numeros;
    if (!LireListeSemaines(AValeur, numeros))
        return domaine;
    if (!ACalendaire) {
        for (Integer n : numeros)
            if (n >= 1 && n <= CycleMax)
                domaine.AjouterCycle(n);
        return domaine;
    }
    const Integer semainePremiereDate = TMethodesCalendrier::NumeroSemaineIso(APremiereDate);
    Word anneePremiereDate = 0, m = 0, j = 0;
    DecodeDate(APremiereDate, anneePremiereDate, m, j);
    // The calendar year of the first date's week is that of its Saturday.
    Word anneeSemaine = 0;
    DecodeDate(TMethodesCalendrier::DateDuJourDeLaMemeSemaineQueDate(6, APremiereDate), anneeSemaine, m, j);
    for (Integer n : numeros) {
        const Integer annee = n < semainePremiereDate ? Integer(anneePremiereDate) + 1 : Integer(anneeSemaine);
        TDateTime lundi;
        if (!LundiDeSemaineIso(annee, n, lundi))
            continue;
        domaine.AjouterDomaine(CreerDepuisDates(lundi, lundi, APremiereDate));
    }
    return domaine;
}
