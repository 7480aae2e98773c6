#pragma once
// Whether the program counts as running as a system service: the switch
// "svc" on its command line, introduced by "-" or "/", in any letter case.

#include <QStringList>

namespace ServiceNT {
bool EstLance(const QStringList& AArguments);
// With the application's arguments.
bool EstLance();
} // namespace ServiceNT
