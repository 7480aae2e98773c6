#pragma once
// The membership of each student in cohorts, TD groups and options, over
// date periods with both bounds included; 0.0 and 2147483647.0 stand for the
// open start and the open end.

#include "model/TableOB_Eleve.h"
#include "model/TableOB_RelationCours.h"
#include "model/TableOB_RelationRessourceEleve.decl.h"

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base
{
    CV_CLASSE(TXiRelationRessourceEleve, TXiRelationRessourceEleve_Base)

    using TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base;

    static TDateTime DateMin() { return TDateTime(0.0); }
    static TDateTime DateMax() { return TDateTime(2147483647.0); }
    // The single period [DateMin, DateMax] of a membership without limits.
    static TIntervalDatetimeDynArray IntervallesSansLimite();

    // In the order of the relations, without repeats.
    TCardinalDynArray ListeRessourcesDeEleve(Cardinal AEleve) const;
    TCardinalDynArray ListeRessourcesDeEleveParGenres(Cardinal AEleve, const TypeEnsembleGenresRessource& AGenres) const;
    // Ascending; empty for a number that is no resource.
    TCardinalDynArray ListeElevesDeRessource(Cardinal ARessource) const;
    void EnsembleClassesDeEleve(Cardinal AEleve, TypeEnsembleCardinal& AEnsemble) const
    {
        EnsembleDeGenre(AEleve, TypeGenreRessource::Classe, AEnsemble);
    }
    void EnsembleTDDeEleve(Cardinal AEleve, TypeEnsembleCardinal& AEnsemble) const
    {
        EnsembleDeGenre(AEleve, TypeGenreRessource::TD, AEnsemble);
    }
    void EnsembleOptionsDeEleve(Cardinal AEleve, TypeEnsembleCardinal& AEnsemble) const
    {
        EnsembleDeGenre(AEleve, TypeGenreRessource::Option, AEnsemble);
    }

    // The start of the last period that holds the date; DateMin and not
    // found when none.
    TDateTime DateDebutIntervalleContenant(Cardinal AEleve, Cardinal ARessource, TDateTime ADate, bool& ATrouve) const;
    // The end of the last period that holds the date; DateMax when none.
    TDateTime DateFinIntervalleContenant(Cardinal AEleve, Cardinal ARessource, TDateTime ADate) const;
    // Found when the membership exists, even without periods.
    TDateTime PremiereDateDebut(Cardinal AEleve, Cardinal ARessource, bool& ATrouve) const;
    // Found only when the membership has a period.
    TDateTime DerniereDateDebut(Cardinal AEleve, Cardinal ARessource, bool& ATrouve) const;
    TDateTime DerniereDateFin(Cardinal AEleve, Cardinal ARessource) const;

private:
    void EnsembleDeGenre(Cardinal AEleve, TypeGenreRessource AGenre, TypeEnsembleCardinal& AEnsemble) const;
    const TypeRelationRessourceEleve* Relation(Cardinal AEleve, Cardinal ARessource) const
    {
        return Contenu(NumeroRelation(AEleve, ARessource));
    }
};
