/*
 * Runs the local player's hand from the end of the deal to the finished arrangement. onCardDealEnd
 * opens and sorts the cards, and setSortDoneUI then spreads them on the arranging grid and turns
 * touch on. Touches go through onCardBegan, onCardMoved and onCardEnded, which share m_following
 * (the card under the finger) and m_chosen (the card to swap with), and end in swapSlots. Each
 * swap calls checkLogicCard, which rebuilds the hand from the slot order and refreshes m_handKind,
 * the chi names and the badge; compareBai later relies on that m_handKind.
 */
#include "games/maubinh/BinhOwnerDeck.h"

#include <cmath>
#include <cstdio>

#include "com/security/model/ConfigLoader.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "games/maubinh/BinhEffect.h"
#include "games/maubinh/BinhGameView.h"
#include "games/maubinh/MBCard.h"
#include "games/table/GameProfile.h"

using namespace eng;

namespace {
// These are siblings of the cards: a dragged card at 125 passes over the cover but stays under the
// badge.
constexpr int kCoverZOrder = 109;
constexpr int kBadgeZOrder = 200;
}  // namespace

BinhOwnerDeck* BinhOwnerDeck::create() {
    return createRef<BinhOwnerDeck>();
}

bool BinhOwnerDeck::init() {
    if (!initDeck(Size(502, 234), "game/binh/mb_khung_01.png")) return false;
    m_profile->setAnchorPoint(Vec2(0, 0.5f));
    m_profile->setPosition(15, getContentSize().height / 2);
    const Size win = Director::getInstance()->getWinSize();
    m_cover = LayerColor::create(Color4B(0, 0, 0, 200), win.width, win.height);
    m_cover->setVisible(false);
    addChild(m_cover, kCoverZOrder);
    m_badge = Sprite::create();
    m_badge->setVisible(false);
    addChild(m_badge, kBadgeZOrder);
    return true;
}

Vec2 BinhOwnerDeck::getLocationByIndex(int index) const {
    const Vec2 frame = m_frame->getPosition();
    const float width = m_frame->getContentSize().width;
    return Vec2(frame.x + width / 2 - 75 + 55 * columnOf(index), frame.y + 10 + 45 * rowOf(index));
}

Vec2 BinhOwnerDeck::getCardLocationUnready(int index) const {
    return Vec2(170 + 60 * columnOf(index), 80 + 165 * rowOf(index));
}

Vec2 BinhOwnerDeck::getCardLocationOpenChi(int index) const {
    return Vec2(m_profile->getPositionX() + m_profile->getContentSize().width + 35 + 75 * columnOf(index),
                m_frame->getPositionY() + 50);
}

// Inverse of getCardLocationUnready, with slots 8 to 12 in the bottom row, 3 to 7 above and 0 to 2
// on top. The point (300, 250) gives fx 2.17 and fy 1.03, so column 2 of row 1, slot 5. Truncation
// widens the first column and row: x from just above 110 up to 230 all reads as column 0.
int BinhOwnerDeck::getCardIndexByLocation(const Vec2& at) {
    const float fx = (at.x - 170) / 60;
    const float fy = (at.y - 80) / 165;
    // Truncated toward zero, as the arranging grid is read.
    const int column = static_cast<int>(fx);
    const int row = static_cast<int>(fy);
    if (fx <= -1 || fy <= -1 || column < 0 || column > 4 || row < 0 || row > 2) return -1;
    if (row == 2 && column > 2) return -1;
    if (row == 0) return column + 8;
    if (row == 1) return column + 3;
    return column;
}

int BinhOwnerDeck::slotOf(const Node* card) const {
    for (int slot = 0; slot < cardCount(); ++slot)
        if (m_cards[static_cast<size_t>(slot)].get() == card) return slot;
    return -1;
}

int BinhOwnerDeck::getChosenSlot() const {
    return m_chosen ? slotOf(m_chosen) : -1;
}

void BinhOwnerDeck::addCard(MBCard* card) {
    if (!card) return;
    const int slot = cardCount();
    BinhDeck::addCard(card);
    // The priority is set only if the base class really put the card in the expected slot. Touch
    // stays off until setSortDoneUI opens the arranging.
    if (slotOf(card) == slot) card->setTouchPriority(kSlotPriority - slot);
    card->setTouchEnabled(false);
}

