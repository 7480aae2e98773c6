#pragma once
// The Qt application of the control tests, made once and kept to the end.
#include "compat/vcl/Forms.h"

#include <QTimer>

inline void AssurerApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char nom[] = "tests_compat_vcl";
    static char* argv[] = {nom, nullptr};
    new TApplicationQt(argc, argv);
    Application();
}

// Runs the application's loop until its idle step has run once more; a
// timer makes sure the wait after it ends.
inline void UnTour(int AMs = 5)
{
    const Integer avant = Application()->NombrePassagesRepos();
    for (int i = 0; i < 100 && Application()->NombrePassagesRepos() == avant; ++i) {
        QTimer::singleShot(AMs, qApp, [] {});
        Application()->HandleMessage();
    }
}
