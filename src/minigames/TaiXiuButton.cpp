/*
 * Builds a round picture with two dice and a clock label, and switches it between two looks: dice
 * while betting, a pulsing result badge in their place afterwards. The inherited timers drive the
 * change: onShowResult comes once a result has waited, and beginResult there times the
 * callShowTime that brings the dice back. init must have run before the other methods, since they
 * use its sprites unchecked.
 */
#include "minigames/TaiXiuButton.h"

#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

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
    // A holder of its own lets removeBadge clear the badge without touching the dice, which also
    // hang on the circle.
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

void TaiXiuButton::tick(float dt) {
    // The clock starts at -1, so ticks leave the label's first text alone until a time is set.
    if (!countDown(dt) || m_seconds < 0) return;
    showClock();
}

void TaiXiuButton::onShowResult() {
    beginResult(m_circle, kNextTurnTag);
    removeBadge();
    Sprite* badge = Sprite::create(m_isTai ? "game/taixiu/text_tainho.png" : "game/taixiu/text_xiunho.png");
    badge->setPosition(m_circle->getContentSize().width / 2, m_circle->getContentSize().height / 2);
    // One pulse takes 0.45 + 0.15 + 0.55 = 1.15 s; removing the badge ends it long before 99999
    // rounds.
    badge->runAction(Repeat::create(
        Sequence::create(EaseSineInOut::create(ScaleTo::create(0.45f, 1.05f)), DelayTime::create(0.15f),
                         EaseSineInOut::create(ScaleTo::create(0.55f, 1.55f))),
        99999));
    m_badgeHolder->addChild(badge);
    // Both dice are children of this sprite, so hiding it hides them too.
    m_dice->setVisible(false);
}

void TaiXiuButton::callShowTime() {
    TaiXiuClock::callShowTime();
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
        // Drop the old wobble and return to rest first, or a second call would leave two moves
        // pulling the same die.
        die->stopActionByTag(kWobbleTag);
        die->setPosition(rest);
        Action* a =
            RepeatForever::create(Sequence::create(EaseSineInOut::create(MoveTo::create(seconds, up)),
                                                   EaseSineInOut::create(MoveTo::create(seconds, rest))));
        a->setTag(kWobbleTag);
        die->runAction(a);
    };
    // 2 s and 1.5 s each way keep the two dice out of step.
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
