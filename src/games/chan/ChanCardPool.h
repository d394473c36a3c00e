#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace eng {
class MenuItemImage;
class Sprite;
}  // namespace eng
class ChanCard;
class ChanView;

// The draw pile in the middle of the table, with its draw button.
class ChanCardPool : public eng::Layer {
public:
    static ChanCardPool* create(ChanView* view);
    using eng::Layer::init;
    bool init(ChanView* view);
    const char* typeName() const override { return "ChanCardPool"; }

    void setCanBoc(bool can);
    bool canBoc() const;
    // The draw button: asks the table to draw, once.
    void onClick(eng::Ref* sender);
    // Where drawn cards start, in world space.
    eng::Vec2 getPositionToWorld() const;
    // A new card of the table's scale.
    ChanCard* getCard(int identity) const;
    void setNumberCard(int) {}
    void setHighLight(bool) {}
    void reset() {}

    eng::MenuItemImage* getDrawButton() const { return m_button; }

private:
    eng::WeakRef<ChanView> m_view;
    eng::Sprite* m_back = nullptr;
    eng::Sprite* m_plate = nullptr;
    eng::MenuItemImage* m_button = nullptr;
};
