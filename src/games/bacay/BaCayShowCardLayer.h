#pragma once

#include <vector>

#include "engine/scene/LayerColor.h"

namespace eng {
class Menu;
class MenuItem;
class Touch;
}  // namespace eng
class BaCayCard;
class BaCayController;

// The dimmed layer over the table where the own three cards lie stacked for the player to drag
// apart, and the button that turns them face up for the whole table. While shown it claims
// every touch that reaches it; the later a card, the higher its touch priority.
class BaCayShowCardLayer : public eng::LayerColor {
public:
    static constexpr int kTouchPriority = -500;
    static constexpr float kShowSeconds = 0.5f;

    static BaCayShowCardLayer* create(BaCayController* controller);
    bool init() override;
    const char* typeName() const override { return "BaCayShowCardLayer"; }

    void setVisible(bool visible) override;
    void setCard(const std::vector<int>& ids);
    void show();
    void clear();
    void onBtnShowCardClicked(eng::Ref* sender);
    bool onTouchBegan(eng::Touch* touch) override;

    const std::vector<BaCayCard*>& getCards() const { return m_cards; }
    eng::MenuItem* getFlipButton() const { return m_flip; }

private:
    void onCardMoved(eng::Node* card, eng::Touch* touch);

    BaCayController* m_controller = nullptr;
    eng::MenuItem* m_flip = nullptr;
    eng::Menu* m_menu = nullptr;
    std::vector<BaCayCard*> m_cards;
};
