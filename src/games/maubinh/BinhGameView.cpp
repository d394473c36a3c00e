/*
 * Shows a card table and turns the events of a hand into changes on it: seats, dealt cards,
 * countdown, status picture and buttons. Decks sit in m_decks by chair number, while their place
 * on screen is counted from the own chair, so the controller must know that chair before seats are
 * added. Button presses mostly become controller requests, and setReady then changes the buttons.
 * During the reveal, updateMaubinh marks the special hands first, showChiIdx opens each round and
 * clears the running totals, and compareChi adds to them. summary shows the final amounts and
 * endGame empties the decks for the next hand.
 */
#include "games/maubinh/BinhGameView.h"

#include <cstdio>
#include <cstdlib>

#include "com/security/model/RoomVO.h"
#include "com/security/model/SoundManager.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/lieng/LiengCountDownEffect.h"
#include "games/maubinh/BinhController.h"
#include "games/maubinh/BinhEffect.h"
#include "games/maubinh/BinhOppDeck.h"
#include "games/maubinh/BinhOwnerDeck.h"
#include "games/maubinh/MBCard.h"
#include "games/maubinh/MBCmdRViewInfo.h"
#include "games/table/GameProfile.h"
#include "games/table/StartButton.h"
#include "games/table/TableInfoView.h"
#include "games/table/TableScene.h"
#include "minigames/minipoker/MiniPokerButton.h"
#include "ui/ButtonUtil.h"

using namespace eng;

namespace {
// The own seat lies above the pile (5) and the other seats (2), but below the button menu (10).
constexpr int kOwnZOrder = 9;
constexpr int kSeatZOrder = 2;
// Lets a pending button change be found and cancelled by showButtonsLater and notiEndGame.
constexpr int kButtonsActionTag = 901;
constexpr float kButtonsDelay = 0.5f;
const Color3B kPressed(166, 166, 166);
}  // namespace

BinhGameView* BinhGameView::create() {
    return createRef<BinhGameView>();
}

Scene* BinhGameView::scene() {
    return TableScene::with<BinhGameView>(1);
}

BinhGameView::BinhGameView() : WatchedGameView("BinhGameView") {}

BinhGameView::~BinhGameView() {
    // The countdown is handed this view when it starts, so it is stopped before the view goes. It
    // is still null if init gave up early.
    if (m_countDown) m_countDown->stop();
}

