#pragma once
// The windowed application's main loop and its nested wait, over the Qt
// event loop of the main thread.
//
// Idle services run once each time the main thread is about to sleep after
// having handled something: the dispatcher's aboutToBlock posts one idle
// pass (never two at a time), and the pass posts itself again while a
// service asks to be called again. Qt's own modal loops thus run the idle
// services too. The main-loop services run when the loop finds nothing
// pending.

#include "app/core/ServicesApplication.h"

#include "core/trace/Attente.h"

#include <functional>

class QTimer;

// The idle passes of the main thread. Started once, with the application
// object of Qt; idempotent.
class TPassagesRepos : public TClasseFinalisable
{
public:
    static void Installer();
    // Number of idle passes run so far (for tests).
    static quint64 NombrePassages();
    // Events handled since the start (any kind but the idle pass itself).
    static quint64 NombreEvenements();
    // One idle pass now, for a loop that found nothing pending; true when
    // the services have nothing more to do and the loop may sleep.
    static bool Executer();
    static void Finaliser();
};

// The main loop of a windowed mode. ALancer is the mode's launch: an abort
// ends the run silently, another exception shows its message; in both
// cases the loop does not run. The loop runs until the toolkit's
// application is terminated, then every application service is stopped
// (ATerminer first, when given).
class TBoucleApplicationVcl : public TClasseNonInstanciable
{
public:
    static void Executer(const std::function<void()>& ALancer, const std::function<void()>& ATerminer = {});
};

// The nested wait of the windowed application: handles the main thread's
// events until the condition holds. Its timer ticks at the shortest delay
// among the waits in progress, so that each condition is tested at least
// that often even when nothing happens.
class TAttenteApplicationVcl : public TObjetInterfacable, public virtual IAttente
{
    CV_CLASSE(TAttenteApplicationVcl, TObjetInterfacable)
    CV_INTERFACES(TAttenteApplicationVcl, IAttente)

    TAttenteApplicationVcl();
    ~TAttenteApplicationVcl() override;

    void Attendre(const Ref<IConditionFinDAttente>& ACondition, Cardinal ADelaiMs) override;
    bool EnAttente() override { return FProfondeur > 0; }
    // From any thread: the waiting loop tests its condition again.
    void Reveiller() override;
    void TraiterMessages() override;
    // The visible and enabled top-level windows of the main thread, disabled;
    // the list goes back to ReactiverFenetres, which frees it.
    void* DesactiverFenetres() override;
    void ReactiverFenetres(void* AListe) override;

    // The timer's interval, 0 when off (for tests).
    Integer IntervalleMinuterie() const;
    // Ticks of the timer so far (for tests).
    Integer NombreTics() const { return FTics; }

private:
    Integer FProfondeur = 0;
    QTimer* FMinuterie;
    Integer FTics = 0;
};

// Whether the toolkit's application is ending.
bool ApplicationEnArret();
