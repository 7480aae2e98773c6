#include "transport/localchannel/ServiceNT.h"

#include <QCoreApplication>

namespace ServiceNT {

bool EstLance(const QStringList& AArguments)
{
    for (qsizetype i = 1; i < AArguments.size(); ++i) {
        const QString& a = AArguments.at(i);
        if (a.size() == 4 && (a.at(0) == u'-' || a.at(0) == u'/') && a.mid(1).compare(QStringLiteral("svc"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool EstLance() { return QCoreApplication::instance() && EstLance(QCoreApplication::arguments()); }

} // namespace ServiceNT
