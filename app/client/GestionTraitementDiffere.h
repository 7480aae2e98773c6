#pragma once
// The deferred-treatment manager of the client: two first-in-first-out
// queues of treatments run one at a time from the main loop, one when the
// toolkit becomes idle, the other each time the main loop finds no event
// pending; and the directory of the application's menu commands by name,
// so that a command can be run by name, at once or later.
//
// A treatment at the head that cannot run yet holds its queue. While it
// waits for something outside (windows to close), it lets the thread
// sleep: it is asked again after the next events, never in a busy loop.

#include "transport/client/TraitementDiffere.h"

#include "app/core/ServicesApplication.h"

#include "compat/vcl/Composants.h"

#include <QHash>
#include <QList>

namespace RS_GestionTraitementDiffere {
CV_RESOURCESTRING(GestionTraitementDiffere, SNomMenuDejaRecense, "L'élément de menu %s est déjà recensé.")
} // namespace RS_GestionTraitementDiffere

// Offered by a treatment whose "not yet" waits for an outside event (a
// window that closes): true lets the thread sleep until events come.
struct ITraitementDiffereEnAttente : virtual IInterface
{
    CV_INTERFACE(ITraitementDiffereEnAttente, IInterface, "{5A0D7C2E-93B1-4F64-8E27-C1D4B6A9F305}")
    virtual bool AttendEvenementExterieur() = 0;
};

class TGestionTraitementDiffere : public TObjetInterfacable, public virtual IGestionTraitementDiffere
{
    CV_CLASSE(TGestionTraitementDiffere, TObjetInterfacable)
    CV_INTERFACES(TGestionTraitementDiffere, IGestionTraitementDiffere)

    // Registers its two services (idle, main loop) first in their lists.
    TGestionTraitementDiffere();
    // Withdraws them; treatments still queued are dropped without running.
    ~TGestionTraitementDiffere() override;

    void EnregistrerMenu(TMenu* AMenu) override;
    // Raises when the name is already in the directory.
    void EnregistrerElementMenu(TMenuItem* AElement) override;
    bool DiffererNotifyEvent(const TNotifyEvent& AEvenement, TObject* AEmetteur, bool ALibererEmetteur,
                             bool AFileBouclePrincipale) override;
    bool DeclencherElementMenu(const QString& ANom, TObject* AEmetteur, bool AImmediat, bool AFileBouclePrincipale) override;
    bool DiffererTraitement(const Ref<ITraitementDiffere>& ATraitement, bool AFileBouclePrincipale) override;
    bool DiffererCallback(const TMethodeSansParametre& AMethode, bool AFileBouclePrincipale) override;
    bool TraitementsEnAttente() override;

    // Runs at most one treatment of the queue; true when the queue is empty
    // now, or when its head waits for an outside event.
    bool ExecuterPremier(bool AFileBouclePrincipale);

    Integer NombreEnAttente(bool AFileBouclePrincipale) const { return Integer(File(AFileBouclePrincipale).size()); }
    const Ref<IServiceCalvern>& ServiceRepos() const { return FServiceRepos; }
    const Ref<IServiceCalvern>& ServiceBouclePrincipale() const { return FServiceBoucle; }

private:
    using TFile = QList<Ref<ITraitementDiffere>>;
    TFile& File(bool AFileBouclePrincipale) { return AFileBouclePrincipale ? FFileBoucle : FFileRepos; }
    const TFile& File(bool AFileBouclePrincipale) const { return AFileBouclePrincipale ? FFileBoucle : FFileRepos; }
    void EnregistrerNiveau(TMenuItem* ANiveau);

    // Items are the menus'; a freed one is found no more.
    QHash<QString, TGarde<TMenuItem>> FMenus;
    TFile FFileRepos;
    TFile FFileBoucle;
    Ref<IServiceCalvern> FServiceRepos;
    Ref<IServiceCalvern> FServiceBoucle;
};

// The service that runs one queue of the manager.
class TServiceTraitementDiffere : public TObjetInterfacable, public virtual IServiceCalvern
{
    CV_CLASSE(TServiceTraitementDiffere, TObjetInterfacable)
    CV_INTERFACES(TServiceTraitementDiffere, IServiceCalvern)

    TServiceTraitementDiffere(TGestionTraitementDiffere* AGestion, bool AFileBouclePrincipale)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FGestion(AGestion), FFileBouclePrincipale(AFileBouclePrincipale)
    {
    }

    // Always active: activation and deactivation change nothing.
    bool GetActif() override { return true; }
    void SetActif(bool) override {}
    bool ExecuterService() override { return FGestion ? FGestion->ExecuterPremier(FFileBouclePrincipale) : true; }
    bool EntrerService() override;
    void SortirService() override { --FCompteur; }
    void Detacher() { FGestion = nullptr; }

private:
    TGestionTraitementDiffere* FGestion;
    bool FFileBouclePrincipale;
    Integer FCompteur = 0;
};
