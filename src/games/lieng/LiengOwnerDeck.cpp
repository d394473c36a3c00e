/*
 * Lays out the local player's seat and runs a mode in which cards are swapped by dragging or by
 * two taps. setSortDoneUI(false) connects the three touch handlers: the first picks the card to
 * follow, the second drags it and marks the card below, and the last swaps, raises or returns it.
 * They share m_following, the card under the finger, and m_chosenIndex, the swap partner. A card's
 * place in m_cards is its slot, so position, z-order and touch priority must change along with it.
 */
#include "games/lieng/LiengOwnerDeck.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/sprites/Sprite.h"
#include "games/lieng/LiengBonusNum.h"
#include "games/lieng/LiengCard.h"
#include "games/table/GameProfile.h"

using namespace eng;

namespace {

constexpr float kMove = 0.25f;
// A touch counts as a tap when it ends at most this far from its start on both axes.
constexpr float kTapBox = 30;
constexpr float kLift = 15;
constexpr int kDragZOrder = 125;

// The grid row and column of a slot, laid out as a thirteen-card hand: three in the top row,
// then two rows of five.
void gridOf(int slot, int* row, int* column) {
    // Row 0 is the bottom row, as y grows upward. Slot 9 gives row 0, column 1. Slots are expected
    // to be 0 to 12, and larger ones would run past the fifth column.
    if (slot < 3) {
        *row = 2;
        *column = slot;
    } else if (slot < 8) {
        *row = 1;
        *column = slot - 3;
    } else {
        *row = 0;
        *column = slot - 8;
    }
}

}  // namespace

LiengOwnerDeck* LiengOwnerDeck::create() {
    return createRef<LiengOwnerDeck>();
}

bool LiengOwnerDeck::init() {
    if (!LiengDeck::init()) return false;
    setContentSize(Size(kWidth, kHeight));
    m_frame = Sprite::create("game/binh/mb_khung_01.png");
    m_frame->setAnchorPoint(Vec2(0, 0));
    m_frame->setPosition(0, 0);
    addChild(m_frame);
    m_profile->setIgnoreAnchorPointForPosition(false);
    m_profile->setAnchorPoint(Vec2(0, 0.5f));
    m_profile->setPosition(15, kHeight / 2);
    // This has to follow the frame and the profile, because the layout reads the size of both.
    setLocation(0);
    return true;
}

Vec2 LiengOwnerDeck::getLocationByIndex(int index) const {
    const Size f = m_frame->getContentSize();
    return Vec2(m_frame->getPositionX() + f.width / 2 - 85 + 55 * index, m_frame->getPositionY() + 25);
}

void LiengOwnerDeck::upAllCard() {
    for (const auto& card : m_cards) card->closeCard();
}

void LiengOwnerDeck::onCardDealEnd(Ref* object) {
    (void)object;
    for (const auto& card : m_cards) {
        const LiengCardLogic logic = card->getLiengCardLogic();
        card->setCardLogic(&logic);
    }
}

void LiengOwnerDeck::setLocation(int location) {
    // The number is only stored: this seat has the same layout at every location.
    m_location = location;
    const Size f = m_frame->getContentSize();
    m_betPlate->setPosition(f.width / 2 + 30, f.height + 8);
    m_holdImage->setPosition(f.width / 2 + 30, f.height + 50);
    m_stateImage->setPosition(f.width / 2 + 30, f.height / 2);
    m_loseOverlay->setPosition(m_profile->getPosition() + Vec2(m_profile->getContentSize().width / 2, 0));
}

Vec2 LiengOwnerDeck::getCardLocationUnready(int slot) const {
    int row = 0, column = 0;
    gridOf(slot, &row, &column);
    return Vec2(90.0f * static_cast<float>(column) - 5, 85.0f * static_cast<float>(row) - 3);
}

