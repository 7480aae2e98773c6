#pragma once
// The remote invoker of an interlocutor: has one operation of a service
// executed by a peer reachable through the interlocutor. A two-way call takes
// an exchange number, registers a waiter under it, sends the request and
// waits in a nested wait of the main thread, during which the interlocutor
// delivers the answer; it then hands back the answer's bytes or raises the
// peer's exception with its class.

#include "transport/invocation/Interlocuteurs.h"

namespace RS_InvocateurInterlocuteur {
CV_RESOURCESTRING(InvocateurInterlocuteur, SAttenteInterrompue, "L'attente a été interrompue avant d'obtenir une réponse.")
} // namespace RS_InvocateurInterlocuteur

// Special authorisation: the wait cannot be interrupted by the
// application's termination.
inline constexpr Cardinal AUTORISATION_ATTENTE_NON_INTERRUPTIBLE = 0x40000000u;
// How often a supervised wait wakes.
inline constexpr Cardinal PERIODE_REVEIL_SUPERVISION = 500;

// The waiter of one two-way exchange: the first answer wins.
class TGestEchangeInterlocuteurs : public TObjetInterfacable, public virtual IGestEchangeInterlocuteurs
{
    CV_CLASSE(TGestEchangeInterlocuteurs, TObjetInterfacable)
    CV_INTERFACES(TGestEchangeInterlocuteurs, IConditionFinDAttente, IGestEchangeInterlocuteurs)

    TGestEchangeInterlocuteurs(const Ref<IInterlocuteur>& AInterlocuteur, bool AInterruptible);

    bool EstTerminee(bool AInterrompre) override;
    void SurReponse(Byte AStatut, const QByteArray& AReponse) override;
    // Moves the bytes out; raises the abort exception when interrupted, the
    // peer's exception when the status is not 0.
    QByteArray GetReponse() override;

private:
    Ref<IInterlocuteur> FInterlocuteur;
    bool FInterruptible;
    bool FInterrompu = false;
    Byte FStatut = 0;
    bool FTermine = false;
    QByteArray FReponse;
};

class TInvocateurInterlocuteur : public TObjetInterfacable, public virtual IInvocateurService
{
    CV_CLASSE(TInvocateurInterlocuteur, TObjetInterfacable)
    CV_INTERFACES(TInvocateurInterlocuteur, IInvocateurService)

    TInvocateurInterlocuteur(const Ref<IInterlocuteur>& AInterlocuteur, Cardinal ATypeDeClient);

    Cardinal GetTypeDeClient() override { return FTypeDeClient; }
    bool GetReserve() override { return false; }
    Ref<IContexteSerialisation> GetContexteSerialisation() override { return FInterlocuteur->GetContexteSerialisation(); }
    Ref<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return FGestion; }
    void SetGestionDonneesAnnexes(const Ref<IGestionDonneesAnnexes>& AGestion) override { FGestion = AGestion; }

protected:
    Ref<IInterlocuteur> FInterlocuteur;
    Cardinal FTypeDeClient;
    Ref<IGestionDonneesAnnexes> FGestion;
};

class TInvocateurServiceInterlocuteur : public TInvocateurInterlocuteur
{
    CV_CLASSE(TInvocateurServiceInterlocuteur, TInvocateurInterlocuteur)

    TInvocateurServiceInterlocuteur(const Ref<IInterlocuteur>& AInterlocuteur, const TGUID& ADestination, Cardinal ATypeDeClient,
                                    const Ref<IGestionAttenteMaxInterlocuteur>& ASupervision);

    QByteArray Invoquer(const TGUID& AGuidService, Integer AIndiceMethode, QByteArray& AParametres,
                        Cardinal AAutorisationsSpeciales, bool AAsynchronePossible) override;

    const TGUID& Destination() const { return FDestination; }
    const Ref<IGestionAttenteMaxInterlocuteur>& Supervision() const { return FSupervision; }

private:
    TGUID FDestination;
    Ref<IGestionAttenteMaxInterlocuteur> FSupervision;
};

class TFabriqueInvocateursInterlocuteurs : public TObjetInterfacable, public virtual IFabriqueInvocateursInterlocuteurs
{
    CV_CLASSE(TFabriqueInvocateursInterlocuteurs, TObjetInterfacable)
    CV_INTERFACES(TFabriqueInvocateursInterlocuteurs, IFabriqueInvocateursInterlocuteurs)

    TFabriqueInvocateursInterlocuteurs(Cardinal ATypeDeClient, const Ref<IGestionAttenteMaxInterlocuteur>& ASupervision);

    Ref<IInvocateurService> CreerInvocateur(const Ref<IInterlocuteur>& AInterlocuteur, const TGUID& ADestination) override;

private:
    Cardinal FTypeDeClient;
    Ref<IGestionAttenteMaxInterlocuteur> FSupervision;
};
