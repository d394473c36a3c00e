/*
 * Shows a movable container through a fixed view rectangle. The scroll offset is simply the
 * container's position, and drags, slides, animations and direct calls all change it through
 * applyOffset, which clamps when bouncing is off and then notifies the delegate. A touch passes
 * from began to moved to ended; a release after a drag schedules a per-frame slide, and when that
 * has slowed down, relocateContainer animates the content back into range. The node's own size is
 * the view size, while getContentSize and setContentSize refer to the container.
 */
#include "engine/views/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions/Action.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

// Tag of the action that animates the offset; one runs at a time.
constexpr int kOffsetAnimationTag = 0x5C011;

// Moves a scroll view's offset from where it is to a target, one did-scroll per frame.
class ScrollOffsetTo : public ActionInterval {
public:
    static ScrollOffsetTo* create(float duration, Vec2 offset, std::function<void(Vec2)> apply) {
        auto* action = new ScrollOffsetTo();
        action->initWithDuration(duration);
        action->m_end = offset;
        action->m_apply = std::move(apply);
        action->autorelease();
        return action;
    }

    // Reads the starting offset when the action starts, not when it is created. The cast requires
    // the target to be a ScrollView.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        auto* view = static_cast<ScrollView*>(target);
        m_start = view->getContentOffset();
    }

    void update(float t) override {
        // Linear from start to end: from -300 to 0, t = 0.5 gives -150.
        if (m_apply) m_apply(m_start + (m_end - m_start) * t);
    }

private:
    Vec2 m_start, m_end;
    std::function<void(Vec2)> m_apply;
};

// Limits a value to lo..hi. When the content is smaller than the view the range is inverted, and
// the flag picks the edge to rest on: lo = 80 and hi = 0 gives 80 with the flag set and 0 without
// it.
float clampAxis(float value, float lo, float hi, bool smallKeepsLow) {
    if (lo > hi) return smallKeepsLow ? lo : hi;
    return std::min(std::max(value, lo), hi);
}

}  // namespace

ScrollView::ScrollView() = default;
ScrollView::~ScrollView() = default;

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ScrollView* ScrollView::create() {
    return create(Size(200, 200));
}

bool ScrollView::init() {
    return initWithViewSize(Size(200, 200));
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    setViewSize(viewSize);
    setContainer(container ? container : Layer::create());
    // Lets the same touch also reach other receivers, such as buttons inside the content.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void ScrollView::describe(std::string& out) const {
    Layer::describe(out);
    const Vec2 offset = getContentOffset();
    char buf[96];
    std::snprintf(buf, sizeof buf, " view=%gx%g offset=%g,%g", m_viewSize.width, m_viewSize.height, offset.x,
                  offset.y);
    out += buf;
}

void ScrollView::setViewSize(const Size& size) {
    m_viewSize = size;
    // Calls the base version directly, because this class's setContentSize would resize the
    // container instead.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    // Setting the current container again changes nothing, so its offset is kept; a new container
    // starts at (0,0).
    if (!container || container == m_container) return;
    if (m_container) removeChild(m_container, true);
    m_container = container;
    // The position must mean the container's bottom-left corner, since the offset limits and
    // clampOffset are worked out from that corner.
    m_container->setIgnoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(Vec2(0, 0));
    m_container->setPosition(Vec2(0, 0));
    addChild(m_container);
}

void ScrollView::setContentSize(const Size& size) {
    // Layer::init sizes the node before the container exists.
    if (!m_container) {
        Node::setContentSize(size);
        return;
    }
    m_container->setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    return m_container ? m_container->getContentSize() : Node::getContentSize();
}

// ---------------------------------------------------------------- offset

Vec2 ScrollView::getContentOffset() const {
    return m_container ? m_container->getPosition() : Vec2();
}

// At offset 0 the content's left and bottom edges meet those of the view; a larger offset would
// open a gap there.
Vec2 ScrollView::maxContainerOffset() const {
    return Vec2(0, 0);
}

// The offset at which the content's right and top edges meet the view's. A 200x200 view over
// 500x800 content at scale 1 gives (-300,-600), so y = -600 shows the top of the content and y = 0
// the bottom.
Vec2 ScrollView::minContainerOffset() const {
    if (!m_container) return Vec2(0, 0);
    const Size& content = m_container->getContentSize();
    return Vec2(m_viewSize.width - content.width * m_container->getScaleX(),
                m_viewSize.height - content.height * m_container->getScaleY());
}