bool BinhGameView::init() {
    if (!Layer::init() || !BaseGameView::init()) return false;
    // This table shows the Mini Poker button whatever the configuration says.
    MiniPokerButton::getInstace()->addToParent(this);
    MiniPokerButton::getInstace()->setInGame(true);
    const Size win = Director::getInstance()->getWinSize();
    setChairCount(kChairs);
    m_background = Sprite::create("game/bg_banchoi.jpg");
    m_background->setPosition(win.width / 2, win.height / 2);
    addChild(m_background, -1);
    setBaseController(new BinhController(this));

    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    m_menu->setTouchPriority(-1000);
    addChild(m_menu, 10);

    m_startButton = StartButton::create(this, static_cast<SEL_MenuHandler>(&BinhGameView::btnStartOnClick));
    // Stays disabled until updateBtnStart finds an owner with enough seats and no hand running.
    m_startButton->disable();
    m_startButton->setIgnoreAnchorPointForPosition(false);
    m_startButton->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_startButton->setPosition(win.width / 2, win.height / 2);
    addChild(m_startButton.get(), 100);

    TableInfoView* bar = TableInfoView::create();
    bar->setQuitCallback(this, static_cast<SEL_MenuHandler>(&BinhGameView::onQuitButtonClick));
    addChild(bar, 99999);
    setTableInfoView(bar);

    m_pile = Sprite::create("util/card/baiup2.png");
    m_pile->setScale(0.5f);
    m_pile->setPosition(win.width / 2, win.height / 2);
    m_pile->setVisible(false);
    addChild(m_pile, 5);

    m_countDown = LiengCountDownEffect::create();
    m_countDown->setPosition(win.width / 2, win.height / 2);

    // Each button starts hidden; showButtonsLater decides which of them appear.
    auto button = [this](const char* file, SEL_MenuHandler selector) {
        MenuItemSprite* item = ButtonUtil::createButtonWithImage(file, kPressed, this, selector);
        item->setVisible(false);
        m_menu->addChild(item);
        return item;
    };
    m_done =
        button("game/binh/mb_btn_xepxong.png", static_cast<SEL_MenuHandler>(&BinhGameView::btnReadyOnClick));
    m_rearrange =
        button("game/binh/mb_btn_xeplai.png", static_cast<SEL_MenuHandler>(&BinhGameView::btnUnReadyOnClick));
    // Both buttons take the same corner, which works because showButtonsLater gives them opposite
    // visibility.
    for (MenuItemSprite* item : {m_done, m_rearrange}) {
        item->setAnchorPoint(Vec2(1, 0));
        item->setPosition(win.width - 10, 10);
    }
    m_swap = button("game/binh/btnSwap.png", static_cast<SEL_MenuHandler>(&BinhGameView::btnSwapOnClick));
    m_swap->setAnchorPoint(Vec2(1, 0.5f));
    // Derived from the finished button, so that one must be placed first. With a button 80 high
    // the centre is at 10 + 40 + 70 = 120.
    m_swap->setPosition(win.width * 2 / 3 + 100,
                        m_done->getPositionY() + m_done->getContentSize().height / 2 + 70);

    for (int i = 0; i < kStatusImages; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, "game/text/game_stt_0%d.png", i);
        Sprite* image = Sprite::create(name);
        image->setPosition(win.width / 2, win.height / 2 + 80);
        image->setVisible(false);
        // Picture 2 lies above the menu and the own cards; the others lie under the seats.
        addChild(image, i == 2 ? 11 : 1);
        m_stt[static_cast<size_t>(i)] = image;
    }
    // Set after the loop because its height is taken from the swap button.
    m_stt[2]->setPosition(win.width / 2 - 40, m_swap->getPositionY() + 500);
    return true;
}

BinhController* BinhGameView::getController() const {
    // The unchecked cast relies on init having installed a BinhController as the base controller.
    return static_cast<BinhController*>(getBaseController());
}

StartButton* BinhGameView::getStartButton() const {
    return m_startButton.get();
}

// An invalid chair and an empty seat both give null, so one null check covers both.
BinhDeck* BinhGameView::getDeck(int chair) const {
    return isChair(chair) ? m_decks[static_cast<size_t>(chair)].get() : nullptr;
}

BinhOwnerDeck* BinhGameView::getOwnDeck() const {
    BinhController* c = getController();
    // Null when the own chair is not seated or its deck is not the owner kind.
    return c ? dynamic_cast<BinhOwnerDeck*>(getDeck(c->getMyChair())) : nullptr;
}

// Rotates chair numbers so that the own chair is 0. If kChairs is 4 and the own chair is 2, chair
// 3 gives (3 + 4 - 2) % 4 = 1 and chair 1 gives 3. Adding kChairs before the subtraction keeps the
// remainder from going negative.
int BinhGameView::getLocation(int chair) const {
    BinhController* c = getController();
    const int mine = c ? c->getMyChair() : 0;
    return (chair + kChairs - mine) % kChairs;
}

int BinhGameView::playerCount() const {
    int n = 0;
    for (const auto& deck : m_decks) n += deck ? 1 : 0;
    return n;
}

bool BinhGameView::isDoneButtonVisible() const {
    return m_done && m_done->isVisible();
}

// True also guarantees that getDeck(chair) is not null, and the loops below dereference the deck
// on the strength of that.
bool BinhGameView::isPlayingSeat(int chair) const {
    BinhController* c = getController();
    return getDeck(chair) && c && c->getPlayerStatus(chair) == BinhController::PLAYING;
}

int BinhGameView::getShownStt() const {
    for (int i = 0; i < kStatusImages; ++i)
        if (m_stt[static_cast<size_t>(i)]->isVisible()) return i;
    return -1;
}

