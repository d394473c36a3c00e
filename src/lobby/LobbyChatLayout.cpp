/*
 * Builds the lobby's chat panel and connects it both ways: the text box or the send button posts a
 * line, and lines reported by the dispatcher go into the scroll log. Both input paths end in
 * sendText(), which writes nothing to the log itself. Incoming lines take the other path, from
 * onPublicMessage() through addChat(). init() only builds the widgets, so start() has to run
 * before lines arrive.
 */
#include "lobby/LobbyChatLayout.h"

#include "com/security/network/CmdSendChatAll.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListener.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/ButtonUtil.h"
#include "ui/TextScroll.h"

using eng::Color3B;
using eng::Vec2;

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntel.ttf";
const Color3B kTint(166, 166, 166);
}  // namespace

LobbyChatLayout* LobbyChatLayout::create() {
    return eng::createRef<LobbyChatLayout>();
}

LobbyChatLayout::~LobbyChatLayout() {
    // m_input is still null when init() failed before creating it. A box kept alive by some other
    // reference would otherwise go on calling a destroyed delegate.
    if (m_input) m_input->setDelegate(nullptr);
    // The observer base leaves every dispatcher as well; this says it where it is wanted.
    if (SocketListener* dispatcher = SocketListener::getCurrent()) dispatcher->removeEventListener(this);
}

bool LobbyChatLayout::init() {
    if (!eng::Node::init()) return false;
    m_panel = eng::Scale9Sprite::create("lobby/bg_Chat.png");
    m_panel->setAnchorPoint(Vec2(0, 0));
    m_panel->setPosition(90, -20);
    addChild(m_panel);
    const eng::Size panel = m_panel->getContentSize();
    setContentSize(panel);

    // The log and the panel are siblings, so both positions are in this node's space. The panel's
    // bottom is at -20 and the log's at 70, 90 above it; the height less 180 leaves the same 90
    // free at the top.
    m_scroll = TextScroll::create(eng::Size(panel.width - 50, panel.height - 180));
    m_scroll->setAnchorPoint(Vec2(0, 0));
    m_scroll->setPosition(105, 70);
    addChild(m_scroll);

    eng::Scale9Sprite* pressed = eng::Scale9Sprite::create("chat/bg_textchat.png");
    pressed->setColor(Color3B(200, 200, 200));
    m_input =
        eng::EditBox::create(eng::Size(234, 46), eng::Scale9Sprite::create("chat/bg_textchat.png"), pressed);
    m_input->setPlaceHolder("");
    m_input->setFont(kFont, 25);
    m_input->setPlaceholderFont(kFont, 25);
    m_input->setPlaceholderFontColor(kTint);
    m_input->setFontColor(Color3B(0, 0, 0));
    m_input->setMaxLength(kMaxInput);
    m_input->setInputFlag(eng::EditBox::INITIAL_CAPS_SENTENCE);
    m_input->setReturnType(eng::EditBox::KeyboardReturnType::DONE);
    m_input->setTouchPriority(-2000);
    m_input->setAnchorPoint(Vec2(0, 0));
    m_input->setPosition(110, -5);
    m_input->setDelegate(this);
    addChild(m_input);

    eng::Menu* menu = eng::Menu::create();
    menu->setAnchorPoint(Vec2(0, 0));
    menu->setPosition(0, 0);
    addChild(menu);
    m_send = ButtonUtil::createButtonWithImage("chat/bt_gui.png", kTint, this,
                                               menu_selector(LobbyChatLayout::onSendBtnClicked));
    m_send->setAnchorPoint(Vec2(0, 0));
    // The box ends at x = 110 + 234 = 344, so the button's left edge at 342 overlaps it by 2
    // units. Move both together.
    m_send->setPosition(342, -5);
    menu->addChild(m_send);
    return true;
}

void LobbyChatLayout::start() {
    // Does nothing without a current dispatcher, so it must be called again once there is one.
    if (SocketListener* dispatcher = SocketListener::getCurrent()) dispatcher->addListener(this);
}

void LobbyChatLayout::onPublicMessage(const std::string& name, const std::string& text, int userId) {
    addChat(name, text, userId);
}

void LobbyChatLayout::addChat(const std::string& name, const std::string& text, int userId) {
    m_scroll->addNewText(name, text, false, userId);
}

void LobbyChatLayout::sendText() {
    const std::string text = m_input->getText();
    // The box is cleared after each post, so a return followed by a press of the send button posts
    // the line once: the second call stops here.
    if (text.empty()) return;
    CmdSendChatAll chat(text);
    chat.putData();
    SocketEV::getInstance()->send(&chat);
    m_input->setText("");
}

void LobbyChatLayout::editBoxReturn(eng::EditBox*) {
    sendText();
}

void LobbyChatLayout::onSendBtnClicked(eng::Ref*) {
    sendText();
}

void LobbyChatLayout::onExit() {
    eng::Node::onExit();
    // Dereferenced without a check: a layout that enters and leaves a scene must have passed
    // init().
    m_scroll->onReset();
}
