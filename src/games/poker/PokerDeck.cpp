/*
 * Draws one poker seat and keeps the player record behind it. init builds the card, dealer and
 * pot-mark nodes, which later calls move, recolour or toggle, so it must succeed before anything
 * else is used. The hole cards hang under m_cardParent, a clipping node on the receiver's seat and
 * the deck itself elsewhere. Other seats also have two end cards that take over the hole cards'
 * ids at showdown. setInfo and setChipPoker both mirror the receiver's chips into
 * PokerData::pokerGold.
 */
#include "games/poker/PokerDeck.h"

#include <algorithm>
#include <string>

#include "com/security/model/UserVO.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ClippingNode.h"
#include "games/poker/PokerCard.h"
#include "games/poker/PokerData.h"
#include "games/table/GameProfile.h"
#include "lobby/ProfileView.h"

using namespace eng;

const Color3B PokerDeck::kGrey(166, 166, 166);

namespace {

// Marks the glow inside the profile widget so that showEndGame can find and remove an earlier one.
constexpr int kWinGlowTag = 7701;

// Offsets and rotations of the two hole cards. The vertical base lies half a card below the seat
// centre, so a card anchored at its lower left corner is centred when dy is 0.
struct CardPlace {
    float x1, dy1, x2, dy2, r1, r2;
};

}  // namespace

PokerDeck* PokerDeck::create(bool ownSeat) {
    return createRef<PokerDeck>(ownSeat);
}

bool PokerDeck::init(bool ownSeat) {
    if (!Layer::init()) return false;
    m_own = ownSeat;
    setIsPoker(true);
    m_profile = GameProfile::create();
    m_profile->setMoneyUsd(true);
    m_profile->setMoneyFormat(false);
    m_profile->setViewProfileClick(this, static_cast<SEL_MenuHandler>(&PokerDeck::showProfile));
    const Size seat = m_profile->getContentSize();
    setContentSize(seat);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_profile->setIgnoreAnchorPointForPosition(false);
    m_profile->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_profile->setPosition(seat.width / 2, seat.height / 2);
    addChild(m_profile, 3);

    const int size = m_own ? 2 : 1;
    m_card1 = PokerCard::create(1, size);
    m_card2 = PokerCard::create(1, size);
    m_card1->setVisible(false);
    m_card2->setVisible(false);
    if (m_own) {
        Sprite* mask = Sprite::create("game/poker/mask_card_owner.png");
        const Size m = mask->getContentSize();
        mask->setPosition(m.width / 2, m.height / 2 - 20);
        ClippingNode* clip = ClippingNode::create(mask);
        clip->setContentSize(Size(m.width, m.height + 50));
        clip->setAnchorPoint(Vec2(0.5f, 0));
        clip->setPosition(seat.width / 2 + 200, -seat.height / 2 - 10);
        clip->setScale(1.6f);
        addChild(clip, 1);
        // The clipping node becomes the cards' parent, so their positions are in its space and
        // scaled by 1.6 with it.
        m_cardParent = clip;
    } else {
        m_cardParent = this;
        // End cards exist only on other seats. On the receiver's seat both pointers stay null,
        // which is why onHideCard and hideAllHiglightPokerHand test them.
        for (PokerCard** end : {&m_end1, &m_end2}) {
            *end = PokerCard::create(-1, 2);
            (*end)->setScale(0.9f);
            (*end)->setVisible(false);
            addChild(*end, 2);
        }
        const float w = m_end1->getContentSize().width;
        m_end1->setPosition(seat.width / 2 - w / 2, seat.height / 2 - 30);
        m_end2->setPosition(seat.width / 2 + w / 2, seat.height / 2 - 30);
    }
    m_cardParent->addChild(m_card1, 1);
    m_cardParent->addChild(m_card2, 1);

    m_dealer = Sprite::create("game/poker/dealer.png");
    m_dealer->setScale(m_own ? 0.7f : 0.8f);
    m_dealer->setVisible(false);
    addChild(m_dealer, 4);
    m_splitWin = Sprite::create("game/poker/winpot/0.png");
    m_splitWin->setAnchorPoint(Vec2(0.5f, 0));
    m_splitWin->setPosition(seat.width / 2, -15);
    m_splitWin->setVisible(false);
    addChild(m_splitWin, 4);
    return true;
}

