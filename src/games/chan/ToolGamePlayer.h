#pragma once

#include "engine/sprites/Sprite.h"

namespace eng {
class MenuItemImage;
}

// The U and throw buttons under the own hand; built hidden, a tap only logs.
class ToolGamePlayer : public eng::Sprite {
public:
    static ToolGamePlayer* create();
    bool init() override;
    const char* typeName() const override { return "ToolGamePlayer"; }

    void onUClick(eng::Ref* sender);
    void onThrowClick(eng::Ref* sender);

private:
    eng::MenuItemImage* m_u = nullptr;
    eng::MenuItemImage* m_throw = nullptr;
};
