/*
 * Wraps one TaixiuButtonGameList in a touchable layer of the same size, so the hit test covers the
 * content's box. A touch inside is claimed, and if it ends as a tap the Tai Xiu window is
 * requested through MiniGamePlace. Turn, seconds and result are handed straight to the content.
 */
#include "minigames/MiniGameButtonListGame.h"

#include "com/security/model/ScreenPort.h"
#include "com/security/network/SocketEV.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/MiniGameController.h"
#include "minigames/MiniGamePlace.h"
#include "minigames/TaixiuButtonGameList.h"
#include "minigames/taixiu/TX_GameView.h"

using namespace eng;

bool MiniGameButtonListGame::init() {
    if (!Layer::init()) return false;
    m_content = TaixiuButtonGameList::create();
    addChild(m_content);
    setContentSize(m_content->getContentSize());
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0, 0));
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    setPosition(getContentSize().width / 2 + 120, 10);
    return true;
}

void MiniGameButtonListGame::addToParent1(Node* node) {
    moveOnto(node, kZOrder);
}

void MiniGameButtonListGame::onEnter() {
    Layer::onEnter();
    m_content->activeTick();
}

bool MiniGameButtonListGame::onTouchBegan(Touch* touch) {
    if (!touchHits(touch)) return false;
    stopAllActions();
    m_content->setOpacityBegan();
    return true;
}

void MiniGameButtonListGame::onTouchEnded(Touch* touch) {
    // With the default distance of 50, a move of 30 by 30 gives 1800, below 2500, and counts as a
    // tap; 40 by 40 gives 3200 and does not.
    if (isTap(touch)) {
        showContent1();
        m_content->setOpacityEnd();
    }
}

void MiniGameButtonListGame::showContent1() {
    MiniGamePlace::openTaiXiu(101);
}

void MiniGameButtonListGame::updateTaiXiuOverView1(int turnType, int seconds, signed char result) {
    m_content->updateOverView(turnType, seconds, result);
}
