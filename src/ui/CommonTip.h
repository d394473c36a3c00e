#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Types.h"

// Short-lived floating amounts and texts that jump upward from a point of the running scene.
class CommonTip {
public:
    // A signed glyph number: waits delay + 0.5 s, jumps 100 up over 0.7 s and is removed;
    // fades from delay + 1 s.
    static void showMoneyTip(int64_t amount, const eng::Vec2& point, float delay, int z);
    // A white text at z 10000: jumps at once, fades after 0.5 s.
    static void showStringTip(const std::string& text, const eng::Vec2& point);

    static constexpr int kStringTipZOrder = 10000;
};
