/*
 * Pins the texts and parts made from a number of seconds, including negative and huge ones.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "ui/DateUtil.h"

namespace {

TEST(DateUtil, TimeTextsTable) {
    struct Row {
        int64_t seconds;
        const char* hms;
        const char* hm;
        const char* text;
    };
    // Leading zero units vanish only in the last column: 45 is just 45''. There, days split off as
    // well: 90061 is 86400 + 3661, so one day and 01:01':01'', while the first two columns count
    // on to 25 hours. Negative times read as zero.
    const Row rows[] = {
        {0, "00:00':00''", "00:00'", "00''"},
        {45, "00:00':45''", "00:00'", "45''"},
        {125, "00:02':05''", "00:02'", "02':05''"},
        {3605, "01:00':05''", "01:00'", "01:00':05''"},
        {3725, "01:02':05''", "01:02'", "01:02':05''"},
        {86400, "24:00':00''", "24:00'", "1 ngay "},
        {90061, "25:01':01''", "25:01'", "1 ngay 01:01':01''"},
        {172800 + 60, "48:01':00''", "48:01'", "2 ngay 00:01':00''"},
        {-10, "00:00':00''", "00:00'", "00''"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.seconds);
        EXPECT_EQ(DateUtil::formatTimeHMS(r.seconds), r.hms);
        EXPECT_EQ(DateUtil::formatTimeHM(r.seconds), r.hm);
        EXPECT_EQ(DateUtil::formatTime(r.seconds, "ngay"), r.text);
    }
}

TEST(DateUtil, TimeObjectParts) {
    const DateUtil::TimeObject t = DateUtil::getTimeObject(2 * 86400 + 3 * 3600 + 4 * 60 + 5);
    EXPECT_EQ(t.days, 2);
    EXPECT_EQ(t.hours, 3);
    EXPECT_EQ(t.minutes, 4);
    EXPECT_EQ(t.seconds, 5);
    // The day count here is far beyond 32 bits, so it must stop at the largest int and not wrap.
    EXPECT_EQ(DateUtil::getTimeObject(INT64_MAX).days, INT32_MAX);
}

}  // namespace