// The reverse of getCardLocationUnready, whose offsets of -5 and -3 are undone first. The point
// (100, 90) becomes (105, 93), which is column 1 of row 1 and so slot 4.
int LiengOwnerDeck::getCardIndexByLocation(const Vec2& point) const {
    const float x = point.x + 5, y = point.y + 3;
    // Negative values must be refused before the casts, which cut toward zero and would turn -10 /
    // 90 into column 0.
    if (x < 0 || y < 0) return -1;
    const int column = static_cast<int>(x / 90), row = static_cast<int>(y / 85);
    if (column > 4 || row > 2 || (row == 2 && column > 2)) return -1;
    const int slot = row == 0 ? column + 8 : row == 1 ? column + 3 : column;
    // The grid has thirteen places, but a slot without a card counts as none. With three cards
    // only the top row can give an index.
    return slot < static_cast<int>(m_cards.size()) ? slot : -1;
}

int LiengOwnerDeck::indexOf(const Node* card) const {
    for (size_t i = 0; i < m_cards.size(); ++i)
        if (m_cards[i].get() == card) return static_cast<int>(i);
    return -1;
}

void LiengOwnerDeck::setSortDoneUI(bool done) {
    // Both touch states are dropped first, so the end of a touch that began before the switch is
    // ignored.
    m_chosenIndex = -1;
    m_following = nullptr;
    for (size_t i = 0; i < m_cards.size(); ++i) {
        LiengCard* card = m_cards[i].get();
        const int slot = static_cast<int>(i);
        // A move still running would pull the card against the new one started below.
        card->stopAllActions();
        card->setHighLight(false);
        reorderChild(card, kCardZOrder + slot);
        card->setTouchPriority(kCardPriority - slot);
        if (done) {
            card->removeListener();
            card->setTouchEnabled(false);
        } else {
            card->setCardTouchCallback(this,
                                       static_cast<LiengCard::SEL_CardTouch>(&LiengOwnerDeck::onCardBegan),
                                       static_cast<LiengCard::SEL_CardTouch>(&LiengOwnerDeck::onCardMoved),
                                       static_cast<LiengCard::SEL_CardTouch>(&LiengOwnerDeck::onCardEnded));
            card->setTouchEnabled(true);
        }
        card->runAction(
            MoveTo::create(kMove, done ? getLocationByIndex(slot) : getCardLocationUnready(slot)));
    }
}

// Makes `index` the only chosen card, or none for -1. The one chosen before loses its highlight
// and goes back to its slot.
void LiengOwnerDeck::choose(int index, bool highlight) {
    if (m_chosenIndex >= 0 && m_chosenIndex < static_cast<int>(m_cards.size())) {
        LiengCard* before = m_cards[static_cast<size_t>(m_chosenIndex)].get();
        before->setHighLight(false);
        // A tapped card stood raised; the one under the finger stays where it is.
        if (before != m_following) before->setPosition(getCardLocationUnready(m_chosenIndex));
    }
    m_chosenIndex = index;
    if (index >= 0 && highlight) m_cards[static_cast<size_t>(index)]->setHighLight(true);
}

void LiengOwnerDeck::onCardBegan(Node* card, Touch* touch) {
    // While one card is followed, a second finger on another card is ignored.
    if (m_following || indexOf(card) < 0) return;
    m_following = card;
    m_touchStart = m_lastPoint = convertTouchToNodeSpace(touch);
    // A card raised by an earlier tap is lowered but stays chosen, so that onCardEnded can swap it
    // with this one.
    if (m_chosenIndex >= 0)
        m_cards[static_cast<size_t>(m_chosenIndex)]->setPosition(getCardLocationUnready(m_chosenIndex));
}

