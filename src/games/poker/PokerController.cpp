/*
 * Turns received table commands into chair, status and state changes, then has the view show them.
 * Joining and restoring share takeTable, which fills the five chairs before it calls the view. The
 * state, together with the own chair's status, decides whether a hand counts as running, and
 * through that whether a countdown is accepted and whether leaving waits. Calls to the view are
 * guarded by a null test, so the model stays current without one. Requests leave through sendEmpty
 * or, for an action with its amount, through SocketSend.
 */
#include "games/poker/PokerController.h"

#include <algorithm>

#include "com/security/model/BetConfigVO.h"
#include "com/security/model/RoomVO.h"
#include "engine/base/Log.h"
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
#include "games/poker/CmdReceivePokerUpdateAutoStart.h"
#include "games/poker/CmdSendPokerPlayerAction.h"
#include "games/poker/PockerView.h"
#include "games/poker/PokerCommandIds.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"
#include "ui/SocketSend.h"

PokerController::PokerController(PockerView* view) : BaseController(view) {}

PockerView* PokerController::getPokerView() const {
    return static_cast<PockerView*>(getView());
}

// An invalid chair gets one shared empty record, so the returned reference is valid either way. A
// chair that was left still returns its last player, because userExitRoom clears only the status.
const st_PlayerFull& PokerController::getPlayer(int chair) const {
    static const st_PlayerFull none;
    return validChair(chair) ? m_players[static_cast<size_t>(chair)] : none;
}

// Viewers count as seated too: statuses 1, 0, 5, 3, 0 give 3.
int PokerController::numPlayerSit() const {
    return static_cast<int>(std::count_if(m_status.begin(), m_status.end(), [](int s) { return s != 0; }));
}

bool PokerController::isViewer() const {
    return validChair(m_myChair) && m_status[static_cast<size_t>(m_myChair)] == STATUS_VIEWER;
}

// A viewer is not playing even while a hand runs. The restored state counts as a running hand, but
// no method here sets it; it comes in through setGameState.
bool PokerController::isPlaying() const {
    return !isViewer() && (m_state == STATE_PLAYING || m_state == STATE_RESTORED);
}

bool PokerController::canReqQuit() const {
    // After a hand (state 4) nothing may come that would send a deferred leave, so it goes now.
    return isPlaying();
}

// In a list of 100, 500 and 1000, a bet of 500 gives 1; a value listed twice gives its first
// position.
int PokerController::getRomBetIdx(int64_t bet) {
    const auto& bets = BetConfigVO::bet;
    const auto it = std::find(bets.begin(), bets.end(), bet);
    return it == bets.end() ? -1 : static_cast<int>(it - bets.begin());
}

void PokerController::takeTable(int myChair, int ownerChair, int64_t bet, int tableNumber,
                                const std::vector<int>& statuses, const std::vector<st_PlayerFull>& players) {
    m_myChair = myChair;
    m_ownerChair = ownerChair;
    m_tableBet = bet;
    for (int chair = 0; chair < kChairs; ++chair) {
        const auto c = static_cast<size_t>(chair);
        // A short list leaves the remaining chairs empty, and entries beyond the fifth are
        // ignored: three statuses make chairs 3 and 4 empty.
        m_status[c] = c < statuses.size() ? statuses[c] : STATUS_EMPTY;
        st_PlayerFull record;
        if (c < players.size()) record = players[c];
        // The index wins over the chair in the packet, so a record's chair always matches its
        // place in the array.
        record.chair = chair;
        m_players[c] = record;
    }
    PockerView* view = getPokerView();
    if (!view) return;
    view->setTableInfo(bet, tableNumber);
    view->setOwnerChair(ownerChair);
    for (int chair = 0; chair < kChairs; ++chair) {
        const auto c = static_cast<size_t>(chair);
        if (m_status[c] == STATUS_EMPTY) continue;
        // User id -1 marks a record without a player: nobody is added, though the chair can still
        // be marked as a viewer's. The player is added before the viewer mark is set.
        if (m_players[c].userId != -1) view->addPlayer(m_players[c]);
        if (m_status[c] == STATUS_VIEWER) view->setUserView(chair);
    }
}

