/*
 * Builds a vertical slider whose thumb carries a money label, and turns the thumb's position into
 * one of the bet levels given to setBets. Slider values sit two above level indexes; selectedIndex
 * undoes that shift, and the label and the confirm button both read the result through
 * selectedBet, so the amount shown and the amount sent agree. Call setBets before gotoIdx, because
 * without levels the label is left alone and confirming sends nothing.
 */
#include "games/bacay/BaCayBetRuler.h"

#include <algorithm>

#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Slider.h"
#include "games/bacay/BaCayController.h"
#include "games/bacay/BaCayGameView.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {
constexpr float kWide = 16.0f / 9.0f;
}

BaCayBetRuler* BaCayBetRuler::create(BaCayController* controller) {
    BaCayBetRuler* ruler = createRef<BaCayBetRuler>();
    ruler->m_controller = controller;
    return ruler;
}

bool BaCayBetRuler::init() {
    if (!Layer::init()) return false;
    const Size size = Director::getInstance()->getVisibleSize();
    setContentSize(size);
    const float aspect = size.height > 0 ? size.width / size.height : kWide;
    // Both corrections act only on screens wider than 16:9. At 2:1, f is 0.889 and d is about 80,
    // so the background is stretched by a further 1.125 and the slider sits 40 higher; at 16:9 or
    // narrower f is 1 and d is 0.
    const float f = aspect > kWide ? kWide / aspect : 1.0f;
    const float d = aspect > kWide ? (1 - f) * 720 : 0;

    Sprite* background = Sprite::create("game/bacay/bg_cuoc.png");
    background->setAnchorPoint(Vec2(1, 0));
    background->setPosition(size.width, 0);
    const float h = background->getContentSize().height;
    // The guard avoids dividing by zero when the picture has no height.
    if (h > 0) background->setScaleY(size.height / h / f);
    addChild(background);

    m_slider = Slider::create("game/bacay/RoundedBet1.png", "game/bacay/RoundedBet1.png",
                              "game/bacay/slider.png", Slider::Direction::VERTICAL);
    const Size track = m_slider->getContentSize();
    m_slider->setPosition(size.width - 100 - track.width / 2, size.height / 2 + 5 + d / 2);
    // The layer uses -9030, the slider -9031 and the menu -9032, which keeps the three apart in
    // touch order.
    m_slider->setTouchPriority(kTouchPriority - 1);
    m_slider->setValueChangedHandler(this, static_cast<SEL_MenuHandler>(&BaCayBetRuler::onValueChanged));
    addChild(m_slider, 2);

    Sprite* thumb = m_slider->getThumbSprite();
    m_frame = Sprite::create("game/bacay/khungtien.png");
    m_frame->setAnchorPoint(Vec2(1, 0.5f));
    m_frame->setPosition(0, thumb->getContentSize().height / 2);
    // As a child of the thumb the frame travels with it, and its right-middle anchor at x 0 places
    // it to the thumb's left.
    thumb->addChild(m_frame);
    const Size frame = m_frame->getContentSize();
    m_money = Label::create("30000K", "fonts/UTMNeoSansIntelBold.ttf", 35);
    m_money->setColor(Color3B(255, 255, 0));
    m_money->setPosition(frame.width / 2, frame.height / 2);
    m_frame->addChild(m_money);

    Sprite* hand = Sprite::create("game/bacay/icon_tattay.png");
    hand->setPosition(track.width / 2 + 15, track.height + 25);
    m_slider->addChild(hand);

    m_confirm = MenuItemImage::create("game/bacay/btn_cuoc.png", "game/bacay/btn_cuoc.png", this,
                                      static_cast<SEL_MenuHandler>(&BaCayBetRuler::onConfirm));
    m_confirm->setAnchorPoint(Vec2(0.5f, 0));
    // Takes its x from the slider, so the slider must be positioned first.
    m_confirm->setPosition(m_slider->getPositionX(), -5);
    m_menu = Menu::createWithItem(m_confirm);
    m_menu->setPosition(0, 0);
    m_menu->setTouchPriority(kTouchPriority - 2);
    addChild(m_menu, 3);

    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

void BaCayBetRuler::setVisible(bool visible) {
    Layer::setVisible(visible);
    setTouchEnabled(visible);
    // Touch follows visibility so that a hidden ruler takes no input; the null checks cover calls
    // made before init has built these children.
    if (m_slider) m_slider->setTouchEnabled(visible);
    if (m_menu) m_menu->setTouchEnabled(visible);
}

void BaCayBetRuler::setBets(const std::vector<int64_t>& levels) {
    m_levels = levels;
    const double n = static_cast<double>(levels.size());
    m_slider->setMinimumValue(0);
    // With five levels the track spans 0 to 8 and the thumb is allowed 2 to 6, which selectedIndex
    // maps to levels 0 to 4.
    m_slider->setMaximumValue(n + 3);
    m_slider->setMinimumAllowedValue(2);
    m_slider->setMaximumAllowedValue(n + 1);
}

// Takes a slider value, not a level index: gotoIdx(2) selects level 0. The explicit onValueChanged
// call refreshes the label whether or not setValue notifies.
void BaCayBetRuler::gotoIdx(int value) {
    m_slider->setValue(value);
    onValueChanged(m_slider);
}

int BaCayBetRuler::selectedIndex() const {
    if (m_levels.empty()) return 0;
    // The cast drops the fraction, so 3.7 becomes 3 and selects level 1; the clamp then keeps the
    // index inside the list.
    const int index = static_cast<int>(m_slider->getValue()) - 2;
    return std::clamp(index, 0, static_cast<int>(m_levels.size()) - 1);
}

int64_t BaCayBetRuler::selectedBet() const {
    return m_levels.empty() ? 0 : m_levels[static_cast<size_t>(selectedIndex())];
}

Vec2 BaCayBetRuler::locationForValue(int value) const {
    const double v =
        std::clamp<double>(value, m_slider->getMinimumAllowedValue(), m_slider->getMaximumAllowedValue());
    return m_slider->locationForValue(v);
}

void BaCayBetRuler::onValueChanged(Ref*) {
    // The handler is installed in init before the label exists, hence the check on m_money.
    if (m_levels.empty() || !m_money) return;
    m_money->setString(StringUtil::formatMoneyNumber(selectedBet(), 3));
}

void BaCayBetRuler::onConfirm(Ref*) {
    // The stored pointer is not used directly; when liveController gives null, no bet is sent.
    BaCayController* controller = BaCayGameView::liveController(this, m_controller);
    if (m_levels.empty() || !controller) return;
    controller->sendBet(selectedBet());
}