void BinhGameView::setTableInfo(int64_t bet, int table) {
    if (TableInfoView* bar = getTableInfoView()) bar->setValue(bet, table);
}

// Positions are written for a deck's lower left corner: with a window 1136 wide, a deck 200 wide
// at the right goes to x = 926, leaving a margin of 10. The place is worked out once, from the own
// chair at that moment.
void BinhGameView::placeDeck(BinhDeck* deck, int chair) {
    const Size win = Director::getInstance()->getWinSize();
    const int location = getLocation(chair);
    if (auto* opp = dynamic_cast<BinhOppDeck*>(deck)) opp->setLocation(location);
    const Size size = deck->getContentSize();
    switch (location) {
        case 0:
            deck->setPosition(win.width / 4, 0);
            break;
        case 1:
            deck->setPosition(10, win.height / 2 - 50);
            break;
        case 2:
            deck->setPosition(win.width * 2 / 5 - 90, win.height - size.height - 10);
            break;
        default:
            deck->setPosition(win.width - size.width - 10, win.height / 2 - 50);
            break;
    }
}

// Does no range check, so callers pass a valid chair. An already empty seat is fine.
void BinhGameView::removeDeck(int chair) {
    RefPtr<BinhDeck>& deck = m_decks[static_cast<size_t>(chair)];
    // Leaves the scene before the slot lets go of its reference, so the deck is still held during
    // this call.
    if (deck) deck->removeFromParent();
    deck.reset();
    // The base view was given this deck's profile in addPlayer and must not keep it for an empty
    // chair.
    setProfile(chair, nullptr);
}

void BinhGameView::addPlayer(const st_PlayerFull& player) {
    BinhController* c = getController();
    const int chair = player.chair;
    if (!isChair(chair) || !c) return;
    // A player arriving at an occupied chair replaces the old deck instead of lying on top of it.
    removeDeck(chair);
    const bool own = chair == c->getMyChair();
    BinhDeck* deck = BinhDeck::create(own);
    if (!deck) return;
    deck->setGameView(this);
    deck->setInfo(player);
    placeDeck(deck, chair);
    addChild(deck, own ? kOwnZOrder : kSeatZOrder);
    m_decks[static_cast<size_t>(chair)].reset(deck);
    setProfile(chair, deck->getProfile());
    // The owner may be announced before this seat is filled; m_ownerChair remembers it so that the
    // new profile still gets its mark.
    deck->getProfile()->setRoomOwner(chair == m_ownerChair);
}

void BinhGameView::setOwnerChair(int chair) {
    if (!isChair(chair)) return;
    m_ownerChair = chair;
    // Visits all seats so that the previous owner loses the mark. An invalid chair has already
    // returned, leaving the old owner in place.
    for (int c = 0; c < kChairs; ++c)
        if (BinhDeck* deck = getDeck(c)) deck->getProfile()->setRoomOwner(c == chair);
}

void BinhGameView::setUserView(int chair) {
    if (BinhDeck* deck = getDeck(chair)) deck->setViewer(true);
}

// Only notes why the own player is put out; the seat itself goes in playerLeaveRoom.
void BinhGameView::kickGame(int chair, int reason) {
    BinhController* c = getController();
    if (c && chair == c->getMyChair()) RoomVO::outRoomReason = reason;
}

void BinhGameView::playerLeaveRoom(int chair) {
    BinhController* c = getController();
    if (!isChair(chair) || !c) return;
    removeDeck(chair);
    if (chair == c->getMyChair()) onOutRoom();
    // Runs after removeDeck, so playerCount() no longer includes the seat that left.
    c->onKickUserCompleted();
    // Reads the state that is left after the controller's update. Outside WAITING the countdown
    // goes on, since one player leaving does not end it.
    if (c->getGameState() == BinhController::WAITING) m_countDown->stop();
}

void BinhGameView::updateBtnStart() {
    BinhController* c = getController();
    // playerCount counts occupied seats, so viewers count towards the two.
    if (c && c->isOwner() && !c->isPlaying() && playerCount() >= 2)
        m_startButton->enable();
    else
        m_startButton->disable();
}

