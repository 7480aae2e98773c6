#pragma once
// The client's connection state machine. Nothing acts on a request at
// once: every component that wants the connection to move asks for a
// target state, the request joins a queue of transitory states, and the
// idle manager makes the machine perform at most one transition per idle
// turn (Executer). Every connection step thus runs on the main thread,
// outside the handlers of network events and windows, and a later request
// for suspension, disconnection or logout cancels the steps still waiting.
//
// Queue rules:
// - a request for the current state (empty queue) or for the queue's last
//   state does nothing;
// - a request for a replacing state (SuspendreConnexion, Deconnecte,
//   ADeloguer) empties the queue and becomes its only element;
// - while a replacing state heads the queue, any request but a suspension
//   is refused (traced and notified all the same);
// - otherwise the state is appended.
//
// The trace "EtatsClient" (file "Etats.traces" in the folder "Debug" of the
// application folder) follows every request and transition when the
// administrator switched it on.

#include "transport/connection/InformationsMachineAEtats.h"

#include "transport/client/TraitementDiffere.h"
#include "transport/login/GestionnaireLoginClientCalvern.h"

#include "core/trace/Traceurs.h"

#include <QList>

CV_ENUM(TypeEtatConnexionClients, ECC_SuspendreConnexion, ECC_ConnexionSuspendue, ECC_Deconnecte, ECC_EnRecherche,
        ECC_EnCoursDeConnexion, ECC_Connecte, ECC_ConnexionPrete, ECC_Delogue, ECC_EnCoursDeSaisieDuLogin, ECC_LoginSaisi,
        ECC_ALoguer, ECC_EnCoursDeLogin, ECC_LoginAccepte, ECC_Logue, ECC_ADeloguer, ECC_EnCoursDeDelogin,
        ECC_EnCoursDeChargementBase, ECC_BaseChargee, ECC_EnEdition)

using TypeSuiteEtatsConnexionClients = QList<TypeEtatConnexionClients>;

// The name a state has in the trace ("? ? ? ? ? ? ?" out of range).
QString NomTraceEtat(TypeEtatConnexionClients AEtat);
// The trace names joined by " - ".
QString NomTraceEtats(const TypeSuiteEtatsConnexionClients& AEtats);

bool EstEtatRemplacant(TypeEtatConnexionClients AEtat);
bool EstEtatLogue(TypeEtatConnexionClients AEtat);
// Their action runs on every idle turn, also without a transition.
bool EstEtatScrute(TypeEtatConnexionClients AEtat);

struct IAbonneChangementEtatMachineAEtatsSimpleClients : virtual IInterface
{
    CV_INTERFACE(IAbonneChangementEtatMachineAEtatsSimpleClients, IInterface, "{39355193-EAD0-4857-97FA-F988EE0A06CF}")
    virtual void SurStopperMachineAEtat() = 0;
    virtual void SurChangementEtat(TypeEtatConnexionClients AAncienEtat, TypeEtatConnexionClients ANouvelEtat) = 0;
    virtual void SurQueryConfirmationNomPosteOuAdresseIPLocales(bool AChangementPoste, const QString& AAncienNomMachine,
                                                                const QString& ANouveauNomMachine, bool AChangementAdressesIP,
                                                                const QString& AListeAnciennesAdressesIP,
                                                                const QString& AListeNouvellesAdressesIP, bool& AConfirmer) = 0;
    virtual void SurQueryConfirmationReInitialisationAdresseIPEcoute(const QString& AAncienneAdresseIPEcoute,
                                                                     bool APlusieursAdressesIPEcoutePossibles, bool& AConfirmer) = 0;
};
CV_OPERATIONS(IAbonneChangementEtatMachineAEtatsSimpleClients, CV_OP(SurStopperMachineAEtat),
              CV_OP(SurChangementEtat, "AAncienEtat", "ANouvelEtat"),
              CV_OP(SurQueryConfirmationNomPosteOuAdresseIPLocales, "AChangementPoste", "AAncienNomMachine", "ANouveauNomMachine",
                    "AChangementAdressesIP", "AListeAnciennesAdressesIP", "AListeNouvellesAdressesIP", "AConfirmer"),
              CV_OP(SurQueryConfirmationReInitialisationAdresseIPEcoute, "AAncienneAdresseIPEcoute",
                    "APlusieursAdressesIPEcoutePossibles", "AConfirmer"))

CV_RELAIS(IAbonneChangementEtatMachineAEtatsSimpleClients)
    CV_RELAYER(SurStopperMachineAEtat, 0)
    CV_RELAYER(SurChangementEtat, 2)
    CV_RELAYER(SurQueryConfirmationNomPosteOuAdresseIPLocales, 7)
    CV_RELAYER(SurQueryConfirmationReInitialisationAdresseIPEcoute, 3)
