/*
 * Builds a badge from a background, a chip icon and a number label, and shows an amount in it. The
 * label exists only after init, so setChip must come later.
 */
#include "games/chan/ChanProfileUser.h"

#include "ui/NumberLabelUtil.h"

using namespace eng;

ChanProfileUser* ChanProfileUser::create() {
    return createRef<ChanProfileUser>();
}

bool ChanProfileUser::init() {
    if (!Sprite::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0));
    Sprite* background = Sprite::create("contentChan/bg_chip_profile.png");
    background->setAnchorPoint(Vec2(0, 0.5f));
    background->setPosition(0, -1);
    addChild(background);
    setContentSize(background->getContentSize());
    Sprite* icon = Sprite::create("contentChan/icon_chip.png");
    icon->setAnchorPoint(Vec2(0, 0.5f));
    icon->setPosition(10, 0);
    addChild(icon);
    m_number = NumberLabelUtil::create(24);
    m_number->setColor(Color3B(255, 255, 255));
    m_number->setAnimationTime(1.6f);
    m_number->setAnchorPoint(Vec2(0, 0.5f));
    // The left edge is the icon's right edge plus a gap of 5: an icon 20 wide at x = 10 puts the
    // number at 35.
    m_number->setPosition(icon->getPositionX() + icon->getContentSize().width + 5, 0);
    addChild(m_number);
    return true;
}

void ChanProfileUser::setChip(int64_t value, bool animate) {
    m_chip = value;
    // The flag is set before the number, so it already applies to this change.
    m_number->setEnableAnimation(animate);
    m_number->setNumber(value);
}
