/*
 * Shows a pile as card backs around the origin, with one permanent default back that is hidden at
 * first. Each showState lays the next step of the deal, and showGomBai replaces the result with a
 * fan. Only the laid backs are in m_cards, so clear and fadeOut leave the default card alone.
 */
#include "games/chan/GroupBaiEffect.h"

#include "engine/actions/Actions.h"
#include "games/chan/rules/ChanCardRules.h"

using namespace eng;

GroupBaiEffect* GroupBaiEffect::create() {
    return createRef<GroupBaiEffect>();
}

bool GroupBaiEffect::init() {
    if (!Sprite::init()) return false;
    m_defaultCard = Sprite::create(ChanCardRules::imageName(ChanCardRules::kBack));
    m_defaultCard->setVisible(false);
    m_defaultCard->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_defaultCard->setPosition(0, 0);
    m_defaultCard->setRotation(kBackRotation);
    addChild(m_defaultCard);
    setContentSize(m_defaultCard->getContentSize());
    setAnchorPoint(Vec2(0, 0));
    setIgnoreAnchorPointForPosition(false);
    return true;
}

void GroupBaiEffect::showDefailtCard() {
    m_defaultCard->setVisible(true);
}

void GroupBaiEffect::hideDefaultCard() {
    m_defaultCard->setVisible(false);
}

void GroupBaiEffect::setRotation(float degrees) {
    // The card is null until init has made it, so an earlier call has no effect.
    if (m_defaultCard) m_defaultCard->setRotation(degrees);
}

Sprite* GroupBaiEffect::addBack(const Vec2& place, float rotation) {
    Sprite* back = Sprite::create(ChanCardRules::imageName(ChanCardRules::kBack));
    back->setPosition(place);
    back->setRotation(rotation);
    addChild(back);
    m_cards.push_back(back);
    return back;
}

void GroupBaiEffect::showState() {
    m_defaultCard->setVisible(false);
    ++m_stateCount;
    if (m_stateCount == 1)
        addBack(Vec2(0, 0), kBackRotation);
    else if (m_stateCount == 2)
        addBack(Vec2(m_defaultCard->getContentSize().width * 0.3f, 0), kBackRotation);
}

void GroupBaiEffect::showGomBai() {
    // This also sets the visit count to 0, so a following showState lays a first back again, on
    // top of the fan.
    clear();
    for (float rotation : {-20.0f, -10.0f, 0.0f, 10.0f}) addBack(Vec2(0, 0), rotation);
}

void GroupBaiEffect::clear() {
    // The list holds plain pointers kept alive by the parent, so it must be emptied together with
    // the removal.
    for (Sprite* card : m_cards) card->removeFromParent();
    m_cards.clear();
    m_stateCount = 0;
}

void GroupBaiEffect::fadeOut(float seconds) {
    // Faded backs remain children and list entries until clear is called.
    for (Sprite* card : m_cards) card->runAction(FadeOut::create(seconds));
}
