/*
 * Places another player's profile and card rows around the table and animates that player's cards.
 * setChair lays everything out from the window size, the profile size and the row height. A thrown
 * card starts at the profile, flies to the receiver's throw row and joins it on landing. For an
 * eaten card, eatingHandCard only supplies the hand card at the profile and leaves the rest to its
 * caller.
 */
#include "games/chan/FriendPlayerArea.h"

#include "engine/scene/Director.h"
#include "games/chan/ChanCard.h"
#include "games/chan/EatedCardArea.h"
#include "games/chan/ThrowCardArea.h"
#include "games/chan/rules/ChanCardRules.h"
#include "games/table/GameProfile.h"

using namespace eng;

FriendPlayerArea* FriendPlayerArea::create(ChanView* view) {
    return createRef<FriendPlayerArea>(view);
}

void FriendPlayerArea::setChair(int position) {
    m_position = position;
    const Size win = Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;
    const Size p = m_profile->getContentSize();
    const float rowH = m_throwRow->getContentSize().height;
    // With this anchor, the row positions below name the bottom left corner, whichever way the row
    // grows.
    m_throwRow->setAnchorPoint(Vec2(0, 0));
    m_eatenRow->setAnchorPoint(Vec2(0, 0));
    switch (position) {
        case 0: {
            m_profile->setAnchorPoint(Vec2(0.5f, 0));
            m_profile->setPosition(0.5f * W, 0.02f * H);
            const Vec2 w = m_profile->getPosition();
            m_throwRow->setDirection(1);
            // On a window 1000 wide with a profile 100 wide, the profile is centred at 500, the
            // throw row starts at 600 and the eaten row at 400, growing away from each other.
            m_throwRow->setPosition(w.x + p.width, 0.02f * H);
            m_eatenRow->setDirection(-1);
            m_eatenRow->setPosition(w.x - p.width, 0.02f * H);
            break;
        }
        case 1: {
            m_profile->setAnchorPoint(Vec2(0, 0.5f));
            m_profile->setPosition(0.01f * W, 0.5f * H);
            const Vec2 w = m_profile->getPosition();
            m_throwRow->setDirection(1);
            // Half a row height down from the profile's middle centres the row on it.
            m_throwRow->setPosition(w.x + 1.1f * p.width, w.y - 0.5f * rowH);
            m_eatenRow->setDirection(1);
            // The profile reaches 0.5 of its height above its middle, so 0.6 leaves a gap of a
            // tenth under the eaten row.
            m_eatenRow->setPosition(0.01f * W, w.y + 0.6f * p.height);
            break;
        }
        case 2: {
            m_profile->setAnchorPoint(Vec2(0.5f, 1));
            m_profile->setPosition(0.5f * W, 0.98f * H);
            const Vec2 w = m_profile->getPosition();
            m_throwRow->setDirection(-1);
            // The profile hangs from its top edge here, so the row must drop by more than its own
            // height to have its top below that edge.
            m_throwRow->setPosition(w.x - 0.5f * p.width, w.y - 1.32f * rowH);
            m_eatenRow->setDirection(1);
            m_eatenRow->setPosition(w.x + 0.6f * p.width, w.y - 1.1f * rowH);
            break;
        }
        case 3: {
            m_profile->setAnchorPoint(Vec2(1, 0.5f));
            m_profile->setPosition(0.98f * W, 0.5f * H);
            const Vec2 w = m_profile->getPosition();
            m_throwRow->setDirection(-1);
            // The profile is anchored at its right edge, so a full width to the left is its left
            // edge, from where the row grows inwards.
            m_throwRow->setPosition(w.x - p.width, w.y - 0.5f * rowH);
            m_eatenRow->setDirection(-1);
            m_eatenRow->setPosition(w.x, w.y + 0.6f * p.height);
            break;
        }
        default:
            // Another position is stored, but profile and rows stay where they were.
            break;
    }
}

void FriendPlayerArea::throwCard(int identity, ChanPlayerArea* receiver) {
    // Without a receiver or a real card nothing moves, and the last card stays as it was.
    if (!receiver || !ChanCardRules::isCard(identity)) return;
    ThrowCardArea* row = receiver->getThrowRow();
    ChanCard* card = newTableCard(identity);
    card->setAnchorPoint(row->getNextAnchorPoint());
    card->setPosition(profilePlace());
    addChild(card, kThrowZOrder);
    // The row may be gone before the card lands; the weak reference notices this, and the card is
    // then removed instead of being left on the table.
    WeakRef<ThrowCardArea> toRow(row);
    moveCard(card, row->getNextPosition(), false, [toRow](ChanCard* c) {
        if (ThrowCardArea* r = toRow.get())
            r->addCard(c);
        else
            c->removeFromParent();
    });
    // Set at once, not on landing, so the last card is already known during the flight.
    setLastCard(identity);
}

ChanCard* FriendPlayerArea::eatingHandCard(int identity) {
    // Callers must expect null for an id that is not a card.
    if (!ChanCardRules::isCard(identity)) return nullptr;
    ChanCard* card = newTableCard(identity);
    card->setPosition(profilePlace());
    addChild(card, kEatZOrder);
    return card;
}
