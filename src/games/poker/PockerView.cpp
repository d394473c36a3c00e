/*
 * Draws a five-seat Poker table and turns the server's commands into seats, cards, chips and timed
 * animations. The commands name absolute chairs; getChairPos turns a chair into a screen seat, and
 * that seat index picks the PokerDeck, the bet chip and the fixed coordinates. Bets stay on the
 * chips until a pot command gathers them. A summary is copied into m_summary, and showWin then
 * pays it out pot by pot, partly from delayed actions, so the copy has to outlive the command.
 * Restoring a running hand rebuilds the same state and joins the same payout path. init has to
 * succeed before the other methods run, since they use the nodes it creates without checking them.
 */
#include "games/poker/PockerView.h"

#include <algorithm>
#include <string>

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
#include "games/lieng/LiengBonusNum.h"
#include "games/lieng/LiengCountDownEffect.h"
#include "games/poker/CmdReceivePokerChangeTurn.h"
#include "games/poker/CmdReceivePokerCommunityCards.h"
#include "games/poker/CmdReceivePokerGetMoneyFromWallet.h"
#include "games/poker/CmdReceivePokerPlayerAction.h"
#include "games/poker/CmdReceivePokerPlayerConfirmAction.h"
#include "games/poker/CmdReceivePokerPotInfo.h"
#include "games/poker/CmdReceivePokerRequestViewInfo.h"
#include "games/poker/CmdReceivePokerStartGame.h"
#include "games/poker/CmdReceivePokerSuggestGetMoneyFromWallet.h"
#include "games/poker/CmdReceivePokerSummary.h"
#include "games/poker/CmdReceivePokerTableReconnect.h"
#include "games/poker/PokerBuyChipPopup.h"
#include "games/poker/PokerCard.h"
#include "games/poker/PokerChipBet.h"
#include "games/poker/PokerControlAction.h"
#include "games/poker/PokerController.h"
#include "games/poker/PokerData.h"
#include "games/poker/PokerDeck.h"
#include "games/poker/PokerDescriptionWin.h"
#include "games/poker/rules/PokerHandBanner.h"
#include "games/poker/rules/PokerPotTimeline.h"
#include "games/table/GameProfile.h"
#include "games/table/TableInfoView.h"
#include "games/table/TableScene.h"
#include "ui/CommonEffect.h"
#include "ui/NumberLabelUtil.h"

using namespace eng;

