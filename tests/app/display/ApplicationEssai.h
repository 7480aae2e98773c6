#pragma once
// The Qt application of the display tests, made once and kept to the end.
#include "compat/vcl/Forms.h"

inline void AssurerApplicationAffichage()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char nom[] = "tests_app_display";
    static char* argv[] = {nom, nullptr};
    new TApplicationQt(argc, argv);
    Application();
}
