#include "app/client/ExtensionModuleClient.h"

#include "transport/client/FermetureFenetres.h"

#include "core/object/DictionnaireExtensions.h"

#include "compat/vcl/Forms.h"

#include <QDialog>

QString TExtensionModuleClientDonneesClientOB::NomApplicationClient(bool ANomComplet)
{
    return ANomComplet ? RS_ExtensionModuleClient::SClientComplet.Texte() : RS_ExtensionModuleClient::SClient.Texte();
}

bool TExtensionModuleClientDonneesClientOB::PreparerDeconnexion()
{
    if (Application()->Terminated())
        return true;
    bool fait = false;
    Ref<IGestionSaisie> saisie;
    if (TSingletonDictionnaireExtensions::TryGet(saisie) && saisie->SortirSiEnSaisie(true))
        fait = true;
    Ref<IFenetresModuleClient> fenetres;
    QWidget* lanceur = TSingletonDictionnaireExtensions::TryGet(fenetres) ? fenetres->FenetreModeLanceur() : nullptr;
    // With the launcher shown, what stands over it goes; else every window but the main one.
    if (FermerFenetresApplication(lanceur && lanceur->isVisible() ? lanceur : nullptr))
        fait = true;
    return fait;
}

void TExtensionModuleClientDonneesClientOB::ArreterControleActivite()
{
    Ref<IControleurActiviteUtilisateur> controleur;
    if (TSingletonDictionnaireExtensions::TryGet(controleur))
        controleur->ArreterControle();
}

void TExtensionModuleClientDonneesClientOB::AnnulerIdentification(bool AChangementPlanning)
{
    Ref<IFenetresModuleClient> fenetres;
    if (!TSingletonDictionnaireExtensions::TryGet(fenetres))
        return;
    QDialog* dialogue = fenetres->DialogueIdentification();
    if (!dialogue)
        return;
    if (AChangementPlanning)
        fenetres->SetCaptionBtnAnnuler(RS_ExtensionModuleClient::SChangerDePlanning);
    dialogue->reject();
}

bool TExtensionModuleClientDonneesClientOB::EstModeServeur()
{
    Ref<IModeConnexionClient> mode;
    return TSingletonDictionnaireExtensions::TryGet(mode) && mode->EstModeServeur();
}
