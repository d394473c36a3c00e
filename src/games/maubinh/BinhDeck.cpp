/*
 * Implements what own and opponent seats share: holding up to thirteen cards, arranging them and
 * playing the comparison. m_cards holds the sprites and m_hand the same cards as logic; the slot
 * index ties them together, so code that reorders the sprites calls syncHand afterwards.
 * Subclasses supply the slot positions, and openChi, closeChi and fixBugSortCardOpen move cards
 * between the closed and the open layout. In a comparison, m_firstCompare makes the first
 * compareChi open the chi and show its kind, while later calls only renew the outcome and money
 * until hideEffectCompareChi resets it.
 */
#include "games/maubinh/BinhDeck.h"

#include <algorithm>
#include <cstdio>

#include "com/security/model/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "games/maubinh/BinhEffect.h"
#include "games/maubinh/BinhGameView.h"
#include "games/maubinh/BinhOppDeck.h"
#include "games/maubinh/BinhOwnerDeck.h"
#include "games/maubinh/MBBonusNum.h"
#include "games/maubinh/MBCard.h"
#include "games/table/GameProfile.h"
#include "lobby/ProfileView.h"
#include "ui/OnOffMessage.h"

using namespace eng;

namespace {
constexpr float kOpenScale = 0.9f;
constexpr int kWatchZOrder = 300;
}  // namespace

BinhDeck* BinhDeck::create(bool own) {
    if (own) return BinhOwnerDeck::create();
    return BinhOppDeck::create();
}

// Subclasses call this from their own setup, before anything uses m_frame or m_profile. The frame
// at z-order 90 lies under the cards, which start at 110, and the profile lies behind both.
bool BinhDeck::initDeck(const Size& size, const char* frame) {
    if (!Layer::init()) return false;
    setContentSize(size);
    m_frame = Sprite::create(frame);
    m_frame->setAnchorPoint(Vec2(0, 0));
    m_frame->setPosition(0, 0);
    addChild(m_frame, 90);
    m_profile = GameProfile::create();
    m_profile->setViewProfileClick(this, static_cast<SEL_MenuHandler>(&BinhDeck::onProfileClick));
    addChild(m_profile, -5000);
    return true;
}

// Kept as a weak reference, so the seat does not own the view; users of m_view must check get()
// for null.
void BinhDeck::setGameView(BinhGameView* view) {
    m_view.reset(view);
}

void BinhDeck::setInfo(const st_PlayerFull& player) {
    m_player = player;
    // The profile gets the address of the member, not of the argument, so m_player has to be
    // filled first and the pointer stays valid as long as the deck does.
    m_profile->setPlayerInfo(&m_player);
    m_profile->setName(player.displayName.c_str());
    m_profile->setAvatar(player.avatarId, player.avatarUrl);
    m_profile->setChip(player.gold, false, 0);
}

// Taps are ignored while the view's done button is visible. The popup's tag on the running scene
// also keeps a second tap, on this seat or another, from opening another profile.
void BinhDeck::onProfileClick(Ref*) {
    BinhGameView* view = m_view.get();
    if (view && view->isDoneButtonVisible()) return;
    Scene* running = Director::getInstance()->getRunningScene();
    if (!running || running->getChildByTag(kProfilePopupTag)) return;
    ProfileView* profile = ProfileView::create(true);
    if (!profile) return;
    profile->setData(m_player.displayName, m_player.avatarId, m_player.avatarUrl, m_player.gold,
                     m_player.userId);
    running->addChild(profile, 10002, kProfilePopupTag);
}

// An unknown chi gives no slots, so loops over the result simply do nothing.
std::vector<int> BinhDeck::chiSlots(int chi) {
    switch (chi) {
        case 1:
            return {8, 9, 10, 11, 12};
        case 2:
            return {3, 4, 5, 6, 7};
        case 3:
            return {0, 1, 2};
        default:
            return {};
    }
}

// Slot 9 is column 1 of chi 1 (9 - 8), and slot 5 is column 2 of chi 2 (5 - 3).
int BinhDeck::columnOf(int slot) {
    if (slot < 3) return slot;
    if (slot < 8) return slot - 3;
    return slot - 8;
}

