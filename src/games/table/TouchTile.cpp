/*
 * Keeps a tile registered with the touch dispatcher only while touch is on and the tile is on
 * stage. The setters store what is asked and onEnter applies it, so they may be called before the
 * tile is shown. A touch that begins inside the hit size is claimed, and its moves and end follow
 * it to the relay.
 */
#include "games/table/TouchTile.h"

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

using namespace eng;

void TouchTile::flipIn(Sprite* sprite, float delay, float seconds) {
    // The turn starts at 270 degrees, edge-on, and adds 90, so it ends at 360 facing front.
    sprite->runAction(Sequence::create(DelayTime::create(delay), Show::create(),
                                       OrbitCamera::create(seconds, 1, 0, 270, 90, 0, 0), nullptr));
}

void TouchTile::setTouchEnabled(bool on) {
    m_touchEnabled = on;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (on && m_onScreen) {
        if (!dispatcher->isRegistered(this)) dispatcher->addTargetedDelegate(this, m_touchPriority, true);
    } else {
        dispatcher->removeDelegate(this);
    }
}

void TouchTile::setTouchPriority(int priority) {
    m_touchPriority = priority;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (dispatcher->isRegistered(this)) dispatcher->setPriority(priority, this);
}

void TouchTile::onEnter() {
    Sprite::onEnter();
    // Set before setTouchEnabled, which would otherwise take its removing branch.
    m_onScreen = true;
    if (m_touchEnabled) setTouchEnabled(true);
}

void TouchTile::onExit() {
    m_onScreen = false;
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Sprite::onExit();
}

bool TouchTile::onTouchBegan(Touch* touch) {
    if (!Rect(0, 0, m_width, m_height).containsPoint(convertTouchToNodeSpace(touch))) return false;
    relayBegan(this, touch);
    return true;
}

void TouchTile::onTouchMoved(Touch* touch) {
    relayMoved(this, touch);
}

void TouchTile::onTouchEnded(Touch* touch) {
    relayEnded(this, touch);
}
