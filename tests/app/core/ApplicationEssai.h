#pragma once
// One widget application for the whole test program, made before any test
// runs, with the idle passes installed.

#include "app/core/BoucleApplication.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace essai_app {

inline void PreparerApplication()
{
    static int argc = 1;
    static char nom[] = "tests_app_core";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
    TPassagesRepos::Installer();
}

class TEnvironnementApplication : public ::testing::Environment
{
public:
    void SetUp() override { PreparerApplication(); }
};

inline ::testing::Environment* const gEnvironnementApplication =
    ::testing::AddGlobalTestEnvironment(new TEnvironnementApplication);

} // namespace essai_app
