/*
 * Changes a node in one step: visibility, position, mirroring, removal from its parent, or a call
 * into user code. The init() methods only store arguments; the node is touched when update() runs
 * on m_target. The progress argument is ignored, so each further update() applies the change
 * again. Callbacks go from update() through the virtual execute(), which the N and ND variants
 * override to pass more arguments.
 */
#include "engine/actions/ActionInstants.h"

#include "engine/actions/FlipTarget.h"
#include "engine/scene/Node.h"

namespace eng {

Show* Show::create() {
    return createRef<Show>();
}

void Show::update(float) {
    if (m_target) m_target->setVisible(true);
}

Hide* Hide::create() {
    return createRef<Hide>();
}

void Hide::update(float) {
    if (m_target) m_target->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return createRef<ToggleVisibility>();
}

// Reads the current state on every call, so a second update() undoes the first.
void ToggleVisibility::update(float) {
    if (m_target) m_target->setVisible(!m_target->isVisible());
}

Place* Place::create(const Vec2& position) {
    return createRef<Place>(position);
}

bool Place::init(const Vec2& position) {
    m_position = position;
    return true;
}

void Place::update(float) {
    if (m_target) m_target->setPosition(m_position);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createRef<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    m_cleanup = cleanup;
    return true;
}

// The ActionManager holds a reference to a target with running actions, so under it the node
// outlives its own removal until the tick ends.
void RemoveSelf::update(float) {
    if (m_target) m_target->removeFromParentAndCleanup(m_cleanup);
}

FlipX* FlipX::create(bool flip) {
    return createRef<FlipX>(flip);
}

bool FlipX::init(bool flip) {
    m_flip = flip;
    return true;
}

void FlipX::update(float) {
    // The cast gives null for a null target too, so this one test covers both cases.
    if (auto* flippable = dynamic_cast<FlipTarget*>(m_target)) flippable->setFlipX(m_flip);
}

FlipY* FlipY::create(bool flip) {
    return createRef<FlipY>(flip);
}

bool FlipY::init(bool flip) {
    m_flip = flip;
    return true;
}

void FlipY::update(float) {
    if (auto* flippable = dynamic_cast<FlipTarget*>(m_target)) flippable->setFlipY(m_flip);
}

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    return createRef<CallFunc>(target, selector);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return createRef<CallFunc>(std::move(function));
}

bool CallFunc::init(Ref* target, SEL_CallFunc selector) {
    m_callTarget.reset(target);
    m_selector = selector;
    return true;
}

bool CallFunc::init(std::function<void()> function) {
    m_function = std::move(function);
    return true;
}

void CallFunc::update(float) {
    execute();
}

// A closure takes precedence over a target with a selector; with neither set, nothing is called.
void CallFunc::execute() {
    if (m_function) {
        m_function();
    } else if (m_callTarget && m_selector) {
        (m_callTarget.get()->*m_selector)();
    }
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    return createRef<CallFuncN>(target, selector);
}

bool CallFuncN::init(Ref* target, SEL_CallFuncN selector) {
    m_callTarget.reset(target);
    m_selectorN = selector;
    return true;
}

void CallFuncN::execute() {
    if (m_callTarget && m_selectorN) (m_callTarget.get()->*m_selectorN)(m_target);
}

CallFuncND* CallFuncND::create(Ref* target, SEL_CallFuncND selector, void* data) {
    return createRef<CallFuncND>(target, selector, data);
}

// The data pointer is stored as it is, so whatever it points to must still be valid when the
// selector uses it.
bool CallFuncND::init(Ref* target, SEL_CallFuncND selector, void* data) {
    m_callTarget.reset(target);
    m_selectorND = selector;
    m_data = data;
    return true;
}

void CallFuncND::execute() {
    if (m_callTarget && m_selectorND) (m_callTarget.get()->*m_selectorND)(m_target, m_data);
}

}  // namespace eng
