/*
 * A vertical slider with four stops whose thumb carries the amount label. Its value is a stop's
 * index and not a multiplier, and stopFor and amountAt turn that value into a stop and then into
 * money. The thumb may rest between stops during a drag and is set on the nearest one when the
 * touch ends.
 */
#include "games/lieng/MakeToSlider.h"

#include <cmath>

#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ProgressTimer.h"

using namespace eng;

const int MakeToSlider::kMultipliers[kStops] = {1, 2, 5, 10};

MakeToSlider* MakeToSlider::create() {
    return createRef<MakeToSlider>();
}

bool MakeToSlider::init() {
    if (!initWithSprites(Sprite::create("game/bacay/RoundedBet1.png"),
                         Sprite::create("game/bacay/RoundedBet1.png"),
                         Sprite::create("game/lieng/slider.png"), Direction::VERTICAL))
        return false;
    getThumbSprite()->setAnchorPoint(Vec2(0, 0.5f));
    setMinimumValue(0);
    // The range is 0 to 3, which spaces the stops evenly although the multipliers are not. It must
    // be set before locationForValue places the dots.
    setMaximumValue(kStops - 1);
    setValue(0);
    Sprite* frame = Sprite::create("game/lieng/khungtien.png");
    const Size thumb = getThumbSprite()->getContentSize();
    frame->setAnchorPoint(Vec2(0, 0.5f));
    frame->setPosition(thumb.width, thumb.height / 2);
    // As a child of the thumb, the frame moves along with it.
    getThumbSprite()->addChild(frame);
    m_valueLabel = Label::create("", "fonts/UTMNeoSansIntelBold.ttf", 48);
    m_valueLabel->setColor(Color3B(255, 255, 255));
    m_valueLabel->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    frame->addChild(m_valueLabel);
    for (int stop = 0; stop < kStops; ++stop) {
        const Vec2 at = locationForValue(stop);
        Sprite* dot = Sprite::create("game/lieng/taophong_dot.png");
        dot->setPosition(at);
        dot->setVisible(false);
        addChild(dot);
        Label* label =
            Label::create(std::to_string(kMultipliers[stop]) + "x", "fonts/UTMNeoSansIntel.ttf", 35);
        label->setPosition(at + Vec2(60, 0));
        addChild(label);
    }
    return true;
}

int MakeToSlider::stopFor(double value) {
    const double whole = std::floor(value);
    // Exactly half rounds down: 1.5 gives stop 1 and 1.6 gives stop 2. Values outside the range
    // end at the first or last stop.
    int stop = static_cast<int>(whole) + (value - whole > 0.5 ? 1 : 0);
    if (stop < 0) stop = 0;
    if (stop > kStops - 1) stop = kStops - 1;
    return stop;
}

int64_t MakeToSlider::amountAt(int stop, int64_t bet) {
    // An index outside the table gives 0 rather than reading past the array.
    if (stop < 0 || stop >= kStops) return 0;
    return bet * kMultipliers[stop];
}

void MakeToSlider::onTouchEnded(Touch* touch) {
    Slider::onTouchEnded(touch);
    getThumbSprite()->setColor(Color3B(255, 255, 255));
    // Runs after the base class has handled the touch, so it rounds the final value: 2.7 becomes
    // 3.
    setValue(stopFor(getValue()));
}
