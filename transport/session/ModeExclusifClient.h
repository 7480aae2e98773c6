#pragma once
// What the client does around the exclusive-use mode: the requests of the
// user to take and leave it, and the reactions to a change, its own (the
// activity control and the base's exclusive-use count) or suffered from
// another client (consultation for a while, the rights given back
// afterwards, the base reloaded when the holder validated its changes).
// A suffered change waits until the edit in progress is left and the open
// windows are closed. Everything the reactions touch in the client is
// reached through IEnvironnementModeExclusif; the texts shown are plain
// text.

#include "transport/session/EtatModeExclusif.h"

#include "compat/rtl/ResourceStrings.h"

#include <functional>

namespace RS_ModeExclusifClient {
CV_RESOURCESTRING(ModeExclusifClient, STitreUsageExclusif, "USAGE EXCLUSIF")
CV_RESOURCESTRING(ModeExclusifClient, STitreUsageExclusifRequis, "USAGE EXCLUSIF REQUIS")
CV_RESOURCESTRING(ModeExclusifClient, STitreSortie, "Usage Exclusif")
CV_RESOURCESTRING(ModeExclusifClient, SConfirmerSortie, "Confirmez-vous la sortie du mode usage exclusif  :")
CV_RESOURCESTRING(ModeExclusifClient, SChoixEnregistrer, "en enregistrant vos modifications")
CV_RESOURCESTRING(ModeExclusifClient, SChoixSansEnregistrer, "sans enregistrer vos dernières modifications")
CV_RESOURCESTRING(ModeExclusifClient, SCetteCommande, "Cette commande")
CV_RESOURCESTRING(ModeExclusifClient, SNecessite, "nécessite qu'aucun utilisateur ne soit connecté en Modification.")
CV_RESOURCESTRING(ModeExclusifClient, SConfirmerEntree,
                  "Voulez-vous être mis en mode Usage exclusif (les utilisateurs connectés seront temporairement mis en consultation) ?")
CV_RESOURCESTRING(ModeExclusifClient, SRefus,
                  "Impossible de passer en mode exclusif pour l'instant. Veuillez réitérer votre demande un peu plus tard.")
CV_RESOURCESTRING(ModeExclusifClient, SUnUtilisateur, "Un utilisateur")
CV_RESOURCESTRING(ModeExclusifClient, SPrisModification,
                  "%s est passé en mode à usage exclusif pour effectuer des opérations sur la base. Vous êtes temporairement mis en mode consultation.")
CV_RESOURCESTRING(ModeExclusifClient, SPris, "%s est passé en mode à usage exclusif pour effectuer des opérations sur la base.")
CV_RESOURCESTRING(ModeExclusifClient, SLibereModification,
                  "%s a terminé ses opérations sur la base. Cette dernière va être mise à jour et vous allez retrouver vos droits.")
CV_RESOURCESTRING(ModeExclusifClient, SLibere, "%s a terminé ses opérations sur la base. Cette dernière va être mise à jour.")
} // namespace RS_ModeExclusifClient

