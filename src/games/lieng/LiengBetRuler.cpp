/*
 * Lets the player pick a bet level with a vertical slider and sends the choice as a raise. setBets
 * stores the levels and sizes the slider to their indices, gotoIdx places the thumb, and
 * onValueChanged writes the level under it into the label. Confirming runs the callback, takes the
 * ruler off the screen and sends the index, not the amount.
 */
#include "games/lieng/LiengBetRuler.h"

#include <cmath>

#include "com/security/model/SoundManager.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Slider.h"
#include "games/lieng/LiengCmdSendPlayerAction.h"
#include "ui/ButtonUtil.h"
#include "ui/SocketSend.h"
#include "ui/StringUtil.h"

using namespace eng;

LiengBetRuler* LiengBetRuler::create() {
    return createRef<LiengBetRuler>();
}

bool LiengBetRuler::init() {
    const Size win = Director::getInstance()->getWinSize();
    if (!initWithColor(Color4B(0, 0, 0, 100), kWidth, win.height)) return false;
    setIgnoreAnchorPointForPosition(false);

    m_slider = Slider::create("game/bacay/RoundedBet1.png", "game/bacay/RoundedBet1.png",
                              "game/bacay/slider.png", Slider::Direction::VERTICAL);
    m_slider->getThumbSprite()->setAnchorPoint(Vec2(0, 0.5f));
    m_slider->setPosition(250, win.height / 2);
    m_slider->setTouchEnabled(true);
    m_slider->setTouchPriority(kTouchPriority);
    m_slider->setValueChangedHandler(this, static_cast<SEL_MenuHandler>(&LiengBetRuler::onValueChanged));
    addChild(m_slider);

    Sprite* thumb = m_slider->getThumbSprite();
    Sprite* frame = Sprite::create("game/bacay/khungtien.png");
    // The frame hangs to the left of the thumb and is its child, so the amount travels with it.
    frame->setAnchorPoint(Vec2(1, 0.5f));
    frame->setPosition(20, thumb->getContentSize().height / 2);
    thumb->addChild(frame);
    m_money = Label::create("30000K", "fonts/UTMNeoSansIntelBold.ttf", 35);
    m_money->setColor(Color3B(255, 255, 0));
    m_money->setPosition(frame->getContentSize().width / 2 - 11, frame->getContentSize().height / 2 + 4);
    frame->addChild(m_money);

    const Size track = m_slider->getContentSize();
    Label* title = Label::create("Tat tay", "fonts/UTMNeoSansIntelBold.ttf", 36);
    title->setAnchorPoint(Vec2(0, 0));
    title->setPosition(m_slider->getPositionX() - track.width / 2,
                       m_slider->getPositionY() + track.height / 2 + 10);
    addChild(title);

    m_confirm = ButtonUtil::createButtonWithImage("game/bacay/button_xacnhan.png", this,
                                                  static_cast<SEL_MenuHandler>(&LiengBetRuler::onConfirm));
    m_confirm->setScale(0.6f);
    m_confirm->setAnchorPoint(Vec2(0.5f, 0));
    m_confirm->setPosition(m_slider->getPositionX(), 10);
    Menu* menu = Menu::create(m_confirm);
    menu->setPosition(0, 0);
    menu->setTouchPriority(kTouchPriority);
    addChild(menu);
    return true;
}

void LiengBetRuler::setBets(const std::vector<int64_t>& bets) {
    m_bets = bets;
    // An empty list needs its own case: size() is unsigned, so subtracting 1 from 0 would wrap to
    // a huge value. Five levels give a range of 0 to 4.
    const double last = bets.empty() ? 0 : static_cast<double>(bets.size() - 1);
    m_slider->setMinimumValue(0);
    m_slider->setMaximumValue(last);
    m_slider->setMinimumAllowedValue(0);
    m_slider->setMaximumAllowedValue(last);
}

void LiengBetRuler::gotoIdx(int index) {
    m_slider->setValue(index);
    // Read back from the slider rather than copied from the argument, so m_index matches the value
    // the slider really holds.
    m_index = static_cast<int>(m_slider->getValue());
}

// The target is held weakly: the ruler does not keep it alive, and onConfirm skips the call if it
// is gone.
void LiengBetRuler::setCallBack(Ref* target, SEL_CallFunc selector) {
    m_target.reset(target);
    m_selector = selector;
}

void LiengBetRuler::onValueChanged(Ref* sender) {
    (void)sender;
    if (m_bets.empty()) return;
    // The thumb can rest between two indices and the lower one counts: 2.8 gives index 2, the
    // third level. onConfirm rounds the same way, so the label and the sent index agree.
    const size_t at = static_cast<size_t>(std::lround(std::floor(m_slider->getValue())));
    if (at < m_bets.size()) m_money->setString(StringUtil::formatMoneyNumber(m_bets[at], 3));
}

void LiengBetRuler::onConfirm(Ref* sender) {
    (void)sender;
    SoundManager::playButtonClick();
    // What goes is the level the player sees under the thumb.
    m_index = static_cast<int>(std::floor(m_slider->getValue()));
    // The callback or removeFromParent may drop the last outside reference, yet m_index is still
    // read below. This reference keeps the ruler alive until the method ends.
    RefPtr<LiengBetRuler> keep(this);
    if (Ref* target = m_target.get())
        if (m_selector) (target->*m_selector)();
    removeFromParent();
    LiengCmdSendPlayerAction raise(LiengCmdSendPlayerAction::kRaise, m_index);
    raise.putData();
    SocketSend::send(raise);
}
