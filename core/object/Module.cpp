// Start-up and end of the object layer.
#include "core/object/Module.h"

#include "core/object/ObjetInterfacable.h"

namespace {
std::thread::id gThreadPrincipal;
}

bool EstThreadPrincipal()
{
    return std::this_thread::get_id() == gThreadPrincipal;
}

void InitialiserUnites_core_object()
{
    // The thread that initialises the modules is the main thread.
    gThreadPrincipal = std::this_thread::get_id();
}
