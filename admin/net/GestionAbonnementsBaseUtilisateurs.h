#pragma once
// How screens and services follow the user base: a dispatcher attaches a
// subscriber to each user base as it is created (or at once to the one
// already loaded); the subscriber hears the base's change notifications
// until the base goes; a ready-made one refreshes a screen on every change.

#include "admin/net/NetBaseUTI.h"
#include "admin/net/NotifUTI_ModificationsBaseUTI.h"

#include "transport/invocation/InvocateursMultiples.h"

// The creation of a user base, fired by its manager once both bases exist.
using TEvenementCreationBaseUtilisateurs = TMethode<void(TBaseXiUTI*, TNetBaseUTI*)>;

// What the dispatcher needs of the user-base manager: the loaded user base
// (nil when none) and the invokers on which its creation and release fire.
struct ISourceBaseUtilisateurs : virtual IInterface
{
    CV_INTERFACE(ISourceBaseUtilisateurs, IInterface, "{E1C7A6D2-58B3-4F09-9D4E-2B7F61A3C8D5}")
    virtual TBaseXiUTI* BaseXiUTI() = 0;
    virtual TNetBaseUTI* NetBaseUTI() = 0;
    virtual TGestionnaireInvocateursMultiples* InvocateursEvenements() = 0;
};

// A screen that refreshes itself from the base.
struct IActualisable : virtual IInterface
{
    CV_INTERFACE(IActualisable, IInterface, "{4F2B8C61-D0A7-4E35-B9C8-7A1E03D5F92B}")
    virtual void Actualiser() = 0;
};

struct IInstanciateurAbonneEvenementsBaseUtilisateurs : virtual IInterface
{
    CV_INTERFACE(IInstanciateurAbonneEvenementsBaseUtilisateurs, IInterface, "{9A3D5E07-C6B1-4F28-8E72-D4F0B9A1C635}")
    virtual void AjouterAbonne(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI) = 0;
    virtual void RetirerAbonne(TBaseXiUTI* ABaseXiUTI) = 0;
};

class TCustomAbonneEvenementsBaseUtilisateurs : public TObjetInterfacable
{
    CV_CLASSE(TCustomAbonneEvenementsBaseUtilisateurs, TObjetInterfacable)

public:
    // Owned by the user base it is registered with. Construction subscribes
    // to the network base's events; the descendant's Abonner(true) is
    // called by Demarrer, once the object is complete.
    TCustomAbonneEvenementsBaseUtilisateurs(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI);
    ~TCustomAbonneEvenementsBaseUtilisateurs() override;
    void Initialiser() override;

    TBaseXiUTI* BaseXiUTI() const { return FBaseXiUTI; }
    TNetBaseUTI* NetBaseUTI() const { return FNetBaseUTI; }

protected:
    virtual void Abonner(bool AActiver) = 0;
    virtual void SurFinLectureBase() {}
    // Called by the destructors of the descendants that subscribe, while
    // their overrides still exist.
    void Detacher();

private:
    void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);

    TBaseXiUTI* FBaseXiUTI;
    TNetBaseUTI* FNetBaseUTI;
};

// Hears every change notification of the user base; the handlers do nothing
// until a descendant gives them a body.
class TAbonneTousEvenementsBaseUtilisateurs : public TCustomAbonneEvenementsBaseUtilisateurs,
                                              public virtual INotifieurCSModificationsBaseUTI
{
    CV_CLASSE(TAbonneTousEvenementsBaseUtilisateurs, TCustomAbonneEvenementsBaseUtilisateurs)
    CV_INTERFACES(TAbonneTousEvenementsBaseUtilisateurs, INotifieurCSModificationsBaseUTI)

public:
    using TCustomAbonneEvenementsBaseUtilisateurs::TCustomAbonneEvenementsBaseUtilisateurs;
    ~TAbonneTousEvenementsBaseUtilisateurs() override { Detacher(); }

    void SurChangementUtilisateur() override {}
    void SurChangementGroupeUtilisateurs() override {}
    void SurChangementAffectationUtilisateur() override {}
    void SurChangementEtatServeurDonnees(const TGUID&, const TGUID&, const QString&, TypeEtatServeur) override {}
    void SurChangementEtatServeurSecondaire(const TGUID&, const TGUID&, const QString&, TypeEtatServeur) override {}

protected:
    void Abonner(bool AActiver) override;

private:
    Ref<IInvocateurMultiple<Ref<INotifieurCSModificationsBaseUTI>>> FInvocateur;
};

