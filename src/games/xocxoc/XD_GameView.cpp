/*
 * Runs the table on screen: it builds the scene, turns taps into packets and turns the
 * controller's events into labels, sounds, timers and flying chips. A round goes from
 * notifyGameStart to betStart, which opens betting, then to notifyGameResult, which disables the
 * bar and shows the coins, and notifyGameResultDetail, which moves the chips. A tap on a door
 * changes no total by itself; the labels follow the server's answer in receiveBet. init must have
 * succeeded before the handlers run, since they use its nodes without null checks.
 */
#include "games/xocxoc/XD_GameView.h"

#include <string>

#include "com/security/model/ScreenPort.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/baucua/BauCuaSendBet.h"
#include "games/table/CountDownEffect.h"
#include "games/table/GameProfile.h"
#include "games/xocxoc/SocketListenerXocDiaNew.h"
#include "games/xocxoc/XD_BatDia.h"
#include "games/xocxoc/XD_BetView.h"
#include "games/xocxoc/XD_Controller.h"
#include "games/xocxoc/XD_HistoryView.h"
#include "games/xocxoc/XD_SlotItem.h"
#include "games/xocxoc/XocDiaNewReceiveNotiUpdateTableInfo.h"
#include "games/xocxoc/XocDiaNewReceiveRoomInfo.h"
#include "games/xocxoc/XocXocCommandIds.h"
#include "games/xocxoc/st_XocDiaSlotInfo.h"
#include "ui/CommonEffect.h"
#include "ui/CommonTip.h"
#include "ui/SocketSend.h"

using namespace eng;

// Code 4 is left out: two red and two black coins pay through the even door 5 alone. The order is
// the order in which init adds the doors.
const int XD_GameView::kDoorCodes[6] = {5, 6, 0, 1, 2, 3};

namespace {

const Vec2 kChipOffset(20, 5);
const Vec2 kHouse(225, 50);
const Vec2 kCoinPoint(60, 20);

// Places a door by its code; the default branch serves door 3, the one remaining code in
// kDoorCodes.
Vec2 doorPlace(int code) {
    switch (code) {
        case 5:
            return Vec2(340, 197);
        case 6:
            return Vec2(575, 196);
        case 0:
            return Vec2(137, 281);
        case 1:
            return Vec2(137, 116);
        case 2:
            return Vec2(777, 115);
        default:
            return Vec2(777, 281);
    }
}

// Wraps the engine's generator as a plain function, the form bowlCoins takes its draws in.
long drawCoin() {
    return eng::random().next();
}

}  // namespace

Scene* XD_GameView::scene() {
    Scene* scene = Scene::create();
    if (XD_GameView* view = create()) scene->addChild(view, 0, kViewTag);
    return scene;
}

XD_GameView* XD_GameView::create() {
    return createRef<XD_GameView>();
}

XD_GameView::~XD_GameView() {
    if (m_countDown) m_countDown->stop();
    // The listener is closed only while it still points at this view's controller, so a table
    // registered since then stays connected.
    if (BaseController* controller = getBaseController())
        if (SocketListenerXocDiaNew::gameController == controller) SocketListenerXocDiaNew::closeTable("");
}

bool XD_GameView::init() {
    if (!Layer::init() || !BaseGameView::init()) return false;
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    setBaseController(new XD_Controller(this));

    Sprite* background = Sprite::create("game/bg_banchoi.jpg");
    background->setPosition(visible.width / 2, visible.height / 2);
    addChild(background, -100);

    addTableBar(static_cast<SEL_MenuHandler>(&XD_GameView::onQuitBtnClicked));
    addBettors(visible.height);

    m_board = Sprite::create("game/xocdia/banchoi.png");
    m_board->setPosition(visible.width / 2, visible.height / 2 + 10);
    addChild(m_board, 1);
    // The strip and the bowl are placed from this size, so the board has to exist before them.
    const Size board = m_board->getContentSize();
    addFrame(background);

    m_history = XD_HistoryView::create();
    m_history->setPosition(board.width / 2, -25);
    m_board->addChild(m_history, 99990);

    addNoticeBoard(Vec2(visible.width / 2, visible.height - 35), true, Vec2(0.5f, 0.5f));
    const Vec2 ringOffset(-1, 2);
    addBowl(XD_BatDia::create(), Vec2(board.width / 2, board.height + 50), &ringOffset);
    for (int code : kDoorCodes) addSlot(XD_SlotItem::create(code), doorPlace(code));
    fitWide(background, Vec2(visible.width / 2, visible.height / 2));
    addSeat(-110, 20);
    addBetView(XD_BetView::create(), -70, static_cast<SEL_MenuHandler>(&XD_GameView::onReBetBtnClicked),
               static_cast<SEL_MenuHandler>(&XD_GameView::onBetX2BtnClicked));
    return true;
}

// This is a different command from the kLeaveGame that the quit button sends.
int16_t XD_GameView::quitCommand() const {
    return XocXocCommandIds::kQuit;
}

