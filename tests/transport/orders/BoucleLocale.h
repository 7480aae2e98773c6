#pragma once
// One core application for the test program, and a bounded wait that runs
// the event loop until a condition holds.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace essai_orders {

inline void PreparerApplication()
{
    static int argc = 1;
    static char nom[] = "tests_transport_orders";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

class TEnvironnementApplication : public ::testing::Environment
{
public:
    void SetUp() override { PreparerApplication(); }
};

inline ::testing::Environment* const gEnvironnementApplication =
    ::testing::AddGlobalTestEnvironment(new TEnvironnementApplication);

// Runs the event loop until ACondition holds, at most AMillisecondes.
inline bool Attendre(const std::function<bool()>& ACondition, int AMillisecondes = 5000)
{
    QElapsedTimer chrono;
    chrono.start();
    while (!ACondition() && chrono.elapsed() < AMillisecondes)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    return ACondition();
}

// Runs the event loop for AMillisecondes.
inline void Tourner(int AMillisecondes)
{
    QElapsedTimer chrono;
    chrono.start();
    while (chrono.elapsed() < AMillisecondes)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

} // namespace essai_orders
