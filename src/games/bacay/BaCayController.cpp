/*
 * Server commands arrive as handler calls that change the seats, gold, banker or hand state and
 * drive the view; the player's actions leave as small packets. The own-bet flag, the bet amount
 * and the pending invitation are shared between handlers: startGame and betStart clear them,
 * notiPlayerBet fills in the bet, and the chicken and side-bet checks read the amount. Gold is
 * counted locally as bets are reported and is replaced by the server's balance in
 * updatePlayerData. A reconnect rebuilds the same state in one pass.
 */
#include "games/bacay/BaCayController.h"

#include <algorithm>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/RoomVO.h"
#include "com/security/model/ScreenPort.h"
#include "games/bacay/BaCayCmdRInfoTableReconnect.h"
#include "games/bacay/BaCayCmdRRequestViewInfo.h"
#include "games/bacay/BaCayCmdRStartGame.h"
#include "games/bacay/BaCayCmdSBet.h"
#include "games/bacay/BaCayCmdSInviteBetExtra.h"
#include "games/bacay/BaCayCmdSResponseInviteBetExtra.h"
#include "games/bacay/BaCayCommandIds.h"
#include "games/bacay/BaCayGameView.h"
#include "games/bacay/BaCayNotifyGameResult.h"
#include "games/bacay/BaCayReceiveBetExtraResult.h"
#include "games/bacay/BaCayReceiveThiChuongResult.h"
#include "games/bacay/rules/BaCayMoneyRule.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"
#include "ui/SocketSend.h"

BaCayController::BaCayController(BaCayGameView* view) : SeatedController(view) {}

// The downcast relies on the view being the BaCayGameView given to the constructor. Callers test
// the result for null.
BaCayGameView* BaCayController::getBaCayView() const {
    return static_cast<BaCayGameView*>(getView());
}

// Only PLAYING matches, so a chair marked LEFT_IN_HAND drops out of the count although its seat is
// still held.
int BaCayController::numPlaying() const {
    return static_cast<int>(std::count(m_statuses.begin(), m_statuses.end(), static_cast<int>(PLAYING)));
}

// A level outside the list gives 0: with two levels that is -1 or 2, and with an empty list it is
// any level.
int64_t BaCayController::getGoldBetExtra(int level) const {
    if (level < 0 || level >= static_cast<int>(m_roomInfo.sideBetLevels.size())) return 0;
    return m_roomInfo.sideBetLevels[static_cast<size_t>(level)];
}

int64_t BaCayController::getOwnGold() const {
    return validChair(m_myChair) ? m_players[static_cast<size_t>(m_myChair)].gold : 0;
}

// takeSeats runs first because the calls after it use the bet, table number and seats it takes
// from the packet.
void BaCayController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
    BaCayGameView* view = getBaCayView();
    if (!view) return;
    takeSeats(join.myChair, join.roomBet, join.tableIndex, join.statuses, join.players);
    view->setTableInfo(m_tableBet, m_tableNumber);
    seatEveryone(view);
    m_state = stateOnJoin();
    // Joining after a hand has ended asks for the table as it stands; the reply is handled by
    // receiveViewInfo.
    if (m_state == HAND_OVER) requestViewInfo();
    view->resetTableStt();
    view->updateBtnStart();
    view->initHu(m_tableBet);
    onJoinRoomSuccess();
}

