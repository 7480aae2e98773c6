#pragma once
// Supervision of the two-way calls that wait for their answer. While calls
// are pending, a supervisor watches them from the idle processing of the
// main thread and may end them early: it interrupts each pending exchange
// as if its destination had answered with an interruption, so that the
// caller gets an exception instead of waiting forever.
//
// The supervision step runs from an idle service that the supervisor keeps
// active while exchanges are pending; the application's services registry
// runs it (ServiceInactivite()->Executer()).

#include "transport/invocation/Interlocuteurs.h"

namespace RS_AttenteInterlocuteur {
CV_RESOURCESTRING(AttenteInterlocuteur, SInterruptionEnCours, "Interruption en cours.")
CV_RESOURCESTRING(AttenteInterlocuteur, SDureeMaximaleDepassee, "La durée d'exécution maximale est dépassée.")
CV_RESOURCESTRING(AttenteInterlocuteur, SAppelInterrompu, "Appel interrompu sur demande de l'utilisateur")
} // namespace RS_AttenteInterlocuteur

struct IInfoEchangeInterlocuteur : virtual IInterface
{
    CV_INTERFACE(IInfoEchangeInterlocuteur, IInterface, "{B587C50D-9D46-4CF5-85AA-19390BD7B5AA}")
    virtual Ref<IInterlocuteur> GetInterlocuteur() = 0;
    virtual Cardinal GetNumero() = 0;
    virtual void Interrompre(const QString& AMessage) = 0;
};

class TInfoEchangeInterlocuteur : public TObjetInterfacable, public virtual IInfoEchangeInterlocuteur
{
    CV_CLASSE(TInfoEchangeInterlocuteur, TObjetInterfacable)
    CV_INTERFACES(TInfoEchangeInterlocuteur, IInfoEchangeInterlocuteur)

    TInfoEchangeInterlocuteur(const Ref<IInterlocuteur>& AInterlocuteur, const TGUID& AIdOrigine, const TGUID& AIdDestination,
                              Cardinal ANumero, Cardinal AAutorisations);

    Ref<IInterlocuteur> GetInterlocuteur() override { return FInterlocuteur; }
    Cardinal GetNumero() override { return FNumero; }
    void Interrompre(const QString& AMessage) override;

private:
    Ref<IInterlocuteur> FInterlocuteur;
    TGUID FIdOrigine;
    TGUID FIdDestination;
    Cardinal FNumero;
    Cardinal FAutorisations;
};

class TGestionAttenteMaxInterlocuteur;

// The idle service of a supervisor: non-reentrant, always succeeds.
class TServiceAttenteMaxInterlocuteur : public TObject
{
    CV_CLASSE(TServiceAttenteMaxInterlocuteur, TObject)

    explicit TServiceAttenteMaxInterlocuteur(TGestionAttenteMaxInterlocuteur* ASupervision) : FSupervision(ASupervision) {}

    bool EstActive() const { return FActive; }
    void SetActive(bool AValeur) { FActive = AValeur; }
    // One supervision step; nothing inside another step.
    bool Executer();

private:
    TGestionAttenteMaxInterlocuteur* FSupervision; // not counted
    bool FActive = false;
    bool FEnCours = false;
};

class TGestionAttenteMaxInterlocuteur : public TObjetInterfacable, public virtual IGestionAttenteMaxInterlocuteur
{
    CV_CLASSE(TGestionAttenteMaxInterlocuteur, TObjetInterfacable)
    CV_INTERFACES(TGestionAttenteMaxInterlocuteur, IGestionAttenteMaxInterlocuteur)

    TGestionAttenteMaxInterlocuteur();
    ~TGestionAttenteMaxInterlocuteur() override;

    // Refused with "Interruption en cours." while an interruption lasts.
    void DebuterEchange(const Ref<IInterlocuteur>& AInterlocuteur, const TGUID& AIdOrigine, const TGUID& AIdDestination,
                        Cardinal ANumero, Cardinal AAutorisations) override;
    void TerminerEchange(const Ref<IInterlocuteur>& AInterlocuteur, Cardinal ANumero) override;

    // More than ADelai ms since the wait started (0: never).
    bool DelaiDepasse(Cardinal ADelai) const;
    // Interrupts every pending exchange, once per wait.
    void InterrompreEchanges(const QString& AMessage);

    TServiceAttenteMaxInterlocuteur* ServiceInactivite() const { return FService; }
    Integer NombreEchanges() const { return Integer(FEchanges.size()); }
    bool Interruption() const { return FInterruption; }

    // One supervision step, from the idle processing while exchanges wait.
    virtual void Surveiller() = 0;

protected:
    // The first exchange of a wait has started; the last one has ended.
    virtual void DebutAttente();
    virtual void FinAttente();

private:
    QList<Ref<IInfoEchangeInterlocuteur>> FEchanges;
    Cardinal FTickDebut = 0;
    TServiceAttenteMaxInterlocuteur* FService;
    bool FInterruption = false;
};

// Interrupts the calls still waiting a maximum duration after their wait
// started (the option Interlocuteur.DelaiAttenteMax; 0: never).
class TTimeoutInterlocuteur : public TGestionAttenteMaxInterlocuteur
{
    CV_CLASSE(TTimeoutInterlocuteur, TGestionAttenteMaxInterlocuteur)

    TTimeoutInterlocuteur();
    explicit TTimeoutInterlocuteur(Cardinal ADureeMax) : FDureeMax(ADureeMax) {}

    void Surveiller() override;
    Cardinal DureeMax() const { return FDureeMax; }

private:
    Cardinal FDureeMax;
};