void BinhGameView::hideAllStt() {
    for (Sprite* image : m_stt) image->setVisible(false);
}

// Keeps at most one picture visible. An index out of range hides them all and leaves the countdown
// where it was.
void BinhGameView::showStt(int index) {
    hideAllStt();
    if (index < 0 || index >= kStatusImages) return;
    Sprite* image = m_stt[static_cast<size_t>(index)];
    image->setVisible(true);
    BinhController* c = getController();
    const Size win = Director::getInstance()->getWinSize();
    // Picture 2 has the countdown beside it for everyone, picture 1 only for the owner. With the
    // picture centred at x = 500 and 300 wide, the countdown goes to 500 + 150 + 40 = 690.
    // Otherwise it takes the middle of the table.
    const bool beside = (index == 1 && c && c->isOwner()) || index == 2;
    if (beside)
        m_countDown->setPosition(image->getPositionX() + image->getContentSize().width / 2 + 40,
                                 image->getPositionY());
    else
        m_countDown->setPosition(win.width / 2, win.height / 2);
}

void BinhGameView::resetTableStt() {
    // The controller's state is used directly as the picture index, so the state values and the
    // picture numbers have to stay in line.
    if (BinhController* c = getController()) showStt(c->getGameState());
}

void BinhGameView::showButtonsLater(bool sent) {
    // The last request wins: if true and then false arrive within half a second, only the change
    // for false happens.
    stopActionByTag(kButtonsActionTag);
    // The callback keeps the view alive while the change is pending. Since the view runs the
    // action that holds this reference, finishing or stopping the action is what releases it.
    RefPtr<BinhGameView> keep(this);
    Action* later = Sequence::create(DelayTime::create(kButtonsDelay), CallFunc::create([keep, sent] {
                                         keep->m_rearrange->setVisible(sent);
                                         keep->m_swap->setVisible(!sent);
                                         keep->m_done->setVisible(!sent);
                                     }));
    later->setTag(kButtonsActionTag);
    runAction(later);
}

// Hides all three at once and brings the right ones back after the delay, so none can be pressed
// in between.
void BinhGameView::updateBtnReady(bool sent) {
    m_swap->setVisible(false);
    m_done->setVisible(false);
    m_rearrange->setVisible(false);
    showButtonsLater(sent);
}

void BinhGameView::setReady(int chair, bool ready) {
    BinhController* c = getController();
    if (!c || !isChair(chair)) return;
    if (chair == c->getMyChair()) {
        updateBtnReady(ready);
        resetTableStt();
        // Overrides the picture that resetTableStt has just chosen: a player who is arranging
        // again sees picture 2 whatever the state is.
        if (!ready) showStt(2);
    }
    if (BinhDeck* deck = getDeck(chair))
        if (deck->cardCount() > 0) deck->onReady(ready);
}

std::vector<int> BinhGameView::getnCards(int chair) const {
    BinhDeck* deck = getDeck(chair);
    return deck ? deck->getnCards() : std::vector<int>();
}

void BinhGameView::openChiIdx(int chair, int chi) {
    if (BinhDeck* deck = getDeck(chair)) deck->openChi(chi, false);
}

void BinhGameView::showCountdown(int seconds) {
    m_countDown->start(seconds, this);
}

// Puts cards down without animation. startGame is the animated way.
void BinhGameView::dealCard(const std::vector<int>& ids, int chair) {
    BinhDeck* deck = getDeck(chair);
    if (!deck || !isPlayingSeat(chair)) return;
    deck->reload();
    for (int id : ids) {
        MBCard* card = MBCard::create(id);
        if (!card) continue;
        card->setScale(deck->isOwn() ? 0.75f : 0.5f);
        card->setAnchorPoint(Vec2(0, 0));
        deck->addCard(card);
        // Counted after addCard, so the first card gets slot 0. A card that could not be created
        // is skipped without leaving a gap.
        card->setPosition(deck->getLocationByIndex(deck->cardCount() - 1));
        card->setCardStatus(false);
    }
    if (deck->isOwn()) deck->openAllCards();
}

