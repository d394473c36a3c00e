/*
 * Puts a chat icon in the top right corner of the window and hangs an unread badge and a preview
 * bubble on it. Incoming lines enter through receiveMsg, which passes them to the ChatView's log
 * and then updates badge and preview if the popup is closed. Tapping the icon clears both and
 * opens the popup. The state shared by these paths is m_unread and the pending hidePreview timer,
 * so a change to one path has to keep the other in step.
 */
#include "ui/ChatButton.h"

#include <string>

#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "ui/ButtonUtil.h"
#include "ui/ChatView.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {

const char* const kBold = "fonts/UTMNeoSansIntelBold.ttf";

Label* whiteLabel(const char* text, float size) {
    Label* label = Label::create(text, kBold, size);
    label->setColor(Color3B(255, 255, 255));
    return label;
}

}  // namespace

ChatButton* ChatButton::create() {
    return createRef<ChatButton>();
}

bool ChatButton::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();

    MenuItemSprite* item = ButtonUtil::createButtonWithImage("game/icon_chat.png", Color3B(166, 166, 166),
                                                             this, menu_selector(ChatButton::onChatClick));
    item->setAnchorPoint(Vec2(1, 1));
    item->setPosition(win.width - 5, win.height);
    // A wider touch area than the icon.
    item->setContentSize(Size(item->getContentSize().width + 30, item->getContentSize().height + 10));
    item->setScale(0.9f);
    Menu* menu = Menu::create(item);
    menu->setTouchPriority(-1000);
    menu->setPosition(0, 0);
    addChild(menu);
    // Read after the widening above, so the badge is placed against the enlarged touch area and
    // not against the bare icon.
    const Size itemSize = item->getContentSize();

    m_badge = Sprite::create("game_list/icon_noitice.png");
    m_badge->setAnchorPoint(Vec2(1, 1));
    m_badge->setPosition(itemSize.width - 20, itemSize.height - 20);
    m_badge->setVisible(false);
    item->addChild(m_badge);
    // The fixed, centred 88 x 30 box keeps the number in the middle of the badge whether it has
    // one digit or three.
    m_badgeLabel = Label::create("100", kBold, 21, Size(88, 30), TextHAlignment::CENTER);
    m_badgeLabel->setColor(Color3B(255, 255, 255));
    m_badgeLabel->setPosition(m_badge->getContentSize().width / 2, m_badge->getContentSize().height / 2);
    m_badge->addChild(m_badgeLabel);

    m_preview = Sprite::create("chat/bgchat_ingame.png");
    m_preview->setAnchorPoint(Vec2(1, 0.5f));
    // The anchor is the middle of the right edge, so the bubble extends to the left of the icon,
    // away from the window's edge.
    m_preview->setPosition(5, 45);
    m_preview->setVisible(false);
    item->addChild(m_preview);
    const Size bubble = m_preview->getContentSize();
    m_previewName = Label::create("aaa", kBold, 20, Size(), TextHAlignment::CENTER, TextVAlignment::TOP);
    m_previewName->setColor(Color3B(255, 255, 255));
    m_previewName->setAnchorPoint(Vec2(0, 0));
    m_previewName->setPosition(bubble.width / 2 - 135, bubble.height / 2 - 10);
    m_preview->addChild(m_previewName);
    // Placed once from the placeholder's size.
    const Size placeholder = m_previewName->getContentSize();
    Label* colon = whiteLabel(":", 20);
    colon->setAnchorPoint(Vec2(0, 0.5f));
    colon->setPosition(placeholder.width + 65, placeholder.height / 2);
    // Colon and line text are children of the name label, so moving or hiding the name takes the
    // whole preview line along.
    m_previewName->addChild(colon);
    m_previewText = whiteLabel("abc", 20);
    m_previewText->setAnchorPoint(Vec2(0, 0.5f));
    m_previewText->setPosition(placeholder.width + 75, placeholder.height / 2);
    m_previewName->addChild(m_previewText);

    m_chatView = ChatView::create();
    // receiveMsg and onChatClick use the popup without a null test, so init fails when it is
    // missing.
    if (!m_chatView) return false;
    addChild(m_chatView, 9999);
    return true;
}

void ChatButton::receiveMsg(int chair, const char* name, const char* text, int userId, bool count) {
    m_chatView->receiveMsg(chair, name, text, userId);
    // The log above has the line in any case. A popup still sliding shut counts as visible, so a
    // line arriving then changes neither badge nor preview.
    if (m_chatView->isVisible() || !count) return;
    // The player's own line does not raise the count but still reaches the preview. With 2 unread,
    // an own line leaves the badge at 2 and another player's line makes it 3.
    if (userId != UserVO::userId) ++m_unread;
    if (m_unread > 0) {
        m_badgeLabel->setString(std::to_string(m_unread));
        m_badge->setVisible(true);
    }
    m_previewName->setString(StringUtil::utf8substr(name ? name : "", 9));
    m_previewText->setString(StringUtil::utf8substr(text ? text : "", 17));
    m_preview->setVisible(true);
    // One hide for the newest line: scheduling again restarts it, so an older line's hide
    // never cuts a newer preview short.
    scheduleOnce(schedule_selector(ChatButton::hidePreview), kPreviewSeconds);
}

void ChatButton::hidePreview(float) {
    setVisablebgchat(nullptr);
}

void ChatButton::setVisablebgchat(Node*) {
    m_preview->setVisible(false);
}

void ChatButton::onChatClick(Ref*) {
    m_badge->setVisible(false);
    m_preview->setVisible(false);
    // The preview is already hidden, so its pending timer has no work left and is dropped.
    unschedule(schedule_selector(ChatButton::hidePreview));
    SoundManager::playButtonClick();
    m_chatView->show();
    // The count stays at 0 while the popup is visible, because receiveMsg returns before raising
    // it.
    m_unread = 0;
}

bool ChatButton::isBadgeShown() const {
    return m_badge->isVisible();
}

bool ChatButton::isPreviewShown() const {
    return m_preview->isVisible();
}
