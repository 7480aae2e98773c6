#include "model/MethodesCalendrier.h"

#include "core/text/Chaines.h"

#include "compat/rtl/Format.h"

#include <cmath>
#include <limits>

namespace {

Integer BornerInteger(Int64 AValeur)
{
    if (AValeur > std::numeric_limits<Integer>::max())
        return std::numeric_limits<Integer>::max();
    if (AValeur < std::numeric_limits<Integer>::min())
        return std::numeric_limits<Integer>::min();
    return Integer(AValeur);
}

// Division rounded down, for day counts before the first date.
Int64 DivisionPlancher(Int64 A, Int64 B)
{
    Int64 q = A / B;
    if ((A % B != 0) && ((A < 0) != (B < 0)))
        --q;
    return q;
}

// The month AMois - 1 months after (year, month), years carried both ways.
void AjouterMois(Integer AAnnee, Integer AMois, Integer ADecalage, Integer& AAnneeResultat, Integer& AMoisResultat)
{
    const Int64 rang = Int64(AAnnee) * 12 + (AMois - 1) + ADecalage;
    AAnneeResultat = BornerInteger(DivisionPlancher(rang, 12));
    AMoisResultat = Integer(rang - DivisionPlancher(rang, 12) * 12) + 1;
}

void AnneeMois(TDateTime ADate, Integer& AAnnee, Integer& AMois)
{
    Word a = 0, m = 0, j = 0;
    DecodeDate(ADate, a, m, j);
    AAnnee = a;
    AMois = m;
}

// The first day of the calendar month; false outside the platform's years.
bool PremierJourDuMois(Integer AAnnee, Integer AMois, TDateTime& ADate)
{
    if (AAnnee < 1 || AAnnee > 9999)
        return false;
    return TryEncodeDate(Word(AAnnee), Word(AMois), 1, ADate);
}

// Each "0" of the format is a digit always written.
QString FormaterEntier(Int64 AValeur, const QString& AFormat)
{
    const Integer chiffres = Integer(AFormat.count(u'0'));
    return QString::number(AValeur).rightJustified(chiffres, u'0');
}

struct TReglagesTemps
{
    QString LettreHeure = QStringLiteral("h");
    QString SuffixeMinutes = QStringLiteral("mn");
};

TReglagesTemps& ReglagesTemps()
{
    static TReglagesTemps reglages;
    return reglages;
}

} // namespace

// ---------------------------------------------------------------------------
// TMethodesCalendrier

Int64 TMethodesCalendrier::JoursEntiers(TDateTime ADate)
{
    const double v = std::trunc(ADate.Valeur());
    if (std::isnan(v))
        return 0;
    // 2^62 days is far beyond any date and still leaves room for the
    // differences the callers take.
    constexpr double limite = 4611686018427387904.0;
    if (v >= limite)
        return Int64(limite);
    if (v <= -limite)
        return -Int64(limite);
    return Int64(v);
}

Integer TMethodesCalendrier::NumeroSemaine(TDateTime ADate, TDateTime ADatePremierJourSemaine1)
{
    return BornerInteger(DivisionPlancher(JoursEntiers(ADate) - JoursEntiers(ADatePremierJourSemaine1), 7) + 1);
}

Integer TMethodesCalendrier::NumeroSemaineIso(TDateTime ADate)
{
    const QDate d = ADate.Date();
    if (!d.isValid())
        return 0;
    return d.weekNumber();
}

QString TMethodesCalendrier::NumeroSemaineEnChaine(Integer ANumeroSemaine, TDateTime ADatePremierJourSemaine1, Boolean ACalendaire)
{
    if (!ACalendaire)
        return QString::number(ANumeroSemaine);
    const Integer iso = NumeroSemaineIso(ADatePremierJourSemaine1 + 7.0 * (double(ANumeroSemaine) - 1.0));
    return iso > 0 ? QString::number(iso) : QString();
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime ADate)
{
    const TDateTime jour = DateOf(ADate);
    const Integer j = DayOfTheWeek(jour);
    if (j == 0)
        return jour;
    if (j <= 4)
        return jour - double(j - 1);
    return jour + double(8 - j);
}

Byte TMethodesCalendrier::MoisRelatifDuDateTime(TDateTime APremiereDate, TDateTime ADate)
{
    Integer a1 = 0, m1 = 0, a2 = 0, m2 = 0;
    AnneeMois(APremiereDate, a1, m1);
    AnneeMois(ADate, a2, m2);
    return Byte((a2 - a1) * 12 + m2 - m1 + 1);
}

void TMethodesCalendrier::AnalyserMois(Integer AMoisRelatif, TDateTime APremiereDate, Integer& AAnnee, Integer& AMois)
{
    Integer a = 0, m = 0;
    AnneeMois(APremiereDate, a, m);
    AjouterMois(a, m, AMoisRelatif - 1, AAnnee, AMois);
}

Integer TMethodesCalendrier::GetNumeroMoisAbsolu(Integer AMoisRelatif, TDateTime APremiereDate)
{
    Integer a = 0, m = 0;
    AnalyserMois(AMoisRelatif, APremiereDate, a, m);
    return m;
}

void TMethodesCalendrier::CalculerSemainesDuMoisNumero(Integer AMois, TDateTime APremiereDate, Integer& ADebut, Integer& AFin,
                                                       Boolean ACorrigerHorsAnnee)
{
    ADebut = 0;
    AFin = 0;
    Integer annee = 0, mois = 0;
    AnalyserMois(AMois, APremiereDate, annee, mois);
    TDateTime premier;
    if (!PremierJourDuMois(annee, mois, premier))
        return;
    const TDateTime dernier = premier + double(DaysInAMonth(Word(annee), Word(mois)) - 1);
    ADebut = NumeroSemaine(premier, APremiereDate);
    if (ADebut < 1)
        ADebut = 1;
    AFin = NumeroSemaine(dernier, APremiereDate);
    if (ACorrigerHorsAnnee && AFin > 52)
        AFin = 52;
}

void TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(Integer ANumeroSemaine, TDateTime APremiereDate, Integer& ADebut,
                                                                    Integer& AFin, Integer& AMois, Integer& ANumeroMois)
{
    const TDateTime lundi = APremiereDate + 7.0 * (double(ANumeroSemaine) - 1.0);
    AMois = MoisRelatifDuDateTime(APremiereDate, lundi);
    ANumeroMois = GetNumeroMoisAbsolu(AMois, APremiereDate);
    CalculerSemainesDuMoisNumero(AMois, APremiereDate, ADebut, AFin, false);
    if (AFin > 62)
        AFin = 62;
}

TDateTime TMethodesCalendrier::DateDuJourDeLaMemeSemaineQueDate(Integer AJour, TDateTime ADate)
{
    return ADate + double(AJour - DayOfTheWeek(ADate));
}

Integer TMethodesCalendrier::NombreJours(Integer AAnnee, Integer AMois)
{
    if (AAnnee < 0 || AAnnee > 65535)
        return 0;
    return DaysInAMonth(Word(AAnnee), Word(AMois < 0 ? 0 : AMois));
}

QString TMethodesCalendrier::StrNumeroMoisEnFrancais(Integer AMois, Boolean ACourt, Boolean AMajuscule)
{
    static const char16_t* const longs[12] = {u"janvier", u"février", u"mars",      u"avril",   u"mai",      u"juin",
                                              u"juillet", u"août",    u"septembre", u"octobre", u"novembre", u"décembre"};
    static const char16_t* const courts[12] = {u"janv.", u"févr.", u"mars",  u"avr.", u"mai",  u"juin",
                                               u"juil.", u"août",  u"sept.", u"oct.", u"nov.", u"déc."};
    if (AMois < 1 || AMois > 12)
        return QString();
    const QString nom = QString::fromUtf16(ACourt ? courts[AMois - 1] : longs[AMois - 1]);
    return AMajuscule ? PremiereLettreMajuscule(nom) : nom;
}

QString TMethodesCalendrier::NomDuJour(Integer AJour, Boolean ANomLong)
{
    if (AJour < 1 || AJour > 7)
        return QString();
    const TFormatSettings& reglages = FormatSettings();
    return ANomLong ? reglages.LongDayNames[AJour - 1] : reglages.ShortDayNames[AJour - 1];
}

// ---------------------------------------------------------------------------
// TCustomTime

QString TCustomTime::FormaterHeure(Int64 ASecondes, TypeFormatHeure AFormat, const QString& ASeparateur, const QString& AFormatHeures,
                                   const QString& AFormatMinutes)
{
    const bool negatif = ASecondes < 0;
    // The magnitude of the most negative value still fits once unsigned.
    const quint64 secondes = negatif ? quint64(0) - quint64(ASecondes) : quint64(ASecondes);
    quint64 heures = secondes / 3600;
    const quint64 reste = secondes % 3600;
    // Hundredths of an hour are 36 seconds; minutes 60; the nearest is kept.
    const quint64 unite = AFormat == TypeFormatHeure::FH_CentiemesHeures ? 36 : 60;
    const quint64 parHeure = AFormat == TypeFormatHeure::FH_CentiemesHeures ? 100 : 60;
    quint64 fraction = (reste + unite / 2) / unite;
    if (fraction >= parHeure) {
        fraction -= parHeure;
        ++heures;
    }
    QString texte = FormaterEntier(Int64(heures), AFormatHeures) + ASeparateur + FormaterEntier(Int64(fraction), AFormatMinutes);
    if (negatif && (heures != 0 || fraction != 0))
        texte.prepend(u'-');
    return texte;
}

QString TCustomTime::TempsEnChaine(Int64 ASecondes, Boolean ACentiemes)
{
    if (ACentiemes)
        return FormaterHeure(ASecondes, TypeFormatHeure::FH_CentiemesHeures, QStringLiteral(","), QStringLiteral("0"),
                             QStringLiteral("00")) +
               LettreHeure();
    const Int64 minutes = (ASecondes < 0 ? -ASecondes : ASecondes) / 60;
    if (minutes < 60)
        return (ASecondes < 0 && minutes > 0 ? QStringLiteral("-") : QString()) + QString::number(minutes) + SuffixeMinutes();
    return FormaterHeure(ASecondes - ASecondes % 60, TypeFormatHeure::FH_HeuresMinutes, LettreHeure(), QStringLiteral("0"),
                         QStringLiteral("00"));
}

TDateTime TCustomTime::EncoderHeures(Integer AHeures, Integer AMinutes)
{
    return TDateTime((double(AHeures) * 60.0 + double(AMinutes)) / 1440.0);
}

QString TCustomTime::LettreHeure()
{
    return ReglagesTemps().LettreHeure;
}

QString TCustomTime::SuffixeMinutes()
{
    return ReglagesTemps().SuffixeMinutes;
}

void TCustomTime::SetLettreHeure(const QString& AValeur)
{
    ReglagesTemps().LettreHeure = AValeur;
}

void TCustomTime::SetSuffixeMinutes(const QString& AValeur)
{
    ReglagesTemps().SuffixeMinutes = AValeur;
}

void InitialiserUnite_MethodesCalendrier()
{
    TCustomTime::SetLettreHeure(RS_MethodesCalendrier::SLettreHeure.Texte());
    TCustomTime::SetSuffixeMinutes(RS_MethodesCalendrier::SSuffixeMinutes.Texte());
}
