#pragma once
// Fonts and pixmaps need a GUI application; the tests make one, once.
#include <QGuiApplication>

inline void AssurerApplicationGui()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char nom[] = "tests_compat_vclgraphics";
    static char* argv[] = {nom, nullptr};
    // Kept until the process ends: Qt objects made by the tests may outlive any scope.
    new QGuiApplication(argc, argv);
}
