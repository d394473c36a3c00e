#pragma once

#include <cstdint>

namespace eng {

// The POSIX 48-bit linear congruential sequence of lrand48/srand48, so a seed gives the
// same draws on every platform. Not thread-safe: use it from the main thread.
class Random48 {
public:
    Random48() = default;
    explicit Random48(int64_t seedValue) { seed(seedValue); }

    // As srand48: the high 32 bits of the state are the low 32 bits of the seed, the low 16 are 0x330E.
    void seed(int64_t seedValue);
    // Next value in [0, 2^31).
    int32_t next();

private:
    // lrand48's state before any srand48 call.
    uint64_t m_state = 0x1234ABCD330EULL;
};

// The process-wide generator (seeded by the application at start-up, by tests as they need).
Random48& random();

}  // namespace eng
