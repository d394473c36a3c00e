#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "games/xocdia/XocDiaSlotItemDelegate.h"

namespace eng {
class MenuItemSprite;
class Scale9Sprite;
class Sprite;
}  // namespace eng
class XocDiaSlotItem;

// The doors of the seated xoc dia table (5, 6, 0, 1, 2, 3; the two-and-two door has no item),
// the three big selling buttons and the road of the last fifteen results.
class XocDiaTableView : public eng::Node, public XocDiaSlotItemDelegate {
public:
    static XocDiaTableView* create(XocDiaSlotItemDelegate* view);
    using eng::Node::init;
    bool init(XocDiaSlotItemDelegate* view);
    const char* typeName() const override { return "XocDiaTableView"; }

    // The big buttons: tag 0 sells even, 1 covers every door, 2 sells odd.
    static constexpr int kCaiCanKind = 3;
    void onSlotClicked(int door, int kind) override;
    void onBanCuaBtnClicked(eng::Ref* sender);

    XocDiaSlotItem* getSlotItem(int door) const;
    const std::vector<XocDiaSlotItem*>& getSlots() const { return m_slots; }
    void setCuaDaiEnabled(bool on);
    void setCuaTieuEnabled(bool on);
    void showBanCuaBtn(bool on);
    bool isSellShown() const;
    void banCua(int door);
    void banCuaDai();
    void setIsHost(bool on);
    void reset();
    void setRatio(float big, float r014, float r23);
    eng::Vec2 getSlotPosition(int door) const;
    eng::Vec2 getChipOnSlotPosition(int door) const;
    void pushHistory(int result, bool animate);
    void popHistory();
    void setHistory(const std::vector<int>& road);
    const std::vector<eng::Sprite*>& getRoad() const { return m_road; }

private:
    XocDiaSlotItemDelegate* m_view = nullptr;
    std::vector<XocDiaSlotItem*> m_slots;
    eng::Scale9Sprite* m_roadBackground = nullptr;
    std::vector<eng::Sprite*> m_road;
    std::vector<eng::MenuItemSprite*> m_bigButtons;
};
