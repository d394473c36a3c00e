#pragma once

#include <cstdint>

namespace eng {

// Wall clock (dates, call ids, seeds). Tests pin it to a chosen time; the frame clock is the
// director's and never reads this one.
class Clock {
public:
    static int64_t wallMicros();
    static double wallSeconds();
    // Pins the wall clock at `micros` (µs since the epoch) until resetWall().
    static void setWallMicros(int64_t micros);
    // Moves a pinned wall clock forward (no effect on the real clock).
    static void advanceWallMicros(int64_t delta);
    static void resetWall();
};

}  // namespace eng