int BinhDeck::rowOf(int slot) {
    if (slot < 3) return 2;
    if (slot < 8) return 1;
    return 0;
}

MBCard* BinhDeck::getCard(int slot) const {
    if (slot < 0 || slot >= cardCount()) return nullptr;
    return m_cards[static_cast<size_t>(slot)].get();
}

// The new card takes the slot equal to the current count, so the count is read before the card is
// stored. The fourteenth card is ignored. Each card enters the hand as a group of its own, which
// keeps hand slots and sprites aligned.
void BinhDeck::addCard(MBCard* card) {
    if (!card || cardCount() >= kHandCards) return;
    const int slot = cardCount();
    addChild(card, kSlotZOrder + slot);
    m_cards.emplace_back(card);
    MBGroupCardLogic one;
    one.AddCardByID(card->getId());
    m_hand.AddGroupCard(one);
}

// The sprites leave the scene before m_cards drops its references. Hiding the marks also rearms
// m_firstCompare for the next hand.
void BinhDeck::reload() {
    for (auto& card : m_cards) card->removeFromParent();
    m_cards.clear();
    m_hand.Clear();
    m_specialShown = false;
    m_handKind = MBPlayerCardLogic::ORDINARY;
    hideEffectCompareChi();
}

// With 5 cards this is slot 4; an empty seat gives slot 0 instead of -1.
Vec2 BinhDeck::nextCardPos() const {
    const int slot = std::max(0, cardCount() - 1);
    return convertToWorldSpace(getLocationByIndex(slot));
}

std::vector<int> BinhDeck::getnCards() const {
    std::vector<int> ids;
    for (const auto& card : m_cards) ids.push_back(card->getId());
    return ids;
}

// The sprites are the reference here: the hand is emptied and refilled from them in slot order.
void BinhDeck::syncHand() {
    m_hand.Clear();
    for (const auto& card : m_cards) {
        MBGroupCardLogic one;
        one.AddCardByID(card->getId());
        m_hand.AddGroupCard(one);
    }
}

void BinhDeck::openAllCards() {
    for (auto& card : m_cards) card->setCardStatus(true);
}

void BinhDeck::shadowAllCards() {
    for (auto& card : m_cards) card->setColor(Color3B(kGrey, kGrey, kGrey));
    for (auto& card : m_cards)
        if (card->getFace()) card->getFace()->setColor(Color3B(kGrey, kGrey, kGrey));
}

void BinhDeck::setCardDarkByChiIndex(int chi) {
    for (int slot : chiSlots(chi))
        if (MBCard* card = getCard(slot)) {
            card->setColor(Color3B(kGrey, kGrey, kGrey));
            if (card->getFace()) card->getFace()->setColor(Color3B(kGrey, kGrey, kGrey));
        }
}

// Colours go back to white because closeChi or a shadow call may have left the cards grey. Running
// actions are stopped so that an earlier move cannot compete with the new position.
void BinhDeck::openChi(int chi, bool animate) {
    SoundManager::playArrangeCard();
    for (int slot : chiSlots(chi)) {
        MBCard* card = getCard(slot);
        if (!card) continue;
        card->setColor(Color3B(255, 255, 255));
        if (card->getFace()) card->getFace()->setColor(Color3B(255, 255, 255));
        card->stopAllActions();
        if (animate) {
            // Open cards must cover closed ones, which reach at most 122. Slot 8 goes to 218 when
            // animated and to 198 when placed at once, against 118 when closed.
            reorderChild(card, slot + 100 + kSlotZOrder);
            card->runAction(Spawn::create(MoveTo::create(kMoveTime, getCardLocationOpenChi(slot)),
                                          ScaleTo::create(kMoveTime, kOpenScale)));
            card->openCard();
        } else {
            reorderChild(card, slot + 80 + kSlotZOrder);
            card->setPosition(getCardLocationOpenChi(slot));
            card->setScale(kOpenScale);
            card->setCardStatus(true);
        }
    }
}