void BaCayController::infoTableReconnect(const BaCayCmdRInfoTableReconnect& table) {
    BaCayGameView* view = getBaCayView();
    if (!view) return;
    takeSeats(table.myChair, table.tableBet, table.tableNumber, table.statuses, table.players);
    m_roomInfo.bankerChair = table.bankerChair;
    // An empty list keeps the levels already known, so side-bet amounts can still be looked up.
    if (!table.sideBetLevels.empty()) m_roomInfo.sideBetLevels = table.sideBetLevels;
    view->setTableInfo(m_tableBet, m_tableNumber);
    // Phase 1 is a hand to carry on with. Phase 2 also starts as WAITING here and becomes
    // HAND_OVER through notiGameEnd below.
    m_state = table.handPhase == 1 ? RESTORED : WAITING;
    seatEveryone(view);
    view->setTime(table.secondsLeft);
    view->setDealer(table.bankerChair);
    view->showTitle(table.stage);

    const st_BaCayDeckInfo* own = nullptr;
    // The own record is found before any seat is restored, because restoreSeat is told for each
    // seat whether the own bet is placed.
    for (const st_BaCayDeckInfo& deck : table.decks)
        if (deck.chair == m_myChair) own = &deck;
    m_ownBet = own && own->hasBet;
    m_ownBetAmount = m_ownBet ? own->bet : 0;
    // Cleared before the loop, which sets it again as soon as one restored seat reports a pending
    // invitation.
    m_invitationPending = false;
    view->hideAllBetExtraView();
    for (const st_BaCayDeckInfo& deck : table.decks) {
        if (!validChair(deck.chair)) continue;
        const bool pending = view->restoreSeat(deck, table.stage, m_ownBet, deck.chair == m_myChair);
        if (pending) m_invitationPending = true;
    }
    view->updateChicken(table.chickenPot, false);
    view->showChickenBtn(false, false);
    const bool ownChicken = own && own->inChickenPot;
    const bool ownShown = own && own->cardsShown;
    switch (table.stage) {
        case 2:
            // Betting opens only for a player who has not bet and is not the banker. Otherwise the
            // chicken button is set up, with its first argument false once the own seat is in the
            // pot.
            if (!m_ownBet && !isDealer()) {
                view->betStart(table.secondsLeft);
            } else {
                view->showChickenBtn(!ownChicken, !isDealer());
            }
            break;
        case 3:
            // The own cards are offered for opening only while they are still unshown and the hand
            // has exactly three.
            if (!ownShown && table.ownCards.size() == 3) view->showNanBai(table.ownCards);
            break;
        case 5:
            view->clearTable();
            view->reloadAllPlayer();
            break;
        default:
            view->clearTable();
            break;
    }
    // Seats are marked ready before notiGameEnd, which turns PLAYING into SEATED; in the other
    // order this loop would find no one.
    if (table.handPhase == 2) {
        for (int chair = 0; chair < kChairs; ++chair)
            if (m_statuses[static_cast<size_t>(chair)] == PLAYING) view->setReady(chair, true);
        notiGameEnd();
    }
    view->initHu(m_tableBet);
    onJoinRoomSuccess();
}

// A newcomer arriving once the state is past AUTO_START only watches until notiGameEnd seats them.
// The comparison depends on the order of the state values. When seatNewcomer returns null, nothing
// is shown.
void BaCayController::notiUserJoinRoom(const CmdReceiveNewUserJoin& join) {
    BaCayGameView* view = getBaCayView();
    if (!view) return;
    st_PlayerFull* record = seatNewcomer(join.player, m_state > AUTO_START ? VIEWER : SEATED);
    if (!record) return;
    const int chair = record->chair;
    view->addPlayer(record);
    if (m_state > AUTO_START) view->setUserView(chair, true);
    view->updateBtnStart();
}

void BaCayController::userExitRoom(int chair) {
    BaCayGameView* view = getBaCayView();
    if (!view || !validChair(chair)) return;
    // A banker who leaves must not stay recorded on an empty chair. kNoChair stands until a later
    // command names a banker.
    if (chair == m_roomInfo.bankerChair) m_roomInfo.bankerChair = BaCayTable::kNoChair;
    m_statuses[static_cast<size_t>(chair)] = EMPTY;
    m_players[static_cast<size_t>(chair)] = st_PlayerFull();
    view->playerLeaveRoom(chair);
}

// Only the player's own removal stores a reason, and leaving the room is not done here.
void BaCayController::kickRoom(int chair, int reason) {
    if (chair == m_myChair) RoomVO::outRoomReason = reason;
}

void BaCayController::updateAutoStart(int seconds) {
    BaCayGameView* view = getBaCayView();
    // The count-down starts only if beginAutoStart agrees, but the popup is removed either way.
    if (beginAutoStart(view)) view->autoStartGame(seconds);
    removePopupTrungHu();
}

void BaCayController::startGame(const BaCayCmdRStartGame& start) {
    BaCayGameView* view = getBaCayView();
    if (!view) return;
    m_state = RUNNING;
    markPlaying(start.playing);
    m_roomInfo.betCap = start.betCap;
    // The last hand's bet is forgotten here, or the money checks would count it against this hand.
    m_ownBet = false;
    m_ownBetAmount = 0;
    m_invitationPending = false;
    view->updateBetRuler(m_roomInfo.betCap, m_roomInfo.maximumBet, m_roomInfo.minimumBet,
                         m_roomInfo.goldDivisor);
    view->startGame();
}

void BaCayController::betStart(int seconds) {
    m_ownBet = false;
    m_ownBetAmount = 0;
    m_invitationPending = false;
    if (BaCayGameView* view = getBaCayView()) view->betStart(seconds);
}

