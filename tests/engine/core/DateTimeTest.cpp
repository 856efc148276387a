/*
 * Pins the calendar arithmetic and the text form of DateTime: values are built from parts, shifted
 * and mostly compared as strings. The last test swaps the process-wide clock source and puts it
 * back, since later code in the same process reads the same clock.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

namespace {
TEST(DateTime, TextReadsBackAndOnlyItsOwnFormParses) {
    const DateTime moment = DateTime::FromParts(2024, 2, 29, 21, 30, 5);
    EXPECT_EQ(moment.ToString(), "2024-02-29 21:30:05");
    EXPECT_EQ(DateTime::Parse(moment.ToString()), moment);
    EXPECT_EQ(DateTime::FromParts(1969, 12, 31, 23, 59, 59).ToString(), "1969-12-31 23:59:59");
    for (const char* bad :
         {"", "2024-02-30 00:00:00", "2023-02-29 10:00:00", "2024-01-01 24:00:00", "2024-1-01 00:00:00",
          "2024-01-01T00:00:00", "2024-01-01 00:00:0x", "12/27/2026 3:00:00 PM", "-024-01-01 00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
    }
}

TEST(DateTime, PartsCarryOverAndMinutesTruncateTowardZero) {
    EXPECT_EQ(DateTime::FromParts(2024, 13, 1).ToString(), "2025-01-01 00:00:00");
    // Day 0 is the day before the 1st, so March 0 of leap year 2024 gives February 29.
    EXPECT_EQ(DateTime::FromParts(2024, 3, 0).ToString(), "2024-02-29 00:00:00");
    const DateTime start = DateTime::FromParts(2026, 12, 31, 23, 0, 0);
    EXPECT_EQ(start.AddDays(1).AddMinutes(30).ToString(), "2027-01-01 23:30:00");
    EXPECT_EQ(start.AddSeconds(119).WholeMinutesSince(start), 1);
    // -119 / 60 truncates to -1, where flooring would give -2.
    EXPECT_EQ(start.AddSeconds(-119).WholeMinutesSince(start), -1);
    EXPECT_EQ(start.AddDays(5).WholeMinutesSince(start), 7200);
    EXPECT_EQ(start.hour(), 23);
    EXPECT_EQ(start.AddMinutes(90).hour(), 0);
}

TEST(DateTime, NowFollowsTheTestSourceUntilReset) {
    const DateTime fixed = DateTime::FromParts(2030, 6, 1, 8, 15);
    DateTime::SetNowSource([&] { return fixed; });
    EXPECT_EQ(DateTime::Now(), fixed);
    // The source refers to a local, so it has to be gone before this test returns.
    DateTime::SetNowSource(nullptr);
    EXPECT_GE(DateTime::Now().year(), 2024);
}
}  // namespace
