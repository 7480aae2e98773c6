#pragma once
// Waits, deferred actions and debugger aids.
//
// IAttente lets code wait until a condition holds without knowing whether a
// user interface must stay alive meanwhile: TAttenteBloquante blocks the
// thread on an event, TAttenteApplicationConsole keeps the thread's Qt
// events flowing. TActionDifferee runs its work once, a fixed delay after
// the last time it was armed. DemanderPointArret asks the developer whether
// to break into the debugger; TTamponEvaluationsDebogueur hands texts to a
// debugger's expression evaluator.

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/System.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>

class QTimer;

namespace RS_Attente {
CV_RESOURCESTRING(Attente, SArretApplication, "Arrêt de l'application en cours...")
CV_RESOURCESTRING(Attente, SBoutonArreter, "Arrêter (INT3)")
CV_RESOURCESTRING(Attente, SBoutonContinuer, "Continuer")
CV_RESOURCESTRING(Attente, SBoutonToujoursIgnorer, "Tjs ignorer")
CV_RESOURCESTRING(Attente, STitreConfirmation, "Confirmation")
CV_RESOURCESTRING(Attente, SRevenirEcranPrecedent, "(Cliquez sur \"Non\" pour revenir à l'écran précédent)")
CV_RESOURCESTRING(Attente, STitreOperationImpossible, "Opération impossible")
CV_RESOURCESTRING(Attente, SAucunDebugger,
                  "Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus actuel.\r\n\r\n")
CV_RESOURCESTRING(Attente, STamponDetruit, "Le tampon d'évaluations a déjà été détruit.")
} // namespace RS_Attente

// ---------------------------------------------------------------------------
// Waits

struct IConditionFinDAttente : virtual IInterface
{
    CV_INTERFACE(IConditionFinDAttente, IInterface, "{3A396640-40FE-44EA-BF9E-1BBC07562A9B}")
    virtual bool EstTerminee(bool AArretApplication) = 0;
};

// No bound on each sleep of a wait.
inline constexpr Cardinal INFINITE = 0xFFFFFFFFu;

struct IAttente : virtual IInterface
{
    CV_INTERFACE(IAttente, IInterface, "{6D833844-7B19-415A-8A8E-41181CDF1B18}")
    // Returns when the condition says the wait is over; ADelaiMs bounds each
    // sleep between two tests (INFINITE: none).
    virtual void Attendre(const Ref<IConditionFinDAttente>& ACondition, Cardinal ADelaiMs) = 0;
    virtual bool EnAttente() = 0;
    // The waiting code tests its condition again.
    virtual void Reveiller() = 0;
    virtual void TraiterMessages() = 0;
    // What ReactiverFenetres needs to enable the windows again.
    virtual void* DesactiverFenetres() = 0;
    virtual void ReactiverFenetres(void* AListe) = 0;
};

// Over when its delay has passed (0: never by itself) or when the
// application stops; once over, always over.
class TConditionAttenteDelai : public TObjetInterfacable, public virtual IConditionFinDAttente
{
    CV_CLASSE(TConditionAttenteDelai, TObjetInterfacable)
    CV_INTERFACES(TConditionAttenteDelai, IConditionFinDAttente)

    // The start is the tick count now (compat/win/Temps.h).
    explicit TConditionAttenteDelai(Cardinal ADelaiMs);

    bool EstTerminee(bool AArretApplication) override;

private:
    Cardinal FDelaiMs;
    Cardinal FTickDebut;
    bool FTerminee = false;
};

// Blocks the waiting thread on an auto-reset event that Reveiller signals
// from any thread.
class TAttenteBloquante : public TObjetInterfacable, public virtual IAttente
{
    CV_CLASSE(TAttenteBloquante, TObjetInterfacable)
    CV_INTERFACES(TAttenteBloquante, IAttente)

    TAttenteBloquante() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    void Attendre(const Ref<IConditionFinDAttente>& ACondition, Cardinal ADelaiMs) override;
    bool EnAttente() override { return FNbAttentes > 0; }
    void Reveiller() override;
    void TraiterMessages() override {}
    void* DesactiverFenetres() override { return nullptr; }
    void ReactiverFenetres(void*) override {}

protected:
    // Waits for the event at most ADelaiMs; the event is reset on waking.
    void AttendreEvenement(Cardinal ADelaiMs);

    Integer FNbAttentes = 0;

private:
    std::mutex FVerrou;
    std::condition_variable FEvenement;
    bool FSignale = false;
};

// The wait of a program without windows that still has Qt events to serve
// (timers, sockets, queued calls): the waiting thread handles its events
// until the condition holds, told that the application stops once the
// application object is going away. A thread without event dispatcher
// blocks as TAttenteBloquante does.
class TAttenteApplicationConsole : public TAttenteBloquante
{
    CV_CLASSE(TAttenteApplicationConsole, TAttenteBloquante)

    TAttenteApplicationConsole() = default;

    void Attendre(const Ref<IConditionFinDAttente>& ACondition, Cardinal ADelaiMs) override;
    void Reveiller() override;
    void TraiterMessages() override;

private:
    // The dispatcher of the thread that waits, to wake it from another.
    std::atomic<class QAbstractEventDispatcher*> FRepartiteur{nullptr};
};

// Waits about ADelaiMs through AAttente.
void AttendreDelai(const Ref<IAttente>& AAttente, Cardinal ADelaiMs);

// Not raised: `throw CreerExceptionArretApplication();`
EAbort CreerExceptionArretApplication();

// ---------------------------------------------------------------------------
// Deferred action

// Runs Lancer once, DelaiAvantLancement after the last ArmerLancement, on
// the thread's event loop.
class TActionDifferee : public TObject
{
    CV_CLASSE(TActionDifferee, TObject)

    explicit TActionDifferee(Integer aDelai);
    ~TActionDifferee() override;
    TActionDifferee(const TActionDifferee&) = delete;
    TActionDifferee& operator=(const TActionDifferee&) = delete;

    // Starts the countdown again from the full delay.
    void ArmerLancement();
    bool EstArmee() const;

    Integer DelaiAvantLancement() const;
    void SetDelaiAvantLancement(Integer AValeur);

protected:
    virtual void Lancer() = 0;

private:
    void Declencher();

    QTimer* FTimer;
};

// ---------------------------------------------------------------------------
// Debugger break dialog

// Captions of the standard buttons, by identifier 1 (OK) to 11 (Continue);
// an empty caption keeps the standard one.
struct TypeNomsBoutons
{
    QString Noms[11];

    void Clear();
    QString& operator[](Integer AIdentifiant) { return Noms[AIdentifiant - 1]; }
    QStringList Legendes() const;
};

// Asks the developer, through the message box (compat/win/BoiteMessage.h):
// 0 to continue, 1 to break (only with a debugger attached: the caller then
// stops in it), 2 to ignore the check from now on.
Integer DemanderPointArret(const QString& ATitre, const QString& AMessage, const QString& AConfirmationIgnorer);

// ---------------------------------------------------------------------------
// Evaluation buffer

class TTamponEvaluationsDebogueur : public TClasseFinalisable
{
public:
    // 0 for an empty text (nothing stored); otherwise the text's number,
    // from 1, never reused.
    static Cardinal AjouterEvaluation(const QString& AEvaluation);
    // "" for 0; EListError for a number never given.
    static QString GetEvaluation(Cardinal AIndice);
    // The length of the text written as a quoted literal.
    static Integer TailleEvaluation(Cardinal AIndice);

    static void Finaliser();
};
