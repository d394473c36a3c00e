/*
 * Keeps a tree of nodes in which a parent retains its children and a child points back without
 * retaining. Geometry setters just mark the cached transform dirty and it is rebuilt on demand,
 * while colour and opacity are pushed down the tree as soon as they change. Entering and leaving
 * the stage runs through the subtree and resumes or pauses the timers and actions held by the
 * director's scheduler and action manager. Hooks may add or remove nodes at any point, so loops
 * that call them walk a retained snapshot and check the parent again before each call.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {

// Shared by all nodes and raised on each insert or reorder, so no two siblings tie when sorted.
uint64_t g_orderOfArrival = 0;

// Multiplies two values as fractions of 255, rounding down: 255 leaves the other unchanged, and
// 128 with 128 gives 64.
uint8_t mul255(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(static_cast<unsigned>(a) * b / 255u);
}

float tanDegrees(float deg) {
    return std::tan(deg * static_cast<float>(M_PI) / 180.0f);
}

}  // namespace

Node* Node::create() {
    return createRef<Node>();
}

bool Node::init() {
    return true;
}

Node::Node() = default;

// Sends no exit or cleanup hooks. A child still retained elsewhere lives on with a null parent
// instead of a dangling one.
Node::~Node() {
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
}

Scheduler* Node::scheduler() const {
    return Director::getInstance()->getScheduler();
}
ActionManager* Node::actionManager() const {
    return Director::getInstance()->getActionManager();
}

// ---------------------------------------------------------------- properties

void Node::setPosition(const Vec2& position) {
    m_position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchor = anchor;
    markTransformDirty();
}

// Anchor (0.5, 0.5) on a 100 x 40 node gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
    return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    // The anchor offset in points depends on the size, so a resize moves the content too.
    markTransformDirty();
}

void Node::setScale(float scale) {
    m_scaleX = m_scaleY = scale;
    markTransformDirty();
}

void Node::setScaleX(float sx) {
    m_scaleX = sx;
    markTransformDirty();
}

void Node::setScaleY(float sy) {
    m_scaleY = sy;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    m_skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    m_skewY = degrees;
    markTransformDirty();
}

// Leaves the cached transform valid, because the factor is applied separately in
// worldTransformFor.
void Node::setWidthFactor(float factor) {
    m_widthFactor = factor;
}

void Node::setVisible(bool visible) {
    m_visible = visible;
}

// Under a parent this also renews the arrival number, so even setting the same z moves the node
// behind its equals in the order, to be drawn after them.
void Node::setZOrder(int z) {
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_zOrder = z;
}

// ---------------------------------------------------------------- colour and opacity

uint8_t Node::parentDisplayedOpacity() const {
    // 255 is the neutral factor, used for a root or under a parent that doesn't cascade.
    return (m_parent && m_parent->m_cascadeOpacity) ? m_parent->m_displayedOpacity : 255;
}

Color3B Node::parentDisplayedColor() const {
    return (m_parent && m_parent->m_cascadeColor) ? m_parent->m_displayedColor : colors::WHITE;
}

void Node::setColor(const Color3B& color) {
    m_realColor = color;
    updateDisplayedColor(parentDisplayedColor());
}

void Node::setOpacity(uint8_t opacity) {
    m_realOpacity = opacity;
    updateDisplayedOpacity(parentDisplayedOpacity());
}

// Recomputes from the node's own value, so repeated calls don't accumulate. The recursion stops at
// a node that doesn't cascade, since its children don't depend on it.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    m_displayedOpacity = mul255(m_realOpacity, parentOpacity);
    if (m_cascadeOpacity)
        for (Node* child : m_children) child->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    m_displayedColor = {mul255(m_realColor.r, parentColor.r), mul255(m_realColor.g, parentColor.g),
                        mul255(m_realColor.b, parentColor.b)};
    if (m_cascadeColor)
        for (Node* child : m_children) child->updateDisplayedColor(m_displayedColor);
}

void Node::setCascadeOpacityEnabled(bool on) {
    if (m_cascadeOpacity == on) return;
    m_cascadeOpacity = on;
    // Switching off also has to reach the children, or they would keep the parent's last factor.
    for (Node* child : m_children) child->updateDisplayedOpacity(on ? m_displayedOpacity : 255);
}

void Node::setCascadeColorEnabled(bool on) {
    if (m_cascadeColor == on) return;
    m_cascadeColor = on;
    for (Node* child : m_children) child->updateDisplayedColor(on ? m_displayedColor : colors::WHITE);
}

// ---------------------------------------------------------------- children

void Node::addChild(Node* child) {
    // A null child is dropped here without the log line that the three-argument overload writes.
    if (child) addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->m_tag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) {
        ENG_LOGW("Node: addChild ignored: null child");
        return;
    }
    if (child->m_parent) {
        ENG_LOGW("Node: addChild ignored: %s already has a parent", child->typeName());
        return;
    }
    // The walk starts at this node, so adding a node to itself is refused as well. A cycle would
    // make the recursive passes and the climbs to the root endless.
    for (const Node* p = this; p; p = p->m_parent) {
        if (p == child) {
            ENG_LOGW("Node: addChild ignored: %s would become its own descendant", child->typeName());
            return;
        }
    }
    // Balanced by the release in detachChild or in the destructor.
    child->retain();
    child->m_zOrder = z;
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child);
    child->updateDisplayedOpacity(m_cascadeOpacity ? m_displayedOpacity : 255);
    child->updateDisplayedColor(m_cascadeColor ? m_displayedColor : colors::WHITE);
    if (m_running) {
        // The child's onEnter may remove it again and drop the parent's reference, and m_running
        // is read afterwards.
        RefPtr<Node> keep(child);
        child->onEnter();
        // A child joining after the transition gets the hook it missed, unless its onEnter already
        // took it off stage.
        if (m_transitionFinished && child->m_running) child->onEnterTransitionDidFinish();
    }
}

// Appends without sorting. Comparing with the last child is enough, as it has the largest z in a
// sorted list: after z 0, 0, 5 a new 5 is in place, while a 3 marks the list unsorted.
void Node::insertChild(Node* child) {
    child->m_orderOfArrival = ++g_orderOfArrival;
    // The newest arrival goes after its equals: in place when nothing has a larger z.
    if (!m_children.empty() && m_children.back()->m_zOrder > child->m_zOrder) m_childrenUnsorted = true;
    m_children.push_back(child);
}

// std::sort doesn't keep equal elements in order, so the arrival number decides between equal z.
// It is const because getChildren sorts on reading.
void Node::sortChildren() const {
    std::sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        return a->m_zOrder != b->m_zOrder ? a->m_zOrder < b->m_zOrder
                                          : a->m_orderOfArrival < b->m_orderOfArrival;
    });
    m_childrenUnsorted = false;
}

Node* Node::getChildByTag(int tag) const {
    // Untagged nodes hold this value, so a search for it would otherwise return an arbitrary one
    // of them.
    if (tag == kNodeTagInvalid) return nullptr;
    for (Node* child : getChildren())
        if (child->m_tag == tag) return child;
    return nullptr;
}

// Marks the list and leaves the sorting to the next getChildren, so many z changes cost one sort.
void Node::reorderChild(Node* child, int z) {
    if (!child || child->m_parent != this) return;
    child->m_zOrder = z;
    child->m_orderOfArrival = ++g_orderOfArrival;
    m_childrenUnsorted = true;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    detachChild(child, cleanup);
}

// Runs the exit and cleanup hooks while the child is still linked, so they can reach the parent,
// and unlinks it afterwards.
void Node::detachChild(Node* child, bool cleanup) {
    // Re-entry (a removal from inside the child's own exit) does nothing.
    if (child->m_detaching) return;
    RefPtr<Node> keep(child);
    child->m_detaching = true;
    exitChild(child, true);
    if (cleanup) child->cleanup();
    child->m_detaching = false;
    // The hooks may have changed the tree, so ownership is checked again before the reference is
    // given up.
    if (child->m_parent != this) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    // The child may be absent because removeAllChildrenWithCleanup empties the list first; the
    // steps below still apply.
    if (it != m_children.end()) m_children.erase(it);
    child->m_parent = nullptr;
    // Neutral factors remove the old parent's tint and fading, leaving the child with its own
    // values.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(colors::WHITE);
    child->release();
}

// If a child removes itself inside an exit sent by its parent, m_exiting is set, so this returns
// at once and detachChild goes on to unlink it. A child that isn't running gets no exit hooks.
void Node::exitChild(Node* child, bool transitionStart) {
    if (!child->m_running || child->m_exiting) return;
    child->m_exiting = true;
    if (transitionStart) child->onExitTransitionDidStart();
    child->onExit();
    child->m_exiting = false;
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
    else
        ENG_LOGD("Node: removeChildByTag: no child with tag %d", tag);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The list empties at once rather than shifting once per child; each child keeps the
    // parent's reference until its own detach below, and leaves in order.
    const std::vector<RefPtr<Node>> leaving = childrenSnapshot();
    // The hooks below see an empty list. A node they add is not in the snapshot, so it stays as a
    // child.
    m_children.clear();
    m_childrenUnsorted = false;
    for (const RefPtr<Node>& child : leaving)
        if (child->m_parent == this) detachChild(child.get(), cleanup);
}

// Goes through getChildren, so the snapshot is in draw order.
std::vector<RefPtr<Node>> Node::childrenSnapshot() const {
    const std::vector<Node*>& children = getChildren();
    return std::vector<RefPtr<Node>>(children.begin(), children.end());
}

// ---------------------------------------------------------------- geometry

const AffineTransform& Node::nodeToParentTransform() const {
    // The returned reference is to the cache, so its contents change when the transform is next
    // rebuilt.
    if (!m_transformDirty) return m_transform;
    const Vec2 ap = getAnchorPointInPoints();
    Vec2 pos = m_position;
    // Cancels the anchor shift for an unscaled, unrotated node, whose corner then sits on the
    // position. Scale and rotation still pivot on the anchor.
    if (m_ignoreAnchor) pos += ap;
    // Anchor to origin, skew, scale, rotate, then move to the position.
    AffineTransform t = AffineTransform::translation(-ap.x, -ap.y);
    if (m_skewX != 0 || m_skewY != 0)
        t = AffineTransform::concat(t, AffineTransform(1, tanDegrees(m_skewY), tanDegrees(m_skewX), 1, 0, 0));
    t = AffineTransform::concat(t, AffineTransform::scaling(m_scaleX, m_scaleY));
    if (m_rotation != 0) t = AffineTransform::concat(t, AffineTransform::rotationDegrees(m_rotation));
    // Adding to tx and ty equals a final translation. For size 100 x 40, anchor (0.5, 0.5), scale
    // 2 and position (200, 100), the local origin goes to (-50, -20), then (-100, -40), then (100,
    // 60).
    t.tx += pos.x;
    t.ty += pos.y;
    m_transform = t;
    m_transformDirty = false;
    return m_transform;
}

AffineTransform Node::parentToNodeTransform() const {
    return nodeToParentTransform().invert();
}

// Climbs to the root on each call, applying the innermost transform first. The width factor is
// left out.
AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent)
        t = AffineTransform::concat(t, p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().invert();
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return worldToNodeTransform().applyToPoint(world);
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return nodeToWorldTransform().applyToPoint(local);
}

// With the anchor at (50, 20) in points, node-space (60, 30) becomes (10, 10).
Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

// Covers the node's own content size; children that reach outside it don't count.
Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

// Testing in node space lets a rotated or skewed node be hit on its true shape. Visibility is not
// considered.
bool Node::hitTest(const Vec2& world) const {
    const Vec2 p = convertToNodeSpace(world);
    return Rect(0, 0, m_contentSize.width, m_contentSize.height).containsPoint(p);
}

// ---------------------------------------------------------------- life cycle

void Node::onEnter() {
    m_transitionFinished = false;
    // Running first, so children added by a child's onEnter are entered by addChild.
    m_running = true;
    resumeSchedulerAndActions();
    // The m_running test skips a child that was already entered, for example one removed and added
    // again by a sibling's hook.
    for (const RefPtr<Node>& child : childrenSnapshot())
        if (child->m_parent == this && !child->m_running) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    // Set before the loop, so a child added by one of these hooks gets its own call from addChild
    // and is not in the snapshot.
    m_transitionFinished = true;
    for (const RefPtr<Node>& child : childrenSnapshot())
        if (child->m_parent == this && child->m_running) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (const RefPtr<Node>& child : childrenSnapshot())
        if (child->m_parent == this && child->m_running) child->onExitTransitionDidStart();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a node added by one of their hooks is not entered under
    // a parent that is leaving.
    m_running = false;
    m_transitionFinished = false;
    // Passes false because the transition hook travels down in its own pass,
    // onExitTransitionDidStart.
    for (const RefPtr<Node>& child : childrenSnapshot())
        if (child->m_parent == this) exitChild(child.get(), false);
}

// Doesn't depend on the running state, so nodes off stage lose their paused actions and timers
// too.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (const RefPtr<Node>& child : childrenSnapshot())
        if (child->m_parent == this) child->cleanup();
}

// ---------------------------------------------------------------- drawing

AffineTransform Node::worldTransformFor(const AffineTransform& parentTransform) const {
    if (m_widthFactor == 1) return AffineTransform::concat(nodeToParentTransform(), parentTransform);
    const Vec2 ap = getAnchorPointInPoints();
    AffineTransform flip = AffineTransform::translation(-ap.x, -ap.y);
    flip = AffineTransform::concat(flip, AffineTransform::scaling(m_widthFactor, 1));
    flip.tx += ap.x;
    flip.ty += ap.y;
    return AffineTransform::concat(AffineTransform::concat(flip, nodeToParentTransform()), parentTransform);
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    // Hiding a node hides its whole subtree, as the children are visited from here.
    if (!m_visible) return;
    visitChildrenAndDraw(renderer, worldTransformFor(parentTransform));
}

void Node::visitChildrenAndDraw(Renderer& renderer, const AffineTransform& world) {
    // A leaf avoids the snapshot and the extra retain.
    if (m_children.empty()) {
        draw(renderer, world);
        return;
    }
    // A child's visit may remove this node from the tree, and draw still has to run on it.
    RefPtr<Node> self(this);
    const std::vector<RefPtr<Node>> children = childrenSnapshot();
    // The index carries over between the loops, which relies on the sorted snapshot: with z -1, 0,
    // 2 the first child is drawn, then this node, then the other two.
    size_t i = 0;
    for (; i < children.size() && children[i]->m_zOrder < 0; ++i)
        if (children[i]->m_parent == this) children[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children.size(); ++i)
        if (children[i]->m_parent == this) children[i]->visit(renderer, world);
}

void Node::draw(Renderer& /*renderer*/, const AffineTransform& /*world*/) {}

