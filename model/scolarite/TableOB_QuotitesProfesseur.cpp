#include "model/scolarite/TableOB_QuotitesProfesseur.h"

#include "model/ParametresOB_Configuration.h"
#include "model/ParametresOB_Temps.h"
#include "model/TableOB_Ressource.h"
#include "model/TableOB_StatutProfesseur.h"

#include <algorithm>

namespace {

// The quota weeks of the year in apprentice-training mode.
constexpr Integer CNombreSemainesQuotiteCFA = 41;

} // namespace

void TXiQuotitesProfesseur::InitialiserQuotites(Cardinal AProfesseur, TypeQuotitesProfesseur& AQuotites) const
{
    AQuotites = TypeQuotitesProfesseur{};
    const bool cfa = Configuration() && Configuration()->GetCFAActive();
    Integer semainesQuotite = Temps() ? Temps()->GetNombreSemaines() : 0;
    if (cfa)
        semainesQuotite = std::min(semainesQuotite, CNombreSemainesQuotiteCFA);
    const TypeRessource* professeur = AProfesseur != 0 ? Ressources()->Contenu(AProfesseur) : nullptr;

    Integer quotite = 0;
    TypeDomaine domaine;
    if (cfa) {
        const TypeStatutProfesseur* statut = StatutsProfesseur()->Contenu(StatutsProfesseur()->StatutParDefaut());
        quotite = statut ? statut->Quotite : 0;
        domaine = statut ? statut->DomaineApplication : TypeDomaine();
        if (professeur)
            if (const TypeStatutProfesseur* propre = StatutsProfesseur()->Contenu(professeur->NumeroStatut)) {
                domaine = propre->DomaineApplication;
                quotite = professeur->QuotiteService;
            }
    } else {
        quotite = professeur ? professeur->QuotiteService : 0;
        domaine.AjouterIntervalle(1, semainesQuotite);
    }
    Integer nombre = domaine.NombreCycles();
    if (nombre == 0)
        nombre = semainesQuotite;
    // Without any week there is nothing to share out: every week stays 0.
    if (nombre > 0)
        AQuotites.Quotites.Remplir(quotite / nombre, domaine);
    AQuotites.NumeroProfesseur = AProfesseur;
}
