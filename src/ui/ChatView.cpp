/*
 * Runs the chat popup: a log, two tabs with emoticons and preset phrases, and an input box with a
 * send button. It lives off screen to the right, where init leaves it hidden; show slides it in
 * and close slides it out and then calls hide. Typed text leaves through send, emoticons go out at
 * once from onEmoSelected, and a chosen phrase only fills the input box. Received lines come in
 * through receiveMsg and go straight to the log. m_currentTab, m_tabs and m_tabContent share one
 * index, so their order must match.
 */
#include "ui/ChatView.h"

#include "com/security/model/SoundManager.h"
#include "com/security/network/SocketEV.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/ButtonUtil.h"
#include "ui/ChatLayout.h"
#include "ui/CheatEngine.h"
#include "ui/CmdSendChatMessage.h"
#include "ui/SocketSend.h"

using namespace eng;

namespace {

constexpr int kEmoticonCommand = 3001;
constexpr float kSlideSeconds = 0.25f;

Size winSize() {
    return Director::getInstance()->getWinSize();
}

// One tab look: its plate with the icon centred on it, nudged.
Sprite* tabLook(const char* plate, const char* icon, const Vec2& nudge) {
    Sprite* look = Sprite::create(plate);
    if (Sprite* i = Sprite::create(icon)) {
        const Size s = look->getContentSize();
        i->setPosition(s.width / 2 + nudge.x, s.height / 2 + nudge.y);
        look->addChild(i);
    }
    return look;
}

ScrollView* tabScroll(Node* content, const Vec2& at) {
    ScrollView* scroll = ScrollView::create(Size(600, 350), content);
    scroll->setDirection(ScrollView::Direction::VERTICAL);
    // The scroll range is taken from the list's size at this moment, so the list must be filled
    // before it is passed in.
    scroll->setContentSize(content->getContentSize());
    scroll->setAnchorPoint(Vec2(0, 0));
    scroll->setPosition(at);
    scroll->setTouchPriority(-8021);
    // Show the top of the list.
    scroll->setContentOffset(scroll->minContainerOffset());
    return scroll;
}

}  // namespace

ChatView* ChatView::create() {
    return createRef<ChatView>();
}

bool ChatView::init() {
    if (!OnTopObjectUtil::init()) return false;
    const Size win = winSize();
    const float W = win.width, H = win.height;
    setContentSize(win);

    Layer* backdrop = Layer::create();
    // The gradient covers W - 900 to W - 400 and ends at alpha 240, the alpha of the solid strip
    // that starts there, so no seam shows between them.
    LayerGradient* fade = LayerGradient::create(Color4B(0, 0, 0, 0), Color4B(0, 0, 0, 240), Vec2(700, 0));
    fade->setContentSize(Size(500, H));
    fade->setPosition(W - 900, 0);
    backdrop->addChild(fade);
    LayerColor* solid = LayerColor::create(Color4B(0, 0, 0, 240), 400, H);
    solid->setPosition(W - 400, 0);
    backdrop->addChild(solid);
    addChild(backdrop);

    m_log = ChatLayout::create();
    if (!m_log) return false;
    m_log->setAnchorPoint(Vec2(1, 0));
    m_log->setIgnoreAnchorPointForPosition(false);
    // Placed by its right edge: a log 450 wide reaches from W - 490 to W - 40.
    m_log->setPosition(W - 40, 80);
    addChild(m_log);

    EmoticonList* emoticons = EmoticonList::create();
    // The lists report a choice back to this view, which handles it in onEmoSelected or
    // onChatTextSelected.
    emoticons->setDelegate(this);
    m_tabContent[0] = tabScroll(emoticons, Vec2(W - 450, H - 350));
    PresetTextList* phrases = PresetTextList::create(SocketEV::getInstance()->getGameId());
    phrases->setDelegate(this);
    m_tabContent[1] = tabScroll(phrases, Vec2(W - 500, H - 350));

    Menu* tabMenu = Menu::create();
    tabMenu->setTouchPriority(-8020);
    tabMenu->setPosition(0, 0);
    addChild(tabMenu);
    // Same order as m_tabContent: emoticons at 0, phrases at 1.
    const char* icons[kTabCount] = {"chat/icon_emo.png", "chat/icon_chat.png"};
    const Vec2 nudges[kTabCount] = {Vec2(0.5f, 1), Vec2(1, 2)};
    float x = W - 130;
    for (int i = 0; i < kTabCount; ++i) {
        Sprite* normal = tabLook("chat/bg_chatunselect.png", icons[i], nudges[i]);
        Sprite* selected = tabLook("chat/bg_chatselect.png", icons[i], nudges[i]);
        m_tabs[i] = MenuItemSprite::create(normal, selected, this, menu_selector(ChatView::onTabSelected));
        // The tag carries the tab's index, which onTabSelected reads back to know what to show.
        m_tabs[i]->setTag(i);
        m_tabs[i]->setAnchorPoint(Vec2(0, 0));
        m_tabs[i]->setPosition(x, 90);
        x += m_tabs[i]->getContentSize().width + 5;
        tabMenu->addChild(m_tabs[i]);
        addChild(m_tabContent[i], 2);
    }
    // Has to follow the loop, because selectTab touches every button and every content node.
    selectTab(0);

    MenuItemSprite* sendButton = ButtonUtil::createButtonWithImage("chat/bt_gui.png", Color3B(166, 166, 166),
                                                                   this, menu_selector(ChatView::send));
    sendButton->setAnchorPoint(Vec2(1, 0));
    sendButton->setPosition(W - 25, 15);
    Menu* sendMenu = Menu::create(sendButton);
    sendMenu->setPosition(0, 0);
    sendMenu->setTouchPriority(-8020);
    addChild(sendMenu);

    Scale9Sprite* pressed = Scale9Sprite::create("chat/bg_textchat.png");
    pressed->setColor(Color3B(200, 200, 200));
    m_input = EditBox::create(Size(380, 46), Scale9Sprite::create("chat/bg_textchat.png"), pressed);
    if (!m_input) return false;
    m_input->setFont("fonts/UTMNeoSansIntelBold.ttf", 25);
    m_input->setFontColor(Color3B(0, 0, 0));
    m_input->setInputFlag(EditBox::INITIAL_CAPS_SENTENCE);
    m_input->setReturnType(EditBox::KeyboardReturnType::DONE);
    m_input->setMaxLength(160);
    m_input->setTouchPriority(-8020);
    m_input->setAnchorPoint(Vec2(1, 0));
    // The send button is anchored at its right edge, so x minus width is its left edge; the box
    // ends 20 beyond that. With a button 100 wide the box's right edge is at W - 105.
    m_input->setPosition(sendButton->getPositionX() - sendButton->getContentSize().width + 20, 15);
    m_input->setDelegate(this);
    addChild(m_input);

    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    // Brings the popup into the same state that close ends in, so the first show slides in like
    // later ones.
    hide(nullptr);
    return true;
}

