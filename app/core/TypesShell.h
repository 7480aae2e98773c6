#pragma once
// The shell's small value types: the distribution country's codes and
// names, the product line's texts, the school-life options (shared with the
// base's properties, core/serialization/Type_OptionVS.h), and the
// process-wide modification mode, whose subscribers hear of every change.

#include "transport/invocation/InvocateursMultiples.h"

#include "app/core/TextesProduits.h"

#include "core/serialization/TypesApplication.h"
#include "core/serialization/Type_OptionVS.h"

#include "compat/rtl/Methode.h"
#include "compat/rtl/Sets.h"

using TParameterlessEvent = TMethode<void()>;

// The modification mode: 1 (modification allowed) or 2 (consultation only);
// 0 while a typed login waits for its answer.
class TModeModification : public TClasseFinalisable
{
public:
    // The current mode becomes the previous one; every subscriber is told,
    // even when the mode does not change.
    static void SetModeModification(bool AModificationAutorisee);
    static Byte ModeModification();
    static Byte ModeModificationPrecedent();
    // Written directly, without telling anyone (a login typed).
    static void SetModeSansNotification(Byte AMode);
    static Ref<IInvocateurMultiple<TParameterlessEvent>> Notification();

    static void Finaliser();
};