// Hiding the marks first also resets m_firstCompare, so the next compareChi opens its chi again.
// The cards return to their closed place, order and size, but stay grey.
void BinhDeck::closeChi(int chi) {
    hideEffectCompareChi();
    for (int slot : chiSlots(chi)) {
        MBCard* card = getCard(slot);
        if (!card) continue;
        reorderChild(card, kSlotZOrder + slot);
        card->setColor(Color3B(kGrey, kGrey, kGrey));
        if (card->getFace()) card->getFace()->setColor(Color3B(kGrey, kGrey, kGrey));
        card->stopAllActions();
        card->runAction(Spawn::create(MoveTo::create(kMoveTime, getLocationByIndex(slot)),
                                      ScaleTo::create(kMoveTime, cardScale())));
    }
}

// The chi are arranged before they are read. A number outside 1 to 3 picks chi 3 in the chained
// choice, but the check below turns it into HIGH_CARD, as it does an empty chi.
int BinhDeck::getCardKind(int chi) {
    m_hand.ArrangeChi();
    MBGroupCardLogic set = chi == 1 ? m_hand.chi1() : chi == 2 ? m_hand.chi2() : m_hand.chi3();
    if (chi < 1 || chi > 3 || set.GetNumOfCards() == 0) return MBGroupCardLogic::HIGH_CARD;
    return set.GetGroupKind();
}

void BinhDeck::compareChi(int chi, int64_t money, int outcome, bool showMoney, bool second) {
    // The outcome mark belongs on chair B's side of a comparison only.
    if (!second) outcome = -2;
    // Copied before the flag is cleared, because the effect below still has to know whether this
    // is the first comparison of the chi.
    const bool first = m_firstCompare;
    if (first) openChi(chi, true);
    m_firstCompare = false;
    showEffectCompareChi(money, getCardKind(chi), outcome, showMoney, first, chi);
}

void BinhDeck::showEffectCompareChi(int64_t money, int kind, int outcome, bool showMoney, bool first,
                                    int chi) {
    const std::vector<int> slots = chiSlots(chi);
    // The middle slot anchors the marks: slot 10 for chi 1, slot 5 for chi 2 and slot 1 for chi 3.
    // A chi without slots uses the origin.
    const Vec2 open = slots.empty() ? Vec2(0, 0) : getCardLocationOpenChi(slots[slots.size() / 2]);
    // The kind is the same against every opponent, so it is added only once per opened chi. The
    // delay of 1 second lets the 0.25 second opening move finish first.
    if (first) {
        char name[64];
        std::snprintf(name, sizeof name, "game/binh/cuoc_sochi/mb_cuoc_sochi_%d.png", kind);
        Sprite* image = Sprite::create(name);
        image->setScale(0.8f);
        image->setPosition(open.x + 40, open.y - 10);
        image->setVisible(false);
        addChild(image, 10001, kKindTag);
        image->runAction(Sequence::create(DelayTime::create(1.0f), Show::create()));
    }
    // -2 means no mark. Other outcomes are shifted by one for the image name, so -1 loads
    // mb_play_0.png and 1 loads mb_play_2.png. The previous opponent's mark is removed first.
    if (outcome != -2) {
        char name[64];
        std::snprintf(name, sizeof name, "game/binh/mb_play_%d.png", outcome + 1);
        removeChildByTag(kOutcomeTag);
        Sprite* mark = Sprite::create(name);
        mark->setPosition(m_profile->getPosition());
        mark->setVisible(false);
        addChild(mark, 10002, kOutcomeTag);
        mark->runAction(Sequence::create(DelayTime::create(1.5f), Show::create()));
    }
    if (showMoney) {
        removeChildByTag(kMoneyTag);
        if (MBBonusNum* number = MBBonusNum::createBonusNum(money)) {
            number->setAnchorPoint(Vec2(0.5f, 0));
            // Makes the position refer to the bottom centre set as the anchor, so numbers of any
            // width stay centred.
            number->setIgnoreAnchorPointForPosition(false);
            if (m_own)
                number->setPosition(m_frame->getPositionX() + getContentSize().width / 2,
                                    getContentSize().height + 10);
            else
                number->setPosition(open.x + 40, open.y + 60);
            number->setVisible(false);
            addChild(number, 10002, kMoneyTag);
            number->runAction(Sequence::create(DelayTime::create(1.3f), Show::create()));
        }
    }
}

