/*
 * Builds and runs a side panel where a bet is picked with a vertical slider, step buttons and
 * preset buttons. After init, setBets must supply the amounts: it works out m_range, gives its
 * ends to the slider and switches the presets on or off. The step and preset buttons only move the
 * slider, and its change handler, onValueChanged, redraws the number and the pile of chips. The
 * slider's value is thus the one source that onConfirm reads and sends through the controller
 * under m_tag.
 */
#include "games/poker/PokerBetRuler.h"

#include <algorithm>
#include <cmath>

#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Slider.h"
#include "games/poker/PokerController.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {

constexpr int kChipSteps = 20;
constexpr float kPanelWidth = 400;
constexpr float kWideAspect = 16.0f / 9.0f;

MenuItemSprite* button(const std::string& image, Ref* target, SEL_MenuHandler selector,
                       const std::string& disabled = "") {
    Sprite* pressed = Sprite::create(image);
    pressed->setColor(Color3B(166, 166, 166));
    return MenuItemSprite::create(Sprite::create(image), pressed,
                                  disabled.empty() ? nullptr : Sprite::create(disabled), target, selector);
}

}  // namespace

PokerBetRuler* PokerBetRuler::create(PokerController* controller) {
    return createRef<PokerBetRuler>(controller);
}

bool PokerBetRuler::init(PokerController* controller) {
    if (!Layer::init()) return false;
    // A plain pointer, not owned: the controller has to outlive the layer, since onExit still
    // calls it. Null is allowed; the handlers then skip the send and use a step of 0.
    m_controller = controller;
    const Size win = Director::getInstance()->getWinSize();
    setContentSize(win);
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);

    m_background = Sprite::create("game/bacay/bg_cuoc.png");
    m_background->setAnchorPoint(Vec2(1, 0.5f));
    m_background->setPosition(win.width, win.height / 2);
    const Size bgSize = m_background->getContentSize();
    // To the window's height, but never wider than a side panel (a short picture would cover the table).
    float scale = 1;
    // Takes the smaller of two ratios: a 500x1000 picture on a 1080-high window gives min(1.08,
    // 0.8) = 0.8, so it is 400 wide. With an empty picture size the scale stays 1 and nothing is
    // divided by zero.
    if (bgSize.height > 0 && bgSize.width > 0)
        scale = std::min(win.height / bgSize.height, kPanelWidth / bgSize.width);
    // A zero-height window counts as 16:9, which avoids the division and skips the mirror. The
    // 0.001 below keeps rounding from treating an exact 16:9 window as wider.
    const float aspect = win.height > 0 ? win.width / win.height : kWideAspect;
    if (aspect > kWideAspect + 0.001f) {
        // Wider screens get the panel's mirror image beside it, filling the extra width.
        scale /= kWideAspect / aspect;
        m_mirror = Sprite::create("game/bacay/bg_cuoc.png");
        m_mirror->setAnchorPoint(Vec2(1, 0.5f));
        m_mirror->setScale(scale);
        m_mirror->setScaleX(-scale);
        // The negative x scale makes the sprite extend to the right of its anchor, so the anchor
        // goes two panel widths in. With a window 2340 wide and a scaled panel of 360, the panel
        // covers 1980 to 2340 and the mirror, anchored at 1620, covers 1620 to 1980.
        m_mirror->setPosition(win.width - 2 * bgSize.width * scale, win.height / 2);
        addChild(m_mirror);
    }
    m_background->setScale(scale);
    addChild(m_background);
    const Size bg = m_background->getContentSize();

    m_slider = Slider::create("game/poker/thanh_cuoc.png", "game/poker/thanh_cuoc.png",
                              "game/poker/chip_cuoc.png", Slider::Direction::VERTICAL);
    m_slider->setTouchPriority(kTouchPriority - 1);
    m_slider->setPosition(bg.width / 2, bg.height / 2);
    // onValueChanged uses m_valueLabel without a check, and the label is made at the end of init,
    // so the slider's value must not change before that.
    m_slider->setValueChangedHandler(this, static_cast<SEL_MenuHandler>(&PokerBetRuler::onValueChanged));
    m_background->addChild(m_slider, 2);
    m_mark = Sprite::create("game/poker/bar_cuoc.png");
    m_mark->setPosition(m_slider->getContentSize().width / 2, m_slider->getContentSize().height / 2);
    m_slider->addChild(m_mark, -1);
    if (Sprite* thumb = m_slider->getThumbSprite()) {
        // Rides with the thumb, drawn behind it.
        m_thumbBack = Sprite::create("game/poker/chip_cuoc_bg.png");
        m_thumbBack->setPosition(thumb->getContentSize().width / 2, thumb->getContentSize().height / 2);
        thumb->addChild(m_thumbBack, -1);
    }

    m_buttons[CONFIRM] =
        button("game/poker/confirm.png", this, static_cast<SEL_MenuHandler>(&PokerBetRuler::onConfirm));
    m_buttons[MINUS] =
        button("game/poker/btn_minus.png", this, static_cast<SEL_MenuHandler>(&PokerBetRuler::onMinus));
    m_buttons[PLUS] =
        button("game/poker/btn_plus.png", this, static_cast<SEL_MenuHandler>(&PokerBetRuler::onPlus));
    m_buttons[HALF] =
        button("game/poker/btn_half.png", this, static_cast<SEL_MenuHandler>(&PokerBetRuler::onHalf),
               "game/poker/btn_half_dis.png");
    m_buttons[TWO_THIRDS] =
        button("game/poker/haiphanba.png", this, static_cast<SEL_MenuHandler>(&PokerBetRuler::onTwoThirds),
               "game/poker/haiphanba_dis.png");
    m_buttons[CANCEL] = button("game/poker/huy_cuoc.png", nullptr, nullptr);
    m_buttons[CANCEL]->setVisible(false);
    m_buttons[ALL_IN] =
        button("game/poker/btn_allin.png", this, static_cast<SEL_MenuHandler>(&PokerBetRuler::onTop));
    m_buttons[MAX_BET] =
        button("game/poker/max_bet.png", this, static_cast<SEL_MenuHandler>(&PokerBetRuler::onTop));
    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    menu->setTouchPriority(kTouchPriority - 2);
    // Adds every slot of m_buttons, so each Button entry needs an item before this loop, even
    // CANCEL, which is hidden at CONFIRM's position and has no handler.
    for (MenuItem* item : m_buttons) menu->addChild(item);
    m_background->addChild(menu, 3);
    const float cx = bg.width / 2;
    m_buttons[CONFIRM]->setPosition(cx, 60);
    m_buttons[CANCEL]->setPosition(cx, 60);
    m_buttons[MINUS]->setPosition(cx - 50, 130);
    m_buttons[PLUS]->setPosition(cx + 50, 130);
    float y = 200;
    for (int b : {HALF, TWO_THIRDS, MAX_BET, ALL_IN}) {
        m_buttons[b]->setScale(0.9f);
        m_buttons[b]->setPosition(cx - 110, y);
        y += 70;
    }
    m_valueLabel = Label::create("0", "fonts/UTMNeoSansIntelBold.ttf", 35);
    m_valueLabel->setColor(Color3B(255, 255, 255));
    m_valueLabel->setPosition(cx, bg.height - 40);
    m_background->addChild(m_valueLabel, 3);
    return true;
}

