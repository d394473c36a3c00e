/*
 * Splits a count of seconds into days, hours, minutes and seconds and prints it in three layouts.
 * The formatters all start from getTimeObject, so they share its handling of negative and huge
 * counts.
 */
#include "ui/DateUtil.h"

#include <cinttypes>
#include <cstdio>

DateUtil::TimeObject DateUtil::getTimeObject(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    TimeObject t;
    const int64_t days = seconds / 86400;
    // Only the day count is capped; the smaller units still come from the full value. For example,
    // 93784 gives 1 day, 2 h, 3 min, 4 s, which formatTimeHMS prints as 26:03':04''.
    t.days = days > INT32_MAX ? INT32_MAX : static_cast<int32_t>(days);
    t.hours = static_cast<int32_t>(seconds % 86400 / 3600);
    t.minutes = static_cast<int32_t>(seconds % 3600 / 60);
    t.seconds = static_cast<int32_t>(seconds % 60);
    return t;
}

std::string DateUtil::formatTimeHMS(int64_t seconds) {
    const TimeObject t = getTimeObject(seconds);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02" PRId64 ":%02d':%02d''", int64_t{t.days} * 24 + t.hours, t.minutes,
                  t.seconds);
    return buf;
}

std::string DateUtil::formatTimeHM(int64_t seconds) {
    const TimeObject t = getTimeObject(seconds);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02" PRId64 ":%02d'", int64_t{t.days} * 24 + t.hours, t.minutes);
    return buf;
}

std::string DateUtil::formatTime(int64_t seconds, const std::string& dayWord) {
    const TimeObject t = getTimeObject(seconds);
    char buf[48];
    std::string out;
    if (t.days > 0) {
        out = std::to_string(t.days) + " " + dayWord + " ";
        // Whole days stop here and keep the trailing space.
        if (t.hours == 0 && t.minutes == 0 && t.seconds == 0) return out;
    }
    if (t.days > 0 || t.hours != 0) {
        std::snprintf(buf, sizeof buf, "%02d:", t.hours);
        out += buf;
    }
    // Once a larger unit is printed, zero units follow: 3600 gives 01:00':00''.
    if (t.days > 0 || t.hours != 0 || t.minutes != 0) {
        std::snprintf(buf, sizeof buf, "%02d':", t.minutes);
        out += buf;
    }
    std::snprintf(buf, sizeof buf, "%02d''", t.seconds);
    return out + buf;
}
