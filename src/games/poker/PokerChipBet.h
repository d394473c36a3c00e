#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// The marker beside a seat: an icon of the seat's last action and the money it has put in since
// the bets were last gathered into the pot.
class PokerChipBet : public eng::Node {
public:
    static constexpr int kInitialState = -5;

    static PokerChipBet* create();
    bool init() override;
    const char* typeName() const override { return "PokerChipBet"; }

    // Label right of the icon on seats 1 and 2, left of it elsewhere.
    void setPos(int seatIndex);
    void setMoney(int64_t money);
    void addMoney(int64_t delta);
    int64_t getMoney() const { return m_money; }
    // A state outside the table of states keeps the icon and colour.
    void setState(int state);
    int getState() const { return m_state; }
    void hideBackgroundAndMoney();
    // Hidden, amount 0, state reset, back at `home`.
    void reset(const eng::Vec2& home);

    eng::Sprite* getIcon() const { return m_icon; }
    eng::Label* getMoneyLabel() const { return m_label; }
    eng::Sprite* getBackground() const { return m_background; }

    // The icon picture of a state, or null outside the table.
    static const char* iconOf(int state);

private:
    int m_state = kInitialState;
    int64_t m_money = 0;
    eng::Sprite* m_icon = nullptr;
    eng::Sprite* m_background = nullptr;
    eng::Label* m_label = nullptr;
};
