#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/LayerColor.h"

namespace eng {
class Label;
class Menu;
class Scale9Sprite;
}  // namespace eng
class Hu_CmdReceiveTrungHu;

// The jackpot-won popup: two large lines, the winning cards, the amount, the table and one more
// number over a dimmed screen. A tap outside the panel or on the close button removes it.
class Hu_TrungHuPopup : public eng::LayerColor {
public:
    static constexpr float kPanelWidth = 777;
    static constexpr float kPanelHeight = 432;
    // Cards 50 apart at 0.7 of 125 wide: fourteen is the longest row the panel holds.
    static constexpr size_t kMaxCards = 14;

    static Hu_TrungHuPopup* create(const Hu_CmdReceiveTrungHu* record);
    using eng::LayerColor::init;
    bool init(const Hu_CmdReceiveTrungHu* record);
    const char* typeName() const override { return "Hu_TrungHuPopup"; }

    void show();
    void setTouchPriority(int priority);
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onClose(eng::Ref* sender);

    // Suit (0 spade, 1 club, 2 heart, 3 diamond) and rank (0 ace .. 12 king) of a card id; -1
    // for a negative id.
    static int getType(int id);
    static int getNum(int id);
    // The card's picture; a card id outside 0..51 is a face-down card.
    static std::string getPathCard(int id);
    void addCards(const std::vector<int>& ids);

    eng::Scale9Sprite* getPanel() const { return m_panel; }
    eng::Label* getAmountCaption() const { return m_amountCaption; }
    eng::Label* getAmount() const { return m_amount; }
    eng::Label* getTableLabel() const { return m_tableLabel; }
    eng::Label* getNumberLabel() const { return m_numberLabel; }

    static const char* const suitWords[4];
    static const char* const rankWords[13];

private:
    eng::Scale9Sprite* m_panel = nullptr;
    eng::Label* m_headline = nullptr;
    eng::Label* m_secondLine = nullptr;
    eng::Label* m_amountCaption = nullptr;
    eng::Label* m_amount = nullptr;
    eng::Label* m_tableLabel = nullptr;
    eng::Label* m_numberLabel = nullptr;
    eng::Menu* m_menu = nullptr;
    float m_panelScale = 1;
};
