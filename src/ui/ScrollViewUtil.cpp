/*
 * Adds limited zoom, a visibility test and pausing to the engine's scroll view. Zooming scales the
 * container, not the view itself, and both zoom paths clamp to the limits at the time of the call.
 */
#include "ui/ScrollViewUtil.h"

#include <algorithm>

#include "engine/actions/ActionIntervals.h"

using namespace eng;

ScrollViewUtil* ScrollViewUtil::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollViewUtil();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollViewUtil::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    setDirection(Direction::BOTH);
    return true;
}

float ScrollViewUtil::getZoomScale() const {
    return m_container->getScale();
}

void ScrollViewUtil::setZoomScale(float scale, bool animated) {
    if (animated) {
        setZoomScaleInDuration(scale, kBounceDuration);
        return;
    }
    // With limits 1 and 2, a request for 3 gives 2 and one for 0.5 gives 1.
    m_container->setScale(std::max(m_minScale, std::min(m_maxScale, scale)));
    onScrolled();
}

void ScrollViewUtil::setZoomScaleInDuration(float scale, float duration) {
    m_container->runAction(ScaleTo::create(duration, std::max(m_minScale, std::min(m_maxScale, scale))));
}

bool ScrollViewUtil::isNodeVisible(Node* node) const {
    if (!node) return false;
    const Vec2 offset = getContentOffset();
    const float s = m_container->getScale();
    // Turns the window into container coordinates: offset -200, scale 2 and view width 400 cover x
    // from 100 to 300.
    const Rect view(-offset.x / s, -offset.y / s, m_viewSize.width / s, m_viewSize.height / s);
    const Rect box = node->boundingBox();
    // The comparisons are strict, so a node that merely touches the edge is not visible.
    return box.getMaxX() > view.getMinX() && box.getMinX() < view.getMaxX() &&
           box.getMaxY() > view.getMinY() && box.getMinY() < view.getMaxY();
}

void ScrollViewUtil::pause(Ref* /*sender*/) {
    pauseSchedulerAndActions();
    // The zoom action runs on the container, so pausing the view alone would not cover it.
    m_container->pauseSchedulerAndActions();
}

void ScrollViewUtil::resume(Ref* /*sender*/) {
    m_container->resumeSchedulerAndActions();
    resumeSchedulerAndActions();
}
