/*
 * Declares the button panel that reports taps to a MyPlayerArea it does not own.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace eng {
class MenuItemImage;
}
class MyPlayerArea;

// The chiu, throw, eat and duoi buttons of the own seat. The table does not build it.
class ToolPlayer : public eng::Layer {
public:
    // The values double as menu item tags and as the argument of MyPlayerArea::onToolClick(), so
    // they must match the cases of its switch.
    enum Tool { kChiu = 1, kEat = 2, kDuoi = 3, kU = 4, kThrow = 5 };

    static ToolPlayer* create(MyPlayerArea* area);
    using eng::Layer::init;
    bool init(MyPlayerArea* area);
    const char* typeName() const override { return "ToolPlayer"; }

    void setEnableTouchThrow(bool on);
    void setEnableTouchEated(bool on);
    void setEnableTouchDuoi(bool on);
    void setEnableTouchChiu(bool) {}
    void onButtonClick(eng::Ref* sender);

    eng::MenuItemImage* getButton(Tool tool) const;

private:
    // Weak, so the panel does not keep the area alive.
    eng::WeakRef<MyPlayerArea> m_area;
    eng::MenuItemImage* m_chiu = nullptr;
    eng::MenuItemImage* m_throw = nullptr;
    eng::MenuItemImage* m_eat = nullptr;
    eng::MenuItemImage* m_duoi = nullptr;
};
