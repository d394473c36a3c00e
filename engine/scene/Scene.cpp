/*
 * Sizes the root node to the director's window and centres its anchor, while its position ignores
 * that anchor.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace eng {

Scene* Scene::create() {
    return createRef<Scene>();
}

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace eng
