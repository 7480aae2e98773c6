#pragma once
// Deferred treatments: work that may not run inside the event that asks for
// it, packaged as an object and run later on the main thread by the
// deferred-treatment manager, from its idle queue or its main-loop queue. A
// treatment that must wait answers false from EstExecutable and holds back
// its own queue only. The manager belongs to the client application and is
// found in the extension dictionary.
//
// Also the typed lookups of the extension dictionary that the client uses.

#include "core/trace/JournalAdmin.h"
#include "core/xi/I_GestionBaseUtilisateurs.h"

#include "core/object/DictionnaireExtensions.h"

#include "compat/rtl/Methode.h"

#include <QString>

class TMenu;
class TMenuItem;

struct ITraitementDiffere : virtual IInterface
{
    CV_INTERFACE(ITraitementDiffere, IInterface, "{043B3F62-9AA6-446E-8362-72AB4B7D15EB}")
    // Does the work; nothing reads the result.
    virtual bool ExecuterTraitement() = 0;
    // False keeps it at the head of its queue, asked again at the next step.
    virtual bool EstExecutable() = 0;
    // APendantTraitement: raised by ExecuterTraitement (else by
    // EstExecutable). True: dealt with; false: the manager raises it again.
    virtual bool TraiterException(bool APendantTraitement, const Exception& AException) = 0;
    // The owner goes away: later runs do nothing.
    virtual void Detacher() = 0;
};

using TNotifyEvent = TMethode<void(TObject*)>;
using TMethodeSansParametre = TMethode<void()>;

struct IGestionTraitementDiffere : virtual IInterface
{
    CV_INTERFACE(IGestionTraitementDiffere, IInterface, "{E8540033-B8D2-47A6-96C8-0DF357408A50}")
    // Every item of the menu's tree under its component name.
    virtual void EnregistrerMenu(TMenu* AMenu) = 0;
    virtual void EnregistrerElementMenu(TMenuItem* AElement) = 0;
    // AFileBouclePrincipale: false the idle queue, true the main-loop queue.
    virtual bool DiffererNotifyEvent(const TNotifyEvent& AEvenement, TObject* AEmetteur, bool ALibererEmetteur,
                                     bool AFileBouclePrincipale) = 0;
    virtual bool DeclencherElementMenu(const QString& ANom, TObject* AEmetteur, bool AImmediat, bool AFileBouclePrincipale) = 0;
    virtual bool DiffererTraitement(const Ref<ITraitementDiffere>& ATraitement, bool AFileBouclePrincipale) = 0;
    virtual bool DiffererCallback(const TMethodeSansParametre& AMethode, bool AFileBouclePrincipale) = 0;
    virtual bool TraitementsEnAttente() = 0;
};

struct IAnalyseurExecutionPossibleTraitementDiffere : virtual IInterface
{
    CV_INTERFACE(IAnalyseurExecutionPossibleTraitementDiffere, IInterface, "{D858F444-E8E1-4788-A235-47CB2D2ACDDF}")
    virtual bool ExecutionPossible() = 0;
};

// The base of the client's treatments: each operation of the interface
// calls the virtual of the same name. Freed at its last release.
class TTraitementDiffere : public TObjetInterfacable, public virtual ITraitementDiffere
{
    CV_CLASSE(TTraitementDiffere, TObjetInterfacable)
    CV_INTERFACES(TTraitementDiffere, ITraitementDiffere)

    TTraitementDiffere() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    bool ExecuterTraitement() override = 0;
    bool EstExecutable() override { return true; }
    bool TraiterException(bool, const Exception&) override { return false; }
    void Detacher() override {}
};

// Whether every analyser of the list lets deferred work run (the first
// refusal ends the check).
bool ExecutionPossible(const QList<Ref<IAnalyseurExecutionPossibleTraitementDiffere>>& AAnalyseurs);

bool TryGetGestionBaseUtilisateurs(Ref<IGestionBaseUtilisateurs>& AGestion);
bool TryGetAdminJournalEvenement(Ref<IAdminJournalEvenement>& AJournal);
// Raises EExtensionNonSupportee_GraveNePasIgnorer "Extension non recensée %s" when none.
Ref<IGestionBaseUtilisateurs> ExtensionGestionBaseUtilisateurs();
