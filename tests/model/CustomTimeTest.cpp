#include "model/CustomTime.h"

#include "compat/rtl/Format.h"

#include <gtest/gtest.h>

namespace {

TEST(TCustomTime, FormatHeure)
{
    EXPECT_EQ(TCustomTime::FormatHeure(EncodeTime(8, 5, 59, 0)), QStringLiteral("08:05"));
    EXPECT_EQ(TCustomTime::FormatHeure(TDateTime(45000.75)), QStringLiteral("18:00"));
    // The separator is the program's.
    TFormatSettings& reglages = FormatSettings();
    const QChar avant = reglages.TimeSeparator;
    reglages.TimeSeparator = u'h';
    EXPECT_EQ(TCustomTime::FormatHeure(EncodeTime(13, 30, 0, 0)), QStringLiteral("13h30"));
    reglages.TimeSeparator = avant;
}

} // namespace