// ---------------------------------------------------------------- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Off stage the action is added paused, and onEnter resumes it.
    actionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAction(Action* action) {
    if (action) actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) {
    return actionManager()->getActionByTag(tag, this);
}

void Node::stopAllActions() {
    actionManager()->removeAllActionsFromTarget(this);
}

unsigned Node::getNumberOfRunningActions() const {
    return actionManager()->numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// ---------------------------------------------------------------- timers

void Node::schedule(SEL_SCHEDULE selector) {
    schedule(selector, 0, Scheduler::kRepeatForever, 0);
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, Scheduler::kRepeatForever, 0);
}

// The selector overloads all end here. A timer set up off stage starts paused, like an action.
void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    scheduler()->schedule(static_cast<Ref*>(this), selector, interval, repeat, delay, !m_running);
}

// Repeat 0 leaves the single call, and the wait is carried by the delay rather than the interval.
void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    schedule(selector, 0, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    scheduler()->unschedule(selector, static_cast<Ref*>(this));
}

// The key identifies the callback for unschedule, since a std::function can't be compared with
// another.
void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
    scheduler()->schedule(std::move(callback), static_cast<Ref*>(this), interval, repeat, delay, !m_running,
                          key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    scheduler()->unschedule(key, static_cast<Ref*>(this));
}

bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return scheduler()->isScheduled(selector, this);
}

void Node::unscheduleAllSelectors() {
    scheduler()->unscheduleAllForTarget(static_cast<Ref*>(this));
}

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler()->scheduleUpdate(static_cast<Ref*>(this), priority, !m_running);
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdate(static_cast<Ref*>(this));
}

// Affects this node alone; onExit reaches the children by sending each its own exit.
void Node::pauseSchedulerAndActions() {
    scheduler()->pauseTarget(static_cast<Ref*>(this));
    actionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler()->resumeTarget(static_cast<Ref*>(this));
    actionManager()->resumeTarget(this);
}

}  // namespace eng
