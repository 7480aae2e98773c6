#include "model/notation/TableOB_RelationHistoriqueRessourceEleve.h"

#include "model/notation/OutilsNotation.h"

using TRelation = TypeRelationHistoriqueRessourceEleve;

TCardinalDynArray TXiRelationHistoriqueRessourceEleve::ListeParAnneeEtPromo(Cardinal AAnnee, Cardinal APromo,
                                                                          TypeGenreTableHistorique AGenrePromo) const
{
    return EnsembleFiltre(
        this, ListeParPromo(APromo, AGenrePromo), [AAnnee](const TRelation& r) { return r.NumeroAnnee == AAnnee; },
        [](const TRelation& r) { return NumeroDuContenu(&r); });
}

TCardinalDynArray TXiRelationHistoriqueRessourceEleve::RessourcesDeLEleve(Cardinal AAnnee, Cardinal AEleve,
                                                                        TypeGenreTableHistorique AGenreEleve,
                                                                        TypeGenreTableHistorique AGenreRessource) const
{
    return EnsembleFiltre(
        this, ListeParAnneeEtEleve(AAnnee, AEleve, AGenreEleve),
        [AGenreRessource](const TRelation& r) { return r.GenreRessourceHistorique == AGenreRessource; },
        [](const TRelation& r) { return r.NumeroRessource; });
}

TCardinalDynArray TXiRelationHistoriqueRessourceEleve::RessourcesDeLEleveDansLaPromo(
    Cardinal AAnnee, Cardinal AEleve, TypeGenreTableHistorique AGenreEleve, Cardinal APromo, TypeGenreTableHistorique AGenrePromo,
    TypeGenreTableHistorique AGenreRessource) const
{
    return EnsembleFiltre(
        this, ListeParAnneeEtEleve(AAnnee, AEleve, AGenreEleve),
        [&](const TRelation& r) {
            return r.GenreRessourceHistorique == AGenreRessource && r.NumeroRessourceMere == APromo
                && r.GenreRessourceMereHistorique == AGenrePromo;
        },
        [](const TRelation& r) { return r.NumeroRessource; });
}

TCardinalDynArray TXiRelationHistoriqueRessourceEleve::ElevesDeLaPromo(Cardinal AAnnee, Cardinal APromo,
                                                                     TypeGenreTableHistorique AGenrePromo,
                                                                     TypeGenreTableHistorique AGenreEleve) const
{
    return EnsembleFiltre(
        this, ListeParPromo(APromo, AGenrePromo),
        [&](const TRelation& r) { return r.NumeroAnnee == AAnnee && r.GenreEleveHistorique == AGenreEleve; },
        [](const TRelation& r) { return r.NumeroEleve; });
}

Integer TXiRelationHistoriqueRessourceEleve::NombrePromos(Cardinal AAnnee) const
{
    return Integer(EnsembleFiltre(
                       this, ListeParAnnee(AAnnee), [](const TRelation&) { return true; },
                       [](const TRelation& r) { return r.NumeroRessourceMere; })
                       .size());
}

bool TXiRelationHistoriqueRessourceEleve::ChercherPromoMere(Cardinal AAnnee, Cardinal ARessource, TypeGenreTableHistorique AGenre,
                                                            Cardinal& APromo, TypeGenreTableHistorique& AGenrePromo) const
{
    APromo = 0;
    AGenrePromo = TypeGenreTableHistorique();
    const TCardinalDynArray appartenances = ListeParAnneeEtRessource(AAnnee, ARessource, AGenre);
    const auto meres = [&](TypeGenreTableHistorique AGenreMere) {
        return EnsembleFiltre(
            this, appartenances, [AGenreMere](const TRelation& r) { return r.GenreRessourceMereHistorique == AGenreMere; },
            [](const TRelation& r) { return r.NumeroRessourceMere; });
    };
    const TCardinalDynArray courantes = meres(TypeGenreTableHistorique::TH_Promo);
    const TCardinalDynArray figees = meres(TypeGenreTableHistorique::TH_PromoHistorique);
    if (!figees.isEmpty()) {
        APromo = figees.first();
        AGenrePromo = TypeGenreTableHistorique::TH_PromoHistorique;
    } else if (!courantes.isEmpty()) {
        APromo = courantes.first();
        AGenrePromo = TypeGenreTableHistorique::TH_Promo;
    }
    return !courantes.isEmpty() || !figees.isEmpty();
}
