/*
 * Assembles the lobby scene and keeps a strip of news near its top. init adds the layer first,
 * then hangs the strip's frame and clipping node on that layer, and starts the notice schedule
 * that the destructor stops. Entering and leaving the scene drive the waiting cover from the
 * shared flag UserVO::isReconnect.
 */
#include "lobby/GameListScene.h"

#include "com/security/model/MessageVO.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/UserVO.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ClippingNode.h"
#include "lobby/GameListLayer.h"
#include "ui/NotifyMessage.h"

using namespace eng;

GameListScene* GameListScene::create() {
    return createRef<GameListScene>();
}

GameListScene::~GameListScene() {
    MessageVO::getInst()->unScheduleNoTiText();
}

bool GameListScene::init() {
    if (!Scene::init()) return false;
    m_layer = GameListLayer::create();
    if (!m_layer) return false;
    addChild(m_layer);

    const Size win = Director::getInstance()->getWinSize();
    MessageVO* notices = MessageVO::getInst();
    m_ticker = NotifyMessage::createNotifyMessage(notices->getAllMessages(), 28, Color3B(255, 255, 255),
                                                  Size(win.width - 114, 70));
    if (m_ticker) {
        m_ticker->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_ticker->start();
        m_ticker->setTouchPriority(0);
    }
    notices->onScheduleNotiText();

    // The bar lives in the lobby layer, under the popups the layer opens over the page.
    Sprite* frame = Sprite::create("util/bg_tinTuc_2.png");
    frame->setAnchorPoint(Vec2(0.5f, 1));
    frame->setPosition(win.width / 2, win.height - 125);
    m_layer->addChild(frame, 1);

    Sprite* stencil = Sprite::create("util/bg_tinTuc.png");
    const Size stencilSize = stencil->getContentSize();
    // Centred at half its own size, the stencil fills the clip's content area.
    stencil->setPosition(stencilSize.width / 2, stencilSize.height / 2);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setContentSize(stencilSize);
    clip->setAnchorPoint(Vec2(0.5f, 1));
    clip->setPosition(win.width / 2, win.height - 130);
    m_layer->addChild(clip, 1);
    if (m_ticker) {
        m_ticker->setPosition(stencilSize.width / 2, stencilSize.height / 2 + 10);
        clip->addChild(m_ticker);
    }

    const Size frameSize = Director::getInstance()->getFrameSize();
    if (frameSize.width > 0 && frameSize.height > 0) {
        // Screens wider than 16:9 shrink the clip and lift both it and the frame by 5. At
        // 2400x1080 the ratio is 2.22, so f is 0.8; at 4:3 f is 1.33 and nothing changes.
        const float f = (16.0f / 9.0f) / (frameSize.width / frameSize.height);
        if (f < 1.0f) {
            clip->setScale(f);
            clip->setPositionY(win.height - 125);
            frame->setPositionY(win.height - 120);
        }
    }
    return true;
}

void GameListScene::onEnter() {
    Scene::onEnter();
    if (UserVO::isReconnect) ScreenPort::get()->startWaitingScreen(ScreenPort::kNoTimeOut);
}

void GameListScene::onExit() {
    ScreenPort::get()->stopWaitingScreen();
    // Cleared on leaving, so the next visit to the lobby raises no cover unless a new rejoin sets
    // the flag.
    UserVO::isReconnect = false;
    Scene::onExit();
}
