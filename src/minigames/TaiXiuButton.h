#pragma once

#include "minigames/TaiXiuClock.h"

namespace eng {
class Sprite;
}  // namespace eng

// What the floating Tai Xiu bubble shows: the betting count-down of the current game and,
// after a result, a Tai or Xiu badge until the next betting phase, which it times itself.
class TaiXiuButton : public TaiXiuClock {
public:
    static constexpr int kResultTag = 5678;
    static constexpr int kNextTurnTag = 5679;
    static constexpr int kWobbleTag = 5680;
    static constexpr float kBadgeDelay = kResultDelay;

    static TaiXiuButton* create();
    TaiXiuButton() : TaiXiuClock(-1, kResultTag) {}
    bool init() override;
    const char* typeName() const override { return "TaiXiuButton"; }
    void onEnter() override;

    void tick(float dt) override;
    // The badge of the result.
    void onShowResult() override;
    void callShowTime() override;
    // Grey at a table, white in the lobby.
    void setInGame(bool atTable);

    eng::Sprite* getDice() const { return m_dice; }
    eng::Sprite* getCircle() const { return m_circle; }
    // The shown badge, or null.
    eng::Sprite* getBadge() const;

private:
    void removeBadge();

    eng::Sprite* m_circle = nullptr;
    eng::Node* m_badgeHolder = nullptr;
    eng::Sprite* m_dice = nullptr;
    eng::Sprite* m_dice1 = nullptr;
    eng::Sprite* m_dice2 = nullptr;
};
