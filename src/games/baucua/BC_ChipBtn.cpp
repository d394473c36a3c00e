/*
 * Draws one chip as a menu button with a money label, and shows selection by a glow, a pointer and
 * a raised position. initChip makes the picture and label, and init adds the glow and pointer to
 * them. setSelected uses the glow without a null check, so a subclass that stops at initChip has
 * to override it.
 */
#include "games/baucua/BC_ChipBtn.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {
constexpr float kMoveTime = 0.2f;
// Marks the raising or lowering move, so that setSelected can stop that one and leave other
// actions running.
constexpr int kMoveTag = 771;
}  // namespace

BC_ChipBtn* BC_ChipBtn::create(int index, Ref* target, SEL_MenuHandler selector, float labelSize) {
    return createRef<BC_ChipBtn>(index, target, selector, labelSize);
}

bool BC_ChipBtn::initChip(int index, const std::string& picture, Ref* target, SEL_MenuHandler selector,
                          float labelSize) {
    Sprite* normal = Sprite::create(picture);
    Sprite* pressed = Sprite::create(picture);
    pressed->setColor(Color3B(166, 166, 166));
    if (!initWithNormalSprite(normal, pressed, nullptr, target, selector)) return false;
    m_index = index;
    const Size size = getContentSize();
    m_label = Label::create("", "fonts/UTMNeoSansIntelBold.ttf", labelSize);
    m_label->setColor(Color3B(255, 255, 255));
    m_label->setPosition(size.width / 2, size.height / 2);
    addChild(m_label, 2);
    return true;
}

bool BC_ChipBtn::init(int index, Ref* target, SEL_MenuHandler selector, float labelSize) {
    // The pictures count from 1: index 0 loads chip1.png.
    if (!initChip(index, "game/baucua/chip" + std::to_string(index + 1) + ".png", target, selector,
                  labelSize))
        return false;
    const Size size = getContentSize();
    m_glow = Sprite::create("game/baucua/vongsangchip.png");
    m_glow->setPosition(size.width / 2, size.height / 2);
    m_glow->setVisible(false);
    addChild(m_glow, -1);
    m_pointer = Sprite::create("game/baucua/Polygon.png");
    m_pointer->setPosition(size.width / 2, size.height / 2 + 70);
    m_pointer->setVisible(false);
    addChild(m_pointer, 1);
    return true;
}

void BC_ChipBtn::setBetValue(int64_t value) {
    m_value = value;
    m_label->setString(StringUtil::formatMoneyNumber(value));
}

void BC_ChipBtn::setSelected(bool selected) {
    m_chosen = selected;
    m_glow->setVisible(selected);
    if (m_pointer) m_pointer->setVisible(selected);
    // Quick taps must not leave two moves pulling at the chip; the new one starts from the height
    // reached so far and keeps the x.
    stopActionByTag(kMoveTag);
    Action* move =
        EaseSineOut::create(MoveTo::create(kMoveTime, Vec2(getPositionX(), selected ? kSelectedY : m_restY)));
    move->setTag(kMoveTag);
    runAction(move);
}

void BC_ChipBtn::removePointer() {
    if (!m_pointer) return;
    m_pointer->removeFromParent();
    // Cleared because setSelected tests it, and so that a second call here does nothing.
    m_pointer = nullptr;
}