void PokerDeck::setLocation(int seatIndex) {
    static const CardPlace places[] = {
        {0, -20, 0, 0, -20, 20},   {-98, 12, -101, 17, 0, 25}, {-96, -43, -99, -38, 0, 25},
        {55, -43, 48, -38, 0, 25}, {65, 12, 58, 17, 0, 25},
    };
    // An index out of range takes the nearest row: 9 uses row 4 and -1 uses row 0.
    const int i = std::clamp(seatIndex, 0, 4);
    const CardPlace& p = places[i];
    const Size seat = getContentSize();
    const Size card = m_card1->getContentSize();
    // Row 0 supplies only its rotations. In the card parent's space the second card lands half a
    // card width to the right of the first and 20 higher.
    if (i == 0) {
        const Size clip = m_cardParent->getContentSize();
        m_card1->setPosition(clip.width / 2 - card.width / 2 + 5 + card.width / 2, card.height / 2 - 20 + 30);
        m_card2->setPosition(clip.width / 2 + card.width / 2 + 5, card.height / 2 + 30);
    } else {
        m_card1->setAnchorPoint(Vec2(0, 0));
        m_card2->setAnchorPoint(Vec2(0, 0));
        const float cx = seat.width / 2, cy = seat.height / 2 - card.height / 2;
        m_card1->setPosition(cx + p.x1, cy + p.dy1);
        m_card2->setPosition(cx + p.x2, cy + p.dy2);
    }
    m_card1->setRotation(p.r1);
    m_card2->setRotation(p.r2);
    // Seats 0 to 2 get the dealer icon 30 right of the centre, seats 3 and 4 get it 30 left.
    const float dx = i == 1 || i == 2 ? 30.f : (i == 0 ? 30.f : -30.f);
    m_dealer->setPosition(seat.width / 2 + dx, seat.height / 2 + 50);
}

void PokerDeck::setInfo(const st_PlayerFull& record) {
    m_player = record;
    followOwnGold();
    setPlayerInfo(&m_player);
}

// Writes the shared amount only for the receiver's own record; an empty record or another player's
// leaves the previous value standing.
void PokerDeck::followOwnGold() {
    if (!m_player.isEmpty() && m_player.userId == UserVO::userId) PokerData::pokerGold = m_player.gold;
}

void PokerDeck::setChipPoker(int64_t value) {
    m_player.gold = value;
    followOwnGold();
}

// A negative delta takes chips off. Going through setChipPoker keeps the shared amount in step.
void PokerDeck::addChipPoker(int64_t delta) {
    setChipPoker(m_player.gold + delta);
}

void PokerDeck::setChip(int64_t value, bool animate, int delay) {
    (void)animate;
    (void)delay;
    // showProfile later subtracts the table chips from this total.
    m_player.totalGold = value;
}

void PokerDeck::setCards(int id1, int id2) {
    m_card1->setId(id1);
    m_card2->setId(id2);
    m_card1->setVisible(true);
    m_card2->setVisible(true);
}

// Takes one call per dealt card: the first card's visibility tells which one is next, so it must
// be showing before the second call. White undoes the grey left by a fold or a highlight.
void PokerDeck::openDealCards() {
    m_card1->setColor(Color3B(255, 255, 255));
    m_card2->setColor(Color3B(255, 255, 255));
    if (!m_card1->isVisible())
        m_card1->openCard();
    else
        m_card2->openCard();
}

// Picks the card in the same order as openDealCards, but only shows it.
void PokerDeck::onVisableCard() {
    if (!m_card1->isVisible())
        m_card1->setVisible(true);
    else
        m_card2->setVisible(true);
}

void PokerDeck::onHideCard() {
    m_card1->setVisible(false);
    m_card2->setVisible(false);
    if (m_end1) m_end1->setVisible(false);
    if (m_end2) m_end2->setVisible(false);
}

// The position is relative to m_cardParent, so the conversion has to start there; the deck's own
// space differs on the receiver's seat.
Vec2 PokerDeck::getPointCard1() const {
    return m_cardParent->convertToWorldSpace(m_card1->getPosition());
}

Vec2 PokerDeck::getPointCard2() const {
    return m_cardParent->convertToWorldSpace(m_card2->getPosition());
}

