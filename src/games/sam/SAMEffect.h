#pragma once

#include <cstdint>

#include "engine/base/Types.h"
#include "games/tlmn/TLMNEffect.h"

namespace eng {
class Node;
}

// The Sam table's announcements. The special-play slides are Tien Len's; the instant wins, the
// penalty cards and the money changes stand at Sam's own places.
class SAMEffect : public TLMNEffect {
public:
    // The title of an instant-win kind; null for a kind without one.
    static const char* toiTrangTitleName(int kind);
    static eng::Node* createToiTrangTitle(int kind);
    // Nothing for a kind without a title or a location outside 0..3.
    static void createToiTrangEffect(int location, int myChair, int kind);
    static void createThuiEffect(int location);
    static void createBonusEffect(int location, int64_t amount);

    static eng::Vec2 thuiPosition(int location);
    static eng::Vec2 bonusPosition(int location);
    static eng::Vec2 toiTrangPosition(int location);
};