void BinhOwnerDeck::placeCard(int slot, bool animate) {
    MBCard* card = getCard(slot);
    if (!card) return;
    // A move still running would go on pulling the card away from the position set below.
    card->stopAllActions();
    const Vec2 at = m_arranging ? getCardLocationUnready(slot) : getLocationByIndex(slot);
    if (animate)
        card->runAction(MoveTo::create(kMoveTime, at));
    else
        card->setPosition(at);
}

void BinhOwnerDeck::onCardDealEnd() {
    openAllCards();
    sortCard();
    // This must come before checkLogicCard: it hides the badge and the chi names, and
    // checkLogicCard shows them again for the sorted hand.
    setSortDoneUI(false);
    checkLogicCard();
    if (BinhGameView* view = m_view.get()) {
        view->updateBtnReady(false);
        // The callback holds a reference, so the view is still alive when it runs half a second
        // later.
        RefPtr<BinhGameView> keep(view);
        runAction(
            Sequence::create(DelayTime::create(0.5f), CallFunc::create([keep] { keep->showSTTFirst(); })));
    }
}

void BinhOwnerDeck::onReady(bool arranged) {
    sortCard();
    setSortDoneUI(arranged);
    checkLogicCard();
}

void BinhOwnerDeck::notiEndGame() {
    m_badge->setVisible(false);
}

void BinhOwnerDeck::compareBai(bool special, int64_t money) {
    // The two calls cover separate cases: without special only an invalid hand gets an effect,
    // with special only the four kinds listed. Other hands leave the state untouched.
    if (!special) {
        if (m_handKind != MBPlayerCardLogic::INVALID) return;
    } else if (m_handKind != MBPlayerCardLogic::SANH_RONG && m_handKind != MBPlayerCardLogic::BA_THUNG &&
               m_handKind != MBPlayerCardLogic::BA_SANH && m_handKind != MBPlayerCardLogic::SAU_DOI) {
        return;
    }
    m_specialShown = !special;
    BinhEffect::effectCompareBai(m_handKind, money, this);
}

void BinhOwnerDeck::reload() {
    // Both are plain pointers to cards, so they are dropped before the base class resets the seat.
    m_chosen = nullptr;
    m_following = nullptr;
    m_arranging = false;
    BinhDeck::reload();
    m_cover->setVisible(false);
    showChiNumber(false);
}

// Switches between the arranging grid (done false) and the small finished layout. A drag or choice
// in progress is forgotten, and each card gets the z-order, touch priority and target of the slot
// it now holds, so it also tidies up after a sort. It leaves the badge hidden; callers follow it
// with checkLogicCard.
void BinhOwnerDeck::setSortDoneUI(bool done) {
    m_arranging = !done;
    m_chosen = nullptr;
    m_following = nullptr;
    for (int slot = 0; slot < cardCount(); ++slot) {
        MBCard* card = getCard(slot);
        card->setHighLight(false);
        card->setOpacity(255);
        reorderChild(card, kSlotZOrder + slot);
        card->setTouchPriority(kSlotPriority - slot);
        card->setTouchEnabled(!done);
        if (done)
            card->removeListener();
        else
            card->setCardTouchCallback(this,
                                       static_cast<TLMNCard::SEL_CardTouch>(&BinhOwnerDeck::onCardBegan),
                                       static_cast<TLMNCard::SEL_CardTouch>(&BinhOwnerDeck::onCardMoved),
                                       static_cast<TLMNCard::SEL_CardTouch>(&BinhOwnerDeck::onCardEnded));
        card->stopAllActions();
        const Vec2 at = done ? getLocationByIndex(slot) : getCardLocationUnready(slot);
        card->runAction(Spawn::create(MoveTo::create(kMoveTime, at), ScaleTo::create(kMoveTime, 0.75f)));
    }
    const float frameX = m_frame->getPositionX();
    const float frameW = m_frame->getContentSize().width;
    m_badge->setPosition(done ? Vec2(frameW * 2 / 3 + frameX, 40) : Vec2(frameW / 2 + frameX + 70, 30));
    showChiNumber(false);
    // The cover spans the whole screen whatever the seat's place.
    m_cover->setPosition(convertToNodeSpace(Vec2(0, 0)));
    m_cover->setVisible(!done);
}

void BinhOwnerDeck::showChiNumber(bool show) {
    for (Label* name : m_chiNames)
        if (name) name->setVisible(show);
    if (!show) m_badge->setVisible(false);
}

