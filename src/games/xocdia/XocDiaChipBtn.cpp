/*
 * Builds a chip button with a hidden arrow and plays its change of selection: colours, opacity and
 * two matched moves. The arrow is made once in init, so setSelected needs a chip whose init
 * succeeded.
 */
#include "games/xocdia/XocDiaChipBtn.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

using namespace eng;

namespace {
constexpr float kMoveTime = 0.2f;
constexpr int kMoveTag = 772;
constexpr uint8_t kDimmed = 100;
}  // namespace

XocDiaChipBtn* XocDiaChipBtn::create(int index, Ref* target, SEL_MenuHandler selector) {
    return createRef<XocDiaChipBtn>(index, target, selector, 30.0f);
}

bool XocDiaChipBtn::init(int index, Ref* target, SEL_MenuHandler selector, float labelSize) {
    if (!initChip(index, "game/xocdia/chip" + std::to_string(index) + ".png", target, selector, labelSize))
        return false;
    const Size size = getContentSize();
    m_arrow = Sprite::create("game/xocdia/arrow.png");
    m_arrow->setAnchorPoint(Vec2(0.5f, 1));
    m_arrow->setPosition(size.width / 2, size.height / 2 - 50);
    m_arrow->setVisible(false);
    addChild(m_arrow, 1);
    return true;
}

void XocDiaChipBtn::setSelected(bool selected) {
    setChosen(selected);
    Label* label = getValueLabel();
    label->setColor(selected ? Color3B(255, 255, 0) : Color3B(255, 255, 255));
    m_arrow->setVisible(selected);
    setOpacity(selected ? 255 : kDimmed);
    const float y = selected ? kSelectedY : kUnselectedY;
    // The tag lets a quick reselect end the running move first; otherwise two moves would pull at
    // the same y.
    stopActionByTag(kMoveTag);
    Action* move = EaseSineOut::create(MoveTo::create(kMoveTime, Vec2(getPositionX(), y)));
    move->setTag(kMoveTag);
    runAction(move);
    // The label rides on the chip, so it moves the other way to keep its height on the bar.
    label->stopActionByTag(kMoveTag);
    // A child's y counts from its parent, so the target is 50 - 100 = -50 when selected and 50 -
    // 70 = -20 when not. Both moves need the same time and easing to keep the sum at 50 on the
    // way.
    Action* keep =
        EaseSineOut::create(MoveTo::create(kMoveTime, Vec2(label->getPositionX(), kLabelBarY - y)));
    keep->setTag(kMoveTag);
    label->runAction(keep);
}