void ChatView::selectTab(int index) {
    // An index out of range leaves the current tab as it is.
    if (index < 0 || index >= kTabCount) return;
    m_currentTab = index;
    for (int i = 0; i < kTabCount; ++i) {
        const bool on = i == index;
        m_tabContent[i]->setVisible(on);
        if (on)
            m_tabs[i]->selected();
        else
            m_tabs[i]->unselected();
    }
}

void ChatView::show() {
    SoundManager::playShowWindow();
    setTouchEnabled(true);
    setVisible(true);
    // Cancels a close still under way; its final callback would otherwise hide the popup just
    // after it was reopened.
    stopAllActions();
    runAction(MoveTo::create(kSlideSeconds, Vec2(0, 0)));
}

void ChatView::close(Ref*) {
    SoundManager::playCloseWindow();
    stopAllActions();
    WeakRef<ChatView> self(this);
    // The popup stays visible and keeps its touches during the slide, as hide runs only after the
    // move. In a window 1280 wide the slide ends at x 2280.
    runAction(Sequence::create(MoveTo::create(kSlideSeconds, Vec2(winSize().width + 1000, 0)),
                               CallFunc::create([self] {
                                   if (ChatView* v = self.get()) v->hide(nullptr);
                               })));
}

void ChatView::hide(Ref*) {
    setTouchEnabled(false);
    // The same spot the closing slide ends at, so hiding directly and closing leave the same
    // starting point for show.
    setPosition(winSize().width + 1000, 0);
    setVisible(false);
}

void ChatView::onTouchEnded(Touch* touch) {
    // The limit is a fixed 700 in touch coordinates and does not follow the window's width: a tap
    // ending at 699 closes the popup, one at 700 does not.
    if (touch->getLocation().x < 700) close(nullptr);
}

void ChatView::onTabSelected(Ref* sender) {
    SoundManager::playButtonClick();
    if (auto* node = dynamic_cast<Node*>(sender)) selectTab(node->getTag());
}

void ChatView::disableTab(int index) {
    if (index < 0 || index >= kTabCount) return;
    m_tabs[index]->setVisible(false);
    m_tabContent[index]->setVisible(false);
    // Switches to the other tab, as 1 - index turns 0 into 1 and 1 into 0. This holds for two tabs
    // only and would need another rule if a third were added.
    selectTab(1 - index);
}

void ChatView::send(Ref*) {
    SoundManager::playButtonClick();
    const std::string text = m_input->getText();
    // Text starting with '-' is handed to CheatEngine and not sent as a chat line. This path
    // returns early, so the input box keeps its text.
    if (!text.empty() && text[0] == '-') {
        sendCheatCode(text);
        return;
    }
    if (text.empty()) return;
    CmdSendChatMessage line(text);
    line.putData();
    SocketSend::send(line);
    // Emptied after the packet has been built and sent, ready for the next line.
    m_input->setText("");
}

void ChatView::editBoxReturn(EditBox*) {
    // Finishing the edit takes the same path as the button, click sound included.
    send(nullptr);
}

void ChatView::onEmoSelected(int id) {
    CPacket emoticon(1000);
    emoticon.commandId = kEmoticonCommand;
    emoticon.buffer.putByte(id);
    emoticon.buffer.putByte(0);
    // Packed after the command id and both payload bytes are in place and before sending; the
    // emoticon's id is the first byte.
    emoticon.pack();
    SocketSend::send(emoticon);
}

void ChatView::onChatTextSelected(const std::string& text) {
    // The phrase replaces whatever was typed and waits for send, so the player can still edit it.
    // The font goes from 25 to 20 and stays there for later typing.
    m_input->setText(text);
    m_input->setFontColor(Color3B(0, 0, 0));
    m_input->setFontSize(20);
}

void ChatView::receiveMsg(int, const char* name, const char* text, int userId) {
    // The seat number is not used by the log; a null name or text is turned into an empty string,
    // since std::string cannot be built from null.
    m_log->onPublicMessageInGame(name ? name : "", text ? text : "", userId);
}

void ChatView::selectEmoticon(Ref*) {}

void ChatView::sendCheatCode(const std::string& text) {
    CheatEngine::sendCode(text);
}