void BinhGameView::autoStartGame(int seconds) {
    m_countDown->start(seconds, this);
    for (auto& deck : m_decks)
        if (deck) deck->setViewer(false);
}

void BinhGameView::startGame(int seconds, const std::vector<int>& ids, const std::vector<bool>& playing) {
    BinhController* c = getController();
    if (!c) return;
    m_startButton->disable();
    m_countDown->start(seconds, this);
    // The time already runs during the deal but stays unseen until showSTTFirst.
    m_countDown->setVisible(false);
    m_pile->setVisible(true);
    SoundManager::playDealCard();
    hideAllStt();
    // Cards are anchored at their lower left corner, so they start from the pile's corner, not its
    // centre. A pile at (568, 320) drawn 80 x 110 gives (528, 265).
    const Vec2 from = m_pile->getPosition() -
                      Vec2(m_pile->boundingBox().size.width / 2, m_pile->boundingBox().size.height / 2);
    // Needs its own pass: decks must be empty before the first card is added, and the last seat
    // must be known so that the pile is hidden once. A chair beyond the end of `playing` counts as
    // not playing.
    int lastSeat = -1;
    for (int chair = 0; chair < kChairs; ++chair) {
        const bool plays = chair < static_cast<int>(playing.size()) && playing[static_cast<size_t>(chair)];
        if (plays && getDeck(chair)) {
            getDeck(chair)->reload();
            lastSeat = chair;
        }
    }
    // Goes card by card, then seat by seat, so all seats receive their n-th card together. The
    // tenth card (i = 9) leaves at 0.405 s and lands at 0.855 s.
    for (int i = 0; i < BinhDeck::kHandCards; ++i) {
        for (int chair = 0; chair < kChairs; ++chair) {
            BinhDeck* deck = getDeck(chair);
            const bool plays =
                chair < static_cast<int>(playing.size()) && playing[static_cast<size_t>(chair)];
            if (!deck || !plays) continue;
            const bool own = deck->isOwn();
            // Other seats get face-down cards, as does the own seat for any card not covered by
            // `ids`.
            const int id =
                own && i < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(i)] : MBCard::kFaceDown;
            MBCard* card = MBCard::create(id);
            if (!card) continue;
            card->setScale(0.5f);
            card->setAnchorPoint(Vec2(0, 0));
            // convertToNodeSpace expects world coordinates; `from` matches them while this view
            // sits unscaled at the origin.
            card->setPosition(deck->convertToNodeSpace(from));
            deck->addCard(card);
            const float delay = static_cast<float>(i) * 0.045f;
            const Vec2 to = deck->getLocationByIndex(deck->cardCount() - 1);
            std::vector<FiniteTimeAction*> steps{DelayTime::create(delay), MoveTo::create(0.45f, to)};
            // The last card reports the end of the deal for its seat, 0.7 s later for other seats
            // than for the own one. The reference keeps the deck alive until then.
            if (i == BinhDeck::kHandCards - 1) {
                RefPtr<BinhDeck> keep(deck);
                if (!own) steps.push_back(DelayTime::create(0.7f));
                steps.push_back(CallFunc::create([keep] { keep->onCardDealEnd(); }));
            }
            card->runAction(Sequence::create(steps));
            if (own) card->runAction(Sequence::create(DelayTime::create(delay), ScaleTo::create(0.5f, 0.5f)));
            if (i == BinhDeck::kHandCards - 1 && chair == lastSeat) {
                Sprite* pile = m_pile;
                // The pile disappears as the last card sets off, not when it lands.
                pile->runAction(Sequence::create(DelayTime::create(delay), Hide::create()));
            }
        }
    }
}

// Switches the buttons without waiting for an answer, and sorts before the request so that the own
// cards are already in order when the controller acts.
void BinhGameView::requestSendCards() {
    updateBtnReady(true);
    resetTableStt();
    if (BinhOwnerDeck* own = getOwnDeck()) own->sortCard();
    if (BinhController* c = getController()) c->requestReady(true);
}

