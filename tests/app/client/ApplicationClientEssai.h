#pragma once
// One widget application for the client tests, with the idle passes
// installed, and a clean services registry around each test.

#include "app/core/BoucleApplication.h"
#include "app/core/ServicesApplication.h"

#include "compat/vcl/Forms.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace essai_client {

inline void PreparerApplication()
{
    static int argc = 1;
    static char nom[] = "tests_app_client";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
    TPassagesRepos::Installer();
}

class AvecApplication : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreparerApplication();
        TServicesApplication::Finaliser();
        Application()->Reprendre();
    }
    void TearDown() override
    {
        TServicesApplication::Finaliser();
        QCoreApplication::processEvents();
        Application()->Reprendre();
    }
};

} // namespace essai_client
