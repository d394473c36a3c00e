#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Layer.h"

namespace eng {
class Label;
class Menu;
class MenuItemSprite;
class Scale9Sprite;
}  // namespace eng
class NumberLabelUtil;
class XocDiaSlotItemDelegate;

// One door of the seated xoc dia table: the door button, its sell button, the highlight, the
// table's total and the player's own bet, and for small doors the payout ratio.
class XocDiaSlotItem : public eng::Layer {
public:
    static XocDiaSlotItem* create(int door, XocDiaSlotItemDelegate* delegate);
    using eng::Layer::init;
    bool init(int door, XocDiaSlotItemDelegate* delegate);
    const char* typeName() const override { return "XocDiaSlotItem"; }

    int getSlotId() const { return m_door; }
    bool isBig() const { return m_door == 5 || m_door == 6; }
    void setGoldTotal(int64_t total);
    void updateGold(int64_t delta) { setGoldTotal(m_total + delta); }
    int64_t getTotal() const { return m_total; }
    void setBet(int64_t bet);
    void updateBet(int64_t delta) { setBet(m_bet + delta); }
    int64_t getBet() const { return m_bet; }
    void setBetEnabled(bool on);
    bool isBetEnabled() const;
    void setSellEnabled(bool on);
    bool isSellEnabled() const;
    void setIsHost(bool on);
    void setRatio(float ratio);
    // "1:%.1f" for a fractional ratio, "1:%.0f" otherwise.
    static std::string ratioText(float ratio);
    std::string getRatioText() const;
    void animIsCorrect();
    void resetHighlight();
    bool isLit() const;
    // Where chips land, in world space.
    eng::Vec2 getChipSpot() const;

    void onDoorClicked(eng::Ref* sender);
    void onSellClicked(eng::Ref* sender);

private:
    int m_door = 0;
    XocDiaSlotItemDelegate* m_delegate = nullptr;
    eng::MenuItemSprite* m_button = nullptr;
    eng::MenuItemSprite* m_sell = nullptr;
    eng::Scale9Sprite* m_highlight = nullptr;
    eng::Node* m_ownBox = nullptr;
    eng::Node* m_totalBox = nullptr;
    NumberLabelUtil* m_ownNumber = nullptr;
    NumberLabelUtil* m_totalNumber = nullptr;
    eng::Label* m_ratio = nullptr;
    int64_t m_total = 0;
    int64_t m_bet = 0;
};
