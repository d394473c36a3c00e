/*
 * Shows a picture from a URL on a panel over a dimmed screen, then leads on to the notice popup
 * when closed. initWithUrl builds the panel and buttons, starts the spinner and asks ImageSync for
 * the picture; onLoadTheLeComplete stops the spinner and puts the picture in a scroll view. The
 * close button and a touch released outside the panel both end in onClickClose, which removes this
 * layer and may open NewsView in the running scene.
 */
#include "services/IapHelp.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/SoundManager.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "lobby/HeaderLayout.h"
#include "services/NewsView.h"
#include "services/PopupScale.h"
#include "services/PortalSpinner.h"
#include "ui/AsyncData.h"
#include "ui/ButtonUtil.h"
#include "ui/ImageSync.h"
#include "ui/LabelUtil.h"

using eng::Color3B;
using eng::Vec2;

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
constexpr int kNewsTag = 46322;
}  // namespace

IapHelp::IapHelp() {
    // Registration spans the object's whole life, so the delete in create after a failed
    // initWithUrl also unregisters it.
    ImageSync::getIns()->registerDelegate(this);
}

IapHelp::~IapHelp() {
    ImageSync::getIns()->unregisterDelegate(this);
}

IapHelp* IapHelp::create(const std::string& imageUrl, int style) {
    auto* view = new IapHelp();
    if (!view->initWithUrl(imageUrl, style)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool IapHelp::initWithUrl(const std::string& imageUrl, int style) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 125), win.width, win.height)) return false;
    // Only the two styles have a panel.
    if (style != 1 && style != 2) return false;
    m_style = style;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    m_panel = eng::Scale9Sprite::create(style == 1 ? "util/txbg.png" : "util/bg_profile.png");
    m_panel->setContentSize(style == 1 ? eng::Size(1000, 640) : eng::Size(777, 432));
    m_panel->setPosition(win.width / 2, win.height / 2);
    addChild(m_panel, 1);
    const eng::Size panel = m_panel->getContentSize();
    if (LabelUtil* title = LabelUtil::createLabelUtil(ConfigLoader::getInstance()->CFS("x_m42").c_str(), 40,
                                                      Color3B(255, 255, 255), kFont)) {
        title->setAnchorPoint(Vec2(0.5f, 1));
        title->setPosition(panel.width / 2, panel.height - 25);
        m_panel->addChild(title, 2);
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setTouchPriority(-10002);
    m_panel->addChild(menu, 1);
    eng::MenuItemSprite* look =
        ButtonUtil::createButtonWithImage("util/button1.png", this, menu_selector(IapHelp::onClickXemNgay));
    eng::MenuItemSprite* close =
        ButtonUtil::createButtonWithImage("napthe/bt_close.png", this, menu_selector(IapHelp::onClickClose));
    // Both buttons are required, while the title and the button text are optional and simply left
    // out when their label can't be made.
    if (!look || !close) return false;
    look->setAnchorPoint(Vec2(0.5f, 0));
    look->setPosition(panel.width / 2, 30);
    if (LabelUtil* text = LabelUtil::createLabelUtil("Xem Ngay", 30, Color3B(255, 255, 255), kFont)) {
        text->setPosition(look->getContentSize().width / 2, look->getContentSize().height / 2);
        look->addChild(text);
    }
    close->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The centre lies outside the panel, at (1015, 650) for style 1, in the area that onTouchEnded
    // treats as a wish to close.
    close->setPosition(panel.width + 15, panel.height + 10);
    menu->addChild(look);
    menu->addChild(close);
    // The spinner starts before the request because the completion handler stops it; the other way
    // round, an answer given within the call would leave it turning.
    onShowLoad(true);
    ImageSync::getIns()->createAsyncWithUrl(imageUrl, 0, this,
                                            imageloaded_selector(IapHelp::onLoadTheLeComplete), "banner");
    PopupScale::fitWide(m_panel);
    return true;
}

void IapHelp::onShowLoad(bool show) {
    const eng::Size panel = m_panel->getContentSize();
    PortalSpinner::toggle(m_panel, show, panel.width / 2, panel.height / 2);
}

void IapHelp::onLoadTheLeComplete(AsyncData* data) {
    // Stopped before the checks below, so a failed download also ends the spinner and leaves the
    // panel without a picture.
    onShowLoad(false);
    // The first picture wins: once one is in place, later answers are ignored.
    if (m_picture || m_scroll || data == nullptr || !data->texture) return;
    m_picture = eng::Sprite::createWithTexture(data->texture.get());
    if (m_picture == nullptr) return;
    m_picture->setAnchorPoint(Vec2(0, 0));
    m_picture->setPosition(0, 0);
    const eng::Size panel = m_panel->getContentSize();
    const float pictureHeight = m_picture->getContentSize().height;
    const bool tall = m_style == 1;
    // Style 1 gets a view of 920 by 510 inside its 1000 wide panel, style 2 one of 777 by 250.
    const eng::Size view = tall ? eng::Size(panel.width - 80, 510) : eng::Size(panel.width, 250);
    m_scroll = eng::ScrollView::create(view, m_picture);
    m_scroll->setDirection(eng::ScrollView::Direction::VERTICAL);
    m_scroll->setPosition(tall ? Vec2(40, 10) : Vec2(-20, 110));
    // The picture's top edge at the view's top.
    m_scroll->setContentOffset(Vec2(0, view.height - pictureHeight));
    // Style 2 can't be dragged, so of a picture 400 high only the top 250 show, at offset 250 -
    // 400 = -150. In style 1 the rest can be scrolled to.
    m_scroll->setDragEnabled(tall);
    m_scroll->setAnchorPoint(Vec2(0, 0));
    m_scroll->setTouchPriority(-10003);
    m_panel->addChild(m_scroll);
}

void IapHelp::onClickXemNgay(eng::Ref*) {
    // The address is the config's sims value at the time of the click, not the picture's URL.
    ModelLocator::getInstance()->callOutUrl(ConfigLoader::getInstance()->getRemoteConfig().sims);
}

void IapHelp::onClickClose(eng::Ref*) {
    // Two routes lead here, the button and the outside touch; without the flag a second call would
    // open a second NewsView.
    if (m_closed) return;
    m_closed = true;
    // removeFromParent may drop the last reference, and the method still has work to do after it.
    eng::RefPtr<IapHelp> keep(this);
    SoundManager::playCloseWindow();
    removeFromParent();
    // The notices follow only if off_sk is unset and there are notice ids.
    if (ConfigLoader::getInstance()->getRemoteConfig().off_sk || NewsVO::notifyIds.empty()) return;
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    if (running == nullptr) return;
    if (NewsView* news = NewsView::create(HeaderLayout::getHeaderLayout())) {
        running->addChild(news, 1000, kNewsTag);
        SoundManager::playButtonClick();
        // show comes after addChild and sets the panel's scale, which NewsView's own setup leaves
        // alone.
        news->show(true);
    }
}

bool IapHelp::onTouchBegan(eng::Touch*) {
    // Accepting the touch leaves the decision to onTouchEnded, so a press that starts outside but
    // is released on the panel does not close it.
    return true;
}

void IapHelp::onTouchEnded(eng::Touch* touch) {
    const Vec2 local = m_panel->convertToNodeSpace(touch->getLocation());
    const eng::Size size = m_panel->getContentSize();
    // Measured in the panel's own coordinates; a release exactly on the edge counts as inside.
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) onClickClose(nullptr);
}
