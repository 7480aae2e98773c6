#pragma once
// The application-shell services that the diagnostics ask for: the special
// folders and the application's information. The shell implements them and
// registers them in the extension dictionary; only the operations the
// diagnostics call are declared here.

#include "core/object/Interfaces.h"

#include <QString>

struct IDossierSpecial : virtual IInterface
{
    CV_INTERFACE(IDossierSpecial, IInterface, "{97D44588-E77B-4674-AF7C-41BC63C241CF}")
    // The application data folder, ending with a path separator.
    virtual QString GetDossierDonneesApplication() = 0;
};

struct IInformationApplication : virtual IInterface
{
    CV_INTERFACE(IInformationApplication, IInterface, "{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}")
    // The edition year of the application, as text.
    virtual QString GetMillesime() = 0;
};
