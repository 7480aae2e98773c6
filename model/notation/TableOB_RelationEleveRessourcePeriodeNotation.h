#pragma once
// What a student's report card of a resource and period keeps besides the
// grades: the jury decision, the general remark, further information and the
// correction of the general average. Triples are given student, resource,
// period.

#include "model/TableOB_Eleve.h"
#include "model/TableOB_Ressource.h"
#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_Decision.decl.h"
#include "model/notation/TableOB_PeriodeNotation.h"
#include "model/notation/TableOB_RelationEleveRessourcePeriodeNotation.decl.h"

#include <cmath>

class TXiRelationEleveRessourcePeriodeNotation : public TXiRelationEleveRessourcePeriodeNotation_Base
{
    CV_CLASSE(TXiRelationEleveRessourcePeriodeNotation, TXiRelationEleveRessourcePeriodeNotation_Base)

    using TXiRelationEleveRessourcePeriodeNotation_Base::TXiRelationEleveRessourcePeriodeNotation_Base;
    using TXiRelationEleveRessourcePeriodeNotation_Base::GetCorrection;
    using TXiRelationEleveRessourcePeriodeNotation_Base::GetInfoCompl;
    using TXiRelationEleveRessourcePeriodeNotation_Base::GetNumeroDecision;
    using TXiRelationEleveRessourcePeriodeNotation_Base::GetObservationGenerale;
    using TRelation = TypeRelationEleveRessourcePeriodeNotation;

    // The cleared record: no decision, no texts and a correction of the
    // number 0.0 (not the empty grade).
    void InitialiserEnregistrement(TRelation& ARelation) override
    {
        ARelation = TRelation();
        ARelation.Correction = 0.0;
    }

    Cardinal GetNumeroDecision(Cardinal AEleve, Cardinal ARessource, Cardinal APeriode) const
    {
        return GetNumeroDecision(NumeroRelation(AEleve, ARessource, APeriode));
    }
    QString GetObservationGenerale(Cardinal AEleve, Cardinal ARessource, Cardinal APeriode) const
    {
        return GetObservationGenerale(NumeroRelation(AEleve, ARessource, APeriode));
    }
    QString GetInfoCompl(Cardinal AEleve, Cardinal ARessource, Cardinal APeriode) const
    {
        return GetInfoCompl(NumeroRelation(AEleve, ARessource, APeriode));
    }
    TypeNote GetCorrection(Cardinal AEleve, Cardinal ARessource, Cardinal APeriode) const
    {
        return GetCorrection(NumeroRelation(AEleve, ARessource, APeriode));
    }
    // Ascending; empty when the resource and the period never meet.
    TCardinalDynArray ListeRelationsDeRessourceEtPeriode(Cardinal ARessource, Cardinal APeriode) const
    {
        const TCardinalDynArray dePeriode = ListeRelationsDePeriode(APeriode);
        TCardinalDynArray resultat = ListeRelationsDeRessource(ARessource);
        resultat.removeIf([&dePeriode](Cardinal n) { return !dePeriode.contains(n); });
        return EnsembleTrie(std::move(resultat));
    }
    // Decision, texts and correction those of a new record; a correction
    // that is not a number (a special mark) is never empty.
    bool EstVide(const TRelation& ARelation)
    {
        TRelation nouvelle;
        InitialiserEnregistrement(nouvelle);
        return ARelation.NumeroDecision == nouvelle.NumeroDecision && ARelation.ObservationGenerale == nouvelle.ObservationGenerale
            && ARelation.InfoCompl == nouvelle.InfoCompl && !std::isnan(ARelation.Correction)
            && ARelation.Correction == nouvelle.Correction;
    }
};
