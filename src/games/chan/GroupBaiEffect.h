#pragma once

#include <vector>

#include "engine/sprites/Sprite.h"

// One pile of backs in the deal animation.
class GroupBaiEffect : public eng::Sprite {
public:
    static constexpr float kBackRotation = -40;

    static GroupBaiEffect* create();
    bool init() override;
    const char* typeName() const override { return "GroupBaiEffect"; }

    void showDefailtCard();
    void hideDefaultCard();
    // Turns the default card, not the pile.
    void setRotation(float degrees) override;
    // A dealer's visit: the first two lay a back each, later ones only count.
    void showState();
    // The pile gathered: four fanned backs.
    void showGomBai();
    void clear();
    void fadeOut(float seconds);

    int getStateCount() const { return m_stateCount; }
    const std::vector<eng::Sprite*>& getCards() const { return m_cards; }
    eng::Sprite* getDefaultCard() const { return m_defaultCard; }

private:
    eng::Sprite* addBack(const eng::Vec2& place, float rotation);

    std::vector<eng::Sprite*> m_cards;
    int m_stateCount = 0;
    eng::Sprite* m_defaultCard = nullptr;
};
