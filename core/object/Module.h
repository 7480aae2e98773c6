#pragma once
// Module start-up of the object layer.

#include <thread>

void InitialiserModule_core_object();

// True on the thread that initialised the modules (the main thread).
bool EstThreadPrincipal();
