#pragma once
// The settings of the base that new students and resources read. They are
// kept by the configuration parameters, a library above the tables: the
// tables read them through this, and answer the empty settings without it.

#include "core/object/Interfaces.h"
#include "compat/rtl/Types.h"

#include <QString>

struct ILectureConfigurationBase : virtual IInterface
{
    CV_INTERFACE(ILectureConfigurationBase, IInterface, "{4E6B9A21-D3C8-4F07-B15E-7A2C80F9E463}")
    // The dialling code new mobile telephones receive.
    virtual QString GetIndicatifSMSDefaut() = 0;
    // The apprenticeship mode of the establishment.
    virtual Boolean GetCFAActive() = 0;
};
