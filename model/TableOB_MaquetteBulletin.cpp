#include "model/TableOB_MaquetteBulletin.h"

void TXiMaquetteBulletin::InitialiserEnregistrement(TypeMaquetteBulletin& AMaquette)
{
    InitialiserMaquetteCommune(AMaquette, RS_MaquettesCommunes::STitreBulletin, Entetes() ? Entetes()->NumeroEntetePrincipal() : 0);
    using D = TypeOptionsAffichageDestinatairePourReleveEtBulletin;
    AMaquette.OptionsAffichageDestinataire = {D::TOADRB_AfficherNom, D::TOADRB_AfficherAdresse, D::TOADRB_AfficherAuFormatEnveloppe};
    AMaquette.LibelleAppreciation = RS_MaquettesCommunes::SLibelleAppreciation;
    AMaquette.OptionsAffichageServiceEtMoyenne = OptionsServiceEtMoyenneParDefaut();
    AMaquette.ParamsEvolutionMoyenne.FTolerance = 0.0;
    AMaquette.ParamsEvolutionMoyenne.ModeAttribution = TypeModeAttributionEvolution::MAE_ASaisir;
    using A = TypeOptionsAppreciationPourBulletin;
    AMaquette.OptionsAffichageAppreciation = {A::TOAB_AfficherObservationGenerale, A::TOAB_AfficherDecision, A::TOAB_AfficherNiveauECTS};
    AMaquette.OptionsAffichageLegende = {TypeOptionsLegendePourReleveEtBulletin::TOLRB_AfficherLegendeECTS};
}

TypeEnsembleOptionServiceEtMoyennePourBulletin TXiMaquetteBulletin::OptionsServiceEtMoyenneParDefaut()
{
    using S = TypeOptionsServiceEtMoyennePourBulletin;
    return {S::TOSMB_AfficherMoyenneEleve,         S::TOSMB_MettreEnGrasColonneMoyenneEleve, S::TOSMB_AfficherMoyenneClasse,
            S::TOSMB_AfficherAppreciations,        S::TOSMB_AfficherNiveau,                  S::TOSMB_AfficherMoyenneGeneraleEleve,
            S::TOSMB_AfficherMoyenneGeneraleClasse};
}

bool TXiMaquetteBulletin::AvecMoyenneGeneraleCorrigee(Cardinal ANumero) const
{
    const TypeMaquetteBulletin* m = Contenu(ANumero);
    using S = TypeOptionsServiceEtMoyennePourBulletin;
    return m && m->OptionsAffichageServiceEtMoyenne.Contient(S::TOSMB_AutoriserCorrection) &&
           m->OptionsAffichageServiceEtMoyenne.Contient(S::TOSMB_AfficherMoyenneGeneraleEleve);
}

bool TXiMaquetteBulletin::AvecMoyennes(Cardinal ANumero) const
{
    const TypeMaquetteBulletin* m = Contenu(ANumero);
    return m && !m->OptionsAffichageServiceEtMoyenne.Contient(TypeOptionsServiceEtMoyennePourBulletin::TOSMB_AfficherNiveauSeul);
}

bool TXiMaquetteBulletin::AvecNiveaux(Cardinal ANumero) const
{
    const TypeMaquetteBulletin* m = Contenu(ANumero);
    return m && m->OptionsAffichageServiceEtMoyenne.Contient(TypeOptionsServiceEtMoyennePourBulletin::TOSMB_AfficherNiveau);
}
