#pragma once

#include <cstdint>

#include "engine/base/Types.h"

namespace eng {
class Node;
}

// The table's announcements, each in its own overlay above the table: special plays, instant
// wins, penalty cards and money changes. Locations are the table's seat locations 0 to 3.
class TLMNEffect {
public:
    static constexpr const char* kGlow = "game/sam_tlmn/text_vongsang.png";

    static void createTuQuyEffect();
    static void createDoi2Effect();
    static void create3ConHeoEffect();
    static void create3DoiThongEffect();
    static void create4DoiThongEffect();
    static void create5DoiThongEffect();
    // The title of an instant-win kind; null for a kind without one.
    static const char* toiTrangTitleName(int kind);
    // The title picture of the kind, or for a kind without a title the generic win picture.
    static eng::Node* createToiTrangTitle(int kind);
    static void createToiTrangEffect(int location, int myChair, int kind);
    static void createThuiEffect(int location);
    static void createBonusEffect(int location, int64_t amount);

    // Where the location-bound effects stand.
    static eng::Vec2 thuiPosition(int location);
    static eng::Vec2 bonusPosition(int location);
    static eng::Vec2 toiTrangPosition(int location);

private:
    // Slides in from the right to `stop`, waits, leaves to the left.
    static void slideThrough(const char* picture, const eng::Vec2& stop);
    static void glow();
};