void BinhDeck::hideEffectCompareChi() {
    // Loops on each tag because removeChildByTag takes away one child at a time and several marks
    // may share a tag.
    for (int tag : {kKindTag, kOutcomeTag, kMoneyTag, kHandBadgeTag, kScoopTag, kDragonTag})
        while (getChildByTag(tag)) removeChildByTag(tag);
    m_firstCompare = true;
}

// Z-order and touch priority belong to the slot, so they are exchanged along with the cards:
// swapping resting slots 0 and 8 gives the first card z-order 118 and the second 110. Positions
// are left alone, so moving the sprites is up to the caller. A missing slot or a == b changes
// nothing.
void BinhDeck::swapCard(int a, int b) {
    MBCard* one = getCard(a);
    MBCard* two = getCard(b);
    if (!one || !two || a == b) return;
    std::swap(m_cards[static_cast<size_t>(a)], m_cards[static_cast<size_t>(b)]);
    syncHand();
    const int zOne = one->getZOrder();
    reorderChild(one, two->getZOrder());
    reorderChild(two, zOne);
    const int pOne = one->getTouchPriority();
    one->setTouchPriority(two->getTouchPriority());
    two->setTouchPriority(pOne);
}

// Sorts the hand logic first and then makes the sprites follow its id order. Only the slot order
// changes; fixBugSortCardOpen puts the sprites at their places.
void BinhDeck::sortCard() {
    SoundManager::playArrangeCard();
    syncHand();
    m_hand.SapXepTruocSoBai();
    const std::vector<int> order = m_hand.ids();
    for (size_t i = 0; i < order.size() && i < m_cards.size(); ++i) {
        // The search starts at i, so slots already settled are not disturbed. With cards 7, 3, 5
        // and order 5, 7, 3, the first pass gives 5, 3, 7 and the second 5, 7, 3.
        for (size_t j = i; j < m_cards.size(); ++j)
            if (m_cards[j]->getId() == order[i]) {
                std::swap(m_cards[i], m_cards[j]);
                break;
            }
        m_cards[i]->setOpacity(255);
    }
    syncHand();
}

// Places the cards at once, without animation. Actions are stopped first, or a move still running
// would carry a card away again.
void BinhDeck::fixBugSortCardOpen() {
    for (int slot = 0; slot < cardCount(); ++slot) {
        MBCard* card = getCard(slot);
        card->stopAllActions();
        card->setPosition(getLocationByIndex(slot));
        card->setScale(cardScale());
        reorderChild(card, kSlotZOrder + slot);
    }
}

void BinhDeck::showCompareBinh(int kind) {
    BinhEffect::effectCompareBai(kind, -1, this);
}

// Dims the seat while its player watches. The watching image exists only on the own seat and only
// once; its pointer is cleared on removal so that a later call can create it again. Comparison
// marks are hidden in both directions.
void BinhDeck::setViewer(bool watching) {
    m_viewer = watching;
    m_frame->setOpacity(watching ? 120 : 255);
    m_profile->fade(watching);
    if (!watching && m_watchImage) {
        m_watchImage->removeFromParent();
        m_watchImage = nullptr;
    }
    if (watching && m_own && !m_watchImage) {
        Sprite* image = Sprite::create("game/text/dangXem.png");
        const Size frame = m_frame->getContentSize();
        image->setPosition(m_frame->getPositionX() + frame.width / 2 - 75,
                           m_frame->getPositionY() + frame.height / 2 - 20);
        addChild(image, kWatchZOrder);
        m_watchImage = image;
        OnOffMessage::getIns()->onMessageWithLoading(image, "statusIcon", Vec2(5, 7), 0);
    }
    hideEffectCompareChi();
}