void PokerBetRuler::onExit() {
    if (m_controller) m_controller->hideChatButton(false);
    Layer::onExit();
}

MenuItem* PokerBetRuler::getButton(int which) const {
    return which >= 0 && which < BUTTONS ? m_buttons[which] : nullptr;
}

// Needs a finished init. MAX_BET and ALL_IN are hidden when their amount is not positive, while
// HALF and TWO_THIRDS are only disabled at 0. The limits are set before the value, and each call
// puts the slider back at the lowest bet.
void PokerBetRuler::setBets(int64_t minBet, int64_t unused, int64_t halfPot, int64_t twoThirdsPot,
                            int64_t maxBet, int64_t allIn) {
    (void)unused;
    m_halfPot = halfPot;
    m_twoThirds = twoThirdsPot;
    m_maxBet = maxBet;
    m_allIn = allIn;
    m_buttons[MAX_BET]->setVisible(maxBet >= 1);
    m_buttons[ALL_IN]->setVisible(allIn > 0);
    m_range = PokerBetRange::betSlider(minBet, maxBet, allIn);
    m_slider->setMinimumValue(static_cast<double>(m_range.bottom));
    m_slider->setMaximumValue(static_cast<double>(m_range.top));
    m_slider->setMinimumAllowedValue(static_cast<double>(m_range.bottom));
    m_slider->setMaximumAllowedValue(static_cast<double>(m_range.top));
    m_slider->setValue(static_cast<double>(m_range.bottom));
    m_buttons[HALF]->setEnabled(halfPot != 0);
    m_buttons[TWO_THIRDS]->setEnabled(twoThirdsPot != 0);
}