// The client as the exclusive mode's requests and reactions see it.
struct IEnvironnementModeExclusif : virtual IInterface
{
    CV_INTERFACE(IEnvironnementModeExclusif, IInterface, "{3F7C1A92-5D04-4B8E-9E61-A2C7D58B0F34}")
    virtual bool TcpActive() = 0;
    // This client's connection number.
    virtual Integer IdentConnexion() = 0;
    // True when an edit was left or a window closed (or asked to close).
    virtual bool SortirDesSaisiesEtFermerFiches() = 0;
    // Runs ATraitement once the edit is left and the windows are closed.
    virtual void Differer(const std::function<void()>& ATraitement) = 0;
    virtual bool ApplicationEnArret() = 0;
    virtual void AbandonnerSaisie() = 0;
    virtual bool UtilisateurEnModification() = 0;
    virtual void SetConsultationImposee(bool AValeur) = 0;
    // True: modification, false: consultation.
    virtual void SetModeModification(bool AModification) = 0;
    // The base brought back from the server.
    virtual void RechargerBase() = 0;
    virtual void ArreterControleActivite() = 0;
    virtual void DemarrerControlePolitique() = 0;
    // The main base's exclusive-use count, up or down (never below 0).
    virtual void UsageExclusifBase(bool AEntree) = 0;
    // The user's display name, empty when unknown.
    virtual QString NomUtilisateur(Cardinal AIdent) = 0;
    virtual void AfficherInformation(const QString& ATitre, const QString& ATexte, Cardinal ADelaiMs) = 0;
    // The requests of the user.
    virtual bool DroitModeExclusif() = 0;
    virtual bool ConfirmerEntree(const QString& ATitre, const QString& ATexte) = 0;
    // False when refused; AEnregistrer: the first choice was taken.
    virtual bool ConfirmerSortie(bool& AEnregistrer) = 0;
    virtual void EnregistrerBaseAffichee() = 0;
    virtual void AbandonnerFichiersExternes() = 0;
    virtual bool ServiceDemanderModeExclusif(TypeActionExclusive AAction) = 0;
    virtual bool ServiceLibererModeExclusif(bool AValider, TypeActionExclusive AAction) = 0;
    virtual void ActualiserPortions() = 0;
};

// Reacts to the filtered mode event: its own change or one suffered.
class TAbonneChangementModeExclusifClientLourdOB : public TAbonneChangementModeExclusif
{
    CV_CLASSE(TAbonneChangementModeExclusifClientLourdOB, TAbonneChangementModeExclusif)

    TAbonneChangementModeExclusifClientLourdOB(TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                                               const Ref<IEnvironnementModeExclusif>& AEnvironnement);

    void SurChangementModeExclusif(bool aModeExclusif, TypeGenreApplicationCalvern aGenreApplication, Integer aIdentConnexion,
                                   bool aModificationsValidees, TypeActionExclusive aAction, Integer aIdentClientDemandeur,
                                   Cardinal aIdentUtilisateurDemandeur) override;
    bool AncienModeModification() const { return FAncienModeModification; }

protected:
    virtual void SurModeExclusifPropre(bool AMode, TypeGenreApplicationCalvern AGenre);
    virtual void SurModeExclusifSubi(bool AMode);

private:
    void TraiterSubi();

    Ref<IEnvironnementModeExclusif> FEnvironnement;
    bool FAncienModeModification = false;
    bool FCMEModeExclusif = false;
    bool FCMEValider = false;
    TypeActionExclusive FCMEAction = TypeActionExclusive::AE_ChangementManuelMode;
    Cardinal FCMEIdentUtilisateurDemandeur = 0;
};

// The user's requests to take and leave the mode.
class TGestionModeExclusifClientLourdOB : public TObject
{
    CV_CLASSE(TGestionModeExclusifClientLourdOB, TObject)

    TGestionModeExclusifClientLourdOB(const Ref<IConsultationEtatModeExclusif>& AConsultation,
                                      const Ref<IEnvironnementModeExclusif>& AEnvironnement)
        : FConsultation(AConsultation), FEnvironnement(AEnvironnement)
    {
    }

    // The platform's defect that forbids the mode never shows here.
    bool DemanderModeExclusif(TypeActionExclusive AAction) { return FEnvironnement->ServiceDemanderModeExclusif(AAction); }
    bool LibererModeExclusif(TypeActionExclusive AAction, bool AValider)
    {
        return FEnvironnement->ServiceLibererModeExclusif(AValider, AAction);
    }
    bool ChangerModeExclusif(bool ASortir, TypeActionExclusive AAction, bool AMessageAvecNecessite, const QString& AChaineCommande,
                             bool AbSilencieux, bool AValiderModifs);
    bool ChangementPossible()
    {
        return FConsultation && !FConsultation->BaseVerrouModeExclusif() && !FConsultation->ClientVerrouModeExclusif();
    }
    bool DroitModeExclusif() { return FEnvironnement->DroitModeExclusif(); }

private:
    Ref<IConsultationEtatModeExclusif> FConsultation;
    Ref<IEnvironnementModeExclusif> FEnvironnement;
};
