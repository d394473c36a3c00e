/*
 * Shows public chat lines in a TextScroll and sends what is typed into an edit box as a
 * CmdSendChatAll packet. After start, the panel is registered as a listener with the current
 * SocketListener and stays so until its destructor.
 */
#include "ui/ChatLayout.h"

#include "com/security/network/CmdSendChatAll.h"
#include "com/security/network/SocketListener.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/SocketSend.h"
#include "ui/TextScroll.h"

using namespace eng;

ChatLayout* ChatLayout::create() {
    return createRef<ChatLayout>();
}

ChatLayout::~ChatLayout() {
    // Takes the panel out of the dispatcher, which would otherwise be left with a pointer to a
    // destroyed listener.
    SocketListener::forgetObserver(this);
}

bool ChatLayout::init() {
    if (!Node::init()) return false;
    const float height = Director::getInstance()->getWinSize().height;
    // A window 720 high gives a panel 280 high; the line picture's top edge is then at 285, 5
    // above the panel.
    const Size size(450, height - 440);
    if (Scale9Sprite* panel = Scale9Sprite::create("lobby/bgchat.png")) {
        panel->setPreferredSize(size);
        panel->setAnchorPoint(Vec2(0, 0));
        panel->setOpacity(0);
        panel->setPosition(0, 0);
        addChild(panel);
    }
    setContentSize(size);
    if (Sprite* line = Sprite::create("lobby/line_chat.png")) {
        line->setAnchorPoint(Vec2(0, 1));
        line->setPosition(50, height - 435);
        addChild(line);
    }
    m_log = TextScroll::create(size);
    if (!m_log) return false;
    m_log->setAnchorPoint(Vec2(0, 0));
    m_log->setPosition(0, 0);
    addChild(m_log);
    return true;
}

void ChatLayout::onPublicMessageInGame(const std::string& name, const std::string& text, int userId) {
    m_log->addNewText(name, text, false, userId);
}

void ChatLayout::onExit() {
    Node::onExit();
    // Leaving the scene resets the log, so m_log must still exist at this point.
    m_log->onReset();
}

void ChatLayout::start() {
    // Without a current dispatcher nothing is registered, and start has to be called again later.
    if (SocketListener* lobby = SocketListener::getCurrent()) lobby->addListener(this);
}

void ChatLayout::editBoxReturn(EditBox* box) {
    if (box->getText().empty()) return;
    CmdSendChatAll line(box->getText());
    line.putData();
    SocketSend::send(line);
    box->setText("");
}

void ChatLayout::onSendBtnClicked(Ref*) {}
