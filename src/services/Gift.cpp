/*
 * Builds a modal gift popup over a dimmed full-screen layer and plays it through to its closing
 * tap. create() hands the kind to initWithKind(), which fixes the title, the picture and whether
 * the counter shows. The enter callback then starts the pop-in and the bobbing, and the first OK
 * tap sets off the coin effect, sends the one-time request for kStartUp and removes the layer.
 * Both server requests go through one helper and differ only in the command id.
 */
#include "services/Gift.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/SoundManager.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/SocketEV.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "ui/ButtonUtil.h"
#include "ui/CommonEffect.h"
#include "ui/LabelUtil.h"

using eng::Vec2;

namespace {
constexpr const char* kFolder = "contentUI/common/gift/";

// Sends a packet that carries just the command and controller id 1; both are set before pack()
// runs, and no other field is written.
void sendEmpty(int16_t command) {
    CPacket packet(16);
    packet.commandId = command;
    packet.controllerId = 1;
    packet.pack();
    SocketEV::getInstance()->send(&packet);
}

// Up 10 and back down, 2 s each way, for ever.
void bob(eng::Node* node) {
    // The moves are relative and cancel out, so a node keeps bobbing around the spot where
    // initWithKind() placed it.
    if (node == nullptr) return;
    node->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::EaseOut::create(eng::MoveBy::create(2.0f, Vec2(0, 10)), 2.0f),
                              eng::EaseOut::create(eng::MoveBy::create(2.0f, Vec2(0, -10)), 2.0f))));
}
}  // namespace

Gift* Gift::create(int kind, int) {
    auto* gift = new Gift();
    // A missing image or label fails the whole popup: the half-built object is deleted and the
    // caller gets null, so check the result.
    if (!gift->initWithKind(kind)) {
        delete gift;
        return nullptr;
    }
    gift->autorelease();
    return gift;
}

// Uses g0 for kStartUp and g1 for any other kind; a g0 of 50 gives
// "contentUI/common/gift/50k.png".
std::string Gift::pictureName(int kind) {
    const RemoteConfig& config = ConfigLoader::getInstance()->getRemoteConfig();
    return std::string(kFolder) + std::to_string(kind == kStartUp ? config.g0 : config.g1) + "k.png";
}

bool Gift::initWithKind(int kind) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 125), win.width, win.height)) return false;
    m_kind = kind;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    m_background = eng::Sprite::create(std::string(kFolder) + "bg_quatang.png");
    if (!m_background) return false;
    m_background->setPosition(win.width / 2, win.height / 2);
    addChild(m_background);
    const eng::Size bg = m_background->getContentSize();
    m_title = eng::Sprite::create(std::string(kFolder) +
                                  (kind == kStartUp ? "title_khoinghiep.png" : "title_hotro.png"));
    m_picture = eng::Sprite::create(pictureName(kind));
    m_money = eng::Sprite::create(std::string(kFolder) + "tienbay.png");
    if (!m_title || !m_picture || !m_money) return false;
    m_title->setAnchorPoint(Vec2(0, 1));
    m_title->setPosition(-10, bg.height + 10);
    m_background->addChild(m_title, 2);
    m_picture->setPosition(bg.width / 2, bg.height / 2 + 50);
    m_background->addChild(m_picture, 1);
    m_money->setPosition(bg.width / 2, bg.height / 2);
    m_background->addChild(m_money);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setTouchPriority(-3001);
    m_background->addChild(menu, 3);
    eng::MenuItemSprite* ok = ButtonUtil::createButtonWithImage(
        (std::string(kFolder) + "bt_dong_y.png").c_str(), this, menu_selector(Gift::onClickOk));
    if (!ok) return false;
    ok->setPosition(bg.width / 2, ok->getContentSize().height / 2 + 30);
    menu->addChild(ok);
    m_counter =
        LabelUtil::createLabelUtil("1/50", 35, eng::Color3B(255, 255, 255), "fonts/UTMNeoSansIntelBold.ttf");
    if (!m_counter) return false;
    m_counter->setAnchorPoint(Vec2(1, 0.5f));
    // With the anchor at the right edge, the text ends 50 short of the background's right side and
    // grows leftwards as the number gets longer.
    m_counter->setPosition(bg.width - 50, ok->getPositionY() - m_counter->getContentSize().height / 2);
    // The counter is created for both kinds and merely hidden for kStartUp, so setNumSupport() can
    // write to it without a null check.
    m_counter->setVisible(kind != kStartUp);
    m_background->addChild(m_counter, 3);
    return true;
}

void Gift::onEnterTransitionDidFinish() {
    eng::LayerColor::onEnterTransitionDidFinish();
    m_background->setScale(0.5f);
    m_background->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(1.0f, 1.0f)));
    bob(m_money);
    bob(m_picture);
}

void Gift::onClickOk(eng::Ref*) {
    // The popup goes with the first tap: the one-time gift is asked for once.
    if (m_done) return;
    // Set before any effect or request, so a second tap during this one's work returns at once.
    m_done = true;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    CommonEffect::createFireWorkCoinEffect(10, Vec2(win.width / 2, win.height / 2), Vec2(80, win.height - 80),
                                           0, 0.7f);
    SoundManager::playGetChip();
    if (m_kind == kStartUp) sendOneTimeGift();
    // Stays last because the parent may hold the last reference to the popup; no member is touched
    // after it.
    removeFromParent();
}

void Gift::sendOneTimeGift() {
    sendEmpty(kOneTimeGift);
}

void Gift::sendSupportBean() {
    sendEmpty(kSupportBean);
}

void Gift::setNumSupport(int n) {
    m_counter->setString(std::to_string(n) + "/50");
}

bool Gift::onTouchBegan(eng::Touch*) {
    return true;
}