// Refreshes a screen after every change of the users, assignments, groups,
// data servers, secondary servers and Office 365 accounts.
class TAbonneActualisateurSurToutEvevement : public TAbonneTousEvenementsBaseUtilisateurs
{
    CV_CLASSE(TAbonneActualisateurSurToutEvevement, TAbonneTousEvenementsBaseUtilisateurs)

public:
    TAbonneActualisateurSurToutEvevement(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI, const Ref<IActualisable>& AActualisable)
        : TAbonneTousEvenementsBaseUtilisateurs(ABaseXiUTI, ANetBaseUTI), FActualisable(AActualisable)
    {
    }
    ~TAbonneActualisateurSurToutEvevement() override { Detacher(); }

protected:
    void Abonner(bool AActiver) override;

private:
    void SurChangementTable(const TypeOperationXi& AOperation);
    QList<TXiClientServeur_*> Tables() const;

    Ref<IActualisable> FActualisable;
};

class TCustomInstanciateurAbonneEvenementsBaseUtilisateurs : public TObjetInterfacable,
                                                             public virtual IInstanciateurAbonneEvenementsBaseUtilisateurs
{
    CV_CLASSE(TCustomInstanciateurAbonneEvenementsBaseUtilisateurs, TObjetInterfacable)
    CV_INTERFACES(TCustomInstanciateurAbonneEvenementsBaseUtilisateurs, IInstanciateurAbonneEvenementsBaseUtilisateurs)

public:
    TCustomInstanciateurAbonneEvenementsBaseUtilisateurs() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    // The subscriber made, registered in the user base (which owns it) as
    // the object of its class.
    void AjouterAbonne(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI) override;
    void RetirerAbonne(TBaseXiUTI* ABaseXiUTI) override;

protected:
    virtual TCustomAbonneEvenementsBaseUtilisateurs* CreerAbonne(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI) = 0;

private:
    TClass FClasseAbonne = nullptr;
};

class TInstanciateurActualisateurSurToutEvevement : public TCustomInstanciateurAbonneEvenementsBaseUtilisateurs
{
    CV_CLASSE(TInstanciateurActualisateurSurToutEvevement, TCustomInstanciateurAbonneEvenementsBaseUtilisateurs)

public:
    explicit TInstanciateurActualisateurSurToutEvevement(const Ref<IActualisable>& AActualisable) : FActualisable(AActualisable) {}

protected:
    TCustomAbonneEvenementsBaseUtilisateurs* CreerAbonne(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI) override;

private:
    Ref<IActualisable> FActualisable;
};

// Kept by a screen while it is open: its subscriber follows the user bases.
class TGestionEvenementsBaseUtilisateurs : public TObject
{
    CV_CLASSE(TGestionEvenementsBaseUtilisateurs, TObject)

public:
    TGestionEvenementsBaseUtilisateurs(const Ref<ISourceBaseUtilisateurs>& AGestionNetBaseUtilisateurs,
                                       const Ref<IInstanciateurAbonneEvenementsBaseUtilisateurs>& AInstanciateurAbonne);
    ~TGestionEvenementsBaseUtilisateurs() override;

private:
    void SurCreationBaseUtilisateurs(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI);

    Ref<ISourceBaseUtilisateurs> FGestionNetBaseUtilisateurs;
    Ref<IInstanciateurAbonneEvenementsBaseUtilisateurs> FInstanciateurAbonne;
};
