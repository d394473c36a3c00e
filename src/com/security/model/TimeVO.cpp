#include "com/security/model/TimeVO.h"

namespace {
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
}  // namespace

TimeVO::TimeVO(int64_t seconds) {
    setTime(seconds);
}

void TimeVO::setTime(int64_t seconds) {
    m_time = seconds;
    m_local = std::tm{};
    const std::time_t t = static_cast<std::time_t>(seconds);
    // A value the C library cannot break down leaves every field at zero.
    if (!localtime_r(&t, &m_local)) m_local = std::tm{};
}

int64_t TimeVO::getDays() const {
    return floorDiv(m_time, 86400);
}

int64_t TimeVO::getHours() const {
    return floorDiv(m_time, 3600);
}

int64_t TimeVO::getMinutes() const {
    return floorDiv(m_time, 60);
}