void PokerController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
    // Every seat is placed from the own chair: a table without one cannot be shown.
    if (!validChair(join.myChair)) {
        ENG_LOGW("PokerController: join with own chair %d refused", join.myChair);
        return;
    }
    takeTable(join.myChair, join.ownerChair, join.roomBet, join.tableIndex, join.statuses, join.players);
    // One occupied chair waits. With two or more, an own status of 5 gives the over state and asks
    // for the running hand's view; any other own status expects the countdown.
    if (numPlayerSit() < 2) {
        m_state = STATE_WAITING;
    } else if (isViewer()) {
        m_state = STATE_OVER;
        requestViewInfo();
    } else {
        m_state = STATE_AUTO_START;
    }
    PockerView* view = getPokerView();
    // Without a view the model is already filled, but onJoinRoomSuccess is not called.
    if (!view) return;
    view->resetTableStt();
    view->initHu(join.roomBet);
    onJoinRoomSuccess();
}

void PokerController::notiUserJoinRoom(const CmdReceiveNewUserJoin& join) {
    const int chair = join.player.chair;
    if (!validChair(chair)) return;
    const auto c = static_cast<size_t>(chair);
    m_players[c] = join.player;
    m_players[c].chair = chair;
    m_status[c] = STATUS_SEATED;
    PockerView* view = getPokerView();
    if (view) view->addPlayer(m_players[c]);
    // Whoever arrives in any state but waiting, the countdown included, becomes a viewer after
    // being added as a seated player.
    if (m_state != STATE_WAITING) {
        m_status[c] = STATUS_VIEWER;
        if (view) view->setUserView(chair);
    }
}

// Leaves m_state alone, so the state of the restored table has to be set through setGameState.
void PokerController::infoTableReconnect(const CmdReceivePokerTableReconnect& table) {
    if (!validChair(table.myChair)) {
        ENG_LOGW("PokerController: restore with own chair %d refused", table.myChair);
        return;
    }
    takeTable(table.myChair, table.ownerChair, table.tableBet, table.tableNumber, table.statuses,
              table.players);
    PockerView* view = getPokerView();
    if (!view) return;
    view->infoTableReconnect(table);
    view->initHu(table.tableBet);
    requestNotifyReconnted();
    onJoinRoomSuccess();
}

// Changes the status only. The table's state is not touched here; onKickUserCompleted can put it
// back to waiting.
void PokerController::userExitRoom(int chair) {
    if (!validChair(chair)) return;
    m_status[static_cast<size_t>(chair)] = STATUS_EMPTY;
    if (PockerView* view = getPokerView()) view->playerLeaveRoom(chair);
}

// A kick of another chair has no effect here; the own one leaves its reason in RoomVO for later.
void PokerController::kickRoom(int chair, int reason) {
    if (chair == m_myChair) RoomVO::outRoomReason = reason;
}

void PokerController::updateAutoStart(const CmdReceivePokerUpdateAutoStart& autoStart) {
    // A countdown is dropped during the own hand or with fewer than two occupied chairs. A viewer
    // passes the first test even while others play, since isPlaying is false for viewers.
    if (isPlaying() || numPlayerSit() <= 1) return;
    m_state = STATE_AUTO_START;
    if (PockerView* view = getPokerView()) {
        view->resetTableStt();
        view->autoStartGame(autoStart.seconds);
    }
}

void PokerController::startGame(const CmdReceivePokerStartGame& start) {
    m_state = STATE_PLAYING;
    // Chairs that are not in the hand keep their status, so a viewer stays one. Statuses are set
    // before the view is called, so it can already read the new ones.
    for (size_t c = 0; c < start.inHand.size() && c < m_status.size(); ++c)
        if (start.inHand[c]) m_status[c] = STATUS_PLAYING;
    if (PockerView* view = getPokerView()) view->startGame(start);
}

