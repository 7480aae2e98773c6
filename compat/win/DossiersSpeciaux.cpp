#include "compat/win/DossiersSpeciaux.h"

#include <QStandardPaths>

QString DossierSpecialSysteme(Integer ACsidl)
{
    switch (ACsidl) {
    case CSIDL_PERSONAL:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case CSIDL_APPDATA:
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    case CSIDL_LOCAL_APPDATA:
    case CSIDL_COMMON_APPDATA:
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    default:
        return {};
    }
}
