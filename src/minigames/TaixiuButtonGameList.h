#pragma once

#include "engine/scene/Node.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// What the game list's fixed Tai Xiu button shows: the betting count-down and, after a result,
// the winning side's word pulsing until the next betting phase.
class TaixiuButtonGameList : public eng::Node {
public:
    static constexpr int kResultTag = 56789;
    static constexpr int kNextTurnTag = 56790;

    static TaixiuButtonGameList* create();
    bool init() override;
    const char* typeName() const override { return "TaixiuButtonGameList"; }

    void activeTick();
    void tick(float dt);
    void setTime(int seconds, int phase);
    void showResult(bool isTai);
    void onShowResult();
    void callShowTime();
    void setOpacityBegan();
    void setOpacityEnd();

    float getSeconds() const { return m_seconds; }
    int getPhase() const { return m_phase; }
    eng::Label* getTimeLabel() const { return m_time; }
    eng::Sprite* getWord(bool tai) const { return tai ? m_tai : m_xiu; }

private:
    void setPictureOpacity(uint8_t opacity);

    float m_seconds = -2;
    int m_phase = -1;
    bool m_isTai = false;
    eng::Sprite* m_back = nullptr;
    eng::Sprite* m_front = nullptr;
    eng::Sprite* m_tai = nullptr;
    eng::Sprite* m_xiu = nullptr;
    eng::Label* m_time = nullptr;
};
