#include "model/CustomTime.h"

#include "compat/rtl/Format.h"

QString TCustomTime::FormatHeure(TDateTime AHeure)
{
    return FormatDateTime(QStringLiteral("hh:nn"), AHeure);
}
