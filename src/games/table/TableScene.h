#pragma once

#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"

// How a table view goes on stage: in a scene of its own, over the felt.
class TableScene {
public:
    // A new scene holding a fresh View at zOrder under View::kViewTag; empty when the view fails.
    template <class View>
    static eng::Scene* with(int zOrder) {
        eng::Scene* scene = eng::Scene::create();
        if (View* view = View::create()) scene->addChild(view, zOrder, View::kViewTag);
        return scene;
    }
    // The table's felt, centred on the window and added to parent.
    static eng::Sprite* addFelt(eng::Node* parent);
    // The part of a felt centred on the window that the window shows, in the felt's own units:
    // its whole width and the window's height (on a screen wider than 16:9, where the felt is
    // narrowed to 16:9, the height that narrowing leaves). The felt is taller than a 16:9 window,
    // so a layout made for the window's height goes in this part, not in the whole felt.
    static eng::Rect shownPart(const eng::Sprite* felt);
};