namespace {

// Widest aspect ratio the felt fills at full scale; init shrinks the felt and adds a side picture
// beyond it.
constexpr float kWideAspect = 16.0f / 9.0f;
// Seconds one dealt card flies, and also the gap between two cards, so one lands as the next one
// leaves.
constexpr float kDealStep = 0.5f;
constexpr float kGatherTime = 0.75f;
const Color3B kWhite(255, 255, 255);

// Coordinates on the felt, indexed by seat and not by chair: entry 0 is the receiver's place
// whichever chair the server gave them. The three tables have to keep the same seat order.
const Vec2 kSeatPos[PockerView::kChairs] = {{300, 250}, {1170, 420}, {990, 695}, {300, 695}, {120, 420}};
const Vec2 kDealerPos[PockerView::kChairs] = {{380, 287}, {1040, 480}, {865, 730}, {396, 730}, {214, 480}};
const Vec2 kChipPos[PockerView::kChairs] = {{320, 360}, {1100, 520}, {925, 790}, {320, 790}, {140, 520}};

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

PockerView* PockerView::create() {
    return createRef<PockerView>();
}

Scene* PockerView::scene() {
    return TableScene::with<PockerView>(0);
}

PockerView::PockerView() : WatchedGameView("PockerView") {}

// The count-down is still empty if init failed early, hence the check. pokerGold is shared static
// data, so it is cleared here rather than carried over to the next table.
PockerView::~PockerView() {
    if (m_countDown) m_countDown->stop();
    PokerData::pokerGold = 0;
}

// Builds the node tree once. The felt comes first because nearly everything is placed on it, and
// the controller comes before the action bar, which receives it as an argument. Layers on the felt
// run from the seats at 1 through board 8, pot 9, chips 10, dealer button 11, flying cards 12 and
// deck 13 to the banner at 14.
bool PockerView::init() {
    if (!Layer::init() || !BaseGameView::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    m_table = TableScene::addFelt(this);
    const Size table = m_table->getContentSize();
    setChairCount(6);
    setBaseController(new PokerController(this));

    for (int i = 0; i < kChairs; ++i) {
        // Seat 0 is created with true because it is the receiver's own; the other four get false.
        PokerDeck* seat = PokerDeck::create(i == 0);
        seat->setPosition(kSeatPos[i]);
        seat->setScale(1.1f);
        seat->setLocation(i);
        seat->onHide();
        m_table->addChild(seat, 1);
        m_seats[static_cast<size_t>(i)] = seat;
        PokerChipBet* chip = PokerChipBet::create();
        chip->setPos(i);
        chip->reset(kChipPos[i]);
        m_table->addChild(chip, 10);
        m_chips[static_cast<size_t>(i)] = chip;
    }
    // On this first call the slots are still null, so it only creates the five hidden cards.
    resetCommunityCards();

    m_dealer = Sprite::create("game/poker/dealer.png");
    m_dealer->setVisible(false);
    m_table->addChild(m_dealer, 11);
    for (int s = 0; s < 5; ++s) {
        Sprite* text = Sprite::create("game/text/game_stt_0" + std::to_string(s) + ".png");
        // Text 4 sits far below the other four, which share one spot above the centre; showStt
        // shows at most one of them.
        text->setPosition(table.width / 2, s == 4 ? table.height / 2 - 1050 : table.height / 2 + 120);
        text->setVisible(false);
        m_table->addChild(text, 5);
        m_stt[static_cast<size_t>(s)] = text;
    }
    m_pot = Sprite::create("game/poker/pot.png");
    m_pot->setPosition(table.width / 2, 619);
    m_pot->setVisible(false);
    m_table->addChild(m_pot, 9);
    // The label is a child of the pot picture, so hiding or showing m_pot takes the amount with
    // it.
    m_potLabel = NumberLabelUtil::create(0, 30);
    m_potLabel->setAnchorPoint(Vec2(0, 0.5f));
    m_potLabel->setMoneyUsd(true);
    m_potLabel->setAnimationTime(0.75f);
    m_potLabel->setPosition(m_pot->getContentSize().width / 2 - 25, m_pot->getContentSize().height / 2);
    m_pot->addChild(m_potLabel);

    // At layer 13 the deck covers the flying cards at 12, so they seem to slide out from under it.
    Sprite* deck = Sprite::create("game/poker/card_deal.png");
    deck->setPosition(table.width / 2 - 15, table.height / 2 + 285);
    deck->setScale(0.4f);
    m_table->addChild(deck, 13);
    m_dealOrigin = Sprite::create("game/poker/baiUp.png");
    // Fully transparent: it serves as a position marker, the point where dealt cards start and
    // given-up cards end.
    m_dealOrigin->setOpacity(0);
    m_dealOrigin->setPosition(645, 765);
    m_table->addChild(m_dealOrigin, -1);

    m_banner = PokerDescriptionWin::create();
    m_banner->setPosition(table.width / 2, table.height / 2 - 50);
    m_banner->setVisible(false);
    m_table->addChild(m_banner, 14);

    // Not added to the tree here. The RefPtr member keeps it alive, and autoStartGame passes it
    // the felt when it starts.
    m_countDown = LiengCountDownEffect::create();
    m_countDown->setIgnoreAnchorPointForPosition(false);
    m_countDown->setAnchorPoint(Vec2(0, 0));
    m_countDown->setPosition(table.width / 2, table.height * 2 / 3 - 120);
    m_countDown->setScale(1.2f);

    m_actionBar = PokerControlAction::create(getController());
    m_actionBar->setPosition(win.width, 0);
    addChild(m_actionBar, 20);

    Sprite* pressed = Sprite::create("game/poker/getMone_btn.png");
    pressed->setOpacity(150);
    m_getMoney = MenuItemSprite::create(Sprite::create("game/poker/getMone_btn.png"), pressed, this,
                                        static_cast<SEL_MenuHandler>(&PockerView::onGetMoneyClick));
    m_getMoney->setAnchorPoint(Vec2(1, 1));
    m_getMoney->setPosition(win.width - 35, win.height - 110);
    m_getMoney->setVisible(false);
    Menu* menu = Menu::create(m_getMoney);
    menu->setPosition(0, 0);
    addChild(menu, 21);

    TableInfoView* bar = TableInfoView::create();
    bar->setQuitCallback(this, static_cast<SEL_MenuHandler>(&PockerView::onQuitButtonClick));
    addChild(bar, 9999);
    setTableInfoView(bar);

    Sprite* rim = Sprite::create("game/vien_banchoi.png");
    rim->setAnchorPoint(Vec2(0.5f, 0));
    // A window height of 0 would divide by zero, so it counts as exactly 16:9 and takes the plain
    // layout.
    const float aspect = win.height > 0 ? win.width / win.height : kWideAspect;
    // The small margin keeps rounding on a true 16:9 screen from choosing the wide layout. On a
    // 2:1 screen the felt is scaled by 1.778 / 2, about 0.89, and the rim hangs on the unscaled
    // side picture instead of on the felt.
    if (aspect > kWideAspect + 0.001f) {
        Sprite* side = Sprite::create("game/bg_banchoi_add.png");
        side->setPosition(win.width / 2, win.height / 2);
        addChild(side, -1);
        m_table->setScale(kWideAspect / aspect);
        const Size s = side->getContentSize();
        rim->setPosition(s.width / 2, 0);
        side->addChild(rim);
    } else {
        rim->setPosition(table.width / 2, table.height / 2 - win.height / 2 - 20);
        m_table->addChild(rim, -1);
    }
    return true;
}

// The cast is unchecked and relies on init having installed a PokerController. Callers test the
// result for null.
PokerController* PockerView::getController() const {
    return static_cast<PokerController*>(getBaseController());
}

// Rotates the table so that the receiver lands on seat 0. With my chair 2, chair 1 gives (2 - 1 +
// 5) % 5 = 1 and chair 4 gives (2 - 4 + 5) % 5 = 3; adding 5 keeps the remainder from going
// negative. An invalid chair on either side gives -1, which getSeat and getChipBet turn into null.
int PockerView::getChairPos(int chair) const {
    const PokerController* c = getController();
    const int mine = c ? c->getMyChair() : 0;
    if (!PokerController::validChair(chair) || !PokerController::validChair(mine)) return -1;
    return (mine - chair + kChairs) % kChairs;
}

// Null for an index out of range, including the -1 of getChairPos, so callers can chain the two
// and test once.
PokerDeck* PockerView::getSeat(int seatIndex) const {
    return seatIndex >= 0 && seatIndex < kChairs ? m_seats[static_cast<size_t>(seatIndex)] : nullptr;
}

PokerChipBet* PockerView::getChipBet(int seatIndex) const {
    return seatIndex >= 0 && seatIndex < kChairs ? m_chips[static_cast<size_t>(seatIndex)] : nullptr;
}

// kChairs is the right bound here because m_board is declared with that size; there happen to be
// as many board cards as seats.
PokerCard* PockerView::getCommunityCard(int i) const {
    return i >= 0 && i < kChairs ? m_board[static_cast<size_t>(i)] : nullptr;
}

Sprite* PockerView::getStatusText(int state) const {
    return state >= 0 && state < 5 ? m_stt[static_cast<size_t>(state)] : nullptr;
}

// World position of a seat for the coin effects. An index out of range is clamped to the nearest
// seat, so -1 gives seat 0.
Vec2 PockerView::seatWorld(int seatIndex) const {
    return m_table->convertToWorldSpace(kSeatPos[std::clamp(seatIndex, 0, kChairs - 1)]);
}

// The bet is the big blind and half of it the small one: 100 shows as "50/100". The division is
// whole, so 25 shows as "12/25".
void PockerView::setTableInfo(int64_t bet, int tableNumber) {
    if (TableInfoView* bar = getTableInfoView()) {
        const std::string blinds = std::to_string(bet / 2) + "/" + std::to_string(bet);
        bar->setValue(blinds.c_str(), tableNumber);
    }
}

// Fills the seat for the record's chair and shows it; a record with an invalid chair is dropped.
// The profile is registered with the base class under the chair number, not the seat index.
void PockerView::addPlayer(const st_PlayerFull& record) {
    PokerDeck* seat = getSeatOfChair(record.chair);
    if (!seat) return;
    seat->setInfo(record);
    GameProfile* profile = seat->getProfile();
    profile->setChip(record.gold, false, 0);
    profile->setName(record.displayName.c_str());
    profile->setAvatar(record.avatarId, record.avatarUrl);
    profile->onShow();
    profile->setVisible(true);
    seat->onShow();
    // Occupied seats go to layer 2, above the empty ones, which init placed at 1.
    m_table->reorderChild(seat, 2);
    setProfile(record.chair, profile);
}

void PockerView::setUserView(int chair) {
    if (PokerDeck* seat = getSeatOfChair(chair)) seat->onShow();
}

// Hides all five texts first, so at most one is visible. The playing and restored states show
// none, and a state outside 0 to 4 leaves them all hidden too.
void PockerView::showStt(int state) {
    for (Sprite* text : m_stt) text->setVisible(false);
    if (state != PokerController::STATE_PLAYING && state != PokerController::STATE_RESTORED)
        if (Sprite* text = getStatusText(state)) text->setVisible(true);
}

void PockerView::resetTableStt() {
    if (PokerController* c = getController()) showStt(c->getGameState());
}

void PockerView::hideChatButton(bool hide) {
    if (TableInfoView* bar = getTableInfoView()) bar->hideChatButton(hide);
}

// Replaces all five board cards with fresh hidden ones of id -1, which also drops any colour or
// glow showWin left on the old ones. Pointers taken from getCommunityCard before this call must
// not be kept.
void PockerView::resetCommunityCards() {
    const Size table = m_table->getContentSize();
    for (int i = 0; i < kChairs; ++i) {
        // A reference to the array element, so assigning slot below stores the new card in
        // m_board.
        PokerCard*& slot = m_board[static_cast<size_t>(i)];
        if (slot) slot->removeFromParent();
        slot = PokerCard::create(-1, 3);
        slot->setAnchorPoint(Vec2(0.5f, 0.5f));
        slot->setScale(0.7f);
        const float w = slot->getContentSize().width * 0.7f;
        // The first centre is 190 left of the middle and each next one is a scaled card width plus
        // 5 further on. With a scaled width of 90 the offsets are -190, -95, 0, 95 and 190.
        slot->setPosition(table.width / 2 - 190 + static_cast<float>(i) * (w + 5), table.height / 2 + 40);
        slot->setVisible(false);
        m_table->addChild(slot, 8);
    }
}

void PockerView::resetChipBets() {
    for (int i = 0; i < kChairs; ++i) m_chips[static_cast<size_t>(i)]->reset(kChipPos[i]);
}

void PockerView::setPotLabel(int64_t value) {
    m_potLabel->setNumber(value);
}

// Clears what the last hand left behind and starts the count-down to the next. Cards are set back
// to -1 only for chairs that are not empty, while highlights, split marks and grey profiles are
// cleared on all five seats.
void PockerView::autoStartGame(int seconds) {
    PokerController* c = getController();
    if (!c) return;
    m_countDown->start(seconds, m_table);
    showStt(PokerController::STATE_AUTO_START);
    for (int chair = 0; chair < kChairs; ++chair)
        if (c->getStatus(chair) != PokerController::STATUS_EMPTY)
            if (PokerDeck* seat = getSeatOfChair(chair)) seat->setCards(-1, -1);
    resetCommunityCards();
    resetChipBets();
    for (PokerDeck* seat : m_seats) {
        seat->onHideSplitWin();
        seat->onHideCard();
        seat->getProfile()->fadeProfile(false);
        seat->hideAllHiglightPokerHand();
    }
    m_pot->setVisible(false);
    m_dealer->setVisible(false);
    m_banner->setVisible(false);
    // A count-down is no running hand: a leave asked for during the last one goes now.
    c->onHandEnded();
}

// Opens a hand: dealer button, blinds, the receiver's cards, then the deal. The chairs' statuses
// have to be up to date in the controller before this call, because they decide who pays an extra
// blind and who gets cards.
void PockerView::startGame(const CmdReceivePokerStartGame& start) {
    PokerController* c = getController();
    if (!c) return;
    const int dealerSeat = getChairPos(start.dealerChair);
    if (dealerSeat >= 0) {
        m_dealer->setPosition(kDealerPos[dealerSeat]);
        m_dealer->setVisible(true);
    }
    // Either seat may be -1 when the command names no valid chair; the null checks below then skip
    // that blind.
    const int sbSeat = getChairPos(start.smallBlindChair);
    const int bbSeat = getChairPos(start.bigBlindChair);
    if (PokerChipBet* chip = getChipBet(sbSeat)) {
        chip->setMoney(start.smallBlind);
        // State -1 marks a small blind and -2 a big one. When both amounts are equal the small
        // blind's chip is marked as a big one too.
        chip->setState(start.smallBlind == start.bigBlind ? -2 : -1);
    }
    if (PokerChipBet* chip = getChipBet(bbSeat)) {
        chip->setMoney(start.bigBlind);
        chip->setState(-2);
    }
    if (start.holeCards.size() >= 2 && getSeat(0))
        m_seats[0]->setCards(start.holeCards[0], start.holeCards[1]);
    // The blinds come off the amounts shown on the profiles at once, matching what was just put on
    // the chips.
    if (PokerDeck* seat = getSeat(sbSeat)) seat->getProfile()->addChip(-start.smallBlind, true, 0);
    if (PokerDeck* seat = getSeat(bbSeat)) seat->getProfile()->addChip(-start.bigBlind, true, 0);
    for (int chair = 0; chair < kChairs; ++chair) {
        const int seatIndex = getChairPos(chair);
        PokerDeck* seat = getSeat(seatIndex);
        if (c->getStatus(chair) != PokerController::STATUS_PLAYING || !seat) continue;
        const auto ch = static_cast<size_t>(chair);
        // A start state of -2 means this chair posts a big blind as well. The two regular blind
        // chairs are left out below, as they have already paid above and would be charged twice. A
        // list shorter than the chair count means no extra blind.
        const bool postsBig = ch < start.startStates.size() && start.startStates[ch] == -2;
        if (postsBig && chair != start.smallBlindChair && chair != start.bigBlindChair) {
            PokerChipBet* chip = getChipBet(seatIndex);
            chip->setMoney(start.bigBlind);
            chip->setState(-2);
            seat->getProfile()->addChip(-start.bigBlind, true, 0);
        }
        // Cards are hidden before the deal; each seat shows them again when its flying cards
        // arrive.
        seat->onHideCard();
        seat->getProfile()->fadeProfile(false);
    }
    dealCardEff(start.dealerChair);
    m_getMoney->setVisible(false);
    m_pot->setVisible(true);
    // The pot starts at 0 although blinds are posted: they stay on the chips until pokerPotInfo
    // gathers them.
    m_currentPot = 0;
    setPotLabel(0);
    m_countDown->stop();
    showStt(PokerController::STATE_PLAYING);
}

// Flies two card backs to each playing seat, both to one seat before going on to the next. With
// dealer chair 2 the order is 3, 4, 0, 1, 2. An invalid dealer chair deals nothing.
void PockerView::dealCardEff(int dealerChair) {
    PokerController* c = getController();
    if (!c || !PokerController::validChair(dealerChair)) return;
    std::vector<int> order;
    for (int chair = dealerChair + 1; chair < kChairs; ++chair) order.push_back(chair);
    for (int chair = 0; chair <= dealerChair; ++chair) order.push_back(chair);
    const Vec2 origin = m_dealOrigin->getPosition();
    // Counts cards, not players, across the whole deal, and sets each start time. For three
    // players k runs from 0 to 5, so the last card leaves at 2.5 s and lands at 3 s.
    int k = 0;
    for (int chair : order) {
        const int seatIndex = getChairPos(chair);
        PokerDeck* seat = getSeat(seatIndex);
        if (c->getStatus(chair) != PokerController::STATUS_PLAYING || !seat) continue;
        const bool own = seatIndex == 0;
        for (int n = 0; n < 2; ++n, ++k) {
            Sprite* flying = Sprite::create("util/tinycard/baiup2.png");
            flying->setScale(0.9f);
            flying->setAnchorPoint(Vec2(0, 0));
            const Size s = flying->getContentSize();
            flying->setPosition(origin.x - s.width / 2, origin.y - s.height / 2);
            flying->setVisible(false);
            m_table->addChild(flying, 12);
            // The seat gives its card points in world coordinates, while the flying card moves in
            // those of the felt.
            const Vec2 to =
                m_table->convertToNodeSpace(n == 0 ? seat->getPointCard1() : seat->getPointCard2());
            // Cards tilt 10 degrees either way to lie like a held pair. Those for the receiver
            // also grow to scale 2 on the way.
            FiniteTimeAction* flight =
                own ? static_cast<FiniteTimeAction*>(Spawn::create(
                          MoveTo::create(kDealStep, to), RotateTo::create(kDealStep, n ? 10.f : -10.f),
                          ScaleTo::create(kDealStep, 2), nullptr))
                    : static_cast<FiniteTimeAction*>(
                          Spawn::create(MoveTo::create(kDealStep, to),
                                        RotateTo::create(kDealStep, n ? 10.f : -10.f), nullptr));
            // Runs once per card, so twice for each seat: the receiver's cards are opened, the
            // others only become visible as backs.
            CallFunc* arrive = CallFunc::create([seat, own]() {
                if (own)
                    seat->openDealCards();
                else
                    seat->onVisableCard();
            });
            // The sprite stays hidden during its wait, so the cards still to come do not show at
            // the origin, and it removes itself after landing.
            flying->runAction(Sequence::create(DelayTime::create(static_cast<float>(k) * kDealStep),
                                               Show::create(), flight, arrive, RemoveSelf::create(),
                                               nullptr));
        }
    }
    if (k > 0) SoundManager::playDealCard();
}

// Shows one player's action on the seat and the chip, then moves the money if there is any.
// Actions for an invalid chair are ignored.
void PockerView::playerAction(const CmdReceivePokerPlayerAction& action) {
    PokerController* c = getController();
    const int seatIndex = getChairPos(action.chair);
    PokerDeck* seat = getSeat(seatIndex);
    if (!c || !seat) return;
    PokerChipBet* chip = getChipBet(seatIndex);
    seat->setStatus(action.action);
    chip->setState(action.action);
    // Action 1 gives up the hand: two card backs fly to the deal origin and fade out within a
    // second. The receiver's own cards at seat 0 are left in place.
    if (action.action == 1 && seatIndex != 0) {
        seat->onHideCard();
        const Vec2 to = m_dealOrigin->getPosition();
        for (int n = 0; n < 2; ++n) {
            Sprite* card = Sprite::create("util/tinycard/baiup2.png");
            card->setAnchorPoint(Vec2(0, 0));
            card->setRotation(n ? 10.f : -10.f);
            card->setPosition(
                m_table->convertToNodeSpace(n == 0 ? seat->getPointCard1() : seat->getPointCard2()));
            m_table->addChild(card, 12);
            card->runAction(
                Sequence::create(Spawn::create(MoveTo::create(1, to), FadeOut::create(1), nullptr),
                                 RemoveSelf::create(), nullptr));
        }
    }
    // Actions without money leave the chip's amount alone. Otherwise the same sum is added to the
    // chip and taken off the profile, so the two stay in step.
    if (action.money >= 1) {
        chip->addMoney(action.money);
        chip->setState(chip->getState());
        CommonEffect::createFlyCoinEffect(5, seatWorld(seatIndex),
                                          m_table->convertToWorldSpace(chip->getPosition() + Vec2(7, 7)),
                                          0.4f, 2, 0.1f);
        seat->getProfile()->addChip(-static_cast<int64_t>(action.money), true, 0);
    }
}

void PockerView::stopTimeUp() {
    unschedule(static_cast<SEL_SCHEDULE>(&PockerView::timeUp));
}

void PockerView::timeUp(float dt) {
    (void)dt;
    SoundManager::playTimeUp();
}

// Moves the turn to one chair. The old reminder is cancelled first, otherwise it would go on
// sounding into the new turn. Every other playing seat has its timer ended, and the action bar is
// refreshed even when the turn is someone else's.
void PockerView::setChangeTurn(const CmdReceivePokerChangeTurn& turn) {
    PokerController* c = getController();
    if (!c) return;
    stopTimeUp();
    for (int chair = 0; chair < kChairs; ++chair) {
        PokerDeck* seat = getSeatOfChair(chair);
        if (c->getStatus(chair) != PokerController::STATUS_PLAYING || !seat) continue;
        GameProfile* profile = seat->getProfile();
        if (chair != turn.chair) {
            profile->endTimer();
            continue;
        }
        // A turn time of 3 s or less runs no ring at all rather than a negative one.
        const float ring = std::max(0.f, static_cast<float>(turn.seconds) - 3);
        // The ring ends 3 s before the turn does, and the reminder is timed to that moment. A turn
        // of 15 s gives a ring of 12 s and the sound after 12 s; a turn of 3 s or less sounds it
        // immediately.
        profile->runTimer(ring, false, 10);
        if (turn.seconds > 3)
            schedule(static_cast<SEL_SCHEDULE>(&PockerView::timeUp), static_cast<float>(turn.seconds - 3));
        else
            SoundManager::playTimeUp();
    }
    m_actionBar->setEnableActions(turn.actionFlags, turn.chair == c->getMyChair(), turn.halfPot,
                                  turn.twoThirdsPot, turn.maxBet, turn.allIn, turn.callMoney, turn.minRaise,
                                  0, turn.preselectedTag);
}

void PockerView::confirmPlayerAction(const CmdReceivePokerPlayerConfirmAction& confirm) {
    m_actionBar->setConfirmActionWait(confirm);
}

// Opens the cards of one street and closes the betting round. Street 2 fills slots 0 to 2, street
// 3 slot 3 and street 4 slot 4. Any other street places no card but still stops the reminder, the
// timers and the action bar.
void PockerView::communityCards(const CmdReceivePokerCommunityCards& cards) {
    PokerController* c = getController();
    int first = -1;
    if (cards.street == 2) first = 0;
    if (cards.street == 3) first = 3;
    if (cards.street == 4) first = 4;
    if (first >= 0) {
        // Also bounded by the board size, so a command with too many cards cannot write past slot
        // 4.
        for (size_t i = 0; i < cards.cards.size() && first + static_cast<int>(i) < kChairs; ++i) {
            PokerCard* card = m_board[static_cast<size_t>(first) + i];
            card->setId(cards.cards[i]);
            card->setCardStatus(false);
            card->setVisible(true);
            // The three cards of street 2 open one after another: the first at once, the second
            // after 0.5 s and the third after 1 s.
            if (cards.street == 2 && i > 0)
                card->runAction(Sequence::create(DelayTime::create(0.5f * static_cast<float>(i)),
                                                 CallFunc::create([card]() { card->openCard(); }), nullptr));
            else
                card->openCard();
        }
    }
    stopTimeUp();
    m_actionBar->hideControlAndBet();
    if (c)
        for (int chair = 0; chair < kChairs; ++chair)
            if (PokerDeck* seat = getSeatOfChair(chair))
                if (c->getStatus(chair) == PokerController::STATUS_PLAYING) seat->getProfile()->endTimer();
}

// Takes the new pot amount and sweeps the visible chips into the pot. The label changes right
// away, while the chips are still moving.
void PockerView::pokerPotInfo(const CmdReceivePokerPotInfo& pot) {
    m_currentPot = pot.pot;
    m_pot->setVisible(true);
    setPotLabel(pot.pot);
    // Usable as it stands, because the pot and the chips are both children of the felt.
    const Vec2 target = m_pot->getPosition();
    for (PokerChipBet* chip : m_chips) {
        if (!chip->isVisible()) continue;
        chip->hideBackgroundAndMoney();
        // Each finished chip resets the whole set, which returns the chips to their own places
        // with nothing on them for the next round.
        CallFunc* done = CallFunc::create([this]() { resetChipBets(); });
        // A chip with money glides to the pot in 0.75 s; one that carries only a status, with no
        // money, fades where it is.
        if (chip->getMoney() > 0)
            chip->runAction(
                Sequence::create(MoveTo::create(kGatherTime, target), Hide::create(), done, nullptr));
        else
            chip->runAction(Sequence::create(FadeOut::create(1), done, nullptr));
    }
}

// The bought amount is added both to the profile and to the seat's own chip count; changing one
// alone would let them drift apart.
void PockerView::getMoneyFromWallet(const CmdReceivePokerGetMoneyFromWallet& bought) {
    PokerDeck* seat = getSeatOfChair(bought.chair);
    if (!seat) return;
    seat->getProfile()->addChip(bought.money, true, 0);
    seat->addChipPoker(bought.money);
}

namespace {

// Copies the command into a plain value, because the get-money button may need the offer long
// after the command is gone. Only an autoTopUp of exactly 1 counts as on.
PockerView::Offer offerOf(const CmdReceivePokerSuggestGetMoneyFromWallet& o) {
    PockerView::Offer offer;
    offer.minimum = o.minBuyIn;
    offer.maximum = o.maxBuyIn;
    offer.gold = o.gold;
    offer.autoTopUp = o.autoTopUp == 1;
    offer.chair = o.chair;
    return offer;
}

}  // namespace

void PockerView::openBuyPopup(const Offer& offer) {
    PokerBuyChipPopup* popup = PokerBuyChipPopup::create(true);
    popup->setIgnoreAnchorPointForPosition(false);
    popup->setAnchorPoint(Vec2(0, 0));
    popup->setPosition(0, 0);
    popup->setBets(offer.minimum, offer.maximum, offer.gold);
    popup->setAutoSelect(offer.autoTopUp);
    popup->setChairBuyMoney(offer.chair);
    // Attached beside the view when it has a parent, otherwise to the view itself.
    Node* parent = getParent() ? getParent() : this;
    parent->addChild(popup, kPopupZOrder);
}

void PockerView::suggestGetMoneyFromWallet(const CmdReceivePokerSuggestGetMoneyFromWallet& offer) {
    openBuyPopup(offerOf(offer));
}

// Keeps the offer and shows the button instead of opening the popup. A later offer replaces the
// kept one.
void PockerView::suggestButtonGetMoney(const CmdReceivePokerSuggestGetMoneyFromWallet& offer) {
    m_offer = offerOf(offer);
    m_hasOffer = true;
    m_getMoney->setVisible(true);
}

void PockerView::onGetMoneyClick(Ref* sender) {
    (void)sender;
    if (m_hasOffer) openBuyPopup(m_offer);
}

// Shows each pot after its delay in seconds. A delay of 0 or less runs showWin inside this call,
// so callers must have the cards, the board and m_summary ready beforehand.
void PockerView::schedulePots(const std::vector<std::pair<int, double>>& shows) {
    for (const auto& [pot, delay] : shows) {
        if (delay <= 0) {
            showWin(pot);
            continue;
        }
        // A plain copy, because before C++20 a lambda cannot capture a name from a structured
        // binding.
        const int index = pot;
        runAction(Sequence::create(DelayTime::create(static_cast<float>(delay)),
                                   CallFunc::create([this, index]() { showWin(index); }), nullptr));
    }
}

// Ends the hand: stops timers and betting, stores the result, turns up the shown cards and
// schedules the pots. Storing comes before scheduling because showWin reads only the members, not
// the command.
void PockerView::sumary(const CmdReceivePokerSummary& summary) {
    PokerController* c = getController();
    if (!c) return;
    stopTimeUp();
    m_actionBar->hideControlAndBet();
    m_summary = summary.summary;
    m_summaryBoard = summary.boardCards;
    for (int chair = 0; chair < kChairs; ++chair) {
        PokerDeck* seat = getSeatOfChair(chair);
        if (c->getStatus(chair) != PokerController::STATUS_PLAYING || !seat) continue;
        const auto ch = static_cast<size_t>(chair);
        // A list shorter than the chair count leaves the remaining seats' amounts unchanged.
        if (ch < summary.tableChips.size()) seat->setChipPoker(summary.tableChips[ch]);
        seat->getProfile()->endTimer();
    }
    // Shown cards first, so the pot shown at once can light them.
    for (const st_PokerShownCards& shown : summary.shownCards) {
        // The receiver's own cards were already set at the start of the hand, so only the others'
        // are turned up.
        if (shown.chair == c->getMyChair()) continue;
        if (PokerDeck* seat = getSeatOfChair(shown.chair)) {
            seat->setCards(shown.card1, shown.card2);
            seat->showCardsEndGame();
        }
    }
    std::vector<std::pair<int, double>> shows;
    for (const auto& s :
         PokerPotTimeline::summary(static_cast<int>(m_summary.pots.size()), m_summary.secondsPerPot))
        shows.emplace_back(s.pot, s.delay);
    schedulePots(shows);
}

// Pays out one pot: greys the losers, names the hand, lights the winning cards and sends coins to
// each winner. It may run from a delayed action after m_summary was replaced, so the index is
// checked against the current list.
void PockerView::showWin(int potIndex) {
    PokerController* c = getController();
    if (!c || potIndex < 0 || static_cast<size_t>(potIndex) >= m_summary.pots.size()) return;
    const PokerPot& pot = m_summary.pots[static_cast<size_t>(potIndex)];
    std::vector<int> winners;
    for (const PlayerPot& w : pot.winners) winners.push_back(w.chair);
    for (int chair = 0; chair < kChairs; ++chair) {
        PokerDeck* seat = getSeatOfChair(chair);
        // Winners keep their colours, and empty chairs have nothing to grey. All others are
        // dimmed, including winners of an earlier pot who have no share in this one.
        if (contains(winners, chair) || c->getStatus(chair) == PokerController::STATUS_EMPTY || !seat)
            continue;
        seat->onHideSplitWin();
        seat->getProfile()->fadeProfile(true);
        seat->hideAllHiglightPokerHand();
        seat->setCardsColor(PokerDeck::kGrey);
    }
    // The banner and the board follow the first winner's cards, also when the pot is split. The
    // banner returns the ranks that make the hand, and these choose which cards glow.
    const std::vector<int> best = pot.winners.empty() ? std::vector<int>() : pot.winners[0].cards;
    const std::vector<int> ranks = m_banner->setCuocWin(pot.handKind, best, m_summaryBoard, pot.kickers);
    if (pot.handKind != PokerHandBanner::NONE) {
        for (PokerCard* card : m_board) {
            // Board cards outside the winning hand turn grey, and so does an unfilled slot, whose
            // id is -1. The others go back to white, since an earlier pot may have greyed them.
            if (!contains(best, card->getId()) || card->getId() < 0) {
                card->setColor(PokerDeck::kGrey);
                continue;
            }
            card->setColor(kWhite);
            if (contains(ranks, card->getNum())) card->setGlowCard(true);
        }
    }
    const Vec2 potWorld = m_table->convertToWorldSpace(m_pot->getPosition());
    for (const PlayerPot& w : pot.winners) {
        const int seatIndex = getChairPos(w.chair);
        PokerDeck* seat = getSeat(seatIndex);
        if (!seat) continue;
        // Each winner's seat is lit from that winner's own cards, so players splitting a pot may
        // show different ones.
        seat->higlightPokerHand(w.cards, ranks);
        seat->setSplitWin(pot.potIndex);
        seat->showEndGame(true);
        // Sets the final amount from the summary rather than adding the win, so any drift in the
        // running figures ends here.
        seat->getProfile()->setChip(w.tableChips, true, 0);
        seat->setChipPoker(w.tableChips);
        LiengBonusNum* number = LiengBonusNum::createBonusNum(w.money);
        number->setAnchorPoint(Vec2(0.5f, 0));
        number->setPosition(kSeatPos[seatIndex]);
        m_table->addChild(number, 100);
        number->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(0, 80)), FadeOut::create(0.15f),
                                           RemoveSelf::create(), nullptr));
        CommonEffect::createFlyCoinEffect(5, potWorld, seatWorld(seatIndex), 0.4f, 2, 0.1f);
    }
    // The label counts down as pots are paid. With a total of 900 and pots of 600 and 300 it shows
    // 300, then 0. Showing the same pot twice would subtract it twice.
    m_summary.total -= pot.amount;
    setPotLabel(m_summary.total);
}

