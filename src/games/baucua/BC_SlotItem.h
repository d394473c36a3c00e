#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace eng {
class MenuItemSprite;
class Sprite;
}  // namespace eng
class BC_SlotItemDelegate;
class NumberLabelUtil;

// One betting door: an invisible button of the door's shape, a glow for the winning blink, and
// the table's and the player's totals on it. The board drawing itself is the view's.
class BC_SlotItem : public eng::Node {
public:
    static BC_SlotItem* create(int door);
    using eng::Node::init;
    bool init(int door);
    const char* typeName() const override { return "BC_SlotItem"; }

    int getDoor() const { return m_door; }
    void setDelegate(BC_SlotItemDelegate* delegate) { m_delegate = delegate; }
    // Counting labels, shown exactly when the value is above 0.
    void setGoldTotal(int64_t value);
    void setGoldOwner(int64_t value);
    // Both totals 0 and hidden, the glow stopped and hidden.
    void reset();
    // The winning blink.
    void animCorrect();
    void onSlotClicked(eng::Ref* sender);

    NumberLabelUtil* getTotalLabel() const { return m_total; }
    NumberLabelUtil* getOwnLabel() const { return m_own; }
    eng::Sprite* getGlow() const { return m_glow; }
    eng::MenuItemSprite* getButton() const { return m_button; }

protected:
    // What differs between the door families that share this widget.
    struct Look {
        std::string art;           // the door's shape
        std::string pressedArt;    // empty: the art at opacity 150
        eng::Vec2 artOffset;       // added to the art's centre
        eng::Vec2 totalAt, ownAt;  // label places
        eng::Vec2 totalAnchor, ownAnchor;
        eng::Color3B ownColour;
        float blinkFade = 0.25f;  // each half of one of the five blinks
        int64_t labelStart = 0;   // what the labels hold before the first reset
    };
    bool initWithLook(int door, const Look& look);

private:
    int m_door = 0;
    BC_SlotItemDelegate* m_delegate = nullptr;
    eng::MenuItemSprite* m_button = nullptr;
    eng::Sprite* m_glow = nullptr;
    NumberLabelUtil* m_total = nullptr;
    NumberLabelUtil* m_own = nullptr;
    float m_blinkFade = 0.25f;
};
