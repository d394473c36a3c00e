/*
 * Fits the Tien Len opponent's seat to Sam by overriding where cards sit, which card class is made
 * and which effects play. SAMLogic answers the rules questions, SAMEffect plays the effects, and
 * SAMSeatMarks handles marks and card flights, with this node holding the one-card mark. The class
 * adds no fields of its own.
 */
#include "games/sam/SAMOpponentHand.h"

#include "engine/label/Label.h"
#include "games/sam/SAMCard.h"
#include "games/sam/SAMEffect.h"
#include "games/sam/SAMSeatMarks.h"
#include "games/sam/rules/SAMLogic.h"
#include "games/table/GameProfile.h"

using namespace eng;

SAMOpponentHand* SAMOpponentHand::create(TLMNView* view, int location) {
    return createRef<SAMOpponentHand>(view, location);
}

bool SAMOpponentHand::init(TLMNView* view, int location) {
    if (!TLMNOpponentHand::init(view, location)) return false;
    getCountLabel()->setFontSize(21);
    return true;
}

Vec2 SAMOpponentHand::getLocByIndex(int index) const {
    const Size s = m_seat->getContentSize();
    const float y = s.height / 2 - 32.5f + 15;
    const float i = static_cast<float>(index);
    switch (getLocation()) {
        // Location 1 runs to the right and 2 and 3 run left at a tighter step: index 2 gives x =
        // 370 for the first, -135 for the others.
        case 1:
            return Vec2(105 * i + 160, y);
        case 2:
        case 3:
            return Vec2(-42.5f * i - 50, y);
        default:
            return Vec2(TLMNHand::getLocByIndex(index).x, y);
    }
}

TLMNCard* SAMOpponentHand::newCard(int id) const {
    return id < 0 ? SAMCard::create() : SAMCard::create(id);
}

void SAMOpponentHand::announcePlay(const std::vector<int>& ids) {
    // Opponents' plays make no sound and no three-2s slide.
    const int special = SAMLogic::getTypeGroupCard(ids);
    if (special == SAMLogic::TWO_TWOS)
        SAMEffect::createDoi2Effect();
    else if (special == SAMLogic::FOUR_OF_A_KIND)
        SAMEffect::createTuQuyEffect();
}

void SAMOpponentHand::throwCard(const std::vector<int>& ids) {
    TLMNOpponentHand::throwCard(ids);
    // Read after the base class has handled the play; any count but one, zero included, takes the
    // mark away.
    if (getCardCount() == 1)
        SAMSeatMarks::show1Card(this, m_seat);
    else
        SAMSeatMarks::hide(this, SAMSeatMarks::kOneCardTag);
}

void SAMOpponentHand::showRank(int rank) {
    SAMSeatMarks::showRank(m_seat, rank);
}

std::vector<int> SAMOpponentHand::penaltyCards(const std::vector<int>& shown) const {
    return SAMLogic::GetListThoiCard(shown);
}

Vec2 SAMOpponentHand::revealPlace(int j, int count, float half) const {
    // Cards overlap: with half = 100 and count = 3 the step is 70 and the row 240, so before the
    // fixed shift the first card starts 120 left of the seat's centre.
    const float step = half * 0.7f;
    const float row = static_cast<float>(count - 1) * step + half;
    const Size s = m_seat->getContentSize();
    const Vec2 place = getLocByIndex(j);
    const float x = static_cast<float>(j) * step - row / 2 + s.width / 2;
    // The drop grows with the hand: 10 cards lie 40 below their place, 3 cards 51 above it.
    if (getLocation() == 3) return Vec2(x - 340, place.y - (13.0f * static_cast<float>(count) - 90));
    return Vec2(x + 30, place.y - 130);
}

void SAMOpponentHand::penaltyEffect() {
    SAMEffect::createThuiEffect(getLocation());
}

void SAMOpponentHand::throwToPile(TLMNCard* card, const Vec2& fromWorld, float fromScale) {
    // An opponent's card starts small and swells to full size on its way.
    SAMSeatMarks::throwToPile(card, fromWorld, fromScale, 1.1f);
}

Vec2 SAMOpponentHand::passMarkOffset() const {
    return SAMSeatMarks::passMarkOffset();
}