CV_FIN_RELAIS

using TypeInvocateurAbonnesMachine = IInvocateurMultiple<Ref<IAbonneChangementEtatMachineAEtatsSimpleClients>>;

struct IMachineEtatsSimpleClients : virtual IInterface
{
    CV_INTERFACE(IMachineEtatsSimpleClients, IInterface, "{1DE82F85-73CE-4B09-84B0-6C5926932722}")
    virtual Ref<TypeInvocateurAbonnesMachine> GetAbonnes() = 0;
    virtual Byte GetGenreMachine() = 0;
    virtual TypeEtatConnexionClients GetEtat() = 0;
    virtual bool EstLogue() = 0;
    virtual bool GetReserve() = 0;
    virtual bool GetConnexionDirecteServeur() = 0;
    virtual void SetConnexionDirecteServeur(bool AValeur) = 0;
    virtual bool GetLoginAutomatique() = 0;
    virtual void SetLoginAutomatique(bool AValeur) = 0;
    virtual bool Executer() = 0;
    virtual void SuspendreConnexion() = 0;
    virtual void Deconnecter() = 0;
    virtual void PasserEnCoursDeConnexion() = 0;
    virtual void PasserConnecte() = 0;
    virtual void PasserConnexionPrete() = 0;
    virtual void PasserDelogue() = 0;
    virtual void PasserALoguer() = 0;
    virtual void PasserLoginSaisi() = 0;
    virtual void PasserLoginAccepte() = 0;
    virtual void Rechercher() = 0;
    virtual void PasserADeloguer() = 0;
    virtual void PasserBaseChargee() = 0;
};

struct IMachineEtatsSimpleClientsDonnees : virtual IMachineEtatsSimpleClients
{
    CV_INTERFACE(IMachineEtatsSimpleClientsDonnees, IMachineEtatsSimpleClients, "{957FA0D9-06A2-449F-BDFC-3C8383B71A59}")
    virtual void SaisirLogin(TypeGenreBaseDemandee AGenreBaseDemandee, const QString& ANomBase,
                             TypeStatutConnexion AStatutDemande) = 0;
    virtual void PasserLogue(Byte AValeur) = 0;
    virtual void Reconnecter() = 0;
    virtual bool EstEnReconnexion() = 0;
};

// What the machine is made from; every member may be nil. The data client
// module and the display of network-event messages serve the state
// actions of the data connection.
struct TypeCollaborateursMachine
{
    Ref<IInterface> GestionClientDonnees;
    Ref<IManagerGestionnairesLoginClient> GestionnairesLogin;
    Ref<IInformationsMachineAEtats> Informations;
    Ref<IInterface> MessagesEvenementsReseau;
    // Where the state trace is written: "<folder>/Debug/Etats.traces"; empty:
    // no trace file.
    QString DossierApplication;
};

class TMachineEtatsSimpleClients : public TObjetInterfacable, public virtual IMachineEtatsSimpleClients
{
    CV_CLASSE(TMachineEtatsSimpleClients, TObjetInterfacable)
    CV_INTERFACES(TMachineEtatsSimpleClients, IMachineEtatsSimpleClients)

    TMachineEtatsSimpleClients(Byte AGenreMachine, const TypeCollaborateursMachine& ACollaborateurs);
    ~TMachineEtatsSimpleClients() override;

    Ref<TypeInvocateurAbonnesMachine> GetAbonnes() override { return FAbonnes; }
    Byte GetGenreMachine() override { return FGenreMachine; }
    TypeEtatConnexionClients GetEtat() override { return FEtat; }
    bool EstLogue() override { return EstEtatLogue(FEtat); }
    bool GetReserve() override { return FReserve; }
    bool GetConnexionDirecteServeur() override { return FConnexionDirecteServeur; }
    void SetConnexionDirecteServeur(bool AValeur) override { FConnexionDirecteServeur = AValeur; }
    bool GetLoginAutomatique() override { return FLoginAutomatique; }
    void SetLoginAutomatique(bool AValeur) override { FLoginAutomatique = AValeur; }
    bool Executer() override = 0;
    void SuspendreConnexion() override;
    void Deconnecter() override;
    void PasserEnCoursDeConnexion() override { Demander(TypeEtatConnexionClients::ECC_EnCoursDeConnexion); }
    void PasserConnecte() override { Demander(TypeEtatConnexionClients::ECC_Connecte); }
    void PasserConnexionPrete() override { Demander(TypeEtatConnexionClients::ECC_ConnexionPrete); }
    void PasserDelogue() override { Demander(TypeEtatConnexionClients::ECC_Delogue); }
    void PasserALoguer() override { Demander(TypeEtatConnexionClients::ECC_ALoguer); }
    void PasserLoginSaisi() override { Demander(TypeEtatConnexionClients::ECC_LoginSaisi); }
    void PasserLoginAccepte() override { Demander(TypeEtatConnexionClients::ECC_LoginAccepte); }
    void Rechercher() override { Demander(TypeEtatConnexionClients::ECC_EnRecherche); }
    void PasserADeloguer() override { Demander(TypeEtatConnexionClients::ECC_ADeloguer); }
    void PasserBaseChargee() override { Demander(TypeEtatConnexionClients::ECC_BaseChargee); }

