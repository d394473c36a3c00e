#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Types.h"

namespace eng {
class MenuItemSprite;
class Ref;
}  // namespace eng

// Makes the button of one bet level; the current game decides its look and label.
class Q47_BetItem {
public:
    static constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
    static constexpr int kLabelTag = 1;

    // An open level shows `image` (Poker its own) with a yellow label; a closed one the "invi"
    // image with a white label. Poker labels show the blinds: half the bet, "/", the bet.
    static eng::MenuItemSprite* getBetItem(int64_t bet, bool enabled, eng::Ref* target,
                                           eng::SEL_MenuHandler selector, const std::string& image);
};
