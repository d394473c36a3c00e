#pragma once

#include "engine/scene/Node.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// What the floating Tai Xiu bubble shows: the betting count-down of the current game and,
// after a result, a Tai or Xiu badge until the next betting phase, which it times itself.
class TaiXiuButton : public eng::Node {
public:
    static constexpr int kResultTag = 5678;
    static constexpr int kNextTurnTag = 5679;
    static constexpr int kWobbleTag = 5680;
    static constexpr float kBadgeDelay = 4;

    static TaiXiuButton* create();
    bool init() override;
    const char* typeName() const override { return "TaiXiuButton"; }
    void onEnter() override;

    // (Re)starts the one-second count-down tick.
    void activeTick();
    void tick(float dt);
    void setTime(int seconds, int phase);
    // The badge of the result shows 4 s later.
    void showResult(bool isTai);
    void onShowResult();
    // The next betting phase, timed here.
    void callShowTime();
    // Grey at a table, white in the lobby.
    void setInGame(bool atTable);

    float getSeconds() const { return m_seconds; }
    int getPhase() const { return m_phase; }
    eng::Label* getTimeLabel() const { return m_time; }
    eng::Sprite* getDice() const { return m_dice; }
    eng::Sprite* getCircle() const { return m_circle; }
    // The shown badge, or null.
    eng::Sprite* getBadge() const;

private:
    void removeBadge();

    float m_seconds = -1;
    int m_phase = -1;
    bool m_isTai = false;
    eng::Sprite* m_circle = nullptr;
    eng::Node* m_badgeHolder = nullptr;
    eng::Sprite* m_dice = nullptr;
    eng::Sprite* m_dice1 = nullptr;
    eng::Sprite* m_dice2 = nullptr;
    eng::Label* m_time = nullptr;
};