    const TypeSuiteEtatsConnexionClients& Suite() const { return FSuite; }
    TTraceSimple* Trace() const { return FTrace; }

protected:
    // Called once after each transition.
    virtual void SurEntreeEtat() {}
    virtual void AfficherMessage(const QString& ATitre, const QString& ATexte) = 0;
    // The request of a state (queue rules above).
    void Demander(TypeEtatConnexionClients AEtat);
    // One transition: false when the queue is empty.
    bool Etape();

    const TypeCollaborateursMachine& Collaborateurs() const { return FCollab; }

private:
    void Tracer(const QString& ATexte);

    Byte FGenreMachine;
    TypeCollaborateursMachine FCollab;
    TTraceSimple* FTrace = nullptr;
    Ref<TypeInvocateurAbonnesMachine> FAbonnes;
    TypeEtatConnexionClients FEtat = TypeEtatConnexionClients::ECC_ConnexionSuspendue;
    TypeSuiteEtatsConnexionClients FSuite;
    bool FLoginAutomatique = false;
    bool FConnexionDirecteServeur = false;
    bool FReserve = false;
};

// The machine of the data connection. Its idle step performs one
// transition; the actions of the states entered belong to the client
// application, which overrides SurEntreeEtat.
class TMachineEtatsSimpleClientsDonnees : public TMachineEtatsSimpleClients,
                                          public virtual IMachineEtatsSimpleClientsDonnees,
                                          public virtual IReconnexionLogin
{
    CV_CLASSE(TMachineEtatsSimpleClientsDonnees, TMachineEtatsSimpleClients)
    CV_INTERFACES(TMachineEtatsSimpleClientsDonnees, IMachineEtatsSimpleClientsDonnees, IMachineEtatsSimpleClients,
                  IReconnexionLogin)

    explicit TMachineEtatsSimpleClientsDonnees(const TypeCollaborateursMachine& ACollaborateurs)
        : TMachineEtatsSimpleClients(1, ACollaborateurs)
    {
    }

    bool Executer() override { return Etape(); }
    void Rechercher() override;
    void SaisirLogin(TypeGenreBaseDemandee AGenreBaseDemandee, const QString& ANomBase, TypeStatutConnexion AStatutDemande) override;
    void PasserLogue(Byte AValeur) override;
    void Reconnecter() override;
    bool EstEnReconnexion() override { return FEnReconnexion; }

    Byte ValeurLogue() const { return FValeurLogue; }

protected:
    void SurEntreeEtat() override;
    void AfficherMessage(const QString&, const QString&) override {}

private:
    Byte FValeurLogue = 0;
    bool FEnReconnexion = false;
};

// Lets a deferred treatment wait until the machine is in a given state.
class TAnalyseurEtatMachineAEtat : public TObjetInterfacable, public virtual IAnalyseurExecutionPossibleTraitementDiffere
{
    CV_CLASSE(TAnalyseurEtatMachineAEtat, TObjetInterfacable)
    CV_INTERFACES(TAnalyseurEtatMachineAEtat, IAnalyseurExecutionPossibleTraitementDiffere)

    TAnalyseurEtatMachineAEtat(const Ref<IMachineEtatsSimpleClients>& AMachine, TypeEtatConnexionClients AEtat)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FMachine(AMachine), FEtat(AEtat)
    {
    }

    bool ExecutionPossible() override { return FMachine && FMachine->GetEtat() == FEtat; }

private:
    Ref<IMachineEtatsSimpleClients> FMachine;
    TypeEtatConnexionClients FEtat;
};

Ref<IAnalyseurExecutionPossibleTraitementDiffere> CreerAnalyseurEtat(const Ref<IMachineEtatsSimpleClients>& AMachine,
                                                                     TypeEtatConnexionClients AEtat);