// Rebuilds a hand already under way, for both a watcher's view info and a reconnect. Seats, board
// and labels are set first and the pots still to be paid are scheduled last, because a pot with no
// delay is shown at once and needs them all.
void PockerView::restoreHand(const PokerPotSummary& summary, const std::vector<int>& board,
                             int64_t currentPot, int phase, int dealerChair, const std::vector<bool>& chairs,
                             const std::vector<int>& actions, const std::vector<std::vector<int>>& holeCards,
                             bool fromViewInfo) {
    PokerController* c = getController();
    if (!c) return;
    stopTimeUp();
    resetCommunityCards();
    m_currentPot = currentPot;
    for (int chair = 0; chair < kChairs; ++chair) {
        const auto ch = static_cast<size_t>(chair);
        const bool playing = c->getStatus(chair) == PokerController::STATUS_PLAYING;
        // In view info a chair may hold cards without having the playing status; the reconnect
        // path passes an empty list and goes by status alone.
        const bool holds = fromViewInfo && ch < chairs.size() && chairs[ch];
        PokerDeck* seat = getSeatOfChair(chair);
        if ((!playing && !holds) || !seat) continue;
        const std::vector<int> none;
        const std::vector<int>& cards = ch < holeCards.size() ? holeCards[ch] : none;
        // Two known cards are set as they are. With fewer, view info fills the gaps with -1, while
        // a reconnect leaves the seat's cards untouched.
        if (cards.size() >= 2)
            seat->setCards(cards[0], cards[1]);
        else if (fromViewInfo)
            seat->setCards(cards.empty() ? -1 : cards[0], -1);
        const int code = ch < actions.size() ? actions[ch] : 0;
        // Phase 2 is the end of the hand, so cards are turned up instead of showing the last
        // action. A player with code 1 gave up the hand: nothing is turned up and, in any phase,
        // the cards are hidden.
        if (phase != 2)
            seat->setStatus(code);
        else if (code != 1)
            seat->showCardsEndGame();
        if (code == 1) seat->onHideCard();
        if (chair == dealerChair) {
            // The index cannot be -1 here, since a chair without a seat was skipped above. The
            // button moves only if the dealer's chair passed that same test.
            m_dealer->setPosition(kDealerPos[getChairPos(chair)]);
            m_dealer->setVisible(true);
        }
    }
    m_actionBar->hideControlAndBet();
    m_summary = summary;
    m_summaryBoard = board;
    std::vector<int64_t> amounts;
    for (const PokerPot& pot : summary.pots) amounts.push_back(pot.amount);
    // Works out from the pot amounts and the summary times which pots are still to be shown, with
    // what delays, and the total left for them.
    const PokerPotTimeline::Restore pending =
        PokerPotTimeline::restore(amounts, summary.secondsPerPot, summary.summaryTime, summary.total);
    m_pot->setVisible(true);
    setPotLabel(m_currentPot);
    // A first index below 0 means no pot is pending, and the label keeps the current pot.
    // Otherwise it starts from the remaining total, which showWin goes on reducing.
    if (pending.first >= 0) {
        m_summary.total = pending.total;
        setPotLabel(pending.total);
    }
    // The loop stops at five slots even if the list is longer. The cards are set face up directly,
    // without the opening animation of communityCards.
    for (size_t i = 0; i < board.size() && i < m_board.size(); ++i) {
        m_board[i]->setId(board[i]);
        m_board[i]->setCardStatus(true);
        m_board[i]->setVisible(true);
    }
    std::vector<std::pair<int, double>> shows;
    for (const auto& s : pending.shows) shows.emplace_back(s.pot, s.delay);
    schedulePots(shows);
}

