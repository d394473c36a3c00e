/*
 * Builds the chat panel and carries lines both ways. A line typed in the field reaches
 * editBoxReturn through the edit box delegate and goes out on the socket; it is not added to the
 * list there. Incoming lines arrive through onPublicMessage, once start has joined the current
 * dispatcher, and addChat puts them in the scrolling list.
 */
#include "minigames/taixiu/TX_Chat.h"

#include "com/security/network/CmdSendChatAll.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListener.h"
#include "engine/views/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "minigames/taixiu/TX_SendNotifyChatFromServer.h"
#include "ui/ButtonUtil.h"
#include "ui/TextScroll.h"

using namespace eng;

TX_Chat* TX_Chat::create() {
    return createRef<TX_Chat>();
}

bool TX_Chat::init() {
    if (!Node::init()) return false;
    m_background = Scale9Sprite::createWithSpriteFrameName("game/taixiu/bg_chat.png");
    m_background->setAnchorPoint(Vec2(0, 0));
    m_background->setPosition(90, -20);
    addChild(m_background);
    const Size bg = m_background->getContentSize();
    setContentSize(bg);
    m_lines = TextScroll::create(Size(bg.width - 20, bg.height - 125));
    m_lines->setAnchorPoint(Vec2(0, 0));
    m_lines->setPosition(105, 55);
    addChild(m_lines, 1);

    Scale9Sprite* normal = Scale9Sprite::createWithSpriteFrameName("game/taixiu/boxChat.png");
    // The pressed look needs a sprite of its own, as greying a shared one would tint the normal
    // state too.
    Scale9Sprite* pressed = Scale9Sprite::createWithSpriteFrameName("game/taixiu/boxChat.png");
    pressed->setColor(Color3B(200, 200, 200));
    m_field = EditBox::create(Size(322, 60), normal, pressed);
    m_field->setAnchorPoint(Vec2(0, 0));
    m_field->setPosition(105, -5);
    m_field->setTouchPriority(kFieldPriority);
    m_field->setPlaceHolder("           ");
    m_field->setFont("fonts/UTMNeoSansIntel.ttf", 25);
    m_field->setPlaceholderFont("fonts/UTMNeoSansIntel.ttf", 25);
    m_field->setPlaceholderFontColor(Color3B(166, 166, 166));
    m_field->setFontColor(Color3B(0, 0, 0));
    m_field->setMaxLength(300);
    m_field->setInputFlag(EditBox::INITIAL_CAPS_SENTENCE);
    m_field->setReturnType(EditBox::KeyboardReturnType::DONE);
    m_field->setDelegate(this);
    addChild(m_field, 2);

    m_sendSpot = Menu::create();
    m_sendSpot->setPosition(0, 0);
    m_sendSpot->setTouchPriority(kSendSpotPriority);
    addChild(m_sendSpot, 100);
    if (MenuItemSprite* spot = ButtonUtil::createButtonWithImage(
            "game/taixiu/send.png", Color3B(166, 166, 166), this, menu_selector(TX_Chat::onSendSpot))) {
        // Fully transparent but still a menu item. The field spans x 105 to 427, so from 385 on
        // this covers its last 42 units.
        spot->setOpacity(0);
        spot->setAnchorPoint(Vec2(0, 0));
        spot->setPosition(385, 0);
        m_sendSpot->addChild(spot);
    }
    return true;
}

TX_Chat::~TX_Chat() {
    if (SocketListener* d = SocketListener::getCurrent()) d->removeEventListener(this);
}

void TX_Chat::start() {
    // Not part of init: a new panel hears no messages until its owner calls this.
    if (SocketListener* d = SocketListener::getCurrent()) d->addListener(this);
}

void TX_Chat::onPublicMessage(const std::string& name, const std::string& text, int userId) {
    addChat(name, text, userId);
}

void TX_Chat::addChat(const std::string& name, const std::string& text, int userId) {
    m_lines->addNewText(name, text, false, userId);
}

void TX_Chat::clearChat() {
    m_lines->onReset();
}

void TX_Chat::editBoxReturn(const std::string& text) {
    if (text.empty()) return;
    SocketEV* socket = SocketEV::getInstance();
    // The mode picks the command. The lobby line is filled by putData before it is sent, while the
    // table line goes out as constructed.
    if (socket->isMiniGame()) {
        CmdSendChatAll line(text);
        line.putData();
        socket->send(&line);
    } else {
        TX_SendNotifyChatFromServer line(text);
        socket->send(&line);
    }
}

void TX_Chat::editBoxReturn(EditBox* box) {
    // The text must be sent before the field is cleared. An empty field sends nothing and is
    // cleared all the same.
    editBoxReturn(box->getText());
    // The line shows when the server sends it back.
    box->setText("");
}

// Leaving the scene empties the list but keeps the registration made by start, so lines that
// arrive afterwards are still added.
void TX_Chat::onExit() {
    Node::onExit();
    clearChat();
}
