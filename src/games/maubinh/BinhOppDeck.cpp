/*
 * Lays out an opponent's seat for its place round the table and shows that player's cards and
 * arranging state. setLocation fixes the place, and the position methods then read m_location and
 * the profile it moved. Cards put in by setCard carry their real ids but show their backs, so
 * notiEndCards can load the hand before compareBai or the opening of a chi reveals it.
 */
#include "games/maubinh/BinhOppDeck.h"

#include "engine/sprites/Sprite.h"
#include "games/maubinh/BinhEffect.h"
#include "games/maubinh/MBCard.h"
#include "games/table/GameProfile.h"

using namespace eng;

BinhOppDeck* BinhOppDeck::create() {
    return createRef<BinhOppDeck>();
}

bool BinhOppDeck::init() {
    if (!initDeck(Size(342, 197), "game/binh/mb_khung_03.png")) return false;
    m_arranged = Sprite::create("game/binh/mb_xepxong.png");
    m_arranging = Sprite::create("game/binh/mb_dangxep.png");
    for (Sprite* s : {m_arranged, m_arranging}) {
        s->setVisible(false);
        addChild(s, 300);
    }
    setLocation(2);
    return true;
}

void BinhOppDeck::setLocation(int location) {
    m_location = location;
    const bool top = location == 2;
    // The size must change before it is read back, since the profile is placed from it. A location
    // other than 1 or 2 gets the right seat's values.
    setContentSize(top ? Size(342, 197) : Size(162, 334));
    const Size size = getContentSize();
    m_frame->setDisplayFrame(top ? "game/binh/mb_khung_03.png" : "game/binh/mb_khung_02.png");
    m_frame->setScale(1.05f);
    if (top) {
        m_profile->setAnchorPoint(Vec2(0, 0.5f));
        m_profile->setPosition(10, size.height / 2);
    } else {
        m_profile->setAnchorPoint(Vec2(0.5f, 1));
        m_profile->setPosition(size.width / 2, size.height - 15);
    }
    const Vec2 status = top ? Vec2(200, 100) : location == 1 ? Vec2(150, 215) : Vec2(-160, 215);
    m_arranged->setPosition(status);
    m_arranging->setPosition(status);
}

Vec2 BinhOppDeck::getStartCardPos() const {
    if (m_location == 2) return Vec2(m_profile->getPositionX() + m_profile->getContentSize().width + 35, 27);
    if (m_location == 1) return Vec2(155, 154);
    return Vec2(-175, 154);
}

Vec2 BinhOppDeck::getLocationByIndex(int index) const {
    const Vec2 start = getStartCardPos();
    return Vec2(start.x + 30 * columnOf(index) - 2, start.y + 40 * rowOf(index));
}

Vec2 BinhOppDeck::getCardLocationOpenChi(int index) const {
    const int column = columnOf(index);
    // At the top seat the profile is anchored at mid-height, so this is its lower edge; at the
    // side seats it is anchored at its top, so this is its middle.
    const float profileY = m_profile->getPositionY() - m_profile->getContentSize().height / 2;
    if (m_location == 2)
        return Vec2(m_profile->getPositionX() + m_profile->getContentSize().width + 35 + 70 * column,
                    profileY + 5);
    if (m_location == 1) return Vec2(70 * column + 145, profileY - 95);
    // The right seat lines the chi up by their last card: column 4 of a five-card chi and column 2
    // of the three-card chi both become 1, so x = 70 - 175 = -105.
    const int shifted = index < 3 ? column - 1 : column - 3;
    return Vec2(70 * shifted - 175, profileY - 95);
}

void BinhOppDeck::onCardDealEnd() {
    onReady(false);
}

void BinhOppDeck::onReady(bool arranged) {
    m_arranged->setVisible(arranged);
    m_arranging->setVisible(!arranged);
}

void BinhOppDeck::notiEndGame() {
    m_arranged->setVisible(false);
    m_arranging->setVisible(false);
}

bool BinhOppDeck::isArrangedShown() const {
    return m_arranged->isVisible();
}

bool BinhOppDeck::isArrangingShown() const {
    return m_arranging->isVisible();
}

void BinhOppDeck::compareBai(bool special, int64_t money) {
    (void)special;
    if (m_handKind == MBPlayerCardLogic::ORDINARY) return;
    m_specialShown = true;
    BinhEffect::effectCompareBai(m_handKind, money, this);
    for (int chi = 1; chi <= 3; ++chi) openChi(chi, false);
    fixBugSortCardOpen();
}

void BinhOppDeck::setCard(MBCard* card, int slot) {
    if (!card || slot < 0 || slot >= kHandCards) return;
    // Face-down fillers are added until the slot exists: with 2 cards held, slot 4 takes 3
    // fillers, and the last of them is then replaced.
    while (cardCount() <= slot) {
        MBCard* filler = MBCard::create(MBCard::kFaceDown);
        if (!filler) return;
        addCard(filler);
    }
    RefPtr<MBCard>& old = m_cards[static_cast<size_t>(slot)];
    old->removeFromParent();
    card->setAnchorPoint(Vec2(0, 0));
    card->setPosition(getLocationByIndex(slot));
    card->setCardStatus(false);
    card->setScale(cardScale());
    addChild(card, kSlotZOrder + slot);
    old.reset(card);
    // The hand logic holds its cards apart from m_cards, so the same slot must be replaced there
    // too.
    MBGroupCardLogic one;
    one.AddCardByID(card->getId());
    m_hand.ReplaceCardByIndex(slot, one);
}

void BinhOppDeck::notiEndCards(const std::vector<int>& ids) {
    if (ids.size() != static_cast<size_t>(kHandCards)) return;
    for (int slot = 0; slot < kHandCards; ++slot)
        if (MBCard* card = MBCard::create(ids[static_cast<size_t>(slot)])) setCard(card, slot);
}