// Passes true so that the list of card holders counts. Unlike a reconnect, it leaves the
// controller's game state alone.
void PockerView::receiveViewInfo(const CmdReceivePokerRequestViewInfo& info) {
    restoreHand(info.summary, info.boardCards, info.currentPot, info.phase, info.dealerChair, info.holdsCards,
                info.actions, info.holeCards, true);
}

void PockerView::infoTableReconnect(const CmdReceivePokerTableReconnect& table) {
    // restoreHand takes a vector of int, so the actions are copied into one element by element.
    std::vector<int> actions(table.actions.begin(), table.actions.end());
    restoreHand(table.summary, table.boardCards, table.currentPot, table.phase, table.dealerChair, {},
                actions, table.holeCards, false);
    if (PokerController* c = getController()) {
        // Phase 1 is a hand in progress and gives the restored state, for which showStt shows no
        // text. Any other phase goes back to waiting and its text.
        c->setGameState(table.phase == 1 ? PokerController::STATE_RESTORED : PokerController::STATE_WAITING);
        resetTableStt();
    }
}

// Empties a seat. The base class is told first, then the seat is hidden, and only then does the
// controller hear that the removal is complete.
void PockerView::playerLeaveRoom(int chair) {
    PokerController* c = getController();
    PokerDeck* seat = getSeatOfChair(chair);
    if (!c || !seat) return;
    BaseGameView::playerLeaveRoom(chair, c->getMyChair());
    seat->getProfile()->onHide();
    seat->onHide();
    // One player cannot start a hand, so the count-down stops as soon as no more than one is
    // seated. The count is read again after the controller's callback before the table falls back
    // to its waiting look.
    if (c->numPlayerSit() <= 1) m_countDown->stop();
    c->onKickUserCompleted();
    if (c->numPlayerSit() <= 1) {
        showStt(PokerController::STATE_WAITING);
        m_pot->setVisible(false);
        m_dealer->setVisible(false);
    }
}

void PockerView::onQuitButtonClick(Ref* sender) {
    (void)sender;
    // The view decides nothing itself: the controller's answer on whether quitting is possible
    // goes straight into its own leave request.
    if (PokerController* c = getController()) c->requestLeave(c->canReqQuit());
}
