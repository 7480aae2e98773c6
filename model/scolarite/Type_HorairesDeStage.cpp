#include "model/scolarite/Type_HorairesDeStage.h"

#include "model/CustomTime.h"

namespace {

constexpr double CDebutMatin = 1.0 / 3.0;     // 8:00
constexpr double CFinMatin = 0.5;             // 12:00
constexpr double CDebutApresMidi = 14.0 / 24; // 14:00
constexpr double CFinApresMidi = 17.0 / 24;   // 17:00

} // namespace

TypeIntervalDateTime TypeHorairesDemiJournee::GetPlageHoraire() const
{
    return EstActive ? FPlageHoraire : TypeIntervalDateTime{};
}

const TypeHorairesDemiJournee& TypeHorairesDeStage::Entree(TypeJourOB AJour, TypeDemiJournee ADemiJournee) const
{
    return FHoraires[Integer(AJour)][ADemiJournee];
}

TypeHorairesDemiJournee& TypeHorairesDeStage::Entree(TypeJourOB AJour, TypeDemiJournee ADemiJournee)
{
    return FHoraires[Integer(AJour)][ADemiJournee];
}

bool TypeHorairesDeStage::EstActif(TypeJourOB AJour, TypeDemiJournee ADemiJournee) const
{
    return Entree(AJour, ADemiJournee).EstActive;
}

void TypeHorairesDeStage::SetActif(TypeJourOB AJour, TypeDemiJournee ADemiJournee, bool AActif)
{
    TypeHorairesDemiJournee& entree = Entree(AJour, ADemiJournee);
    entree.EstActive = AActif;
    if (!AActif)
        return;
    const bool matin = ADemiJournee == TypeDemiJournee::Matin;
    if (entree.FPlageHoraire.DateDebut.Valeur() == 0.0)
        entree.FPlageHoraire.DateDebut = TDateTime(matin ? CDebutMatin : CDebutApresMidi);
    if (entree.FPlageHoraire.DateFin.Valeur() == 0.0)
        entree.FPlageHoraire.DateFin = TDateTime(matin ? CFinMatin : CFinApresMidi);
}

TypeIntervalDateTime TypeHorairesDeStage::GetPlageHoraire(TypeJourOB AJour, TypeDemiJournee ADemiJournee) const
{
    return Entree(AJour, ADemiJournee).GetPlageHoraire();
}

void TypeHorairesDeStage::SetPlageHoraire(TypeJourOB AJour, TypeDemiJournee ADemiJournee, const TypeIntervalDateTime& APlage)
{
    Entree(AJour, ADemiJournee).FPlageHoraire = APlage;
}

bool TypeHorairesDeStage::JourActif(TypeJourOB AJour) const
{
    return EstActif(AJour, TypeDemiJournee::Matin) || EstActif(AJour, TypeDemiJournee::ApresMidi);
}

bool TypeHorairesDeStage::TousLesJoursActifs(TypeDemiJournee ADemiJournee) const
{
    for (Integer jour = 1; jour <= 6; ++jour)
        if (!EstActif(TypeJourOB(jour), ADemiJournee))
            return false;
    return true;
}

bool TypeHorairesDeStage::EstVide() const
{
    for (Integer jour = 1; jour <= 6; ++jour)
        if (JourActif(TypeJourOB(jour)))
            return false;
    return true;
}

Integer TypeHorairesDeStage::NombreDeJoursActifs() const
{
    Integer nombre = 0;
    for (Integer jour = 1; jour <= 7; ++jour)
        if (JourActif(TypeJourOB(jour)))
            ++nombre;
    return nombre;
}

QString TypeHorairesDeStage::StrHoraires(TypeJourOB AJour, TypeDemiJournee ADemiJournee, const QString& ASeparateur) const
{
    const TypeHorairesDemiJournee& entree = Entree(AJour, ADemiJournee);
    if (!entree.EstActive)
        return {};
    return QStringLiteral("%1 %2 %3")
        .arg(TCustomTime::FormatHeure(entree.FPlageHoraire.DateDebut), ASeparateur,
             TCustomTime::FormatHeure(entree.FPlageHoraire.DateFin));
}

bool operator==(const TypeHorairesDeStage& A, const TypeHorairesDeStage& B)
{
    for (Integer jour = 1; jour <= 6; ++jour)
        for (const TypeDemiJournee demi : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi}) {
            const TypeHorairesDemiJournee& a = A.Entree(TypeJourOB(jour), demi);
            const TypeHorairesDemiJournee& b = B.Entree(TypeJourOB(jour), demi);
            if ((a.EstActive || b.EstActive) && !(a.GetPlageHoraire() == b.GetPlageHoraire()))
                return false;
        }
    return true;
}
