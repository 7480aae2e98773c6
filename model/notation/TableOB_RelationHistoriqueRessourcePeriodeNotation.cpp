#include "model/notation/TableOB_RelationHistoriqueRessourcePeriodeNotation.h"

#include "model/notation/OutilsNotation.h"

using TRelation = TypeRelationHistoriqueRessourcePeriodeNotation;

TypeCoefficient TXiRelationHistoriqueRessourcePeriodeNotation::GetCoefficient(Cardinal ARessource, TypeGenreTableHistorique AGenre,
                                                                              Cardinal APeriode) const
{
    const TRelation* r = Contenu(ChercherRelation(ARessource, AGenre, APeriode));
    return r ? r->Coefficient : 1.0;
}

TypeArrondi TXiRelationHistoriqueRessourcePeriodeNotation::GetArrondi(Cardinal ARessource, TypeGenreTableHistorique AGenre,
                                                                      Cardinal APeriode) const
{
    const TRelation* r = Contenu(ChercherRelation(ARessource, AGenre, APeriode));
    return r ? r->Arrondi : TypeArrondi::PasDArrondi;
}

TCardinalDynArray TXiRelationHistoriqueRessourcePeriodeNotation::ListeParAnnee(Cardinal AAnnee) const
{
    TCardinalDynArray resultat;
    for (Cardinal p : Periodes()->ListeParAnnee(AAnnee))
        resultat += ListeParPeriode(p);
    return EnsembleTrie(std::move(resultat));
}

TCardinalDynArray TXiRelationHistoriqueRessourcePeriodeNotation::ListeParAnneeEtRessource(Cardinal AAnnee, Cardinal ARessource,
                                                                                        TypeGenreTableHistorique AGenre) const
{
    TCardinalDynArray resultat;
    for (Cardinal p : Periodes()->ListeParAnnee(AAnnee))
        if (const Cardinal r = ChercherRelation(ARessource, AGenre, p))
            resultat.append(r);
    return EnsembleTrie(std::move(resultat));
}

bool TXiRelationHistoriqueRessourcePeriodeNotation::EstPromo(Cardinal ARessource, TypeGenreTableHistorique AGenre) const
{
    if (AGenre == TypeGenreTableHistorique::TH_Promo) {
        const TypeRessource* ressource = Ressources()->Contenu(ARessource);
        return ressource && ressource->Genre == TypeGenreRessource::Classe;
    }
    return RessourcesHistoriques()->GetGenre(ARessource) == TypeGenreRessource::Classe;
}

TCardinalDynArray TXiRelationHistoriqueRessourcePeriodeNotation::PeriodesDeLaPromo(Cardinal ARessource,
                                                                                 TypeGenreTableHistorique AGenre) const
{
    if (!EstPromo(ARessource, AGenre))
        return {};
    return EnsembleFiltre(
        this, ListeDeLaRessourceParPeriode(ARessource, AGenre), [](const TRelation&) { return true; },
        [](const TRelation& r) { return r.NumeroPeriodeNotationHistorique; });
}

TCardinalDynArray TXiRelationHistoriqueRessourcePeriodeNotation::PeriodesDeLaPromoDansLAnnee(Cardinal ARessource,
                                                                                           TypeGenreTableHistorique AGenre,
                                                                                           Cardinal AAnnee) const
{
    TCardinalDynArray resultat = PeriodesDeLaPromo(ARessource, AGenre);
    resultat.removeIf([this, AAnnee](Cardinal p) { return Periodes()->GetNumeroAnnee(p) != AAnnee; });
    return resultat;
}

Cardinal TXiRelationHistoriqueRessourcePeriodeNotation::CalendrierDeLaPromo(Cardinal ARessource, TypeGenreTableHistorique AGenre,
                                                                            Cardinal AAnnee) const
{
    if (!EstPromo(ARessource, AGenre))
        return 0;
    Cardinal resultat = 0;
    for (Cardinal n : ListeDeLaRessourceParPeriode(ARessource, AGenre))
        if (const TRelation* r = Contenu(n); r && r->NumeroCalendrierNotationHistorique != 0
                                             && Calendriers()->GetNumeroAnnee(r->NumeroCalendrierNotationHistorique) == AAnnee)
            resultat = r->NumeroCalendrierNotationHistorique;
    return resultat;
}
