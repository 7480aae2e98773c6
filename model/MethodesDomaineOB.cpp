#include "model/MethodesDomaineOB.h"

#include "model/MethodesCalendrier.h"
#include "model/ParametresOB_Temps.h"

#include "core/xi/BaseXi.h"

namespace {

// Dates of a week-list text never go further than these days after the
// first date (62 weeks and a few days of margin).
constexpr double CJoursMaxPourJour = 433.0;
constexpr double CJoursMaxTexte = 434.0;

TDateTime JourDe(TDateTime ADate)
{
    return TDateTime(double(TMethodesCalendrier::JoursEntiers(ADate)));
}

TDateTime DateDuJour(TDateTime APremiereDate, Integer ASemaine, TypeJourOB AJour)
{
    return JourDe(APremiereDate + (7.0 * (double(ASemaine) - 1.0) + double(Integer(AJour)) - 1.0));
}

} // namespace

// ---------------------------------------------------------------------------
// TMethodesDomaineOB

TIntervalDatetimeDynArray TMethodesDomaineOB::DomaineEnIntervallesDeDates(TDateTime APremiereDate, const TypeDomaine& ADomaine)
{
    TIntervalDatetimeDynArray intervalles;
    for (const TypeDomaine& serie : DecouperEnSeries(ADomaine))
        intervalles.append(TypeIntervalDateTime::Create(
            TJourOB::DateDuJourOBEtDeLaSemaineNumero(APremiereDate, TypeJourOB::OB_Lundi, serie.PremierCycle()),
            TJourOB::DateDuJourOBEtDeLaSemaineNumero(APremiereDate, TypeJourOB::OB_Dimanche, serie.DernierCycle())));
    return intervalles;
}

Boolean TMethodesDomaineOB::LeDomaineEstIncluDansLIntervalDateTime(const TypeDomaine& ADomaine, const TIntervalDatetimeDynArray& AIntervallesDates,
                                                                   TDateTime APremiereDate, TypeJourOB AJourOBDeb, TypeJourOB AJourOBFin)
{
    const TDomaineDynArray series = DecouperEnSeries(ADomaine);
    if (series.isEmpty())
        return false;
    for (const TypeDomaine& serie : series) {
        const TDateTime debut = TJourOB::DateDuJourOBEtDeLaSemaineNumero(APremiereDate, AJourOBDeb, serie.PremierCycle());
        const TDateTime fin = TJourOB::DateDuJourOBEtDeLaSemaineNumero(APremiereDate, AJourOBFin, serie.DernierCycle());
        bool contenue = false;
        for (const TypeIntervalDateTime& i : AIntervallesDates) {
            if (debut >= i.DateDebut && fin <= i.DateFin) {
                contenue = true;
                break;
            }
        }
        if (!contenue)
            return false;
    }
    return true;
}

TypeDomaine TMethodesDomaineOB::IntervallesDeDatesEnDomainePourJour(TDateTime APremiereDate, const TIntervalDatetimeDynArray& AIntervallesDate,
                                                                    TypeJourOB AJour)
{
    TypeDomaine domaine;
    const TDateTime borneMax = APremiereDate + CJoursMaxPourJour;
    for (const TypeIntervalDateTime& i : AIntervallesDate) {
        TDateTime debut = i.DateDebut < APremiereDate ? APremiereDate : i.DateDebut;
        TDateTime fin = i.DateFin > borneMax ? borneMax : i.DateFin;
        if (Integer(TJourOB::JourOBDuJourDeDate(debut)) > Integer(AJour))
            debut += 7.0;
        if (Integer(TJourOB::JourOBDuJourDeDate(fin)) < Integer(AJour))
            fin -= 7.0;
        if (!(debut > fin))
            domaine.AjouterDomaine(CreerDepuisDates(debut, fin, APremiereDate));
    }
    return domaine;
}

TypeDomaine TMethodesDomaineOB::DecalerLeDomaine(const TypeDomaine& ADomaine, Integer ANombreSemaineMax, Integer ADecalage)
{
    TypeDomaine domaine;
    UInt64 semaines = ADomaine.Valeur & cv_domaine::MasqueCycles;
    while (semaines) {
        const Int64 w = std::countr_zero(semaines);
        semaines &= semaines - 1;
        const Int64 nouvelle = w + ADecalage;
        if (nouvelle >= 1 && nouvelle <= ANombreSemaineMax && nouvelle <= cv_domaine::CycleMax)
            domaine.AjouterCycle(Integer(nouvelle));
    }
    return domaine;
}

