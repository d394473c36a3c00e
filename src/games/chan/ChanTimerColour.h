#pragma once

#include "engine/base/Types.h"

// Colour of the Chan timer bars at `percent` left: green when full, yellow at half, red at the end.
inline eng::Color3B chanTimerColour(float percent) {
    if (percent > 50) return eng::Color3B(static_cast<uint8_t>(255 - (percent - 50) * 255 / 50), 255, 0);
    if (percent < 50) return eng::Color3B(255, static_cast<uint8_t>(255 - (50 - percent) * 255 / 50), 0);
    return eng::Color3B(255, 255, 0);
}
