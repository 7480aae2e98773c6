#pragma once
// The Qt application of the toolkit tests, made once and kept to the end.
#include "compat/vcl/Forms.h"

inline void AssurerApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char nom[] = "tests_communproduits_affichage";
    static char* argv[] = {nom, nullptr};
    new TApplicationQt(argc, argv);
    Application();
}
