#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/LayerColor.h"

namespace eng {
class MenuItemSprite;
}

// The developer money panel: twelve buttons that give or take set amounts of gold, each followed
// by a score refresh. Nothing in the running client opens it.
class CheatLayer : public eng::LayerColor {
public:
    static CheatLayer* createCheat();
    bool init() override;
    const char* typeName() const override { return "CheatLayer"; }

    void onClose(eng::Ref* sender);
    // The button's tag indexes the amounts.
    void onMoney(eng::Ref* sender);

    static const std::vector<int64_t>& amounts();
    const std::vector<eng::MenuItemSprite*>& getButtons() const { return m_buttons; }

private:
    std::vector<eng::MenuItemSprite*> m_buttons;
};
