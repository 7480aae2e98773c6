#pragma once
// The grading parameters that a resource had in a historical year; a
// resource without record reads as one whose record was never changed.

#include "model/TableOB_Ressource.h"
#include "model/notation/TableOB_AnneeHistorique.h"
#include "model/notation/TableOB_ParametreHistoriqueDeRessource.decl.h"
#include "model/notation/TableOB_RessourceHistorique.decl.h"

class TXiParametreHistoriqueDeRessource : public TXiParametreHistoriqueDeRessource_Base
{
    CV_CLASSE(TXiParametreHistoriqueDeRessource, TXiParametreHistoriqueDeRessource_Base)

    using TXiParametreHistoriqueDeRessource_Base::TXiParametreHistoriqueDeRessource_Base;
    using TParametre = TypeParametreHistoriqueDeRessource;
    using TGenre = TypeGenreTableHistorique;

    TCardinalDynArray ListeParRessource(Cardinal ARessource, TGenre AGenre) const { return ListeParGenreEtRessource(AGenre, ARessource); }

    bool EstMoyenneGeneraleDesModules(Cardinal AAnnee, Cardinal ARessource, TGenre AGenre) const
    {
        return Lire(AAnnee, ARessource, AGenre).MethodeCalculMoyenneGenerale == TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesModules;
    }
    bool GetECTSAttributionParModule(Cardinal AAnnee, Cardinal ARessource, TGenre AGenre) const
    {
        return Lire(AAnnee, ARessource, AGenre).ECTSAttributionParModule;
    }
    bool GetECTSAvecRattrapage(Cardinal AAnnee, Cardinal ARessource, TGenre AGenre) const
    {
        return Lire(AAnnee, ARessource, AGenre).ECTSAvecRattrapage;
    }
    TypeNote GetECTSNoteSeuilRattrapage(Cardinal AAnnee, Cardinal ARessource, TGenre AGenre) const
    {
        return Lire(AAnnee, ARessource, AGenre).ECTSNoteSeuilRattrapage;
    }
    bool GetAffichageNotationNumerique(Cardinal AAnnee, Cardinal ARessource, TGenre AGenre) const
    {
        return Lire(AAnnee, ARessource, AGenre).AffichageNotationNumerique;
    }
    bool GetAffichageNotationParNiveau(Cardinal AAnnee, Cardinal ARessource, TGenre AGenre) const
    {
        return Lire(AAnnee, ARessource, AGenre).AffichageNotationParNiveau;
    }
    QString GetFormation(Cardinal AAnnee, Cardinal ARessource, TGenre AGenre) const { return Lire(AAnnee, ARessource, AGenre).Formation; }

private:
    // The resource's record, or a new one.
    TParametre Lire(Cardinal AAnnee, Cardinal ARessource, TGenre AGenre) const
    {
        if (const TParametre* p = Contenu(ChercherParametres(AAnnee, ARessource, AGenre)))
            return *p;
        // Preparing a record changes nothing in the table.
        TParametre nouveau;
        const_cast<TXiParametreHistoriqueDeRessource*>(this)->InitialiserEnregistrement(nouveau);
        return nouveau;
    }
};
