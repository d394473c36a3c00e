/*
 * Builds the raise panel and turns the slider's value into the raise that is sent. Each change of
 * the slider runs onValueChanged, which keeps m_stop and the amount label in step, and onConfirm
 * sends that stop. The popup starts hidden, and show makes it visible and turns on its touches.
 * Confirming, cancelling and touching outside the panel all end in close. The table is held by a
 * weak reference, so it is checked before each use.
 */
#include "games/lieng/LiengToPopup.h"

#include "com/security/model/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/lieng/LiengCmdSendPlayerAction.h"
#include "games/lieng/LiengGameView.h"
#include "games/lieng/MakeToSlider.h"
#include "ui/ButtonUtil.h"
#include "ui/SocketSend.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {
constexpr float kWideAspect = 16.0f / 9.0f;
}

LiengToPopup* LiengToPopup::create(int64_t bet, LiengGameView* view) {
    auto* popup = new LiengToPopup();
    if (popup->init(bet, view)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

bool LiengToPopup::init(int64_t bet, LiengGameView* view) {
    const Size win = Director::getInstance()->getWinSize();
    if (!initWithColor(Color4B(0, 0, 0, 0), win.width, win.height)) return false;
    m_bet = bet;
    m_view.reset(view);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setVisible(false);

    Sprite* glow = Sprite::create("game/lieng/tobgeffect.png");
    glow->setAnchorPoint(Vec2(1, 0.5f));
    const float glowHeight = glow->getContentSize().height;
    // Stretches the glow to the full screen height, with a picture of no height left alone to
    // avoid dividing by zero.
    if (glowHeight > 0) glow->setScaleY(win.height / glowHeight);
    glow->setPosition(win.width, win.height / 2);
    addChild(glow);

    m_panel = Node::create();
    m_panel->setContentSize(Size(kPanelWidth, kPanelHeight));
    m_panel->setAnchorPoint(Vec2(1, 0));
    m_panel->setPosition(win.width, 0);
    const float aspect = win.height > 0 ? win.width / win.height : kWideAspect;
    // Screens wider than 16:9 get a smaller panel: 2400 x 1080 has an aspect of 2.22, which gives
    // a scale of 0.8. The anchor keeps it in the lower right corner.
    if (aspect > kWideAspect + 0.001f) m_panel->setScale(kWideAspect / aspect);
    addChild(m_panel, 1, kPanelTag);

    m_confirm = ButtonUtil::createButtonWithImage("game/lieng/dongy.png", this,
                                                  static_cast<SEL_MenuHandler>(&LiengToPopup::onConfirm));
    m_confirm->setAnchorPoint(Vec2(0.5f, 0));
    m_confirm->setPosition(150, 14);
    m_cancel = ButtonUtil::createButtonWithImage("game/lieng/btn_huy.png", this,
                                                 static_cast<SEL_MenuHandler>(&LiengToPopup::onCancel));
    m_cancel->setAnchorPoint(Vec2(0.5f, 0));
    m_cancel->setPosition(30, 14);
    Menu* menu = Menu::create(m_confirm, m_cancel);
    menu->setPosition(0, 0);
    // The layer swallows touches at -3000, so the buttons and the slider use lower numbers to be
    // asked before it.
    menu->setTouchPriority(kMenuPriority);
    m_panel->addChild(menu, 2);

    m_slider = MakeToSlider::create();
    m_slider->setTouchPriority(kSliderPriority);
    const float top = m_confirm->getPositionY() + m_confirm->getContentSize().height + 20;
    m_slider->setAnchorPoint(Vec2(0.5f, 0));
    m_slider->setPosition(110, top);
    m_slider->setValueChangedHandler(this, static_cast<SEL_MenuHandler>(&LiengToPopup::onValueChanged));
    m_panel->addChild(m_slider, 1);
    // Called once by hand so that the stop and the label are filled in before the slider is first
    // moved.
    onValueChanged(m_slider);
    return true;
}

void LiengToPopup::show(bool animate) {
    setVisible(true);
    setTouchEnabled(true);
    m_slider->setTouchEnabled(true);
    if (!animate) return;
    // Read before the panel is shrunk, so the animation ends at the scale fitted to the screen and
    // not at 1. A panel at 0.8 grows from 0.4 back to 0.8.
    const float scale = m_panel->getScale();
    m_panel->setScale(scale * 0.5f);
    m_panel->runAction(EaseElasticOut::create(ScaleTo::create(1.0f, scale)));
}

void LiengToPopup::close() {
    // Further calls do nothing, so the popup is removed only once.
    if (m_closed) return;
    m_closed = true;
    if (LiengGameView* view = m_view.get()) view->hideChatButton(false);
    // Leaving the parent may release the last reference, and this one keeps the object alive until
    // the function returns.
    RefPtr<LiengToPopup> keep(this);
    removeFromParent();
}

void LiengToPopup::onEnter() {
    LayerColor::onEnter();
    SoundManager::playShowWindow();
}

void LiengToPopup::onExit() {
    SoundManager::playCloseWindow();
    LayerColor::onExit();
}

bool LiengToPopup::onTouchBegan(Touch* touch) {
    (void)touch;
    return isVisible();
}

void LiengToPopup::onTouchEnded(Touch* touch) {
    // Touches do not close the popup while it is still animating, when the panel has not reached
    // its final size.
    if (getNumberOfRunningActions() > 0 || m_panel->getNumberOfRunningActions() > 0) return;
    const Vec2 p = m_panel->convertTouchToNodeSpace(touch);
    const Size s = m_panel->getContentSize();
    // The point is in the panel's own space, so its scale needs no correction here. The edges
    // count as inside.
    if (p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height) return;
    close();
}

void LiengToPopup::onValueChanged(Ref* sender) {
    (void)sender;
    m_stop = MakeToSlider::stopFor(static_cast<int>(m_slider->getValue()));
    // With a bet of 1000, stop 2 shows the formatted amount for 5000.
    m_slider->getValueLabel()->setString(
        StringUtil::formatMoneyNumber(MakeToSlider::amountAt(m_stop, m_bet)));
}

void LiengToPopup::onConfirm(Ref* sender) {
    (void)sender;
    SoundManager::playButtonClick();
    if (LiengGameView* view = m_view.get()) view->hideControl();
    // Copied because close may let this object be destroyed, so no member is used after it.
    const int stop = m_stop;
    close();
    // The message carries the index and not the amount: 5x goes out as 2.
    LiengCmdSendPlayerAction raise(LiengCmdSendPlayerAction::kRaise, stop);
    raise.putData();
    SocketSend::send(raise);
}

void LiengToPopup::onCancel(Ref* sender) {
    (void)sender;
    close();
}
