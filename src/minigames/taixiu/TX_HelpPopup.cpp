/*
 * Shows a rules picture that is fetched after the popup is already on screen. init builds the
 * panel, title and close button, puts up a loading wheel and asks ImageSync for the picture;
 * onLoadTheLeComplete later takes the wheel down and puts the picture into a scroll view. The
 * popup is registered as the download's delegate, so it has to unregister before it dies.
 */
#include "minigames/taixiu/TX_HelpPopup.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/AsyncData.h"
#include "ui/ButtonUtil.h"
#include "ui/ImageSync.h"

using namespace eng;

// The name is appended exactly as given, so it must already be fit for a URL path.
std::string TX_HelpPopup::pictureUrl(const std::string& imageName) {
    return "http://" + ConfigLoader::getInstance()->getPortalWebHost() + "/static/" + imageName;
}

// Returns null if init fails, with the half-built popup already deleted. On success the popup is
// autoreleased, so it has to be added to a parent to stay alive.
TX_HelpPopup* TX_HelpPopup::create(const std::string& imageName, int style) {
    auto* popup = new TX_HelpPopup();
    if (!popup->init(imageName, style)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

TX_HelpPopup::~TX_HelpPopup() {
    // A download may finish after the popup has been closed; without this its completion would be
    // sent to a deleted object.
    ImageSync::getIns()->unregisterDelegate(this);
}

bool TX_HelpPopup::init(const std::string& imageName, int style) {
    if (!initWithColor(Color4B(0, 0, 0, 125))) return false;
    m_style = style;
    setTouchEnabled(true);
    const Size visible = Director::getInstance()->getVisibleSize();
    Scale9Sprite* panel =
        Scale9Sprite::createWithSpriteFrameName(style == 2 ? "util/bg_profile.png" : "util/txbg.png");
    m_panel = panel;
    m_panel->setPosition(visible.width / 2, visible.height / 2);
    addChild(m_panel, 1);
    const Size ps = m_panel->getContentSize();

    Sprite* title = Sprite::create("game/taixiu/text_theLe.png");
    title->setAnchorPoint(Vec2(0.5f, 1));
    title->setPosition(ps.width / 2, ps.height - 25);
    m_panel->addChild(title, 2);

    MenuItemSprite* close =
        ButtonUtil::createButtonWithImage("napthe/bt_close.png", Color3B(166, 166, 166), this,
                                          static_cast<SEL_MenuHandler>(&TX_HelpPopup::onClose));
    close->setPosition(ps.width + 15, ps.height + 10);
    m_menu = Menu::create(close);
    m_menu->setPosition(0, 0);
    m_panel->addChild(m_menu, 3);
    // The menu now exists, so setting the same priority again passes it on, one lower, to the
    // close button's menu.
    setTouchPriority(getTouchPriority());

    // The wheel goes up before the request, so that a completion arriving during the call would
    // still find it to remove.
    onShowLoad(true);
    ImageSync::getIns()->createAsyncWithUrl(
        pictureUrl(imageName), 1, this, imageloaded_selector(TX_HelpPopup::onLoadTheLeComplete), imageName);
    const float r = (16.0f / 9.0f) / (visible.width / visible.height);
    // The same 16:9 rule as the game board: at 1560 x 720 the panel is drawn at about 82%.
    if (r < 1) m_panel->setScale(r);
    return true;
}

void TX_HelpPopup::setTouchPriority(int priority) {
    LayerColor::setTouchPriority(priority);
    if (m_menu) m_menu->setTouchPriority(priority - 1);
}

void TX_HelpPopup::onShowLoad(bool show) {
    if (!show) {
        m_panel->removeChildByTag(kLoadingTag);
        m_panel->removeChildByTag(kLoadingIconTag);
        return;
    }
    if (m_panel->getChildByTag(kLoadingTag)) return;
    const Size ps = m_panel->getContentSize();
    Sprite* wheel = Sprite::create("util/loadingWait.png");
    wheel->setPosition(ps.width / 2, ps.height / 2);
    wheel->runAction(RepeatForever::create(RotateBy::create(2, 360)));
    m_panel->addChild(wheel, 20, kLoadingTag);
    Sprite* icon = Sprite::create("util/icon.png");
    icon->setPosition(ps.width / 2, ps.height / 2);
    m_panel->addChild(icon, 21, kLoadingIconTag);
}

// The wheel goes away on failure too, leaving an empty panel. The guard also drops a second
// completion, so one picture and one scroll view are made.
void TX_HelpPopup::onLoadTheLeComplete(AsyncData* download) {
    onShowLoad(false);
    if (m_picture || m_scroll || !download || !download->texture) return;
    m_picture = Sprite::createWithTexture(download->texture.get());
    if (!m_picture) return;
    m_picture->setAnchorPoint(Vec2(0, 0));
    m_picture->setPosition(0, 0);
    const Size ps = m_panel->getContentSize();
    const Size pic = m_picture->getContentSize();
    const bool wide = m_style == 2;
    // Style 1 leaves a margin of 40 on either side of the panel, matching the x of 40 set below.
    const Size view = wide ? Size(ps.width, 250) : Size(ps.width - 80, 410);
    m_scroll = ScrollView::create(view);
    m_scroll->setDirection(wide ? ScrollView::Direction::HORIZONTAL : ScrollView::Direction::VERTICAL);
    m_scroll->setPosition(wide ? Vec2(-20, 110) : Vec2(40, 100));
    m_scroll->getContainer()->addChild(m_picture);
    m_scroll->setContentSize(pic);
    // The top of the picture first.
    m_scroll->setContentOffset(Vec2(0, view.height - pic.height));
    m_scroll->setTouchPriority(kScrollPriority);
    m_panel->addChild(m_scroll, 2);
}

// A touch outside the panel closes the popup; one exactly on the edge counts as inside. The point
// is converted to panel space, so the scale from init is allowed for. After removeFromParent the
// popup may be gone, so nothing but a constant is returned.
bool TX_HelpPopup::onTouchBegan(Touch* touch) {
    const Vec2 p = m_panel->convertTouchToNodeSpace(touch);
    const Size s = m_panel->getContentSize();
    if (p.x < 0 || p.y < 0 || p.x > s.width || p.y > s.height) removeFromParent();
    return true;
}

void TX_HelpPopup::onClose(Ref*) {
    SoundManager::playCloseWindow();
    removeFromParent();
}