void PokerController::playerAction(const CmdReceivePokerPlayerAction& action) {
    if (!validChair(action.chair)) return;
    if (PockerView* view = getPokerView()) view->playerAction(action);
}

void PokerController::sumary(const CmdReceivePokerSummary& summary) {
    // The view works through the result while the state still says playing; only afterwards does
    // isPlaying turn false.
    if (PockerView* view = getPokerView()) view->sumary(summary);
    m_state = STATE_OVER;
}

void PokerController::changeTurn(const CmdReceivePokerChangeTurn& turn) {
    if (PockerView* view = getPokerView()) view->setChangeTurn(turn);
}

void PokerController::confirmPlayerAction(const CmdReceivePokerPlayerConfirmAction& confirm) {
    if (PockerView* view = getPokerView()) view->confirmPlayerAction(confirm);
}

void PokerController::communityCards(const CmdReceivePokerCommunityCards& cards) {
    if (PockerView* view = getPokerView()) view->communityCards(cards);
}

void PokerController::suggestGetMoneyFromWallet(const CmdReceivePokerSuggestGetMoneyFromWallet& offer) {
    if (PockerView* view = getPokerView()) view->suggestGetMoneyFromWallet(offer);
}

void PokerController::getMoneyFromWallet(const CmdReceivePokerGetMoneyFromWallet& bought) {
    if (!validChair(bought.chair)) return;
    // The packet carries the amount bought, not the new total: 500 gold and 200 bought make 700.
    m_players[static_cast<size_t>(bought.chair)].gold += bought.money;
    if (PockerView* view = getPokerView()) view->getMoneyFromWallet(bought);
}

void PokerController::pokerPotInfo(const CmdReceivePokerPotInfo& pot) {
    if (PockerView* view = getPokerView()) view->pokerPotInfo(pot);
}

void PokerController::suggestButtonGetMoney(const CmdReceivePokerSuggestGetMoneyFromWallet& offer) {
    if (PockerView* view = getPokerView()) view->suggestButtonGetMoney(offer);
}

void PokerController::receiveViewInfo(const CmdReceivePokerRequestViewInfo& info) {
    if (PockerView* view = getPokerView()) view->receiveViewInfo(info);
}

// Only the owner's client acts. The step back to waiting needs both a running hand and at most one
// occupied chair, while the view's reset runs either way.
void PokerController::onKickUserCompleted() {
    if (!isOwner()) return;
    if (numPlayerSit() <= 1 && isPlaying()) m_state = STATE_WAITING;
    if (PockerView* view = getPokerView()) view->resetTableStt();
}

void PokerController::requestReqQuit() {
    sendEmpty(PokerCommandIds::kUserExitRoom);
}

void PokerController::requestViewInfo() {
    sendEmpty(PokerCommandIds::kRequestViewInfo);
}

void PokerController::requestNotifyReconnted() {
    sendEmpty(PokerCommandIds::kNotifyReconnected);
}

// The money field has 32 bits: 2147483647 still fits, while 2147483648 and -1 both go as 0. The
// fields are filled before putData, and the view's turn timer is stopped once the action is sent.
void PokerController::sendPokerPlayerAction(int tag, int64_t money) {
    CmdSendPokerPlayerAction action;
    action.actionTag = tag;
    // A value the field cannot hold goes as 0, which the server refuses.
    action.money = money >= 0 && money <= INT32_MAX ? static_cast<int32_t>(money) : 0;
    action.putData();
    SocketSend::send(action);
    if (PockerView* view = getPokerView()) view->stopTimeUp();
}

void PokerController::hideChatButton(bool hide) {
    if (PockerView* view = getPokerView()) view->hideChatButton(hide);
}
