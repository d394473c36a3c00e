#pragma once

#include <cstdint>
#include <string>

// Older day/hour/minute/second texts with ' and '' marks. Negative counts read as 0.
class DateUtil {
public:
    struct TimeObject {
        int32_t seconds = 0;  // 0-59
        int32_t minutes = 0;  // 0-59
        int32_t hours = 0;    // 0-23
        int32_t days = 0;     // 0 or more
    };

    static TimeObject getTimeObject(int64_t seconds);
    // "01:02':05''", hours counting the days.
    static std::string formatTimeHMS(int64_t seconds);
    // "01:02'", hours counting the days.
    static std::string formatTimeHM(int64_t seconds);
    // "2 <dayWord> 01:02':05''" with days, else "01:02':05''", "02':05''" or "45''".
    // dayWord is the message text of "c_ngay".
    static std::string formatTime(int64_t seconds, const std::string& dayWord);
};
