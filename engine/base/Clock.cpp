/*
 * Reads the system clock unless a value is pinned, and then returns that value unchanged until it
 * is set or advanced.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>

namespace eng {
namespace {
std::atomic<bool> g_pinned{false};
std::atomic<int64_t> g_pinnedMicros{0};
}  // namespace

int64_t Clock::wallMicros() {
    if (g_pinned.load(std::memory_order_acquire)) return g_pinnedMicros.load(std::memory_order_relaxed);
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

double Clock::wallSeconds() {
    return static_cast<double>(wallMicros()) / 1e6;
}

void Clock::setWallMicros(int64_t micros) {
    // The value goes in before the flag. The release store pairs with the acquire load in
    // wallMicros(), so a reader that sees the flag also sees this value.
    g_pinnedMicros.store(micros, std::memory_order_relaxed);
    g_pinned.store(true, std::memory_order_release);
}

void Clock::advanceWallMicros(int64_t delta) {
    g_pinnedMicros.fetch_add(delta, std::memory_order_relaxed);
}

void Clock::resetWall() {
    g_pinned.store(false, std::memory_order_release);
}

}  // namespace eng
