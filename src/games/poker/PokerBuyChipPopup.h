#pragma once

#include <cstdint>

#include "engine/scene/LayerColor.h"
#include "games/poker/rules/PokerBetRange.h"

namespace eng {
class Label;
class MenuItemSprite;
class Slider;
class Sprite;
}  // namespace eng

// The buy-in dialog of Poker. From the lobby's bet list it joins a table at a bet level with the
// amount picked (2103); at the table it buys more chips (3020). The slider runs between a minimum
// and a maximum, never above the player's gold; a box sets automatic top-up.
class PokerBuyChipPopup : public eng::LayerColor {
public:
    static constexpr int kTouchPriority = -200;
    static constexpr const char* kConfigMissing = "Server update thieu configbet hoac lobby khong dung";

    static constexpr int kLobbyZOrder = 11;

    static PokerBuyChipPopup* create(bool inTable);
    // The lobby's bet-level tap: a lobby popup for the level on the lobby scene.
    static void openFromLobby(int betIdx, eng::Node* lobbyScene);
    using eng::LayerColor::init;
    bool init(bool inTable);
    const char* typeName() const override { return "PokerBuyChipPopup"; }

    void setBets(int64_t minimum, int64_t maximum, int64_t gold);
    // A level takes its buy-in bounds from the bet configuration; a level outside either list is
    // refused with a dialog and changes nothing.
    void setBetIdx(int index);
    void setAutoSelect(bool on);
    void setChairBuyMoney(int chair) { m_chair = chair; }

    void onValueChanged(eng::Ref* sender);
    void onClickMinBtn(eng::Ref* sender);
    void onClickMaxBtn(eng::Ref* sender);
    void selectAutoBtn(eng::Ref* sender);
    void onConfirmBtnClicked(eng::Ref* sender);
    void onClickBtnHuy(eng::Ref* sender);
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    bool isInTable() const { return m_inTable; }
    bool isAutoTopUp() const { return m_auto; }
    // Whether the box shows its ticked look.
    bool isAutoBoxTicked() const { return m_autoLook; }
    int getBetIdx() const { return m_betIdx; }
    int64_t getValue() const;
    const PokerBetRange& getRange() const { return m_range; }
    eng::Slider* getSlider() const { return m_slider; }
    eng::Label* getAmountLabel() const { return m_amount; }
    eng::Label* getMinLabel() const { return m_min; }
    eng::Label* getMaxLabel() const { return m_max; }
    eng::Label* getGoldLabel() const { return m_gold; }
    eng::MenuItemSprite* getConfirmButton() const { return m_confirm; }
    eng::MenuItemSprite* getAutoBox() const { return m_autoBox; }

private:
    int64_t step() const;
    void showAutoLook();

    bool m_inTable = false;
    bool m_auto = true;
    bool m_autoLook = false;
    int m_betIdx = -1;
    int m_chair = 0;
    PokerBetRange m_range;
    eng::Sprite* m_background = nullptr;
    eng::Slider* m_slider = nullptr;
    eng::Label* m_amount = nullptr;
    eng::Label* m_min = nullptr;
    eng::Label* m_max = nullptr;
    eng::Label* m_gold = nullptr;
    eng::MenuItemSprite* m_confirm = nullptr;
    eng::MenuItemSprite* m_autoBox = nullptr;
};
