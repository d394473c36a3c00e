#include "minigames/TaiXiuButton.h"

#include "com/security/model/TaiXiuVO.h"
#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "minigames/taixiu/TX_GameView.h"
#include "ui/StringUtil.h"

using namespace eng;

TaiXiuButton* TaiXiuButton::create() {
    return createRef<TaiXiuButton>();
}

bool TaiXiuButton::init() {
    if (!Node::init()) return false;
    m_circle = Sprite::create("game/taixiu/cicle.png");
    m_circle->setAnchorPoint(Vec2(0, 0));
    m_circle->setPosition(0, 0);
    m_circle->setOpacity(155);
    addChild(m_circle);
    const Size size = m_circle->getContentSize();
    setContentSize(size);
    m_badgeHolder = Node::create();
    m_circle->addChild(m_badgeHolder, 2);

    const Vec2 centre(size.width / 2, size.height / 2);
    m_dice = Sprite::create("game/taixiu/dice.png");
    m_dice->setPosition(centre);
    m_circle->addChild(m_dice, 1);
    const Size ds = m_dice->getContentSize();
    m_dice2 = Sprite::create("game/taixiu/dice2.png");
    m_dice2->setPosition(ds.width / 2 + 15, ds.height / 2 + 15);
    m_dice->addChild(m_dice2);
    m_dice1 = Sprite::create("game/taixiu/dice1.png");
    m_dice1->setPosition(ds.width / 2 - 15, ds.height / 2 + 15);
    m_dice->addChild(m_dice1);

    m_time = Label::create("1:00", "fonts/UTMNeoSansIntelBold.ttf", 20);
    m_time->setColor(Color3B(255, 255, 255));
    m_time->setPosition(size.width / 2, 36);
    addChild(m_time, 3);
    return true;
}

void TaiXiuButton::onEnter() {
    Node::onEnter();
    removeBadge();
    m_dice->setVisible(true);
}

void TaiXiuButton::activeTick() {
    unschedule(schedule_selector(TaiXiuButton::tick));
    schedule(schedule_selector(TaiXiuButton::tick), 1.0f);
}

void TaiXiuButton::tick(float dt) {
    // An open window shows the game's own clock.
    if (TX_GameView::m_isShow) return;
    m_seconds -= dt;
    if (m_seconds < 0) return;
    m_time->setString(StringUtil::convertTime(static_cast<int64_t>(m_seconds)));
    m_time->setVisible(m_phase == 1 && m_seconds > 0);
}

void TaiXiuButton::setTime(int seconds, int phase) {
    m_seconds = static_cast<float>(seconds);
    m_phase = phase;
    m_time->stopAllActions();
    m_time->setString(StringUtil::convertTime(seconds));
    m_time->setVisible(phase == 1 && seconds > 0);
}

void TaiXiuButton::showResult(bool isTai) {
    m_isTai = isTai;
    stopActionByTag(kResultTag);
    Action* later =
        Sequence::create(DelayTime::create(kBadgeDelay),
                         CallFunc::create(this, static_cast<SEL_CallFunc>(&TaiXiuButton::onShowResult)));
    later->setTag(kResultTag);
    runAction(later);
}

void TaiXiuButton::onShowResult() {
    m_phase = 2;
    const float showFor = static_cast<float>(TaiXiuVO::getResultTime()) - kBadgeDelay;
    m_circle->stopActionByTag(kNextTurnTag);
    Action* next =
        Sequence::create(DelayTime::create(showFor > 0 ? showFor : 0),
                         CallFunc::create(this, static_cast<SEL_CallFunc>(&TaiXiuButton::callShowTime)));
    next->setTag(kNextTurnTag);
    m_circle->runAction(next);

    removeBadge();
    Sprite* badge = Sprite::create(m_isTai ? "game/taixiu/text_tainho.png" : "game/taixiu/text_xiunho.png");
    badge->setPosition(m_circle->getContentSize().width / 2, m_circle->getContentSize().height / 2);
    badge->runAction(Repeat::create(
        Sequence::create(EaseSineInOut::create(ScaleTo::create(0.45f, 1.05f)), DelayTime::create(0.15f),
                         EaseSineInOut::create(ScaleTo::create(0.55f, 1.55f))),
        99999));
    m_badgeHolder->addChild(badge);
    m_dice->setVisible(false);
    m_time->setVisible(false);
}

void TaiXiuButton::callShowTime() {
    m_seconds = static_cast<float>(TaiXiuVO::getBetTime());
    m_time->setString(StringUtil::convertTime(static_cast<int64_t>(m_seconds)));
    m_time->setVisible(m_seconds > 5);
    m_phase = 1;
    removeBadge();
    m_dice->setVisible(true);
}

void TaiXiuButton::setInGame(bool atTable) {
    const Color3B tint = atTable ? Color3B(166, 166, 166) : Color3B(255, 255, 255);
    m_dice->setColor(tint);
    m_circle->setColor(tint);
    const Size ds = m_dice->getContentSize();
    const Vec2 c(ds.width / 2, ds.height / 2);
    auto wobble = [](Sprite* die, float seconds, const Vec2& up, const Vec2& rest) {
        die->stopActionByTag(kWobbleTag);
        die->setPosition(rest);
        Action* a =
            RepeatForever::create(Sequence::create(EaseSineInOut::create(MoveTo::create(seconds, up)),
                                                   EaseSineInOut::create(MoveTo::create(seconds, rest))));
        a->setTag(kWobbleTag);
        die->runAction(a);
    };
    wobble(m_dice2, 2, c + Vec2(15, 25), c + Vec2(15, 15));
    wobble(m_dice1, 1.5f, c + Vec2(-15, 20), c + Vec2(-15, 15));
}

Sprite* TaiXiuButton::getBadge() const {
    const auto& children = m_badgeHolder->getChildren();
    return children.empty() ? nullptr : dynamic_cast<Sprite*>(children.front());
}

void TaiXiuButton::removeBadge() {
    m_badgeHolder->removeAllChildren();
}
