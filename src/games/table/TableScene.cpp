/*
 * Places the felt picture in the middle of the window and works out which band of it stays
 * visible.
 */
#include "games/table/TableScene.h"

#include <algorithm>

#include "engine/scene/Director.h"

eng::Sprite* TableScene::addFelt(eng::Node* parent) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Sprite* felt = eng::Sprite::create("game/bg_banchoi.jpg");
    felt->setPosition(win.width / 2, win.height / 2);
    parent->addChild(felt);
    return felt;
}

eng::Rect TableScene::shownPart(const eng::Sprite* felt) {
    constexpr float kWideAspect = 16.0f / 9.0f;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const eng::Size size = felt->getContentSize();
    const float aspect = win.height > 0 ? win.width / win.height : kWideAspect;
    // A 2:1 window gives a scale of 0.889, so a window 1000 high shows 1125 units of felt, or the
    // felt's whole height if that is less.
    const float scale = aspect > kWideAspect + 0.001f ? kWideAspect / aspect : 1.0f;
    const float height = std::min(size.height, win.height / scale);
    return eng::Rect(0, (size.height - height) / 2, size.width, height);
}
