/*
 * Fits the Tien Len hand to Sam by overriding single steps of it. Questions about the rules go to
 * SAMLogic and SAMRule, the marks at the seat to SAMSeatMarks, and the sounds and banners of a
 * play to SoundManager and SAMEffect. The cards, buttons and seat widget are the base's members,
 * and this class mostly changes where they stand and which rules they follow.
 */
#include "games/sam/SAMHand.h"

#include "com/security/model/SoundManager.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/sam/SAMCard.h"
#include "games/sam/SAMEffect.h"
#include "games/sam/SAMSeatMarks.h"
#include "games/sam/rules/SAMLogic.h"
#include "games/sam/rules/SAMRule.h"
#include "games/table/GameProfile.h"

using namespace eng;

SAMHand* SAMHand::create(TLMNView* view) {
    return createRef<SAMHand>(view);
}

bool SAMHand::init(TLMNView* view) {
    // The base has to be set up first, because the lines below move its seat and buttons.
    if (!TLMNHand::init(view)) return false;
    const Size win = Director::getInstance()->getWinSize();
    m_cardSpacing = -20;
    m_seat->setPosition(80, 150);
    // The high order draws the seat over children with a lower one.
    reorderChild(m_seat, 10000);
    m_sortButton->setAnchorPoint(Vec2(0, 0));
    m_sortButton->setPosition(30, -80);
    m_playButton->setPosition(win.width - 340, 90);
    m_passButton->setPosition(250, 90);
    return true;
}

Vec2 SAMHand::getLocByIndex(int index) const {
    const float sortWidth = m_sortButton->getContentSize().width;
    // An empty hand has no front card to measure, so the width counts as 0.
    const float cardWidth = m_cards.empty() ? 0 : m_cards.front()->getContentSize().width;
    // Each card short of ten shifts the row right by 45, so six cards start 4 * 45 = 180 further
    // along. Neighbours stand 20 plus half a card's width apart: 70 for a card 100 wide.
    const int missing = kMaxSamCards - static_cast<int>(m_cards.size());
    const float i = static_cast<float>(index);
    return Vec2(sortWidth + m_seat->getContentSize().width + 20 * i + cardWidth * 0.5f * i +
                    static_cast<float>(missing) * 45 + 50,
                0);
}

int SAMHand::getIndexByLocation(const Vec2& point) const {
    // With m_cardSpacing at -20 the divisor is 40, so 170 units past the offset gives 4.25, cut to
    // 4. A spacing of -60 would make the divisor zero.
    return static_cast<int>((point.x - m_seat->getContentSize().width - 60) / (m_cardSpacing + 60));
}

TLMNCard* SAMHand::newCard(int id) const {
    // Any negative id makes a face-down card.
    return id < 0 ? SAMCard::create() : SAMCard::create(id);
}

std::vector<int> SAMHand::suggestion(const std::vector<int>& last, const std::vector<int>& selected,
                                     const std::vector<int>& hand) const {
    // An empty last play leaves nothing to beat, so the suggestion only looks for a group;
    // otherwise it has to answer that play.
    return last.empty() ? SAMLogic::CheckGroup(last, selected, hand)
                        : SAMLogic::OnTurnPlay(last, selected, hand);
}

const char* SAMHand::refusal(const std::vector<int>& last, const std::vector<int>& selected,
                             const std::vector<int>& hand) const {
    const int code = SAMRule::CheckValidCard(last, selected, hand);
    // Null means the play may go ahead, and CUT_TWO counts as permission just like ALLOWED. Other
    // codes become a message key.
    if (code == SAMRule::ALLOWED || code == SAMRule::CUT_TWO) return nullptr;
    return SAMRule::messageKey(code);
}

void SAMHand::arrangeIds(std::vector<int>& ids) const {
    SAMLogic::scanGroupCardAuto(ids);
}

void SAMHand::announcePlay(const std::vector<int>& ids) {
    // Three group types get a banner and the stronger sound; the rest only get the throwing sound.
    switch (SAMLogic::getTypeGroupCard(ids)) {
        case SAMLogic::TWO_TWOS:
            SoundManager::playEatCard();
            SAMEffect::createDoi2Effect();
            break;
        case SAMLogic::FOUR_OF_A_KIND:
            SoundManager::playEatCard();
            SAMEffect::createTuQuyEffect();
            break;
        case SAMLogic::THREE_TWOS:
            SoundManager::playEatCard();
            SAMEffect::create3ConHeoEffect();
            break;
        default:
            SoundManager::playThrowCard();
            break;
    }
}

void SAMHand::throwCard(const std::vector<int>& ids) {
    TLMNHand::throwCard(ids);
    // The count is read after the base has handled the throw. One card left shows the mark; any
    // other count, zero included, hides it, so it goes with the last card.
    if (m_cards.size() == 1)
        show1Card();
    else
        hide1Card(true);
}

void SAMHand::showRank(int rank) {
    SAMSeatMarks::showRank(m_seat, rank);
}

void SAMHand::showSam(int kind) {
    SAMSeatMarks::showSam(this, m_seat, kind);
}

void SAMHand::hideSam() {
    // The tag picks the mark to hide; the one-card and cancel marks have their own.
    SAMSeatMarks::hide(this, SAMSeatMarks::kSamTag);
}

void SAMHand::show1Card() {
    SAMSeatMarks::show1Card(this, m_seat);
}

void SAMHand::hide1Card(bool animate) {
    SAMSeatMarks::hide(this, SAMSeatMarks::kOneCardTag, animate);
}

void SAMHand::showSamCancel() {
    SAMSeatMarks::showSamCancel(this, m_seat);
}

void SAMHand::hideSamCancel() {
    SAMSeatMarks::hide(this, SAMSeatMarks::kCancelTag);
}

void SAMHand::throwToPile(TLMNCard* card, const Vec2& fromWorld, float fromScale) {
    // The second scale is a tenth above the first: 0.8 gives 0.88.
    SAMSeatMarks::throwToPile(card, fromWorld, fromScale, fromScale * 1.1f);
}

Vec2 SAMHand::passMarkOffset() const {
    return SAMSeatMarks::passMarkOffset();
}
