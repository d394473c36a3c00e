/*
 * Rolls cards down one column: each step puts a new card 300 above the rest position, moves it and
 * the card before it down by 300, and schedules the next step under kStepTag. setCardWait repeats
 * this without end; setCard counts down and ends in settled, which reports to the reel. At most
 * two cards, m_shown and m_previous, are on the column at a time.
 */
#include "minigames/minipoker/CardCol.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "games/tlmn/TLMNCard.h"
#include "minigames/minipoker/MP_CardList.h"

using namespace eng;

namespace {
constexpr int kStepTag = 7301;
constexpr int kMoveTag = 7302;

int randomCard() {
    return eng::random().next() % 52;
}
}  // namespace

CardCol* CardCol::create() {
    return createRef<CardCol>();
}

int CardCol::getShownId() const {
    if (!m_shown) return kFaceDownId;
    return m_shown->getId() == TLMNCard::kFaceDown ? kFaceDownId : m_shown->getId();
}

TLMNCard* CardCol::makeCard(int id, bool fromPool) {
    TLMNCard* card = TLMNCard::create(id == kFaceDownId ? TLMNCard::kFaceDown : id);
    card->setCardStatus(true);
    card->setScale(kCardScale);
    card->setAnchorPoint(Vec2(0, 0));
    const float h = card->getContentSize().height;
    auto neighbour = [&](float y, const Vec2& anchor) {
        int nid = randomCard();
        // Taking the drawn id out of the pool at once keeps a card from appearing twice among the
        // final neighbours while the pool lasts.
        if (fromPool && m_reel) {
            nid = m_reel->getRandomCardId();
            m_reel->removeCardId(nid);
        }
        TLMNCard* n = TLMNCard::create(nid);
        n->setCardStatus(true);
        n->setAnchorPoint(anchor);
        n->setPosition(0, y);
        card->addChild(n);
    };
    // One neighbour stands 10 above the card and one hangs 10 below it; as children they move and
    // scale with it.
    neighbour(h + 10, Vec2(0, 0));
    neighbour(-10, Vec2(0, 1));
    return card;
}

void CardCol::stopMoving() {
    stopActionByTag(kStepTag);
    if (m_previous) {
        m_previous->removeFromParent();
        m_previous = nullptr;
    }
    if (m_shown) {
        m_shown->stopActionByTag(kMoveTag);
        // A card stopped halfway must return to rest, because the next step moves it by a relative
        // 300.
        m_shown->setPosition(0, 0);
    }
}

void CardCol::setCardWait(int steps) {
    stopMoving();
    m_steps = steps;
    m_rolling = true;
    m_final = false;
    step();
}

void CardCol::setCard(int id) {
    stopMoving();
    m_targetId = id;
    // With 15 steps and a 0.04 s start, 15 random cards pass and the 16th is the target; by then
    // the step time is 0.04 + 16 * 0.005 = 0.12 s and the last move takes 0.18 s.
    m_steps = 15 + eng::random().next() % 10;
    m_stepTime = 0.04f + (eng::random().next() % 10) / 100.0f;
    m_rolling = true;
    m_final = true;
    step();
}

// Does not report to the reel, so a card set this way starts no win effect.
void CardCol::updateCard(int id) {
    stopMoving();
    removeAllChildren();
    m_shown = nullptr;
    m_rolling = false;
    m_final = false;
    m_targetId = id;
    m_shown = makeCard(id, false);
    addChild(m_shown);
}

void CardCol::step() {
    if (m_previous) m_previous->removeFromParent();
    m_previous = m_shown;
    const bool last = m_final && m_steps <= 0;
    if (m_final) m_stepTime += 0.005f;
    TLMNCard* entering = makeCard(last ? m_targetId : randomCard(), last);
    entering->setPosition(0, kStepDistance);
    addChild(entering);
    m_shown = entering;
    const float moveTime = last ? 1.5f * m_stepTime : m_stepTime;
    if (m_previous) {
        Action* down = MoveBy::create(m_stepTime, Vec2(0, -kStepDistance));
        down->setTag(kMoveTag);
        m_previous->runAction(down);
    }
    ActionInterval* in = MoveBy::create(moveTime, Vec2(0, -kStepDistance));
    Action* enter = last ? static_cast<Action*>(EaseElasticOut::create(in)) : in;
    enter->setTag(kMoveTag);
    entering->runAction(enter);
    if (m_final) --m_steps;
    Action* next = Sequence::create(
        DelayTime::create(moveTime),
        CallFunc::create(this, static_cast<SEL_CallFunc>(last ? &CardCol::settled : &CardCol::step)));
    next->setTag(kStepTag);
    runAction(next);
}

void CardCol::settled() {
    if (m_previous) {
        m_previous->removeFromParent();
        m_previous = nullptr;
    }
    if (m_shown) m_shown->setPosition(0, 0);
    // Clear the flag before the call: the reel asks the columns whether they still roll, and this
    // one must answer no.
    m_rolling = false;
    m_final = false;
    if (m_reel) m_reel->onAItemRollComplete();
}
