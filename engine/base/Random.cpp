/*
 * Steps a 48-bit state by multiply, add and mask, and returns its top bits.
 */
#include "engine/base/Random.h"

namespace eng {
namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kMask48 = (1ULL << 48) - 1;
}  // namespace

void Random48::seed(int64_t seedValue) {
    const uint64_t high = static_cast<uint64_t>(seedValue) & 0xFFFFFFFFULL;
    m_state = (high << 16) | 0x330EULL;
}

int32_t Random48::next() {
    m_state = (kMultiplier * m_state + kIncrement) & kMask48;
    // Dropping 17 of the 48 bits leaves 31, so the cast never turns negative.
    return static_cast<int32_t>(m_state >> 17);
}

Random48& random() {
    static Random48 generator;
    return generator;
}

}  // namespace eng
