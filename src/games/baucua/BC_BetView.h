#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace eng {
class Menu;
class MenuItemSprite;
}  // namespace eng
class BC_ChipBtn;

// The chip bar: five chips showing the first five chip values the server sent, and the
// cancel-bets and x2 buttons. A bet carries the selected chip's value taken from the server's
// list. While the list is empty no chip can be picked and nothing is there to bet.
class BC_BetView : public eng::Node {
public:
    static constexpr int kChips = 5;

    static BC_BetView* create();
    bool init() override;
    const char* typeName() const override { return "BC_BetView"; }

    // Keeps the list; chip i shows values[i] below both 5 and the list's length.
    void setBetsValue(const std::vector<int32_t>& values);
    const std::vector<int32_t>& getBetsValue() const { return m_values; }
    // Each chip is selected exactly when its index is `index`.
    void doSelectChip(int index);
    void onChipBtnClicked(eng::Ref* sender);
    int getSelectedIndex() const { return m_selected; }
    bool hasChips() const { return !m_values.empty(); }
    // The selected chip's value from the server's list, the index lowered to the list's last
    // one (and kept) when it is not below the length; -1 picks the last value. 0 with no list.
    int64_t getCurChipSelected();
    // Cancel-bets and x2 together: opacity 255 when on, 155 when off.
    void setControl(bool on);
    void setReBetBtnListener(eng::Ref* target, eng::SEL_MenuHandler selector);
    void setBetX2BtnListener(eng::Ref* target, eng::SEL_MenuHandler selector);
    // The value chip `index` shows, 0 outside the chips.
    int64_t getBetValue(int index) const;
    eng::Vec2 getChipPosition(int index) const;

    BC_ChipBtn* getChip(int index) const;
    eng::MenuItemSprite* getReBetButton() const { return m_reBet; }
    eng::MenuItemSprite* getX2Button() const { return m_x2; }

protected:
    struct Layout {
        float chipX0 = 360, chipStep = 130, chipY = -50;
        eng::Vec2 x2At{1050, -40}, reBetAt{1245, -40};
        float labelSize = 20;
    };
    bool initWithLayout(const Layout& layout);
    static void enable(eng::MenuItemSprite* button, bool on);
    // The chip button at `index`; a table with its own chip look gives its own.
    virtual BC_ChipBtn* createChip(int index, float labelSize);
    // A chip takes touches only once it has a value.
    virtual void updateChipsEnabled();

private:
    std::vector<BC_ChipBtn*> m_chips;
    std::vector<int32_t> m_values;
    int m_selected = -1;
    eng::Menu* m_menu = nullptr;
    eng::MenuItemSprite* m_reBet = nullptr;
    eng::MenuItemSprite* m_x2 = nullptr;
};