// Books a reported bet. With 1000 gold and a bet of 200, the subtraction below leaves 800 in the
// record, and for the own seat the amount 200 is kept beside it for the money checks.
void BaCayController::notiPlayerBet(int chair, int64_t bet) {
    BaCayGameView* view = getBaCayView();
    if (!view || !validChair(chair)) return;
    if (chair == m_myChair) {
        view->showChickenBtn(true, true);
        view->hideAllBetExtraView();
        m_ownBet = true;
        m_ownBetAmount = bet;
    }
    view->showPlayerBet(chair, bet);
    m_players[static_cast<size_t>(chair)].gold -= bet;
    view->updateGold(chair, -bet, true);
    // An invitation that came before the own bet is taken up now, after gold and bet amount are
    // current, since canOpenSideBet reads both. The flag is cleared even when the money does not
    // allow opening.
    if (chair == m_myChair && m_invitationPending) {
        m_invitationPending = false;
        if (canOpenSideBet()) view->openBetExtra();
    }
}

void BaCayController::notiPlayerJoinChicken(int chair, int64_t pot) {
    BaCayGameView* view = getBaCayView();
    if (!view || !validChair(chair)) return;
    // The stake comes from the room settings; the packet brings only the new pot, which is passed
    // on to the view.
    m_players[static_cast<size_t>(chair)].gold -= m_roomInfo.chickenStake;
    view->updateGold(chair, -static_cast<int64_t>(m_roomInfo.chickenStake), true);
    view->notiPlayerJoinChicken(chair, pot);
}

void BaCayController::notiInviteBetExtra(int chair, int level) {
    BaCayGameView* view = getBaCayView();
    if (!view || !validChair(chair)) return;
    view->setSeatBetExtra(chair, 2, level, m_ownBet);
    // Before the own bet the invitation is only remembered; notiPlayerBet opens it later.
    if (!m_ownBet) m_invitationPending = true;
}

void BaCayController::notiResponeBetExtra(int chair, int level, bool accepted) {
    BaCayGameView* view = getBaCayView();
    if (!view || !validChair(chair)) return;
    if (!accepted) {
        view->setSeatBetExtra(chair, 0, -1, true);
        return;
    }
    view->setSeatBetExtra(chair, 3, level, true);
    const int64_t amount = getGoldBetExtra(level);
    // An agreed side bet is taken from both sides at once: a level worth 500 costs the own chair
    // 500 and the other chair 500. A refusal returned earlier without touching gold.
    for (int c : {m_myChair, chair}) {
        m_players[static_cast<size_t>(c)].gold -= amount;
        view->updateGold(c, -amount, true);
    }
}

void BaCayController::receiveCard(const std::vector<int>& cards, int seconds) {
    BaCayGameView* view = getBaCayView();
    if (!view) return;
    view->receiveCard(cards, seconds);
    view->hideAllBetExtraView();
}

void BaCayController::notiPlayerShowCard(int chair, const std::vector<int>& cards) {
    BaCayGameView* view = getBaCayView();
    if (view && validChair(chair)) view->notiPlayerShowCard(chair, cards);
}

void BaCayController::updatePlayerData(int chair, int64_t gold) {
    BaCayGameView* view = getBaCayView();
    if (!view || !validChair(chair)) return;
    // The server's figure is a balance, not a change, so scheduled settlements are cancelled
    // before it is stored and shown.
    view->cancelSettlements();
    m_players[static_cast<size_t>(chair)].gold = gold;
    view->showGold(chair, gold);
}

void BaCayController::notiBetExtraResult(const BaCayReceiveBetExtraResult& result) {
    if (BaCayGameView* view = getBaCayView()) view->scheduleBetExtraResult(result.results);
}

void BaCayController::setRoomInfo(const st_BaCayRoomInfo& info) {
    // The view is told before the settings are replaced, so during this call the controller still
    // holds the old ones.
    if (BaCayGameView* view = getBaCayView()) view->updateRoomInfo(info);
    m_roomInfo = info;
}

void BaCayController::thiChuong(const BaCayReceiveThiChuongResult& contest) {
    BaCayGameView* view = getBaCayView();
    if (!view) return;
    m_state = RUNNING;
    markPlaying(contest.playing);
    view->thiChuong(contest);
    // The winner becomes banker only after the view has received the contest, so the previous
    // banker is still recorded during that call.
    m_roomInfo.bankerChair = contest.winnerChair;
}

void BaCayController::changeDealer(int chair) {
    if (BaCayGameView* view = getBaCayView()) view->setDealer(chair);
    m_roomInfo.bankerChair = chair;
}

