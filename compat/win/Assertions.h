#pragma once
// The run-time's assertion hook. A failed assertion goes to the handler in
// place, with its message, source file and line; the standard handler
// raises EAssertionFailed "message (file, ligne n)". An application
// replaces the handler to choose what a failure does (break into a
// debugger, ask the developer...).
//
//   CV_ASSERT(n > 0);                           // message "Echec de l'assertion"
//   CV_ASSERT_MSG(n > 0, u"nombre négatif"_s);

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

#include <QString>

namespace RS_Assertions {
CV_RESOURCESTRING(Assertions, SAssertError, "%s (%s, ligne %d)")
} // namespace RS_Assertions

using TAssertErrorProc = void (*)(const QString& AMessage, const QString& AFichier, Integer ALigne);

// The handler in place; never nullptr.
TAssertErrorProc AssertErrorProc();
// nullptr puts the standard handler back.
void SetAssertErrorProc(TAssertErrorProc AProc);
void AssertionStandard(const QString& AMessage, const QString& AFichier, Integer ALigne);

// Hands a failure to the handler in place.
void EchecAssertion(const QString& AMessage, const char* AFichier, int ALigne);
void EchecAssertion(const char* AFichier, int ALigne);

#define CV_ASSERT(condition)                                                                         \
    do {                                                                                             \
        if (!(condition))                                                                            \
            EchecAssertion(__FILE__, __LINE__);                                                      \
    } while (false)

#define CV_ASSERT_MSG(condition, message)                                                            \
    do {                                                                                             \
        if (!(condition))                                                                            \
            EchecAssertion((message), __FILE__, __LINE__);                                           \
    } while (false)
