/*
 * Turns touches and set values into a clamped number, and shows that number as a thumb position
 * and a fill percentage. Touch handlers convert the finger's place with valueForLocation() and
 * pass it to setValue(), which clamps, lays out and then calls the handler. Changes to a limit
 * take the same path, so the stored value fits the new limits at once. The m_tracking flag marks a
 * drag in progress and guards the thumb's saved colour.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/input/Touch.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ProgressTimer.h"

namespace eng {

namespace {

constexpr Color3B kPressedThumb{166, 166, 166};

}  // namespace

Slider* Slider::create(const std::string& track, const std::string& progress, const std::string& thumb,
                       Direction direction) {
    return create(Sprite::create(track), Sprite::create(progress), Sprite::create(thumb), direction);
}

Slider* Slider::create(Sprite* track, Sprite* progress, Sprite* thumb, Direction direction) {
    auto* slider = new Slider();
    if (!slider->initWithSprites(track, progress, thumb, direction)) {
        delete slider;
        return nullptr;
    }
    slider->autorelease();
    return slider;
}

bool Slider::init() {
    return initWithSprites(nullptr, nullptr, nullptr, Direction::HORIZONTAL);
}

bool Slider::initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb, Direction direction) {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // The references are taken before the sprites leave any old parent, so that removal cannot
    // free them. A null sprite is replaced by an empty one, which lets the rest of the class use
    // all three without checks.
    m_track.reset(track ? track : Sprite::create());
    m_progressSprite.reset(progress ? progress : Sprite::create());
    m_thumb.reset(thumb ? thumb : Sprite::create());
    for (Sprite* s : {m_track.get(), m_progressSprite.get(), m_thumb.get()}) {
        if (s->getParent()) s->removeFromParentAndCleanup(false);
    }
    m_progress.reset(ProgressTimer::create(m_progressSprite.get()));
    m_progress->setType(ProgressTimer::Type::BAR);

    const Size size = m_track->getContentSize();
    setContentSize(size);
    m_track->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_track->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(m_track.get());
    m_progress->setPosition(Vec2(size.width / 2, size.height / 2));
    // The fill sprite itself is not added as a child; it is shown through the progress timer made
    // from it.
    addChild(m_progress.get());
    addChild(m_thumb.get());

    m_minimum = m_minimumAllowed = 0;
    m_maximum = m_maximumAllowed = 1;
    m_value = 0;
    // Needs m_progress, m_thumb and the range set above, since it also does the first layout. The
    // handler is not called, as setValue() is not involved.
    setDirection(direction);
    return true;
}

void Slider::describe(std::string& out) const {
    Layer::describe(out);
    char buf[160];
    std::snprintf(buf, sizeof buf, " value=%g range=(%g,%g) allowed=(%g,%g)%s", m_value, m_minimum, m_maximum,
                  m_minimumAllowed, m_maximumAllowed,
                  m_direction == Direction::VERTICAL ? " vertical=1" : "");
    out += buf;
}

void Slider::setDirection(Direction direction) {
    m_direction = direction;
    // The fill grows from the minimum end along the slider's axis.
    if (direction == Direction::HORIZONTAL) {
        m_progress->setMidpoint(Vec2(0, 0.5f));
        m_progress->setBarChangeRate(Vec2(1, 0));
    } else {
        m_progress->setMidpoint(Vec2(0.5f, 0));
        m_progress->setBarChangeRate(Vec2(0, 1));
    }
    layoutForValue();
}

void Slider::setMinimumValue(double value) {
    // Resets the allowed minimum too, so a narrower allowed range has to be set after this call.
    m_minimum = m_minimumAllowed = value;
    setValue(m_value);
}

void Slider::setMaximumValue(double value) {
    m_maximum = m_maximumAllowed = value;
    setValue(m_value);
}

void Slider::setMinimumAllowedValue(double value) {
    m_minimumAllowed = value;
    setValue(m_value);
}

void Slider::setMaximumAllowedValue(double value) {
    m_maximumAllowed = value;
    setValue(m_value);
}

void Slider::setValue(double value) {
    // std::clamp would let a NaN through, and it would then reach the thumb position and the
    // percentage.
    if (std::isnan(value)) value = m_minimum;
    // The tighter of the two limits wins on each side: with a range of 0 to 10 and 2 to 8 allowed,
    // setting 9 stores 8.
    const double lo = std::max(m_minimum, m_minimumAllowed);
    const double hi = std::min(m_maximum, m_maximumAllowed);
    // An empty range (the top below the bottom) leaves the value at its lower bound.
    m_value = hi < lo ? lo : std::clamp(value, lo, hi);
    // The layout comes first, so the handler already sees the thumb and the fill at the new value.
    layoutForValue();
    Ref* target = m_target.get();
    if (!target || !m_selector) return;
    // The handler may drop the last reference to the slider or the target; both are held until the
    // call returns.
    RefPtr<Slider> keepSelf(this);
    RefPtr<Ref> keepTarget(target);
    (target->*m_selector)(this);
}

void Slider::setValueChangedHandler(Ref* target, SEL_MenuHandler selector) {
    m_target.reset(target);
    m_selector = selector;
}

Vec2 Slider::locationForValue(double value) const {
    const Size& size = getContentSize();
    double f = 0;
    // Measured against the full range, not the allowed one. On a 200 wide track with a range of 0
    // to 100, the value 25 lies at x = 50.
    if (m_maximum > m_minimum) f = std::clamp((value - m_minimum) / (m_maximum - m_minimum), 0.0, 1.0);
    if (m_direction == Direction::HORIZONTAL) return Vec2(float(f * size.width), size.height / 2);
    return Vec2(size.width / 2, float(f * size.height));
}

double Slider::valueForLocation(const Vec2& location) const {
    const Size& size = getContentSize();
    const float along = m_direction == Direction::HORIZONTAL ? location.x : location.y;
    const float length = m_direction == Direction::HORIZONTAL ? size.width : size.height;
    // Avoids a division by zero for a track without length or a range without extent.
    if (length <= 0 || m_maximum <= m_minimum) return m_minimum;
    const double f = std::clamp(double(along) / double(length), 0.0, 1.0);
    // With a range of 10 to 20 on a 200 wide track, x = 50 gives 12.5; x = -30 is clamped to the
    // minimum, 10.
    return m_minimum + f * (m_maximum - m_minimum);
}

void Slider::layoutForValue() {
    if (!m_thumb || !m_progress) return;
    m_thumb->setPosition(locationForValue(m_value));
    double f = 0;
    if (m_maximum > m_minimum) f = std::clamp((m_value - m_minimum) / (m_maximum - m_minimum), 0.0, 1.0);
    m_progress->setPercentage(float(f * 100));
}

bool Slider::isTouchInside(const Touch* touch) const {
    if (!touch) return false;
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    const Size& size = getContentSize();
    if (Rect(0, 0, size.width, size.height).containsPoint(local)) return true;
    // The thumb is tested separately because at either end of the track it can reach beyond the
    // track's rectangle.
    return m_thumb && m_thumb->isVisible() && m_thumb->boundingBox().containsPoint(local);
}

bool Slider::isVisibleOnStage() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

void Slider::pressThumb() {
    // A second press would save the tinted colour as the original one.
    if (m_tracking) return;
    m_tracking = true;
    m_thumbColor = m_thumb->getColor();
    m_thumb->setColor(kPressedThumb);
}

void Slider::releaseThumb() {
    if (!m_tracking) return;
    m_tracking = false;
    m_thumb->setColor(m_thumbColor);
}

bool Slider::onTouchBegan(Touch* touch) {
    if (m_tracking || !isVisibleOnStage() || !isTouchInside(touch)) return false;
    pressThumb();
    setValue(valueForLocation(convertTouchToNodeSpace(touch)));
    return true;
}

void Slider::onTouchMoved(Touch* touch) {
    if (!m_tracking) return;
    setValue(valueForLocation(convertTouchToNodeSpace(touch)));
}

void Slider::onTouchEnded(Touch* touch) {
    if (!m_tracking) return;
    // The reference held inside setValue() ends with that call, but releaseThumb() still uses
    // members afterwards. If the handler took the slider off the stage, onExit() has already
    // released the thumb and the second release does nothing.
    RefPtr<Slider> keepSelf(this);
    setValue(valueForLocation(convertTouchToNodeSpace(touch)));
    releaseThumb();
}

void Slider::onTouchCancelled(Touch* /*touch*/) {
    releaseThumb();
}

void Slider::onExit() {
    // A slider removed in mid-drag would otherwise stay in tracking, and onTouchBegan() would then
    // refuse every later touch.
    releaseThumb();
    Layer::onExit();
}

}  // namespace eng
