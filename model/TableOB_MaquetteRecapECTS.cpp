#include "model/TableOB_MaquetteRecapECTS.h"
#include "model/TableOB_MaquetteBulletin.h"

void TXiMaquetteRecapECTS::InitialiserEnregistrement(TypeMaquetteRecapECTS& AMaquette)
{
    InitialiserMaquetteCommune(AMaquette, RS_MaquettesCommunes::STitreRecapECTS, Entetes() ? Entetes()->NumeroEntetePrincipal() : 0);
    using S = TypeOptionsServiceEtMoyennePourBulletin;
    using D = TypeOptionsAffichageDestinatairePourReleveEtBulletin;
    AMaquette.OptionsAffichageDestinataire = {D::TOADRB_AfficherNom, D::TOADRB_AfficherAdresse, D::TOADRB_AfficherAuFormatEnveloppe};
    AMaquette.AvecLibelleInternational = false;
    AMaquette.AvecSeulementLibelleInternational = false;
    AMaquette.AvecAcquisitionModule = true;
    TypeEnsembleOptionServiceEtMoyennePourBulletin options = TXiMaquetteBulletin::OptionsServiceEtMoyenneParDefaut();
    options.Inclure(S::TOSMB_AfficherECTS).Inclure(S::TOSMB_AfficherECTSGeneral).Inclure(S::TOSMB_AfficherNiveauGeneral);
    AMaquette.OptionsAffichageServiceEtMoyenne = options;
    using A = TypeOptionsAppreciationPourBulletin;
    AMaquette.OptionsAffichageAppreciation = {A::TOAB_AfficherObservationGenerale, A::TOAB_AfficherDecision, A::TOAB_AfficherNiveauECTS};
    AMaquette.OptionsAffichageLegende = {TypeOptionsLegendePourReleveEtBulletin::TOLRB_AfficherLegendeECTS};
}
