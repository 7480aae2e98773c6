#pragma once
// Background work of the main thread, cut into short steps: each step is an
// application service registered here under a trigger (the main loop found
// nothing pending, or the toolkit is idle) and a priority. A service answers
// true when it has nothing more to do for now, false to be called again
// without waiting.

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/TypInfo.h"

#include <QList>

CV_ENUM(TypeDeclenchementServiceCalvern, dsiBouclePrincApp, dsiIdle)
CV_ENUM(TypePrioriteServiceCalvern, psiEnPremier, psiIndifferent, psiEnDernier)

struct IServiceCalvern : virtual IInterface
{
    CV_INTERFACE(IServiceCalvern, IInterface, "{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}")
    virtual bool GetActif() = 0;
    virtual void SetActif(bool AValeur) = 0;
    virtual bool ExecuterService() = 0;
    // True (and marked running) when it was not running; false otherwise.
    virtual bool EntrerService() = 0;
    virtual void SortirService() = 0;
};

// The base of every service: inactive at creation, never run inside itself.
class TServiceCalvernNonReentrant : public TObjetInterfacable, public virtual IServiceCalvern
{
    CV_CLASSE(TServiceCalvernNonReentrant, TObjetInterfacable)
    CV_INTERFACES(TServiceCalvernNonReentrant, IServiceCalvern)

    explicit TServiceCalvernNonReentrant(TLiberation ALiberation = TLiberation::ALaDerniereReference)
        : TObjetInterfacable(ALiberation)
    {
    }

    bool GetActif() override { return FActif; }
    void SetActif(bool AValeur) override { FActif = AValeur; }
    bool EntrerService() override;
    void SortirService() override { --FCompteurEntrees; }
    bool ExecuterService() override = 0;

private:
    bool FActif = false;
    Integer FCompteurEntrees = 0;
};

class TServicesApplication : public TClasseFinalisable
{
public:
    // Moves the service out of any list, then appends it to the list of the
    // trigger and priority. True for a fresh registration, false for a move.
    static bool Ajouter(const Ref<IServiceCalvern>& AService, TypeDeclenchementServiceCalvern ADeclenchement,
                        TypePrioriteServiceCalvern APriorite, bool AActiver);
    // Leaves the active flag alone; false when the service was in no list.
    static bool Enlever(const Ref<IServiceCalvern>& AService);
    // Runs the active services of the trigger that are not already running,
    // by priority then order of registration, over a snapshot of each list.
    // True when every service that ran has nothing more to do. A service
    // that raises leaves its guard; the exception ends the pass.
    static bool Invoquer(TypeDeclenchementServiceCalvern ADeclenchement);
    // Deactivates every registered service; all stay registered.
    static void Arreter();

    // For tests: the number of services of a trigger and priority.
    static Integer Nombre(TypeDeclenchementServiceCalvern ADeclenchement, TypePrioriteServiceCalvern APriorite);

    static void Finaliser();

private:
    using TListe = QList<Ref<IServiceCalvern>>;
    static TListe* Listes();
    static TListe*& FListes();
};
