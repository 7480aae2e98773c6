#include "model/notes/ParametresMoyennes.h"

#include <optional>

bool TDefautPaireParametresDePeriode::EstDefaut(const TypeParametresMoyennesDePeriode& p)
{
    return p.ServicesPeresEnMoyenneDesDevoirs.Count() == 0 && p.SousServicesEnMoyenneDesServices.Count() == 0 && BitsDeNote(p.CoefficientDePeriode) == 0 && p.CoefficientDeModule.Count() == 0 && p.CoefficientDeService.Count() == 0 && p.CoefficientNoteHauteDeService.Count() == 0 && p.CoefficientNoteBasseDeService.Count() == 0 && p.ArrondisPublicDeService.Count() == 0 && p.ArrondiEleveGeneral == TypeArrondi::PasDArrondi && p.ArrondisEleveDeModule.Count() == 0 && p.ArrondisEleveDeService.Count() == 0 && p.BonusDeService.Count() == 0;
}

namespace {

template <class F>
TypeCoefficient CoefficientCommun(const QList<Cardinal>& APeriodes, F ACoefficient)
{
    std::optional<quint64> commun;
    for (const Cardinal p : APeriodes) {
        const TypeCoefficient c = ACoefficient(p);
        if (std::bit_cast<quint64>(c) == BitsCoefficientInvalide)
            continue;
        if (!commun)
            commun = std::bit_cast<quint64>(c);
        else if (*commun != std::bit_cast<quint64>(c))
            return 1.0;
    }
    return commun ? std::bit_cast<double>(*commun) : 1.0;
}

} // namespace

TypeCoefficient TypeParametresMoyennes::CoefficientDeModule(Cardinal AModule, const QList<Cardinal>& APeriodes) const
{
    return CoefficientCommun(APeriodes,
                             [&](Cardinal p) { return DePeriode.GetValue(p).CoefficientDeModule.GetValue(AModule); });
}

TypeCoefficient TypeParametresMoyennes::CoefficientDeService(Cardinal AService, const QList<Cardinal>& APeriodes) const
{
    return CoefficientCommun(APeriodes,
                             [&](Cardinal p) { return DePeriode.GetValue(p).CoefficientDeService.GetValue(AService); });
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosPeriodes() const
{
    return NumerosPeriodesDeCalendrier + NumerosPeriodesHorsCalendrier;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosServices() const
{
    TypeEnsembleCardinal services;
    for (const TypeEnsembleCardinal& s : NumerosServicesParModule.Values())
        services = services + s;
    TypeEnsembleCardinal resultat = services;
    for (const Cardinal s : services)
        resultat = resultat + NumerosSousServicesParService.GetValue(s);
    return resultat;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosServicesPeres() const
{
    TypeEnsembleCardinal resultat;
    for (const auto& p : NumerosSousServicesParService.Paires())
        if (p.Value.Count() > 0)
            resultat.Add(p.Key);
    return resultat;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosSousServices() const
{
    TypeEnsembleCardinal resultat;
    for (const TypeEnsembleCardinal& s : NumerosSousServicesParService.Values())
        resultat = resultat + s;
    return resultat;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosDevoirsDeService(Cardinal AService, Cardinal APeriode) const
{
    TypeEnsembleCardinal devoirs = NumerosDevoirsParService.GetValue(AService);
    for (const Cardinal ss : NumerosSousServicesParService.GetValue(AService))
        devoirs = devoirs + NumerosDevoirsParService.GetValue(ss);
    return devoirs * NumerosDevoirsParPeriode.GetValue(APeriode);
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosDevoirsDeGenre(Cardinal AService, Cardinal AGenre,
                                                                        Cardinal APeriode) const
{
    return NumerosDevoirsDeService(AService, APeriode) * NumerosDevoirsParGenre.GetValue(AGenre);
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosElevesDeModule(Cardinal AModule, Cardinal APeriode) const
{
    TypeEnsembleCardinal resultat;
    const TypeEnsembleCardinal actifs = NumerosServicesDePeriode.GetValue(APeriode);
    for (const Cardinal s : NumerosServicesParModule.GetValue(AModule))
        if (actifs.Contains(s))
            resultat = resultat + (NumerosElevesDePublic * NumerosElevesDeService.GetValue(s));
    return resultat;
}

TypeTableauxDeNotes TypeDescriptionBaseNotation::NotesDeDevoirs(const TypeEnsembleCardinal& ADevoirs) const
{
    TypeTableauxDeNotes resultat;
    for (const Cardinal d : ADevoirs)
        if (NotesParDevoir.Contient(d))
            resultat.append(NotesParDevoir.GetValue(d));
    return resultat;
}
