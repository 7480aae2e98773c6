#include "model/TableOB_MaquetteReleve.h"

void TXiMaquetteReleve::InitialiserEnregistrement(TypeMaquetteReleve& AMaquette)
{
    InitialiserMaquetteCommune(AMaquette, RS_MaquettesCommunes::STitreReleve, Entetes() ? Entetes()->NumeroEntetePrincipal() : 0);
    using D = TypeOptionsAffichageDestinatairePourReleveEtBulletin;
    AMaquette.OptionsAffichageDestinataire = {D::TOADRB_AfficherNom, D::TOADRB_AfficherAdresse};
    using R = TypeOptionsDevoirsPourReleve;
    AMaquette.OptionsAffichageDevoirs = {R::TODR_AfficherCommentaireDevoir, R::TODR_AfficherCoefficientDevoir, R::TODR_AfficherNiveau};
}
