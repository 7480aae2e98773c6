#include "model/TableOB_JourFerie.h"

#include <cmath>

Boolean TXiJourFerie::EstJourFerie(TDateTime ADate) const
{
    const double v = ADate.Valeur();
    if (v == BorneDebutOuverte || v >= BorneFinOuverte || std::isnan(v))
        return false;
    const TDateTime jour = DateOf(ADate);
    for (Cardinal n : GetNumerosArticles()) {
        const TypeJourFerie* ferie = Contenu(n);
        if (DateOf(ferie->DateDebut) <= jour && jour <= DateOf(ferie->DateFin))
            return true;
    }
    return false;
}

TypeEnsembleDateTime TXiJourFerie::EnsembleJoursFeries() const
{
    TypeEnsembleDateTime dates;
    for (Cardinal n : GetNumerosArticles()) {
        const TypeJourFerie* ferie = Contenu(n);
        for (TDateTime d : TypeIntervalDateTime::Create(ferie->DateDebut, ferie->DateFin).Dates())
            dates.Add(d);
    }
    return dates;
}
