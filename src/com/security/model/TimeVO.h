#pragma once

#include <cstdint>
#include <ctime>

// A time value (seconds since the epoch) with its broken-down local time.
class TimeVO {
public:
    explicit TimeVO(int64_t seconds = 0);

    int64_t getTime() const { return m_time; }
    void setTime(int64_t seconds);

    int getDay() const { return m_local.tm_mday; }
    int getMonth() const { return m_local.tm_mon + 1; }
    int getYear() const { return m_local.tm_year + 1900; }
    int getHour() const { return m_local.tm_hour; }
    int getMinute() const { return m_local.tm_min; }
    int getSecond() const { return m_local.tm_sec; }
    // 0 for the first of January.
    int getDayOfYear() const { return m_local.tm_yday; }
    // Whole days, hours and minutes since the epoch (rounded down, also before it).
    int64_t getDays() const;
    int64_t getHours() const;
    int64_t getMinutes() const;

private:
    int64_t m_time = 0;
    std::tm m_local{};
};
