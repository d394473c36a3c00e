/*
 * Draws a progress bar over its frame, first as an endless waiting animation and then, from the
 * first setPercentage on, as a fixed value. init creates the bar, the label and a spinning icon as
 * children; the icon's movement is timed and does not depend on the percentage.
 */
#include "ui/ProcessBarView.h"

#include <string>

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/actions/ActionProgress.h"
#include "engine/scene/Director.h"
#include "ui/LabelUtil.h"

using namespace eng;

ProcessBarView* ProcessBarView::create() {
    return createRef<ProcessBarView>();
}

bool ProcessBarView::init() {
    if (!initWithSpriteFrameName("khung_nhap.png")) return false;
    const Size size = getContentSize();
    m_bar = ProgressTimer::create(Sprite::createWithSpriteFrameName("khung_nhap.png"));
    m_bar->setType(ProgressTimer::Type::BAR);
    // A midpoint on the left edge together with a change rate along x alone makes the bar grow
    // rightwards at full height.
    m_bar->setMidpoint(Vec2(0, 0.5f));
    m_bar->setBarChangeRate(Vec2(1, 0));
    m_bar->setPercentage(0);
    m_bar->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(m_bar);
    m_label = LabelUtil::createLabelUtil("80%", 24, Color3B(255, 255, 255), "fonts/UTMNeoSansIntelBold.ttf");
    if (!m_label) return false;
    m_label->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(m_label);
    // Sweeps from 0 to 100 every 2 s; the label does not follow it and keeps its first text.
    m_bar->runAction(RepeatForever::create(ProgressFromTo::create(2, 0, 100)));

    const Size win = Director::getInstance()->getWinSize();
    Sprite* icon = Sprite::createWithSpriteFrameName("lg_icon_noiti.png");
    icon->setPosition(Vec2(win.width / 3, win.height - 100));
    addChild(icon);
    icon->runAction(Sequence::create(MoveTo::create(0.25f, Vec2(0, size.height / 2)),
                                     MoveTo::create(2.5f, Vec2(size.width, size.height / 2))));
    // Runs beside the movement as its own action, one turn every half second, without end.
    icon->runAction(RepeatForever::create(RotateBy::create(0.5f, 360)));
    return true;
}

void ProcessBarView::setPercentage(float percentage) {
    // The endless sweep has to stop first, or its next frame would overwrite the value set here.
    m_bar->stopAllActions();
    m_bar->setPercentage(percentage);
    // The fraction is cut off, not rounded: 99.9 shows as "99%".
    m_label->setString(std::to_string(static_cast<int>(percentage)) + "%");
}
