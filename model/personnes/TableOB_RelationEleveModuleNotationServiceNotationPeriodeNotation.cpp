#include "model/personnes/TableOB_RelationEleveModuleNotationServiceNotationPeriodeNotation.h"

#include <algorithm>

using TTable = TXiRelationEleveModuleNotationServiceNotationPeriodeNotation;

TypeEvolutionMoyenne TTable::GetEvolutionMoyenne(Cardinal AEleve, Cardinal AModule, Cardinal AService, Cardinal APeriode) const
{
    const auto* r = Contenu(NumeroRelation(AEleve, AModule, AService, APeriode));
    return r ? r->EvolutionMoyenne : TypeEvolutionMoyenne::EM_NonRenseigne;
}

bool TTable::EstEvolutionParDefaut(const TypeRelationEleveModuleNotationServiceNotationPeriodeNotation& AEnregistrement)
{
    TypeRelationEleveModuleNotationServiceNotationPeriodeNotation neuf;
    InitialiserEnregistrement(neuf);
    return AEnregistrement.EvolutionMoyenne == neuf.EvolutionMoyenne;
}

TCardinalDynArray TTable::ListeParModuleEtPeriode(Cardinal AModule, Cardinal APeriode) const
{
    TCardinalDynArray module = ListeParModule(AModule);
    TCardinalDynArray periode = ListeParPeriode(APeriode);
    std::sort(module.begin(), module.end());
    std::sort(periode.begin(), periode.end());
    TCardinalDynArray resultat;
    std::set_intersection(module.begin(), module.end(), periode.begin(), periode.end(), std::back_inserter(resultat));
    return resultat;
}
