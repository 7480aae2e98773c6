#pragma once
// One widget application for the whole test program, made before any test
// fixture (they hold widgets) and before anything else asks for an
// application object.

#include <gtest/gtest.h>

#include <QApplication>

namespace essai_client {

inline void PreparerApplication()
{
    static int argc = 1;
    static char nom[] = "tests_transport_client";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

class TEnvironnementApplication : public ::testing::Environment
{
public:
    void SetUp() override { PreparerApplication(); }
};

inline ::testing::Environment* const gEnvironnementApplication =
    ::testing::AddGlobalTestEnvironment(new TEnvironnementApplication);

} // namespace essai_client