void BinhGameView::showSTTFirst() {
    m_countDown->setVisible(true);
    resetTableStt();
}

// How many comparisons a chair goes through in one round. Special hands do not take part: with
// four playing and one special hand shown, an ordinary chair has 2.
int BinhGameView::otherComparedSeats(int chair) const {
    int n = 0;
    for (int c = 0; c < kChairs; ++c)
        if (c != chair && isPlayingSeat(c) && !getDeck(c)->isSpecialShown()) ++n;
    return n;
}

void BinhGameView::showChiIdx(int chi) {
    // compareChi adds up across calls, so each round must start from zero, even when the same
    // chair comes first again.
    m_compareCount = 0;
    m_compareTotal = 0;
    m_compareChair = -1;
    if (chi <= 0) return;
    if (chi == 1) {
        for (int c = 0; c < kChairs; ++c)
            if (isPlayingSeat(c) && !getDeck(c)->isSpecialShown()) getDeck(c)->shadowAllCards();
        BinhEffect::showChiIdx(m_background, true, 1);
        return;
    }
    BinhEffect::showChiIdx(m_background, false, 0);
    // Closes the row of the round just ended: round 2 closes chi 1 and round 3 closes chi 2. A
    // number above 3 closes chi 3 and shows no new label.
    const int closing = chi <= 3 ? chi - 1 : 3;
    for (int c = 0; c < kChairs; ++c)
        if (isPlayingSeat(c) && !getDeck(c)->isSpecialShown()) getDeck(c)->closeChi(closing);
    if (chi <= 3) BinhEffect::showChiIdx(m_background, true, chi);
}

// Adds up chair A's results over one round. The sign comes from `outcome` and only the size from
// `money`: against three opponents, 2 won, 4 lost and 2 won show as 2, -2 and 0, and the third
// call is flagged as the last.
void BinhGameView::compareChi(int chi, int64_t money, int outcome, int chairA, int chairB) {
    BinhController* c = getController();
    BinhDeck* a = getDeck(chairA);
    BinhDeck* b = getDeck(chairB);
    if (!c || !a || !b || chairA == chairB) return;
    // A new first chair starts a new sum, so the results of one chair must arrive together.
    if (chairA != m_compareChair) {
        m_compareChair = chairA;
        m_compareCount = 0;
        m_compareTotal = 0;
    }
    const int64_t amount = std::llabs(money);
    ++m_compareCount;
    m_compareTotal += outcome * amount;
    // Both seats get the real outcome only when A is the own chair; otherwise they get -2 in its
    // place.
    const bool mine = chairA == c->getMyChair();
    a->compareChi(chi, m_compareTotal, mine ? outcome : -2, m_compareCount == otherComparedSeats(chairA),
                  false);
    // B's side of the same comparison: what A wins, B loses.
    b->compareChi(chi, -outcome * amount, mine ? -outcome : -2, true, true);
}

void BinhGameView::removeAllCompareChiEffect() {
    BinhEffect::showChiIdx(m_background, false, 0);
    for (int c = 0; c < kChairs; ++c)
        if (isPlayingSeat(c) && !getDeck(c)->isSpecialShown()) getDeck(c)->closeChi(3);
}

// `money` is seen from the scooper: a positive entry was won from that chair. With entries 6, 6
// and -3 for the others, their seats show -6, -6 and 3, and the scooper shows 9.
void BinhGameView::xapChi(int chair, const std::vector<int64_t>& money) {
    BinhController* c = getController();
    BinhDeck* scooper = getDeck(chair);
    if (!c || !scooper) return;
    SoundManager::playEatCard();
    int64_t sum = 0;
    bool anyBelowOne = false;
    for (int other = 0; other < kChairs && other < static_cast<int>(money.size()); ++other) {
        if (other == chair) continue;
        const int64_t a = money[static_cast<size_t>(other)];
        // Added before the empty-seat check, so the scooper's sum also covers chairs whose player
        // has gone.
        sum += a;
        if (a == 0) continue;
        if (a < 1) anyBelowOne = true;
        BinhDeck* seat = getDeck(other);
        if (!seat) continue;
        BinhEffect::effectMoneyChi(seat, -a);
        // The mark goes to whoever was scooped: the other seat for a positive entry, and the chair
        // itself when an entry is negative and the hand is not yet over.
        if (a >= 1) BinhEffect::effectSap3Chi(seat);
    }
    BinhEffect::effectMoneyChi(scooper, sum);
    if (c->getGameState() != BinhController::OVER && anyBelowOne) BinhEffect::effectSap3Chi(scooper);
}

