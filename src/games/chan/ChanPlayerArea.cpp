/*
 * Runs one seat's part of the table: its profile, its two card rows, and the moves that bring
 * cards into them. A move makes or finds a card, flies it with moveCard and hands it to its row
 * only on arrival, through callbacks that hold weak links because the seat or row may vanish
 * meanwhile. Derived seats supply the hand card for an eat through eatingHandCard and follow its
 * progress in releaseHandCard and onEatDone.
 */
#include "games/chan/ChanPlayerArea.h"

#include <memory>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "games/chan/ChanCard.h"
#include "games/chan/ChanCardPool.h"
#include "games/chan/ChanView.h"
#include "games/chan/EatedCardArea.h"
#include "games/chan/ThrowCardArea.h"
#include "games/table/GameProfile.h"

using namespace eng;

// Must succeed before any other method is used: the profile and both rows are null until here, and
// the methods below use them unchecked.
bool ChanPlayerArea::init(ChanView* view) {
    if (!Layer::init()) return false;
    m_view.reset(view);
    setContentSize(Director::getInstance()->getWinSize());
    setAnchorPoint(Vec2(0, 0));
    m_profile = GameProfile::create();
    m_profile->setAnchorPoint(Vec2(0, 0));
    addChild(m_profile);
    m_eatenRow = EatedCardArea::create(view);
    addChild(m_eatenRow);
    m_throwRow = ThrowCardArea::create(view);
    addChild(m_throwRow);
    ENG_LOGD("===========================init chan player");
    return true;
}

void ChanPlayerArea::setUserInfo(const std::string& name, int64_t money, const std::string& picture) {
    (void)picture;
    m_profile->setName(name.c_str());
    m_profile->setChip(money, true, 0);
}

void ChanPlayerArea::resetUI() {
    m_eatenRow->resetUI();
    m_throwRow->resetUI();
}

// The previous card goes first, so there is at most one at a time; passing null just clears it.
void ChanPlayerArea::addCardCai(ChanCard* card) {
    removeCardCai();
    if (!card) return;
    m_cardCai.reset(card);
    addChild(card);
}

// A card that has since moved to another parent stays there, and only the reference to it is
// dropped.
void ChanPlayerArea::removeCardCai() {
    if (ChanCard* card = m_cardCai.get())
        if (card->getParent() == this) card->removeFromParent();
    m_cardCai.reset();
}

// The card has no parent yet; the caller places and adds it.
ChanCard* ChanPlayerArea::newTableCard(int identity) {
    ChanCard* card = ChanCard::create(identity, false);
    card->setTouchEnabled(false);
    card->setSelected(false);
    card->setScale(ChanCard::THROW_AND_EATE_SCALE);
    card->setRotation(0);
    return card;
}

// The target is converted once, in the space of the card's parent at the start, so the card should
// already be added and keep that parent until it arrives. With 0.2 seconds of movement and 0.2 of
// waiting, arrived runs after 0.4 seconds; if the card is destroyed earlier, it does not run at
// all.
void ChanPlayerArea::moveCard(ChanCard* card, const Vec2& world, bool upright,
                              std::function<void(ChanCard*)> arrived) {
    Node* parent = card->getParent();
    const Vec2 target = parent ? parent->convertToNodeSpace(world) : world;
    FiniteTimeAction* move = MoveTo::create(TIME_MOVE_CARD, target);
    // Spawn runs both together, so turning upright adds no time.
    if (upright) move = Spawn::create(move, RotateTo::create(TIME_MOVE_CARD, 0));
    WeakRef<ChanCard> moving(card);
    card->runAction(
        Sequence::create(move, DelayTime::create(TIME_MOVE_CARD), CallFunc::create([moving, arrived]() {
                             if (ChanCard* c = moving.get()) arrived(c);
                         })));
}

// Goes through world space, so the answer holds whichever node the widget hangs under.
Vec2 ChanPlayerArea::profilePlace() const {
    Node* parent = m_profile->getParent();
    const Vec2 world =
        parent ? parent->convertToWorldSpace(m_profile->getPosition()) : m_profile->getPosition();
    return convertToNodeSpace(world);
}

