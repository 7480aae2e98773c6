#include "transport/session/ModeExclusifClient.h"

#include "compat/rtl/Format.h"

TAbonneChangementModeExclusifClientLourdOB::TAbonneChangementModeExclusifClientLourdOB(
    TGestionnaireInvocateursMultiples* AGestionnaireEvenements, const Ref<IEnvironnementModeExclusif>& AEnvironnement)
    : TAbonneChangementModeExclusif(AGestionnaireEvenements, Byte(1u << Integer(TypeAbonnementChangementModeExclusif::ACME_ModeExclusif))),
      FEnvironnement(AEnvironnement)
{
}

void TAbonneChangementModeExclusifClientLourdOB::SurChangementModeExclusif(bool aModeExclusif, TypeGenreApplicationCalvern aGenreApplication,
                                                                           Integer, bool aModificationsValidees,
                                                                           TypeActionExclusive aAction, Integer aIdentClientDemandeur,
                                                                           Cardinal aIdentUtilisateurDemandeur)
{
    if (!FEnvironnement || !FEnvironnement->TcpActive())
        return;
    if (aIdentClientDemandeur == FEnvironnement->IdentConnexion()) {
        SurModeExclusifPropre(aModeExclusif, aGenreApplication);
        return;
    }
    FCMEModeExclusif = aModeExclusif;
    FCMEValider = aModificationsValidees;
    FCMEAction = aAction;
    FCMEIdentUtilisateurDemandeur = aIdentUtilisateurDemandeur;
    if (FEnvironnement->SortirDesSaisiesEtFermerFiches()) {
        // Processed once the edit is left and the windows are gone.
        FEnvironnement->Differer([this] {
            if (!FEnvironnement->ApplicationEnArret())
                TraiterSubi();
        });
    } else
        TraiterSubi();
}

void TAbonneChangementModeExclusifClientLourdOB::TraiterSubi()
{
    if (FCMEModeExclusif) {
        FEnvironnement->AbandonnerSaisie();
        FAncienModeModification = FEnvironnement->UtilisateurEnModification();
        FEnvironnement->SetConsultationImposee(FAncienModeModification);
        SurModeExclusifSubi(true);
        if (FAncienModeModification)
            FEnvironnement->SetModeModification(false);
    } else {
        SurModeExclusifSubi(false);
        FEnvironnement->SetConsultationImposee(false);
        FEnvironnement->SetModeModification(FAncienModeModification);
        FAncienModeModification = false;
        if (FCMEValider)
            FEnvironnement->RechargerBase();
    }
}

void TAbonneChangementModeExclusifClientLourdOB::SurModeExclusifPropre(bool AMode, TypeGenreApplicationCalvern AGenre)
{
    if (AMode) {
        FEnvironnement->ArreterControleActivite();
        if (AGenre == TypeGenreApplicationCalvern::GAC_Client)
            FEnvironnement->UsageExclusifBase(true);
    } else if (AGenre == TypeGenreApplicationCalvern::GAC_Client) {
        FEnvironnement->ArreterControleActivite();
        FEnvironnement->DemarrerControlePolitique();
        FEnvironnement->UsageExclusifBase(false);
    }
}

void TAbonneChangementModeExclusifClientLourdOB::SurModeExclusifSubi(bool AMode)
{
    if (FCMEAction != TypeActionExclusive::AE_ChangementManuelMode && FCMEAction != TypeActionExclusive::AE_ChangementConnexion)
        return;
    QString nom = FEnvironnement->NomUtilisateur(FCMEIdentUtilisateurDemandeur);
    if (nom.isEmpty())
        nom = RS_ModeExclusifClient::SUnUtilisateur;
    namespace R = RS_ModeExclusifClient;
    const QString modele = AMode ? (FAncienModeModification ? R::SPrisModification.Texte() : R::SPris.Texte())
                                 : (FAncienModeModification ? R::SLibereModification.Texte() : R::SLibere.Texte());
    FEnvironnement->AfficherInformation(R::STitreUsageExclusif, Format(modele, {nom}), 10000);
}

bool TGestionModeExclusifClientLourdOB::ChangerModeExclusif(bool ASortir, TypeActionExclusive AAction, bool AMessageAvecNecessite,
                                                            const QString& AChaineCommande, bool AbSilencieux, bool AValiderModifs)
{
    namespace R = RS_ModeExclusifClient;
    if (AAction == TypeActionExclusive::AE_ChangementConnexion)
        FEnvironnement->SetConsultationImposee(false);
    if (!FEnvironnement->TcpActive())
        return true;
    const bool tenu = FConsultation && FConsultation->ClientEnModeExclusif();
    if (tenu == !ASortir)
        return true;
    if (AAction == TypeActionExclusive::AE_ChangementManuelMode && !FEnvironnement->DroitModeExclusif())
        return false;
    bool resultat = true;
    if (ASortir) {
        if (!AbSilencieux) {
            bool enregistrer = true;
            resultat = FEnvironnement->ConfirmerSortie(enregistrer);
            if (resultat)
                AValiderModifs = enregistrer;
        }
        if (resultat && AValiderModifs) {
            FEnvironnement->EnregistrerBaseAffichee();
            LibererModeExclusif(AAction, true);
        } else if (resultat) {
            FEnvironnement->AbandonnerFichiersExternes();
            LibererModeExclusif(AAction, false);
            if (AAction != TypeActionExclusive::AE_ChangementConnexion)
                FEnvironnement->RechargerBase();
        }
    } else {
        const QString titre = AMessageAvecNecessite ? R::STitreUsageExclusifRequis.Texte() : R::STitreUsageExclusif.Texte();
        const QString debut = AMessageAvecNecessite
            ? (AChaineCommande.isEmpty() ? R::SCetteCommande.Texte() : AChaineCommande) + u' ' + R::SNecessite.Texte() + u'\n'
            : QString();
        if (!AbSilencieux)
            resultat = FEnvironnement->ConfirmerEntree(titre, debut + R::SConfirmerEntree.Texte());
        if (resultat) {
            resultat = DemanderModeExclusif(AAction);
            if (!resultat)
                FEnvironnement->AfficherInformation(QString(), R::SRefus, 0);
        }
    }
    FEnvironnement->ActualiserPortions();
    return resultat;
}
