/*
 * Moves the bubble between parents and handles its dragging: a touch stops a running glide, a move
 * brings the bubble to the finger within the visible area, and the release glides it to the nearer
 * side.
 */
#include "minigames/minipoker/MiniPokerButton.h"

#include <algorithm>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

using namespace eng;

void MiniPokerButton::addToParent(Node* parent) {
    // A second call for the same screen keeps the bubble as it is (a glide under way goes on).
    if (!parent || parent == getParent()) return;
    // Leaving the old parent may drop the last reference, so this one holds the bubble until the
    // new parent has it.
    RefPtr<MiniPokerButton> keep(this);
    removeFromParent();
    parent->addChild(this, kZOrder);
}

Vec2 MiniPokerButton::clamped(Vec2 at) const {
    const Size visible = Director::getInstance()->getVisibleSize();
    const Size half(getContentSize().width / 2, getContentSize().height / 2);
    // std::clamp needs low <= high; the inner max ensures that when the bubble is wider than the
    // screen.
    at.x = std::clamp(at.x, half.width, std::max(half.width, visible.width - half.width));
    at.y = std::clamp(at.y, half.height, std::max(half.height, visible.height - half.height));
    return at;
}

bool MiniPokerButton::onTouchBegan(Touch* touch) {
    if (!touchHits(touch)) return false;
    stopAllActions();
    m_began = touch->getLocation();
    return true;
}

void MiniPokerButton::onTouchMoved(Touch* touch) {
    setPosition(clamped(touch->getLocation()));
}

void MiniPokerButton::onTouchEnded(Touch* touch) {
    const Vec2 end = touch->getLocation();
    if (end.distance(m_began) < kTapDistance) showContent();
    const Size visible = Director::getInstance()->getVisibleSize();
    const float half = getContentSize().width / 2;
    // With a width of 800 and a half of 40, a release at x 400 goes to 40, one at 401 to 760.
    const Vec2 edge(end.x <= visible.width / 2 ? half : visible.width - half, clamped(end).y);
    runAction(EaseSineInOut::create(MoveTo::create(kGlideSeconds, edge)));
}
