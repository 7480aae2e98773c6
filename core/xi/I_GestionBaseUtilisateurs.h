#pragma once
// The holder of the user base, registered in the process-wide extension
// dictionary by the network manager. Declared here, below every layer that
// asks for it, so that the program has one definition of it; the user base
// itself is known only to the layers that include its own header.

#include "core/object/Interfaces.h"

#include "compat/rtl/Types.h"

class TBaseXiUTI;

struct IGestionBaseUtilisateurs : virtual IInterface
{
    CV_INTERFACE(IGestionBaseUtilisateurs, IInterface, "{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}")
    // Nil when none.
    virtual TBaseXiUTI* BaseXiUTI() = 0;
    // From the creation of a user base until its release.
    virtual Boolean BaseUTICreee() = 0;
};
