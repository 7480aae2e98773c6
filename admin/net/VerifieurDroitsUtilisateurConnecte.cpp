#include "admin/net/VerifieurDroitsUtilisateurConnecte.h"

using GA = TypeGenreAutorisation;

TVerifieurDroitsUtilisateurConnecte* TVerifieurDroitsUtilisateurConnecte::Creer(TBaseXiUTI* ABaseXiUTI,
                                                                                const Ref<IReactionDroitsUtilisateurConnecte>& AReaction,
                                                                                TypeSourcesConnexion ASources)
{
    auto* verifieur = Nouveau<TVerifieurDroitsUtilisateurConnecte>(ABaseXiUTI, AReaction, std::move(ASources));
    ABaseXiUTI->EnregistrerObjet(verifieur, true);
    return verifieur;
}

TVerifieurDroitsUtilisateurConnecte::TVerifieurDroitsUtilisateurConnecte(TBaseXiUTI* ABaseXiUTI,
                                                                         const Ref<IReactionDroitsUtilisateurConnecte>& AReaction,
                                                                         TypeSourcesConnexion ASources)
    : FBaseXiUTI(ABaseXiUTI), FGroupes(ABaseXiUTI->Groupes()), FAffectations(ABaseXiUTI->Affectations()),
      FReaction(AReaction), FSources(std::move(ASources))
{
    if (TPublisherBaseXi* p = FBaseXiUTI->Publisher()) {
        p->AbonnerTable(TypeCallbackNotificationXi::De<&TVerifieurDroitsUtilisateurConnecte::SurChangementGroupes>(this),
                        FGroupes);
        p->AbonnerTable(TypeCallbackNotificationXi::De<&TVerifieurDroitsUtilisateurConnecte::SurChangementAffectations>(this),
                        FAffectations);
    }
}

TVerifieurDroitsUtilisateurConnecte::~TVerifieurDroitsUtilisateurConnecte()
{
    if (TPublisherBaseXi* p = FBaseXiUTI->Publisher()) {
        p->DesabonnerTable(TypeCallbackNotificationXi::De<&TVerifieurDroitsUtilisateurConnecte::SurChangementGroupes>(this),
                           FGroupes);
        p->DesabonnerTable(TypeCallbackNotificationXi::De<&TVerifieurDroitsUtilisateurConnecte::SurChangementAffectations>(this),
                           FAffectations);
    }
}

Cardinal TVerifieurDroitsUtilisateurConnecte::UtilisateurConnecte() const
{
    return FSources.NumeroUtilisateurConnecte ? FSources.NumeroUtilisateurConnecte() : 0;
}

Cardinal TVerifieurDroitsUtilisateurConnecte::ServeurEnCours() const
{
    return FSources.NumeroServeurDonneesEnCours ? FSources.NumeroServeurDonneesEnCours() : 0;
}

bool TVerifieurDroitsUtilisateurConnecte::DroitsDuGroupe(Cardinal ANumeroGroupe, TypeGenreAutorisation& AAcces,
                                                        TypeDroitsGroupeUtilisateurs& ADroits) const
{
    TypeGroupeUtilisateurs groupe;
    if (ANumeroGroupe == 0 || !FBaseXiUTI->Groupes()->EssayerLireGroupe(ANumeroGroupe, groupe))
        return false;
    AAcces = groupe.Autorisations;
    ADroits = TableauEnDroits(groupe.Droits[TypeGenreClientMetier::GCM_KRT]);
    return true;
}

bool TVerifieurDroitsUtilisateurConnecte::AffectationDuConnecte(Cardinal ANumero, TypeGenreAutorisation& AAcces,
                                                               TypeDroitsGroupeUtilisateurs& ADroits) const
{
    TypeAffectationUtilisateur affectation;
    if (!FBaseXiUTI->Affectations()->TryLire(ANumero, affectation))
        return false;
    if (!DroitsDuGroupe(affectation.NumeroGroupeUtilisateurs, AAcces, ADroits))
        return false;
    return affectation.NumeroUtilisateur == UtilisateurConnecte() && affectation.NumeroServeurDonnees == ServeurEnCours();
}

void TVerifieurDroitsUtilisateurConnecte::Deconnecter()
{
    if (FReaction)
        FReaction->Deconnecter(RS_VerifieurDroitsUtilisateurConnecte::SPlusDAutorisations.Texte());
}

void TVerifieurDroitsUtilisateurConnecte::Actualiser()
{
    if (FReaction)
        FReaction->ActualiserAffichage();
}

void TVerifieurDroitsUtilisateurConnecte::SurChangementGroupes(const TypeOperationXi& AOperation)
{
    const Cardinal utilisateur = UtilisateurConnecte();
    if (utilisateur == 0 || utilisateur == FBaseXiUTI->Utilisateurs()->NumeroSuperviseur())
        return;
    const Cardinal groupeDuConnecte = FBaseXiUTI->Affectations()->GetNumeroGroupe(utilisateur, ServeurEnCours());
    for (Cardinal numero : AOperation.Numeros) {
        GA acces = GA::GA_Admin;
        TypeDroitsGroupeUtilisateurs droits;
        if (numero == 0 || numero != groupeDuConnecte || !DroitsDuGroupe(numero, acces, droits))
            continue;
        if (AOperation.Operation == TypeOperation::cNotifAvantModification) {
            FAccesAvantModif = acces;
            FDroitsAvantModif = droits;
        } else if (AOperation.Operation == TypeOperation::cNotifApresModification) {
            if (acces == FAccesAvantModif) {
                if (!(droits == FDroitsAvantModif))
                    Actualiser();
            } else if (acces == GA::GA_Consult) {
                Deconnecter();
            } else {
                Actualiser();
            }
        }
    }
}

void TVerifieurDroitsUtilisateurConnecte::SurChangementAffectations(const TypeOperationXi& AOperation)
{
    if (UtilisateurConnecte() == 0)
        return;
    for (Cardinal numero : AOperation.Numeros) {
        GA acces = GA::GA_Admin;
        TypeDroitsGroupeUtilisateurs droits;
        const bool duConnecte = numero != 0 && AffectationDuConnecte(numero, acces, droits);
        switch (AOperation.Operation) {
        case TypeOperation::cNotifAvantModification:
            if (duConnecte) {
                FAccesAvantModif = acces;
                FDroitsAvantModif = droits;
            }
            break;
        case TypeOperation::cNotifApresModification:
            if (!duConnecte)
                break;
            if (FAccesAvantModif != GA::GA_Consult && acces == GA::GA_Consult)
                Deconnecter();
            else if (acces != FAccesAvantModif || !(droits == FDroitsAvantModif))
                Actualiser();
            break;
        case TypeOperation::cNotifAvantSuppression:
            FADeconnecter = duConnecte;
            break;
        case TypeOperation::cNotifApresSuppression:
            if (FADeconnecter) {
                FADeconnecter = false;
                Deconnecter();
            }
            break;
        default:
            break;
        }
    }
}
