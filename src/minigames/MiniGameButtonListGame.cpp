#include "minigames/MiniGameButtonListGame.h"

#include "com/security/model/ConfigLoader.h"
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

MiniGameButtonListGame* MiniGameButtonListGame::s_instance = nullptr;

MiniGameButtonListGame* MiniGameButtonListGame::getInstace() {
    if (!s_instance) {
        s_instance = new MiniGameButtonListGame();
        if (!s_instance->init()) {
            delete s_instance;
            s_instance = nullptr;
        }
    }
    return s_instance;
}

void MiniGameButtonListGame::destroyInstance() {
    if (!s_instance) return;
    s_instance->removeFromParent();
    s_instance->release();
    s_instance = nullptr;
}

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
    if (!node) return;
    retain();
    removeFromParentAndCleanup(false);
    node->addChild(this, kZOrder);
    release();
}

void MiniGameButtonListGame::onEnter() {
    Layer::onEnter();
    m_content->activeTick();
}

bool MiniGameButtonListGame::onTouchBegan(Touch* touch) {
    const Vec2 p = convertTouchToNodeSpace(touch);
    const Size s = getContentSize();
    if (p.x < 0 || p.y < 0 || p.x > s.width || p.y > s.height) return false;
    stopAllActions();
    m_content->setOpacityBegan();
    return true;
}

void MiniGameButtonListGame::onTouchEnded(Touch* touch) {
    const Vec2 moved = touch->getLocation() - touch->getStartLocation();
    if (moved.x * moved.x + moved.y * moved.y < 50 * 50) {
        showContent1();
        m_content->setOpacityEnd();
    }
}

void MiniGameButtonListGame::showContent1() {
    MiniGamePlace::openTaiXiu(101);
}

void MiniGameButtonListGame::updateTaiXiuOverView1(int turnType, int seconds, signed char result) {
    if (!ConfigLoader::getInstance()->isGameEnabled("TaiXiu", MiniGamePlace::current())) return;
    m_content->setTime(seconds, turnType);
    if (turnType != 2) return;
    if (result == 0)
        m_content->showResult(true);
    else if (result == 1)
        m_content->showResult(false);
}
