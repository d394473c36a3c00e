/*
 * Claims touches according to its swallow flag and remembers its registration, so that repeated
 * requests do not register it twice.
 */
#include "ui/TouchLayer.h"

using namespace eng;

TouchLayer* TouchLayer::create(bool swallow, int priority) {
    auto* obj = new TouchLayer();
    if (!obj->initWithSwallow(swallow, priority)) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

bool TouchLayer::initWithSwallow(bool swallow, int priority) {
    if (!Layer::init()) return false;
    m_swallow = swallow;
    setSwallowsTouches(swallow);
    // Set before touches are enabled, so a registration made at that point already has the right
    // priority.
    Layer::setTouchPriority(priority);
    Layer::setTouchEnabled(true);
    return true;
}

void TouchLayer::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
}

bool TouchLayer::onTouchBegan(Touch* /*touch*/) {
    // False declines the touch, leaving it to the handlers below.
    return m_swallow;
}

void TouchLayer::registerWithTouchDispatcher() {
    if (m_registered) return;
    Layer::registerWithTouchDispatcher();
    m_registered = true;
}

void TouchLayer::unregisterWithTouchDispatcher() {
    Layer::unregisterWithTouchDispatcher();
    m_registered = false;
}