XD_Controller* XD_GameView::getController() const {
    return static_cast<XD_Controller*>(getBaseController());
}

XD_BetView* XD_GameView::getBetView() const {
    // This cast and the one for the bowl rely on init handing the base an XD_BetView and an
    // XD_BatDia.
    return static_cast<XD_BetView*>(m_betView);
}

XD_BatDia* XD_GameView::getBowl() const {
    return static_cast<XD_BatDia*>(m_bowl);
}

// Every door of this board is a xoc dia door.
XD_SlotItem* XD_GameView::getSlot(int door) const {
    return static_cast<XD_SlotItem*>(slotAt(door));
}

Vec2 XD_GameView::coinPoint() const {
    // Flights start and end in world coordinates, because seat, notice board and doors have
    // different parents.
    return m_seat->convertToWorldSpace(kCoinPoint);
}

Vec2 XD_GameView::housePoint() const {
    return m_noticeBoard->convertToWorldSpace(kHouse);
}

Vec2 XD_GameView::doorPoint(const XD_SlotItem* slot) const {
    return m_board->convertToWorldSpace(slot->getPosition());
}

void XD_GameView::flyCoins(const Vec2& from, const Vec2& to) {
    CommonEffect::createFlyCoinEffect(5, from, to, 1, 4, 0.1f);
}

void XD_GameView::joinRoomSuccess(const XocDiaNewReceiveRoomInfo& info) {
    seatPlayer(info);
    m_betView->setBetsValue(info.chips);
    // Phase 0 has its own status text; the other phases share one.
    m_status->setString(text(info.phase == 0 ? "t_m74" : "t_m75"));
    placeStatus(-10, 5);
    m_countDown->start(info.secondsLeft, m_bowl, false);
    // The ring is given the fixed total of 20 seconds beside the time left, since a player may
    // join partway through a countdown.
    runTimer(static_cast<float>(info.secondsLeft), kJoinRingTotal);
    m_ring->setVisible(true);
}

void XD_GameView::setHistoryJoinroom(const std::vector<int>& values) {
    m_history->setHistory(values);
}

void XD_GameView::setHistory(const std::vector<int>& values) {
    // The strip is held weakly and the values are copied, so the timer does nothing if the strip
    // is gone after the 4 seconds.
    WeakRef<XD_HistoryView> strip(m_history);
    scheduleOnce(
        [strip, values](float) {
            if (XD_HistoryView* h = strip.get()) h->setHistory(values);
        },
        kHistoryDelay, "history");
}

void XD_GameView::notifyGameStart(int32_t session, int32_t seconds, const std::vector<int32_t>& chips) {
    clearRound(session);
    // A new round: the chips on the board are the server's again, none of them the player's.
    m_betDoors.clear();
    m_betView->setControl(false);
    for (BC_SlotItem* slot : m_slots) slot->reset();
    // The ring stays hidden while the bowl is shaken; betStart shows it again.
    m_ring->setVisible(false);
    shakeThenBet(seconds, chips);
}

void XD_GameView::betStart(float seconds) {
    openBets(seconds, 5);
    m_ring->setVisible(true);
}

void XD_GameView::onSlotClicked(int door) {
    if (!m_betAllowed) return;
    SoundManager::playButtonClick();
    // Without chips there is no selected value to send, so the tap ends after its sound.
    if (!m_betView->hasChips()) return;
    BauCuaSendBet bet(door, static_cast<int32_t>(m_betView->getCurChipSelected()));
    bet.putData();
    SocketSend::send(bet);
}

void XD_GameView::receiveBet(bool own, int32_t gold, int32_t amount, int32_t bettors,
                             const std::vector<int32_t>& doors, const std::vector<int32_t>& totals,
                             const std::vector<int32_t>& ownTotals) {
    // Stops at the shortest of the three lists, so uneven lists cannot be read past their end.
    for (size_t i = 0; i < doors.size() && i < totals.size() && i < ownTotals.size(); ++i) {
        XD_SlotItem* slot = getSlot(doors[i]);
        // A door this board lacks (4) changes nothing; the other entries still count.
        if (!slot) continue;
        m_lastDoor = doors[i];
        const int32_t r1 = eng::random().next();
        const int32_t r2 = eng::random().next();
        m_bettors->setString(std::to_string(bettors));
        slot->setGoldTotal(totals[i]);
        // Others' bets update the door total and the bettor count, but move no chips and leave the
        // own label alone.
        if (!own) continue;
        SoundManager::playGetChip();
        slot->setGoldOwner(ownTotals[i]);
        // A door bet on twice is entered twice, which gives two return flights on a cancel.
        m_betDoors.push_back(doors[i]);
        flyCoins(coinPoint(), doorPoint(slot) + Vec2(110 + r1 % 71, 100 + r2 % 71) + kChipOffset);
    }
    if (!own) return;
    m_seat->setChip(gold, true, 0);
    if (amount != 0) {
        // A stake of 500 is shown as -500. It is widened before the sign change, so the lowest
        // 32-bit value does not overflow.
        CommonTip::showMoneyTip(-static_cast<int64_t>(amount), seatPoint(), 0, 10000);
        // Cancel and x2 become usable once an own bet with a nonzero amount is accepted.
        m_betView->setControl(true);
    }
}

