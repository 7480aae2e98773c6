// Start-up and end of the object layer.
#include "core/object/Module.h"

#include "core/object/ObjetInterfacable.h"

void InitialiserModule_compat_rtl();

namespace {
std::thread::id gThreadPrincipal;
}

bool EstThreadPrincipal()
{
    return std::this_thread::get_id() == gThreadPrincipal;
}

void InitialiserModule_core_object()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_compat_rtl();
    // The thread that initialises the modules is the main thread.
    gThreadPrincipal = std::this_thread::get_id();
}