void LiengOwnerDeck::onCardMoved(Node* node, Touch* touch) {
    if (!m_following || node != m_following) return;
    const int index = indexOf(node);
    if (index < 0) return;
    LiengCard* card = m_cards[static_cast<size_t>(index)].get();
    card->stopAllActions();
    const Vec2 point = convertTouchToNodeSpace(touch);
    // Moving by the difference from the last point keeps the card at the same distance from the
    // finger.
    card->setPosition(card->getPosition() + (point - m_lastPoint));
    m_lastPoint = point;
    reorderChild(card, kDragZOrder);
    card->setOpacity(180);
    // The target is found from the card's own position, not from the finger. Over its own slot or
    // outside the grid nothing is chosen.
    const int under = getCardIndexByLocation(card->getPosition());
    choose(under >= 0 && under != index ? under : -1, true);
}

void LiengOwnerDeck::onCardEnded(Node* node, Touch* touch) {
    if (!m_following || node != m_following) return;
    // Cleared before the later calls to choose, which leaves a followed card where it is and would
    // not return this one to its slot.
    m_following = nullptr;
    const int index = indexOf(node);
    if (index < 0) return;
    LiengCard* card = m_cards[static_cast<size_t>(index)].get();
    card->setOpacity(255);
    const Vec2 end = convertTouchToNodeSpace(touch);
    const bool tap =
        std::fabs(end.x - m_touchStart.x) <= kTapBox && std::fabs(end.y - m_touchStart.y) <= kTapBox;
    const int chosen = m_chosenIndex;
    // A chosen partner settles it for both ways of swapping: the card below a drag, or the one
    // raised by the first tap.
    if (chosen >= 0 && chosen != index) {
        swapCards(index, chosen);
        return;
    }
    reorderChild(card, kCardZOrder + index);
    if (tap && chosen != index) {
        // The first card of a two-tap swap stands a little higher.
        choose(index, false);
        card->stopAllActions();
        card->setPosition(getCardLocationUnready(index) + Vec2(0, kLift));
        return;
    }
    // Reached by a drag that ended over no other card, or by a second tap on the raised card. Both
    // end with nothing chosen and the card in its slot.
    choose(-1, false);
    card->stopAllActions();
    card->runAction(MoveTo::create(kMove, getCardLocationUnready(index)));
}

void LiengOwnerDeck::swapCards(int a, int b) {
    // The swap comes first, so the loop finds each card at its new slot and can derive its
    // z-order, priority and place from it.
    std::swap(m_cards[static_cast<size_t>(a)], m_cards[static_cast<size_t>(b)]);
    for (int slot : {a, b}) {
        LiengCard* card = m_cards[static_cast<size_t>(slot)].get();
        card->stopAllActions();
        card->setHighLight(false);
        reorderChild(card, kCardZOrder + slot);
        card->setTouchPriority(kCardPriority - slot);
        card->runAction(MoveTo::create(kMove, getCardLocationUnready(slot)));
    }
    // Set directly, because choose would also put a card at its slot at once instead of letting it
    // glide there.
    m_chosenIndex = -1;
}

void LiengOwnerDeck::showEffectCompareChi(int64_t money, int kind) {
    // The tags let a new call replace the picture and number of the one before.
    removeChildByTag(kCompareKindTag);
    removeChildByTag(kCompareMoneyTag);
    // Slot 1 is the middle of the top row, at (85, 167), so the picture stands at (85, 287).
    const Vec2 over = getCardLocationUnready(1) + Vec2(0, 120);
    char name[64];
    std::snprintf(name, sizeof name, "game/binh/cuoc_sochi/mb_cuoc_sochi_%d.png", kind);
    Sprite* image = Sprite::create(name);
    image->setPosition(over);
    addChild(image, kImageZOrder, kCompareKindTag);
    // Without a number sprite only the picture is shown.
    if (LiengBonusNum* number = LiengBonusNum::createBonusNum(money)) {
        number->setAnchorPoint(Vec2(0.5f, 0));
        number->setPosition(over + Vec2(0, image->getContentSize().height / 2 + 5));
        addChild(number, kImageZOrder, kCompareMoneyTag);
    }
}
