/*
 * Connects a screen-sized node to touch and back-key input. The enabled flags hold what the layer
 * wants, while registration with the dispatchers lasts only while it is running: onEnter
 * registers, onExit removes, and the setters do either at once on a running layer. The touch and
 * key callbacks do nothing by default and are there to be overridden.
 */
#include "engine/scene/Layer.h"

#include <cstdio>

#include "engine/scene/Director.h"

namespace eng {

Layer* Layer::create() {
    return createRef<Layer>();
}

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Takes the design size at creation; a later change of the design resolution does not resize
    // the layer.
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::describe(std::string& out) const {
    // The longest text, with an 11-character priority, takes 32 characters plus the terminator, so
    // it fits.
    char buf[64];
    if (m_touchEnabled) {
        std::snprintf(buf, sizeof buf, " priority=%d swallows=%d", m_touchPriority,
                      m_swallowsTouches ? 1 : 0);
        out += buf;
    }
    if (m_keypadEnabled) out += " keypad=1";
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    // Off stage only the flag changes; onEnter() reads it later.
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        unregisterWithTouchDispatcher();
}

void Layer::setTouchPriority(int priority) {
    if (m_touchPriority == priority) return;
    m_touchPriority = priority;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    // An unregistered layer just keeps the number and passes it on at its next registration.
    if (dispatcher->isRegistered(this)) dispatcher->setPriority(priority, this);
}

void Layer::registerWithTouchDispatcher() {
    // Priority and swallowing are handed over here, so both should be set before the layer
    // registers.
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_touchPriority,
                                                                       m_swallowsTouches);
}

void Layer::unregisterWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    // Same rule as for touches: a layer that is not running waits for onEnter().
    if (!isRunning()) return;
    KeyDispatcher* keys = Director::getInstance()->getKeyDispatcher();
    if (enabled)
        keys->addDelegate(this);
    else
        keys->removeDelegate(this);
}

bool Layer::onTouchBegan(Touch* /*touch*/) {
    return false;
}
void Layer::onTouchMoved(Touch* /*touch*/) {}
void Layer::onTouchEnded(Touch* /*touch*/) {}
void Layer::onTouchCancelled(Touch* /*touch*/) {}
void Layer::keyBackClicked() {}

void Layer::onEnter() {
    // Registered before the children enter, so a child of equal priority is the more recent one.
    if (m_touchEnabled) registerWithTouchDispatcher();
    if (m_keypadEnabled) Director::getInstance()->getKeyDispatcher()->addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    // The flags stay set, so a layer that enters again is registered again.
    if (m_touchEnabled) unregisterWithTouchDispatcher();
    if (m_keypadEnabled) Director::getInstance()->getKeyDispatcher()->removeDelegate(this);
    Node::onExit();
}

}  // namespace eng
