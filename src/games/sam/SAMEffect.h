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

    // Kept for the table's older announcements; nothing shows them now.
    static constexpr const char* RANK_NHAT_EFFECT = "RANK_NHAT_EFFECT";
    static constexpr const char* RANK_NHI_EFFECT = "RANK_NHI_EFFECT";
    static constexpr const char* RANK_BA_EFFECT = "RANK_BA_EFFECT";
    static constexpr const char* RANK_BET_EFFECT = "RANK_BET_EFFECT";
    static constexpr const char* RANK_CONG_EFFECT = "RANK_CONG_EFFECT";
    static constexpr const char* RANK_TOI_TRANG_EFFECT = "RANK_TOI_TRANG_EFFECT";
    static constexpr const char* kToiTrangKey = "SAM_toi_trang";
    // The number 999999 popping up at a location.
    static void createUEffect(int location);
    // n down to 0 at the window centre, one a second.
    static void createCountDownEffect(int n);
    static void turnOffToiTrangEffect();

    static eng::Vec2 thuiPosition(int location);
    static eng::Vec2 bonusPosition(int location);
    static eng::Vec2 toiTrangPosition(int location);
};
