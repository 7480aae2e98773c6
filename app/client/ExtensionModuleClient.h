#pragma once
// What the data client module, shared with the product's other programs,
// asks of the graphical client: its name, the windows to close before a
// disconnection, the user-activity controller to stop, the identification
// dialog to cancel, the connection mode. Windows and services of the
// client are looked up and may be absent.

#include "app/client/ControleurActiviteUtilisateur.h"

#include "core/object/ObjetInterfacable.h"

#include <QString>

class QDialog;
class QWidget;

namespace RS_ExtensionModuleClient {
CV_RESOURCESTRING(ExtensionModuleClient, SClientComplet, "Client ORBALIS")
CV_RESOURCESTRING(ExtensionModuleClient, SClient, "client")
CV_RESOURCESTRING(ExtensionModuleClient, SChangerDePlanning, "Changer de planning")
} // namespace RS_ExtensionModuleClient

struct IExtensionModuleClientDonneesOB : virtual IInterface
{
    CV_INTERFACE(IExtensionModuleClientDonneesOB, IInterface, "{0E1E5B08-C3C5-4835-B321-DCCE8427C989}")
    virtual QString NomApplicationClient(bool ANomComplet) = 0;
    // True when something was closed or left (at once during termination).
    virtual bool PreparerDeconnexion() = 0;
    virtual void SansEffet() = 0;
    virtual bool DeconnexionDefinitiveSurArretServeur() = 0;
    virtual void ArreterControleActivite() = 0;
    virtual void ActualiserDomaineTravail() = 0;
    virtual void AnnulerIdentification(bool AChangementPlanning) = 0;
    virtual bool EstModeServeur() = 0;
};

struct IInitialisateurContexte : virtual IInterface
{
    CV_INTERFACE(IInitialisateurContexte, IInterface, "{A1A10823-E608-4A45-AD19-F82606F89E5F}")
    virtual void InitialiserContexte(const QString& AValeur) = 0;
};

// The client's windows that the data module's requests touch, registered
// by the screens that make them; each may be absent.
struct IFenetresModuleClient : virtual IInterface
{
    CV_INTERFACE(IFenetresModuleClient, IInterface, "{6E8B90B8-93E3-4F6C-8FD4-BC294FE56A00}")
    virtual QWidget* FenetreModeLanceur() = 0;
    virtual QDialog* DialogueIdentification() = 0;
    // The identification dialog's cancel button.
    virtual void SetCaptionBtnAnnuler(const QString& ACaption) = 0;
};

// The connection mode of the current connection parameters: true for a
// direct connection to a data server.
struct IModeConnexionClient : virtual IInterface
{
    CV_INTERFACE(IModeConnexionClient, IInterface, "{99A98A69-C0BF-4747-94E6-AC7AC6446BB7}")
    virtual bool EstModeServeur() = 0;
};

class TExtensionModuleClientDonneesClientOB : public TObjetInterfacable, public virtual IExtensionModuleClientDonneesOB
{
    CV_CLASSE(TExtensionModuleClientDonneesClientOB, TObjetInterfacable)
    CV_INTERFACES(TExtensionModuleClientDonneesClientOB, IExtensionModuleClientDonneesOB)

    TExtensionModuleClientDonneesClientOB() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    QString NomApplicationClient(bool ANomComplet) override;
    bool PreparerDeconnexion() override;
    void SansEffet() override {}
    bool DeconnexionDefinitiveSurArretServeur() override { return true; }
    void ArreterControleActivite() override;
    // Nothing until the working-period editor of the screens exists.
    void ActualiserDomaineTravail() override {}
    void AnnulerIdentification(bool AChangementPlanning) override;
    bool EstModeServeur() override;
};