void BinhOwnerDeck::showBinhRES() {
    showChiNumber(true);
    m_badge->setVisible(!m_badgeName.empty());
}

void BinhOwnerDeck::hideBinhRes() {
    showChiNumber(false);
}

std::string BinhOwnerDeck::getChiName(int chi) const {
    if (chi < 1 || chi > 3 || !m_chiNames[chi - 1]) return {};
    return m_chiNames[chi - 1]->getString();
}

void BinhOwnerDeck::onUpdateChiResult(int chi1, int chi2, int chi3) {
    ConfigLoader* texts = ConfigLoader::getInstance();
    const int kinds[3] = {chi1, chi2, chi3};
    // The labels are first made in checkLogicCard, so before that there is nothing to write to.
    for (int i = 0; i < 3; ++i)
        if (m_chiNames[i]) m_chiNames[i]->setString(texts->CFS(MBGroupCardLogic::kindMessageKey(kinds[i])));
}

void BinhOwnerDeck::checkLogicCard() {
    const Size win = Director::getInstance()->getWinSize();
    const int firstSlots[3] = {8, 3, 0};
    for (int i = 0; i < 3; ++i) {
        if (!m_chiNames[i]) {
            m_chiNames[i] = Label::create("", "fonts/UTMNeoSansIntelBold.ttf", 28);
            m_chiNames[i]->setColor(Color3B(255, 255, 255));
            m_chiNames[i]->setAnchorPoint(Vec2(0, 0.5f));
            m_cover->addChild(m_chiNames[i]);
        }
        // Each name is placed from the first card of its chi. In a window 1280 wide, chi 1 starts
        // at slot 8, (170, 80), and its name lands at (500, 210).
        const Vec2 at = getCardLocationUnready(firstSlots[i]) + Vec2(win.width / 2 - 310, 130);
        m_chiNames[i]->setPosition(at);
        m_chiNames[i]->setVisible(true);
    }
    MBPlayerCardLogic hand;
    // Cards go in by slot order, so the hand logic judges the arrangement exactly as the player
    // set it.
    for (const auto& card : m_cards) {
        MBGroupCardLogic one;
        one.AddCardByID(card->getId());
        hand.AddGroupCard(one);
    }
    hand.SapXepTruocSoBai();
    const int kind = hand.GetPlayerCardsKind();
    m_handKind = kind;
    MBGroupCardLogic chi1 = hand.chi1();
    MBGroupCardLogic chi2 = hand.chi2();
    MBGroupCardLogic chi3 = hand.chi3();
    const int k1 = chi1.GetGroupKind();
    const int k2 = chi2.GetGroupKind();
    const int k3 = chi3.GetGroupKind();
    onUpdateChiResult(k1, k2, k3);
    // An invalid order also gets a badge below, but it does not count as a special hand.
    m_specialHand = kind != MBPlayerCardLogic::ORDINARY && kind != MBPlayerCardLogic::INVALID;
    char name[64] = "";
    // Only the first match gives the badge: the kind of the whole hand, then a chi 2 bonus, then
    // chi 1, then chi 3. A full house in chi 2 with three of a kind in chi 3 therefore shows the
    // chi 2 picture.
    if (kind != MBPlayerCardLogic::ORDINARY)
        std::snprintf(name, sizeof name, "game/binh/cuoc_mb/mb_em_%d.png", kind);
    else if (k2 == MBGroupCardLogic::FOUR_OF_A_KIND)
        std::snprintf(name, sizeof name, "game/binh/cuoc_mb/mb_tuquychi2.png");
    else if (k2 == MBGroupCardLogic::FULL_HOUSE)
        std::snprintf(name, sizeof name, "game/binh/cuoc_mb/mb_culuchi2.png");
    else if (k2 == MBGroupCardLogic::STRAIGHT_FLUSH)
        std::snprintf(name, sizeof name, "game/binh/cuoc_mb/mb_thungphasanhchi2.png");
    else if (k1 == MBGroupCardLogic::STRAIGHT_FLUSH || k1 == MBGroupCardLogic::FOUR_OF_A_KIND)
        std::snprintf(name, sizeof name, "game/binh/cuoc_mb/mb_eg_%d.png", k1);
    else if (k3 == MBGroupCardLogic::THREE_OF_A_KIND)
        std::snprintf(name, sizeof name, "game/binh/cuoc_mb/mb_samchicuoi.png");
    m_badgeName = name;
    if (!m_badgeName.empty()) m_badge->setDisplayFrame(m_badgeName);
    m_badge->setVisible(!m_badgeName.empty());
}