void XD_GameView::onReBetBtnClicked(Ref*) {
    SoundManager::playButtonClick();
    if (!m_betAllowed) return;
    sendEmpty(XocXocCommandIds::kCancelBets);
    // The chips fly back at once, without waiting for the server's answer, one flight for each
    // entry. The door labels are not touched here.
    for (int door : m_betDoors) {
        XD_SlotItem* slot = getSlot(door);
        if (!slot) continue;
        SoundManager::playGetChip();
        flyCoins(slot->convertToWorldSpace(Vec2()) + kChipOffset, coinPoint());
    }
    // Emptied so that a second cancel does not send the same chips back again.
    m_betDoors.clear();
    m_betView->setControl(false);
}

void XD_GameView::onBetX2BtnClicked(Ref*) {
    SoundManager::playButtonClick();
    if (!m_betAllowed) return;
    SoundManager::playGetChip();
    // The request names no door or amount; the bets to double are known to the server.
    sendEmpty(XocXocCommandIds::kDoubleBets);
}

void XD_GameView::onBetX2Fail(bool on) {
    SoundManager::playButtonClick();
    getBetView()->setBetX2(on);
    // With false the button is dimmed and nothing flies; with true coins go from the seat to the
    // door last bet on.
    if (!on) return;
    if (XD_SlotItem* slot = getSlot(m_lastDoor)) {
        SoundManager::playGetChip();
        flyCoins(coinPoint(), doorPoint(slot) + Vec2(150, 150) + kChipOffset);
    }
}

void XD_GameView::notifyGameResult(int result) {
    // Cleared first, so getCoins gives no coins of the previous round while this result is being
    // handled.
    m_coins.clear();
    m_countDown->stop();
    m_betView->setControl(false);
    m_ring->setVisible(false);
    m_status->setString(text("t_m92"));
    placeStatus(-10, 5);
    // A result byte with no coin count shows no coins and blinks no door.
    for (int door : st_XocDiaSlotInfo::winningDoors(result)) blinkLater(door, kBlinkDelay);
    // Result 2, for example, gives three red coins and one black in random places, while doors 2
    // and 6 are set to blink after 4.5 seconds.
    m_coins = st_XocDiaSlotInfo::bowlCoins(result, &drawCoin);
    if (!m_coins.empty()) m_bowl->animShowResult(m_coins);
}

void XD_GameView::notifyGameResultDetail(int32_t change, int32_t,
                                         const std::vector<st_XocDiaSlotResult>& payouts) {
    // The points are worked out now and copied into the delayed actions, which then need no door,
    // seat or notice board when they run.
    const Vec2 house = housePoint();
    const Vec2 coins = coinPoint();
    for (const st_XocDiaSlotResult& p : payouts) {
        XD_SlotItem* slot = getSlot(p.door);
        if (!slot) continue;
        const Vec2 door = doorPoint(slot) + Vec2(150, 150) + kChipOffset;
        // A door with a zero amount shows no payout and sends nothing to the seat; its chips just
        // go to the house below.
        if (p.amount != 0) {
            showPayout(slot, p.amount, kBlinkDelay, kPayoutShown);
            // Although queued first, this flight plays second: chips reach the house from 4.5
            // seconds on and leave it for the seat at 5.7.
            runAction(Sequence::create(DelayTime::create(kHouseToSeat), CallFunc::create([house, coins] {
                                           SoundManager::playGetChip();
                                           flyCoins(house, coins);
                                       })));
        }
        runAction(Sequence::create(DelayTime::create(kBlinkDelay), CallFunc::create([door, house] {
                                       SoundManager::playGetChip();
                                       flyCoins(door, house);
                                   })));
    }
    // A round that leaves the balance unchanged shows no tip.
    if (change == 0) return;
    const int64_t shown = change;
    // The tip comes at 5.8 seconds, a tenth of a second after the chips set off for the seat.
    scheduleOnce([this, shown](float) { showTipEndGame(shown); }, kTipEndGame, "tipEnd");
}

void XD_GameView::showTipEndGame(int64_t change) {
    SoundManager::playWin();
    CommonTip::showMoneyTip(change, seatPoint(), 0, 10000);
}

void XD_GameView::notifyUpdateTableInfo(const XocDiaNewReceiveNotiUpdateTableInfo& info, bool own) {
    updateTable(info, own);
}

void XD_GameView::onQuitBtnClicked(Ref*) {
    SoundManager::playButtonClick();
    // Marked before the request goes out; receiveLeaveGameResponse takes the mark back if the
    // player is to stay.
    ScreenPort::get()->setLobbyQuitGame(true);
    sendEmpty(XocXocCommandIds::kLeaveGame);
}