QString TMethodesDomaineOB::ToStrDatePremiereSemaineOB(const TypeDomaine& ADomaine, TDateTime APremiereDate, TypeJourOB AJourOBDeb,
                                                       const QString& AFormatDate)
{
    if (ADomaine.PremierCycle() == 0)
        return RS_MethodesDomaineOB::SDateInconnue.Texte();
    return ToStrDatePremierCycle(DateDuJour(APremiereDate, ADomaine.PremierCycle(), AJourOBDeb), APremiereDate, AFormatDate);
}

QString TMethodesDomaineOB::ToStrDateOB(const TypeDomaine& ADomaine, TDateTime APremiereDate, TypeJourOB AJourOBDeb, TypeJourOB AJourOBFin,
                                        const QString& AFormatDate)
{
    if (ADomaine.PremierCycle() == 0)
        return RS_MethodesDomaineOB::SDateInconnue.Texte();
    return ToStrDate(DateDuJour(APremiereDate, ADomaine.PremierCycle(), AJourOBDeb), DateDuJour(APremiereDate, ADomaine.DernierCycle(), AJourOBFin),
                     APremiereDate, APremiereDate + CJoursMaxTexte, AFormatDate);
}

QString TMethodesDomaineOB::ToStrDatesOB(const TypeDomaine& ADomaine, TDateTime APremiereDate, TypeJourOB AJourOBDeb, TypeJourOB AJourOBFin,
                                         const QString& AFormatDate)
{
    // No run, no text: unlike the single range, the empty domain writes
    // nothing here.
    const TDomaineDynArray series = DecouperEnSeries(ADomaine);
    const QString separateur = RS_UtilitaireDatesDomainesCustom::STiret.Texte();
    QString texte;
    for (const TypeDomaine& serie : series) {
        if (!texte.isEmpty())
            texte += u' ' + separateur;
        texte += u' ' + ToStrDateOB(serie, APremiereDate, AJourOBDeb, AJourOBFin, AFormatDate);
        texte = texte.trimmed();
    }
    return texte;
}

// ---------------------------------------------------------------------------
// TTranslateurDatesDomainesHebdomadairesOB

TTranslateurDatesDomainesHebdomadairesOB::TTranslateurDatesDomainesHebdomadairesOB(TBaseXi* ABase)
    : TTranslateurDatesDomainesHebdomadaires(TLiberation::ParLeProprietaire)
{
    if (!ABase)
        return;
    for (TParametresBase* p : ABase->Parametres()) {
        if (auto* temps = dynamic_cast<TParametresTemps*>(p)) {
            FParametresTemps = temps;
            break;
        }
    }
    ABase->EnregistrerObjet(Classe(), this, true);
}

TTranslateurDatesDomainesHebdomadairesOB::TTranslateurDatesDomainesHebdomadairesOB(TParametresTemps* AParametresTemps)
    : TTranslateurDatesDomainesHebdomadaires(TLiberation::ParLeProprietaire), FParametresTemps(AParametresTemps)
{
}

TDateTime TTranslateurDatesDomainesHebdomadairesOB::GetPremiereDate()
{
    if (!FParametresTemps)
        return TTranslateurDatesDomainesHebdomadaires::GetPremiereDate();
    return FParametresTemps->DateDebut();
}

TDateTime TTranslateurDatesDomainesHebdomadairesOB::GetDerniereDate()
{
    if (!FParametresTemps)
        return TTranslateurDatesDomainesHebdomadaires::GetDerniereDate();
    return FParametresTemps->DateFin();
}

TDateTime TTranslateurDatesDomainesHebdomadairesOB::DateOrigineCycles()
{
    if (!FParametresTemps)
        return TTranslateurDatesDomainesHebdomadaires::DateOrigineCycles();
    return FParametresTemps->GetPremiereDate();
}

TTranslateurDatesDomainesHebdomadairesOB* TTranslateurDatesDomainesHebdomadairesOB::DeBase(TBaseXi* ABase)
{
    return ABase->GetObjetParClasse<TTranslateurDatesDomainesHebdomadairesOB>();
}