void PokerBetRuler::updatePositionVectical(float dy, float unused) {
    (void)unused;
    // dy is an offset, not a target: two calls with 10 raise the panel by 20.
    m_background->setPositionY(m_background->getPositionY() + dy);
}

void PokerBetRuler::setVisible(bool visible) {
    Layer::setVisible(visible);
    // The slider takes touches at its own priority, so it is switched off with the layer. It is
    // null until init makes it.
    if (m_slider) m_slider->setTouchEnabled(visible);
}

// Drops any fraction the slider holds, 1500.9 becoming 1500, so the label, the steps and the sent
// bet agree on one whole amount.
int64_t PokerBetRuler::getValue() const {
    return static_cast<int64_t>(m_slider->getValue());
}

void PokerBetRuler::onConfirm(Ref* sender) {
    (void)sender;
    if (m_controller) m_controller->sendPokerPlayerAction(m_tag, getValue());
    // Comes last, because leaving the parent may release this object.
    removeFromParent();
}

void PokerBetRuler::onMinus(Ref* sender) {
    (void)sender;
    const int64_t step = m_controller ? m_controller->getTableBet() : 0;
    m_slider->setValue(static_cast<double>(m_range.minus(getValue(), step)));
}

void PokerBetRuler::onPlus(Ref* sender) {
    (void)sender;
    const int64_t step = m_controller ? m_controller->getTableBet() : 0;
    m_slider->setValue(static_cast<double>(m_range.plus(getValue(), step)));
}

void PokerBetRuler::onHalf(Ref* sender) {
    (void)sender;
    m_slider->setValue(static_cast<double>(m_halfPot));
}

void PokerBetRuler::onTwoThirds(Ref* sender) {
    (void)sender;
    m_slider->setValue(static_cast<double>(m_twoThirds));
}

// Serves both ALL_IN and MAX_BET: either one moves the slider to the top of the range, and nothing
// is sent until onConfirm.
void PokerBetRuler::onTop(Ref* sender) {
    (void)sender;
    m_slider->setValue(static_cast<double>(m_range.top));
}

void PokerBetRuler::onValueChanged(Ref* sender) {
    (void)sender;
    m_valueLabel->setString(StringUtil::formatNumber(getValue(), 3, false));
    const float trackHeight = m_slider->getContentSize().height;
    const Vec2 thumb = m_slider->locationForValue(m_slider->getValue());
    // Turns the thumb's height into 20 steps: at y 130 on a track of 400, 130 / 400 * 20 = 6.5, so
    // 6 chips. A track without height gives 0 instead of a division by zero.
    const int wanted = trackHeight > 0 ? static_cast<int>(std::floor(thumb.y / trackHeight * kChipSteps)) : 0;
    // The max keeps a negative count from reaching back() on an empty vector.
    while (static_cast<int>(m_chips.size()) > std::max(wanted, 0)) {
        m_chips.back()->removeFromParent();
        m_chips.pop_back();
    }
    while (static_cast<int>(m_chips.size()) < wanted) {
        Sprite* chip = Sprite::create("game/poker/chip_cuoc_eff.png");
        const int n = static_cast<int>(m_chips.size());
        chip->setPosition(m_slider->getContentSize().width / 2, thumb.y - 20.f * static_cast<float>(n + 1));
        m_slider->addChild(chip, -1 - n);
        m_chips.push_back(chip);
    }
}
