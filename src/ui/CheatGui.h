#pragma once

namespace eng {
class MenuItemSprite;
class Ref;
}  // namespace eng

// The opening button of the developer money panel. Nothing places it.
class CheatGui {
public:
    static eng::MenuItemSprite* createCheatButton();
    // Shows the panel centred on the running scene.
    static void showCheatLayer(eng::Ref* sender);
};