void ChanPlayerArea::setLastCard(int identity) {
    if (ChanView* view = m_view.get()) view->getLogic().lastCard = identity;
}

void ChanPlayerArea::bocLoc(int identity, int seconds, ChanCardPool* pool) {
    (void)seconds;
    ChanCard* card = newTableCard(identity);
    card->setCardOnLoc(true);
    card->removeListener();
    card->setAnchorPoint(m_throwRow->getNextAnchorPoint());
    // Without a pool the card starts at its destination and does not visibly travel.
    const Vec2 start = pool ? pool->getPositionToWorld() : m_throwRow->getNextPosition();
    card->setPosition(convertToNodeSpace(start));
    addChild(card, kThrowZOrder);
    WeakRef<ThrowCardArea> row(m_throwRow);
    moveCard(card, m_throwRow->getNextPosition(), false, [row](ChanCard* c) {
        if (ThrowCardArea* r = row.get())
            r->addCard(c);
        else
            c->removeFromParent();
    });
    // Recorded as soon as the draw starts, not when the card lands.
    setLastCard(identity);
}

// Plays the eat as a chain: the hand card flies to the first point, then the eaten card to the
// second, then both join the eaten row in one call. That takes 0.8 seconds, or 0.4 when one of the
// two is missing. With neither, nothing is added but onEatDone still runs.
void ChanPlayerArea::getCard(int eaten, int hand, ChanPlayerArea* source, int seconds) {
    (void)seconds;
    // Both points are asked for before anything is added, so they fit the row as it stands now.
    // The code below needs two entries.
    const std::vector<Vec2> points = m_eatenRow->getNextPosition(2);
    ThrowCardArea* sourceRow = source ? source->getThrowRow() : nullptr;
    // The two cards of the eat, gathered as they arrive.
    auto pair = std::make_shared<std::vector<RefPtr<ChanCard>>>();
    WeakRef<ChanPlayerArea> self(this);
    WeakRef<ThrowCardArea> fromRow(sourceRow);
    const Vec2 second = points[1];
    const int eatenZ = eatenCardZOrder();
    const Vec2 eatenAnchor = m_eatenRow->getNextAnchorPoint();

    // Adds what arrived to the eaten row.
    auto finish = [self, pair]() {
        ChanPlayerArea* area = self.get();
        if (!area) return;
        std::vector<ChanCard*> cards;
        for (const RefPtr<ChanCard>& c : *pair) cards.push_back(c.get());
        if (!cards.empty()) area->m_eatenRow->addCards(cards);
        area->onEatDone();
    };
    // The eaten card's leg; skipped when the source row has no such card.
    auto eatenLeg = [fromRow, eaten, eatenZ, eatenAnchor, second, pair, finish]() {
        // The card is looked up when this leg starts, which is after the hand card's flight if
        // there was one, not when the eat was announced.
        ThrowCardArea* row = fromRow.get();
        ChanCard* card = row ? row->getCard(eaten) : nullptr;
        if (!card) {
            finish();
            return;
        }
        if (card->getParent()) card->getParent()->reorderChild(card, eatenZ);
        card->setAnchorPoint(eatenAnchor);
        moveCard(card, second, true, [fromRow, pair, finish](ChanCard* c) {
            // A strong reference is taken before removeCard, because the row may hold the last
            // one.
            RefPtr<ChanCard> hold(c);
            if (ThrowCardArea* r = fromRow.get()) r->removeCard(c);
            pair->push_back(hold);
            finish();
        });
    };

    ChanCard* handCard = eatingHandCard(hand);
    if (!handCard) {
        eatenLeg();
        return;
    }
    if (handCard->getParent()) handCard->getParent()->reorderChild(handCard, kEatZOrder);
    handCard->setAnchorPoint(eatenAnchor);
    moveCard(handCard, points[0], true, [self, pair, eatenLeg](ChanCard* c) {
        // The pair takes its reference first, so the card survives being let go by the hand in
        // releaseHandCard.
        pair->push_back(RefPtr<ChanCard>(c));
        if (ChanPlayerArea* area = self.get()) area->releaseHandCard(c);
        eatenLeg();
    });
}
