#pragma once

#include "minigames/TaiXiuClock.h"

namespace eng {
class Sprite;
}  // namespace eng

// What the game list's fixed Tai Xiu button shows: the betting count-down and, after a result,
// the winning side's word pulsing until the next betting phase.
class TaixiuButtonGameList : public TaiXiuClock {
public:
    static constexpr int kResultTag = 56789;
    static constexpr int kNextTurnTag = 56790;

    static TaixiuButtonGameList* create();
    TaixiuButtonGameList() : TaiXiuClock(-2, kResultTag) {}
    bool init() override;
    const char* typeName() const override { return "TaixiuButtonGameList"; }

    void tick(float dt) override;
    void onShowResult() override;
    void callShowTime() override;
    void setOpacityBegan();
    void setOpacityEnd();

    eng::Sprite* getWord(bool tai) const { return tai ? m_tai : m_xiu; }

private:
    void setPictureOpacity(uint8_t opacity);

    eng::Sprite* m_back = nullptr;
    eng::Sprite* m_front = nullptr;
    eng::Sprite* m_tai = nullptr;
    eng::Sprite* m_xiu = nullptr;
};