void BinhGameView::compareBai(bool special, const std::vector<int64_t>& money) {
    for (int c = 0; c < kChairs; ++c) {
        BinhDeck* deck = getDeck(c);
        // A deck without group cards has nothing to compare. A chair beyond the end of `money`
        // counts as 0.
        if (!isPlayingSeat(c) || deck->getHand().GetNumOfGroupCards() == 0) continue;
        deck->compareBai(special, c < static_cast<int>(money.size()) ? money[static_cast<size_t>(c)] : 0);
    }
}

void BinhGameView::summary(const std::vector<int64_t>& money) {
    SoundManager::playEndGame();
    BinhEffect::showChiIdx(m_background, false, 0);
    BinhEffect::endGame(this);
    for (int c = 0; c < kChairs; ++c) {
        if (!isPlayingSeat(c)) continue;
        BinhDeck* deck = getDeck(c);
        // Badges and scoop marks do not remove themselves, and several may share a tag, hence the
        // loop for each.
        for (int tag : {BinhDeck::kHandBadgeTag, BinhDeck::kScoopTag})
            while (deck->getChildByTag(tag)) deck->removeChildByTag(tag);
        for (int chi = 1; chi <= 3; ++chi) deck->openChi(chi, false);
        const int64_t amount = c < static_cast<int>(money.size()) ? money[static_cast<size_t>(c)] : 0;
        BinhEffect::effectMoneyChi(deck, amount);
        if (auto* own = dynamic_cast<BinhOwnerDeck*>(deck)) own->hideBinhRes();
        deck->fixBugSortCardOpen();
    }
}

// Fills only an opponent's deck; for the own chair or an empty one just the general end step runs.
// The kind is set before sorting, as in updateMaubinh.
void BinhGameView::notiEndCards(const std::vector<int>& ids, int chair, int kind) {
    if (auto* opp = dynamic_cast<BinhOppDeck*>(getDeck(chair))) {
        opp->notiEndCards(ids);
        opp->setHandKind(kind);
        opp->sortCard();
    }
    notiEndGame();
}

void BinhGameView::notiEndGame() {
    hideAllStt();
    m_countDown->stop();
    // Without this, a change still waiting would bring back the buttons hidden below up to half a
    // second later.
    stopActionByTag(kButtonsActionTag);
    m_done->setVisible(false);
    m_rearrange->setVisible(false);
    m_swap->setVisible(false);
    for (int c = 0; c < kChairs; ++c)
        if (isPlayingSeat(c)) getDeck(c)->notiEndGame();
}

// Decides which seats the rounds will skip, so it has to run before showChiIdx and compareChi. An
// ordinary hand clears the mark explicitly, as it may still be set from before.
void BinhGameView::updateMaubinh(const std::vector<int>& kinds) {
    for (int c = 0; c < kChairs && c < static_cast<int>(kinds.size()); ++c) {
        if (!isPlayingSeat(c)) continue;
        BinhDeck* deck = getDeck(c);
        const int kind = kinds[static_cast<size_t>(c)];
        deck->setHandKind(kind);
        deck->sortCard();
        if (kind == MBPlayerCardLogic::ORDINARY) {
            deck->setSpecialShown(false);
            continue;
        }
        deck->openAllCards();
        deck->setSpecialShown(true);
        deck->showCompareBinh(kind);
    }
}