// The hole cards must hold their final ids before this call, because the end cards copy them. The
// receiver's seat has no end cards and returns at once.
void PokerDeck::showCardsEndGame() {
    if (m_own) return;
    m_end1->setId(m_card1->getId());
    m_end2->setId(m_card2->getId());
    m_card1->setVisible(false);
    m_card2->setVisible(false);
    m_end1->setCardStatus(true);
    m_end2->setCardStatus(true);
    m_end1->openCard();
    m_end2->openCard();
}

void PokerDeck::setStatus(int code) {
    if (code != 1) return;
    m_profile->fadeProfile(true);
    if (m_own) {
        m_card1->setColor(kGrey);
        m_card2->setColor(kGrey);
    }
}

void PokerDeck::setCardsColor(const Color3B& colour) {
    (void)colour;
    // Whatever is asked for, the cards go grey: the highlight then whitens the winning ones.
    PokerCard* a = m_own ? m_card1 : m_end1;
    PokerCard* b = m_own ? m_card2 : m_end2;
    a->setColor(kGrey);
    b->setColor(kGrey);
}

void PokerDeck::higlightPokerHand(const std::vector<int>& best, const std::vector<int>& ranks) {
    setCardsColor(kGrey);
    PokerCard* cards[2] = {m_own ? m_card1 : m_end1, m_own ? m_card2 : m_end2};
    for (size_t i = 0; i < best.size() && i < 5; ++i) {
        for (PokerCard* card : cards) {
            // A negative id in best never matches, even if a card holds the same value.
            if (card->getId() != best[i] || best[i] < 0) continue;
            card->setColor(Color3B(255, 255, 255));
            // The id divided by 4 is the rank: with 37 in best and 9 in ranks the card turns white
            // and glows, while a best card of an unlisted rank only turns white.
            if (std::find(ranks.begin(), ranks.end(), best[i] / 4) != ranks.end()) card->setGlowCard(true);
        }
    }
}

// Only the glow goes; the tints set by higlightPokerHand stay.
void PokerDeck::hideAllHiglightPokerHand() {
    m_card1->setGlowCard(false);
    m_card2->setGlowCard(false);
    if (m_end1) m_end1->setGlowCard(false);
    if (m_end2) m_end2->setGlowCard(false);
}

void PokerDeck::setSplitWin(int potIndex) {
    m_splitWin->setDisplayFrame("game/poker/winpot/" + std::to_string(potIndex) + ".png");
    m_splitWin->setVisible(true);
}

void PokerDeck::onHideSplitWin() {
    m_splitWin->setVisible(false);
}

void PokerDeck::showEndGame(bool win) {
    if (!win) return;
    // Without this, a second win during the animation would stack two glows.
    m_profile->removeChildByTag(kWinGlowTag);
    Sprite* glow = Sprite::create("game/profile/win1.png");
    const Size s = m_profile->getContentSize();
    glow->setPosition(s.width / 2, s.height / 2);
    m_profile->addChild(glow, 1, kWinGlowTag);
    // Ten half turns of 0.5 seconds make five full turns in 5 seconds, after which the glow
    // removes itself.
    glow->runAction(
        Sequence::create(Repeat::create(RotateBy::create(0.5f, 180), 10), RemoveSelf::create(), nullptr));
}

void PokerDeck::onShow() {
    setVisible(true);
}

void PokerDeck::onHide() {
    setVisible(false);
}

// Hides just the profile widget; the cards, the marks and the stored record keep their state.
void PokerDeck::reset() {
    m_profile->setVisible(false);
}

void PokerDeck::showProfile(Ref* sender) {
    (void)sender;
    Scene* running = Director::getInstance()->getRunningScene();
    if (!running || m_player.isEmpty()) return;
    ProfileView* card = ProfileView::create(true);
    if (!card) return;
    running->addChild(card, 1000);
    // The amount passed is the total less the table chips: a total of 10000 with 3000 at the table
    // gives 7000.
    card->setData(m_player.displayName, m_player.avatarId, m_player.avatarUrl,
                  m_player.totalGold - m_player.gold, m_player.userId);
    card->showGameProfile(m_player.userId == UserVO::userId);
    card->showProfile(true, false);
}