// For a 200x200 view and 150x120 content the lower limits are (50,80), above the upper limits of
// 0, so the result is (0,80): flush left, with the top edges level.
Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const Vec2 lo = minContainerOffset();
    const Vec2 hi = maxContainerOffset();
    // Content narrower than the view sits at the left, shorter content at the top.
    return Vec2(clampAxis(offset.x, lo.x, hi.x, false), clampAxis(offset.y, lo.y, hi.y, true));
}

Vec2 ScrollView::restrictToDirection(Vec2 v) const {
    if (m_direction == Direction::HORIZONTAL) v.y = 0;
    if (m_direction == Direction::VERTICAL) v.x = 0;
    return v;
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    // A running animation would overwrite this offset at its next update.
    stopOffsetAnimation();
    applyOffset(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float duration) {
    // Stopping the old animation first keeps a single action under the tag, which the lookup and
    // stop by tag rely on.
    stopOffsetAnimation();
    if (!m_container) return;
    Action* action = ScrollOffsetTo::create(duration, offset, [this](Vec2 p) { applyOffset(p); });
    action->setTag(kOffsetAnimationTag);
    runAction(action);
}

bool ScrollView::isOffsetAnimating() const {
    return const_cast<ScrollView*>(this)->getActionByTag(kOffsetAnimationTag) != nullptr;
}

void ScrollView::stopOffsetAnimation() {
    stopActionByTag(kOffsetAnimationTag);
}

// Moves the container for every kind of scrolling. With bouncing on, the offset may leave the
// range, and relocateContainer brings it back later. With bouncing off it is clamped on the axes
// that scroll; the other axis keeps the value it was given.
void ScrollView::applyOffset(Vec2 offset) {
    if (!m_container) return;
    if (!m_bounceable) {
        const Vec2 clamped = clampOffset(offset);
        if (m_direction != Direction::VERTICAL) offset.x = clamped.x;
        if (m_direction != Direction::HORIZONTAL) offset.y = clamped.y;
    }
    m_container->setPosition(offset);
    // Runs even when clamping left the container where it was, so a did-scroll does not prove that
    // the offset changed.
    onScrolled();
}

void ScrollView::onScrolled() {
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 current = getContentOffset();
    const Vec2 clamped = clampOffset(current);
    Vec2 target = current;
    if (m_direction != Direction::VERTICAL) target.x = clamped.x;
    if (m_direction != Direction::HORIZONTAL) target.y = clamped.y;
    // Content already in range starts no animation and causes no did-scroll.
    if (target != current) setContentOffset(target, animated);
}

// One frame of the slide after a release: moves by the last step, then shrinks that step by
// kDeceleration. The frame time is ignored, so the distance depends on the number of frames. With
// bouncing on, the slide may run past an edge, and the content returns once both axes are slow
// enough.
void ScrollView::deaccelerateScrolling(float /*dt*/) {
    if (m_dragging || !m_dragEnabled) {
        unschedule(schedule_selector(ScrollView::deaccelerateScrolling));
        return;
    }
    applyOffset(getContentOffset() + m_scrollDistance);
    // The delegate may have stopped the slide to move the view itself (a page view snapping).
    if (!isScheduled(schedule_selector(ScrollView::deaccelerateScrolling))) return;
    m_scrollDistance = m_scrollDistance * kDeceleration;
    if (std::fabs(m_scrollDistance.x) <= kStopSpeed && std::fabs(m_scrollDistance.y) <= kStopSpeed) {
        unschedule(schedule_selector(ScrollView::deaccelerateScrolling));
        relocateContainer(true);
    }
}

void ScrollView::setDragEnabled(bool enabled) {
    m_dragEnabled = enabled;
    // A slide in progress stops where it is, with no move back into range.
    if (!enabled) unschedule(schedule_selector(ScrollView::deaccelerateScrolling));
}

// ---------------------------------------------------------------- touches

bool ScrollView::isVisibleOnStage() const {
    if (!isRunning()) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool ScrollView::isTouchInside(const Vec2& world) const {
    const Vec2 p = convertToNodeSpace(world);
    // Uses the view size, so content reaching beyond the view takes no touches there.
    return Rect(0, 0, m_viewSize.width, m_viewSize.height).containsPoint(p);
}

bool ScrollView::onTouchBegan(Touch* touch) {
    // While one finger drags, a second one is refused.
    if (m_dragging || !isVisibleOnStage() || !isTouchInside(touch->getLocation())) return false;
    unschedule(schedule_selector(ScrollView::deaccelerateScrolling));
    m_touch = touch;
    m_touchPoint = convertToNodeSpace(touch->getLocation());
    m_scrollDistance = Vec2();
    m_dragging = true;
    m_touchMoved = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (!m_dragging || touch != m_touch || !m_dragEnabled) return;
    // Measured in the view's space, which stays put while the container moves, so moving the
    // content does not disturb the finger's coordinates.
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    if (!m_touchMoved) {
        // Only travel along the scroll direction counts: in a vertical view a finger that moved
        // (12,3) has travelled 3. Until the threshold is reached m_touchPoint stays at the start,
        // so the first step makes up the whole distance.
        const Vec2 travel = restrictToDirection(p - convertToNodeSpace(touch->getStartLocation()));
        if (travel.length() < kDragThreshold) return;
        m_touchMoved = true;
    }
    // The content follows the finger from where it went down.
    const Vec2 step = restrictToDirection(p - m_touchPoint);
    m_touchPoint = p;
    // A repeated position must not reset m_scrollDistance to zero, because onTouchEnded replays
    // the move and the slide needs the last real step as its speed.
    if (step == Vec2()) return;
    m_scrollDistance = step;
    applyOffset(getContentOffset() + step);
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (!m_dragging || touch != m_touch) return;
    // The finger may have moved between the last move event and the release (a repeat is a no-op).
    onTouchMoved(touch);
    // Read before endTouch clears m_touchMoved. The slide is scheduled after it, since
    // deaccelerateScrolling gives up while m_dragging is set. A release without a drag still
    // relocates, because the touch may have halted a slide beyond the edge.
    const bool slide = m_touchMoved && m_dragEnabled;
    endTouch();
    if (slide)
        schedule(schedule_selector(ScrollView::deaccelerateScrolling));
    else if (m_dragEnabled)
        relocateContainer(true);
}

void ScrollView::onTouchCancelled(Touch* touch) {
    if (!m_dragging || touch != m_touch) return;
    endTouch();
    // A cancelled touch does not slide; the content just returns to its range.
    if (m_dragEnabled) relocateContainer(true);
}

void ScrollView::endTouch() {
    m_dragging = false;
    m_touchMoved = false;
    m_touch = nullptr;
}

void ScrollView::unregisterWithTouchDispatcher() {
    // No end event can be expected after this, and a leftover m_dragging would make onTouchBegan
    // refuse every new touch.
    endTouch();
    Layer::unregisterWithTouchDispatcher();
}

void ScrollView::onExit() {
    // The stage may be left in the middle of a drag, and the view must accept touches when it
    // enters again.
    endTouch();
    Layer::onExit();
}

// ---------------------------------------------------------------- drawing

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    const AffineTransform world = worldTransformFor(parentTransform);
    if (!m_clipping) {
        visitChildrenAndDraw(renderer, world);
        return;
    }
    // Copied for the clip callback, which draws the view rectangle and not the size getContentSize
    // reports, as that belongs to the container.
    const Size view = m_viewSize;
    renderer.pushClip(
        [&renderer, world, view] {
            V2F_C4B_T2F_Quad quad;
            // Each corner goes through the world transform, so the clip shape follows a scaled or
            // rotated view.
            quad.bl.pos = world.applyToPoint(Vec2(0, 0));
            quad.br.pos = world.applyToPoint(Vec2(view.width, 0));
            quad.tl.pos = world.applyToPoint(Vec2(0, view.height));
            quad.tr.pos = world.applyToPoint(Vec2(view.width, view.height));
            renderer.drawQuad(nullptr, quad);
        },
        1.0f, false);
    visitChildrenAndDraw(renderer, world);
    // Must match the push above, or the clip would also apply to whatever is drawn after this
    // view.
    renderer.popClip();
}

}  // namespace eng