// Rebuilds a table joined in the middle of a hand. Cards come back face down, and the lists may be
// shorter than the number of chairs.
void BinhGameView::receiveViewInfo(const MBCmdRViewInfo& info) {
    if (info.phase == 1 && info.secondsLeft > 0) m_countDown->start(info.secondsLeft, this);
    resetTableStt();
    for (int c = 0; c < kChairs; ++c) {
        BinhDeck* deck = getDeck(c);
        const size_t i = static_cast<size_t>(c);
        if (!deck || i >= info.holdsCards.size() || !info.holdsCards[i]) continue;
        deck->reload();
        // Only the length of the list is used; an empty or absent list stands for a full hand.
        const size_t count =
            i < info.cards.size() && !info.cards[i].empty() ? info.cards[i].size() : BinhDeck::kHandCards;
        for (size_t k = 0; k < count; ++k) {
            MBCard* card = MBCard::create(MBCard::kFaceDown);
            if (!card) continue;
            card->setScale(0.5f);
            card->setAnchorPoint(Vec2(0, 0));
            deck->addCard(card);
            card->setPosition(deck->getLocationByIndex(deck->cardCount() - 1));
        }
        if (info.phase == 1 && !deck->isOwn())
            deck->onReady(i < info.sentArrangement.size() && info.sentArrangement[i]);
        if (info.phase == 2) {
            deck->notiEndGame();
            // Opens the rows already revealed: 2 opens chi 1 and 2, anything above 3 opens all
            // three, and 0 opens none.
            const int shown = info.chiShown < 3 ? info.chiShown : 3;
            for (int chi = 1; chi <= shown; ++chi) deck->openChi(chi, false);
        }
    }
    for (int c = 0; c < kChairs; ++c)
        if (c < static_cast<int>(info.statuses.size()) && info.statuses[static_cast<size_t>(c)] == 5)
            setUserView(c);
    // Last, because it sorts and opens the cards that the loop above has just put in the decks.
    updateMaubinh(info.handKinds);
}

void BinhGameView::endGame() {
    BinhController* c = getController();
    if (!c) return;
    for (int chair = 0; chair < kChairs; ++chair) {
        BinhDeck* deck = getDeck(chair);
        if (!deck) continue;
        // A player who left during the hand kept the seat until now; it is emptied here.
        if (c->getPlayerStatus(chair) == BinhController::LEFT_IN_HAND) {
            removeDeck(chair);
            continue;
        }
        deck->reload();
        deck->setViewer(false);
        if (auto* own = dynamic_cast<BinhOwnerDeck*>(deck)) own->hideBinhRes();
    }
    // Follows the loop, which still needs the statuses of the finished hand, and precedes the two
    // updates below, which read the controller's new state.
    c->onHandEnded();
    updateBtnStart();
    resetTableStt();
}

void BinhGameView::btnStartOnClick(Ref*) {
    if (BinhController* c = getController()) c->requestStartGame();
}

// Only asks; the buttons change when setReady is called.
void BinhGameView::btnReadyOnClick(Ref*) {
    SoundManager::playButtonClick();
    if (BinhController* c = getController()) c->requestReady(true);
}

void BinhGameView::btnUnReadyOnClick(Ref*) {
    SoundManager::playButtonClick();
    if (BinhController* c = getController()) c->requestReady(false);
}

void BinhGameView::btnSwapOnClick(Ref*) {
    SoundManager::playButtonClick();
    if (BinhOwnerDeck* own = getOwnDeck()) own->swapChi();
    // Hiding both for the delay keeps a quick second press from swapping the rows straight back.
    m_swap->setVisible(false);
    m_done->setVisible(false);
    showButtonsLater(false);
}

void BinhGameView::onQuitButtonClick(Ref*) {
    BinhController* c = getController();
    if (!c) return;
    // The flag is true only for someone taking part in a running hand; a watcher leaves with
    // false.
    c->requestLeave(c->isPlaying() && !c->isWatching());
}

void BinhGameView::keyBackClicked() {
    onQuitButtonClick(nullptr);
}