void BinhOwnerDeck::choose(MBCard* card, bool highlight) {
    if (m_chosen && m_chosen != card) m_chosen->setHighLight(false);
    m_chosen = card;
    if (card) card->setHighLight(highlight);
}

void BinhOwnerDeck::onCardBegan(Node* node, Touch* touch) {
    Scene* running = Director::getInstance()->getRunningScene();
    if (running && running->getChildByTag(kProfilePopupTag)) return;
    // While one card is followed, a second finger cannot take another.
    if (m_following || !m_arranging) return;
    auto* card = dynamic_cast<MBCard*>(node);
    if (!card || slotOf(card) < 0) return;
    m_following = card;
    m_start = touch->getLocation();
    // A card raised by an earlier tap drops back to its slot but stays chosen, so that a tap on
    // another card can still swap with it.
    if (m_chosen) placeCard(slotOf(m_chosen), false);
}

void BinhOwnerDeck::onCardMoved(Node* node, Touch* touch) {
    if (!m_following || node != m_following) return;
    MBCard* card = m_following;
    card->stopAllActions();
    card->setPosition(card->getPosition() + touch->getDelta());
    reorderChild(card, kDragZOrder);
    card->setOpacity(180);
    // The target is found from the card's own position, not the finger's. Over its own slot or off
    // the grid there is no target, and the earlier choice is cleared.
    const int slot = getCardIndexByLocation(card->getPosition());
    MBCard* under = slot >= 0 ? getCard(slot) : nullptr;
    if (under && under != card) {
        choose(under, true);
    } else {
        choose(nullptr, false);
    }
}

void BinhOwnerDeck::onCardEnded(Node* node, Touch* touch) {
    if (!m_following || node != m_following) return;
    MBCard* card = m_following;
    m_following = nullptr;
    card->setOpacity(255);
    const int slot = slotOf(card);
    reorderChild(card, kSlotZOrder + slot);
    const Vec2 end = touch->getLocation();
    // A release within 30 units of the start on both axes is a tap; 31 on either one makes it a
    // drag.
    const bool tap =
        std::fabs(end.x - m_start.x) <= kTapSquare / 2 && std::fabs(end.y - m_start.y) <= kTapSquare / 2;
    if (tap) {
        if (m_chosen && m_chosen != card) {
            swapSlots(slot, slotOf(m_chosen));
        } else if (m_chosen == card) {
            placeCard(slot, false);
            choose(nullptr, false);
        } else {
            choose(card, false);
            // Going back to the slot first makes the raise exactly kRaise above the grid, even if
            // the finger shifted the card a little.
            placeCard(slot, false);
            card->setPosition(card->getPosition() + Vec2(0, kRaise));
        }
        return;
    }
    const Vec2 p = convertToNodeSpace(end);
    const Size size = getContentSize();
    const Size cardSize = card->getContentSize();
    const bool far = p.y > size.height + cardSize.height + 100 || p.y < -cardSize.height ||
                     p.x < -cardSize.width || p.x > size.width + cardSize.width + 100;
    // A release far outside the seat cancels the drag, even if a target was still marked.
    if (far) {
        choose(nullptr, false);
        placeCard(slot, false);
    } else if (m_chosen) {
        swapSlots(slot, slotOf(m_chosen));
    } else {
        placeCard(slot, true);
    }
}

void BinhOwnerDeck::swapSlots(int a, int b) {
    MBCard* one = getCard(a);
    MBCard* two = getCard(b);
    if (!one || !two) return;
    // After this call slot a holds the card that was in b, so the placeCard calls below send each
    // card to its new place.
    swapCard(a, b);
    one->setHighLight(false);
    two->setHighLight(false);
    m_chosen = nullptr;
    placeCard(a, true);
    placeCard(b, true);
    checkLogicCard();
}

// Pairs slots 3 to 7 with 8 to 12, so slot 3 trades with 8 and slot 7 with 12, while chi 3 in
// slots 0 to 2 stays put. The hand is judged once, after all five swaps, not in a half-swapped
// state.
void BinhOwnerDeck::swapChi() {
    for (int i = 3; i <= 7; ++i) {
        swapCard(i, i + 5);
        placeCard(i, true);
        placeCard(i + 5, true);
    }
    choose(nullptr, false);
    checkLogicCard();
}