void BaCayController::notiGameResult(const BaCayNotifyGameResult& result) {
    if (BaCayGameView* view = getBaCayView()) view->gameResult(result);
}

void BaCayController::notiBetError(int code) {
    // Codes other than 1 and 2 show nothing.
    if (code != 1 && code != 2) return;
    ScreenPort::get()->showMessageDialog(ConfigLoader::getInstance()->CFS(code == 1 ? "t_m2" : "t_m3"));
}

// Closes the hand and frees the seats held for leavers. With PLAYING, LEFT_IN_HAND and VIEWER on
// chairs 0, 1 and 2, the result is SEATED, EMPTY and SEATED, and the view gets chair 1 as the only
// leaver. Statuses and state are settled before onHandEnded, which acts on a player no longer in a
// hand.
void BaCayController::notiGameEnd() {
    m_state = HAND_OVER;
    BaCayGameView* view = getBaCayView();
    std::vector<int> leavers;
    for (int chair = 0; chair < kChairs; ++chair) {
        int& status = m_statuses[static_cast<size_t>(chair)];
        if (status == LEFT_IN_HAND) {
            status = EMPTY;
            m_players[static_cast<size_t>(chair)] = st_PlayerFull();
            leavers.push_back(chair);
        } else if (status == PLAYING || status == VIEWER) {
            status = SEATED;
        }
    }
    if (view) view->notiGameEnd(leavers);
    // Not playing any more, so a leave asked for during the hand goes now.
    onHandEnded();
    if (view) view->afterGameEnd();
}

void BaCayController::receiveViewInfo(const BaCayCmdRRequestViewInfo& info) {
    // Without flag 1 the packet describes no seats, so the view keeps what it shows.
    if (info.flag != 1) return;
    if (BaCayGameView* view = getBaCayView()) view->requestViewInfo(info);
}

void BaCayController::onKickUserCompleted() {
    settleAfterLeave(getBaCayView());
}

// The rule weighs the gold left after the bet together with the bet itself, the stake and whether
// the player is banker. Nothing is deducted here; that happens when the server reports the join to
// notiPlayerJoinChicken.
bool BaCayController::tryJoinChicken() {
    if (!BaCayMoneyRule::canJoinChicken(getOwnGold(), m_ownBetAmount, m_roomInfo.chickenStake, isDealer())) {
        if (BaCayGameView* view = getBaCayView()) view->showOwnTip("t_m2");
        return false;
    }
    sendJoinChicken();
    return true;
}

// With no view, or no own seat in it, the rule is told that the seat is missing.
bool BaCayController::canOpenSideBet() const {
    BaCayGameView* view = getBaCayView();
    const bool ownSeat = view && view->getPlayerByChair(m_myChair);
    return BaCayMoneyRule::canOpenSideBet(m_roomInfo.sideBetLevels, ownSeat, getOwnGold(), m_ownBetAmount);
}

void BaCayController::requestReqQuit() {
    sendEmpty(BaCayCommandIds::kUserExitRoom, 1000);
}

void BaCayController::requestStartGame() {
    sendEmpty(BaCayCommandIds::kStartGameRequest, 1000);
}

void BaCayController::requestViewInfo() {
    sendEmpty(BaCayCommandIds::kRequestViewInfo, 1000);
}

void BaCayController::sendInviteBetExtra(int chair, int level) {
    BaCayCmdSInviteBetExtra packet;
    packet.level = level;
    packet.chair = chair;
    // putData copies the fields into the buffer, so both must be set before it. The other senders
    // with a body follow the same order.
    packet.putData();
    SocketSend::send(packet);
}

void BaCayController::sendShowMyCard() {
    sendEmpty(BaCayCommandIds::kPlayerShowCard, 100);
}

void BaCayController::sendJoinChicken() {
    sendEmpty(BaCayCommandIds::kPlayerJoinChicken, 100);
}

// Own gold and the bet flag stay as they are until the server reports the bet to notiPlayerBet.
void BaCayController::sendBet(int64_t amount) {
    BaCayCmdSBet packet;
    packet.bet = amount;
    packet.putData();
    SocketSend::send(packet);
}

void BaCayController::sendResponseInviteBetExtra(int chair, bool accept) {
    BaCayCmdSResponseInviteBetExtra packet;
    packet.accept = accept;
    packet.chair = chair;
    packet.putData();
    SocketSend::send(packet);
}

void BaCayController::onQuit() {
    // During a hand the leave is only asked for and goes out from notiGameEnd; otherwise it need
    // not wait.
    requestLeave(isPlaying());
}
