/*
 * Carries server commands into the seat state kept through DauDitSeats and on to the view, and
 * sends the player's start and leave requests. Handlers fetch the view when they run and leave it
 * alone when there is none. The banker chair in m_roomInfo is shared by several handlers, and the
 * view is told of a new banker before the new value is stored. Seats are filled in a fixed order:
 * numbers first, then the result values, then the call that draws them.
 */
#include "games/daudit/DauDitController.h"

#include "com/security/model/RoomVO.h"
#include "games/daudit/DauDitCmdRInfoTableReconnect.h"
#include "games/daudit/DauDitCmdRRequestViewInfo.h"
#include "games/daudit/DauDitCmdStartGame.h"
#include "games/daudit/DauDitDeck.h"
#include "games/daudit/DauDitGameView.h"
#include "games/daudit/DauDitNotifyGameResult.h"
#include "games/daudit/DauDitReceivePlayerShowNum.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"
#include "games/table/GameProfile.h"
#include "ui/SocketSend.h"

DauDitController::DauDitController(DauDitGameView* view) : DauDitSeats(view) {}

DauDitGameView* DauDitController::getDauDitView() const {
    return static_cast<DauDitGameView*>(getView());
}

void DauDitController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
    DauDitGameView* view = getDauDitView();
    if (!view) return;
    takeJoin(view, join);
    // A join again at an open table: chairs that are empty now lose the seats shown for them.
    for (int chair = 0; chair < kChairs; ++chair)
        if (m_statuses[static_cast<size_t>(chair)] == EMPTY ||
            m_players[static_cast<size_t>(chair)].isEmpty())
            view->removeSeat(chair);
    view->initHu(m_tableBet);
    onJoinRoomSuccess();
}

// Rebuilds the table from one packet: the seats, then the banker, title, clock and pot, then each
// row, and last what the stage and phase ask for. The rows need the seats to be in place, because
// a chair without a seat is skipped.
void DauDitController::infoTableReconnect(const DauDitCmdRInfoTableReconnect& table) {
    DauDitGameView* view = getDauDitView();
    if (!view) return;
    takeRestoredSeats(view, table);

    view->setDealer(table.bankerChair);
    m_roomInfo.bankerChair = table.bankerChair;
    view->showTitle(table.stage);
    view->setTime(table.secondsLeft);
    view->setTableBong(table.pot, table.bankerChair);

    // Decides further down whether the own numbers still have to go to showNanBai; an own row that
    // is already open is drawn by restoreRow instead.
    bool ownOpened = false;
    for (const st_DauDitDeckInfo& d : table.decks)
        if (d.chair == m_myChair) ownOpened = d.opened;
    for (size_t j = 0; j < table.decks.size(); ++j) {
        const st_DauDitDeckInfo& d = table.decks[j];
        DauDitDeck* seat = view->getPlayerByChair(d.chair);
        if (!seat) continue;
        seat->restoreRow(d);
        // For an opened row setNumberValue runs a second time here. Its reload takes away the
        // lasting tiles restoreRow placed, and showResult then draws timed ones. The index j
        // serves both the deck and its entry in the results.
        if (table.hasResults) {
            view->textresultReconnect(true);
            seat->setNumberValue(d.numbers);
            seat->showResult(table.results, j);
        }
        if (d.chair != m_myChair) {
            // restoreRow turns the peeking mark on for a closed row. While no option is chosen
            // that mark is hidden again.
            if (table.optionChosen)
                view->setBong(table.option);
            else
                seat->visibleTextNanFalse();
        }
    }
    // Stages 3 and 11 keep the restored rows, and stage 11 also reverses the
    // textresultReconnect(true) made in the loop when results came. Any other stage ends in
    // clearTable, and stage 5 reloads the players after it.
    if (table.stage == 3) {
        if (!ownOpened) view->showNanBai(table.ownNumbers);
    } else if (table.stage == 11) {
        view->textresultReconnect(false);
        if (!ownOpened) view->showNanBai(table.ownNumbers);
    } else {
        view->clearTable();
        if (table.stage == 5) view->reloadAllPlayer();
    }
    if (table.phase == 2) {
        for (int chair = 0; chair < kChairs; ++chair)
            if (m_statuses[static_cast<size_t>(chair)] == PLAYING) view->setReady(chair, true);
        view->notiGameEnd();
    }
    view->initHu(m_tableBet);
    onJoinRoomSuccess();
}

// When seatJoiner gives no record the handling stops there. Otherwise the unchanged room info is
// passed to the view once more, now that the new seat exists, before the running hand is asked
// for.
void DauDitController::notiUserJoinRoom(const CmdReceiveNewUserJoin& join) {
    DauDitGameView* view = getDauDitView();
    if (!view) return;
    st_PlayerFull* record = seatJoiner(view, join.player);
    if (!record) return;
    setRoomInfo(m_roomInfo);
    watchRunningHand(view, record->chair);
}

void DauDitController::userExitRoom(int chair) {
    DauDitGameView* view = getDauDitView();
    if (!view || !validChair(chair)) return;
    // Cleared before the seat goes, so no seat keeps the banker mark.
    if (chair == m_roomInfo.bankerChair) m_roomInfo.bankerChair = DauDitTable::kNoChair;
    m_statuses[static_cast<size_t>(chair)] = EMPTY;
    view->playerLeaveRoom(chair);
}

void DauDitController::kickRoom(int chair, int reason) {
    if (DauDitGameView* view = getDauDitView()) view->kickGame(chair, reason);
}

void DauDitController::updateAutoStart(int seconds) {
    DauDitGameView* view = getDauDitView();
    // beginAutoStart decides whether the count-down is shown; the popup is removed in either case.
    if (beginAutoStart(view)) view->autoStartGame(seconds);
    removePopupTrungHu();
}

void DauDitController::startGame(const DauDitCmdStartGame& start) {
    DauDitGameView* view = getDauDitView();
    if (!view) return;
    m_state = RUNNING;
    markPlaying(start.playing);
    // The view moves the badge from the banker still held here to the new one.
    view->startGame(start.seconds, start.playing, start.bankerChair, start.moneyChanges);
    m_roomInfo.bankerChair = start.bankerChair;
}

void DauDitController::receiveTimeChoiceBong(int seconds) {
    if (DauDitGameView* view = getDauDitView()) view->receiveTimeChoiceBong(seconds);
}

void DauDitController::ChoiceBong(int option) {
    if (DauDitGameView* view = getDauDitView()) view->setBong(option);
}

void DauDitController::receiveNumber(const std::vector<int>& numbers) {
    if (DauDitGameView* view = getDauDitView()) view->receiveNum(numbers);
}

// Pairs chairs and rows by index and stops at the shorter list, so three chairs with two rows open
// two seats. The numbers must be set before ClickshowCard, which builds its tiles from them.
void DauDitController::notiPlayerClickBtnShowNum(const std::vector<int>& chairs,
                                                 const std::vector<std::vector<int>>& rows) {
    DauDitGameView* view = getDauDitView();
    if (!view) return;
    for (size_t i = 0; i < chairs.size() && i < rows.size(); ++i) {
        DauDitDeck* seat = view->getPlayerByChair(chairs[i]);
        if (!seat) continue;
        seat->setNumberValue(rows[i]);
        seat->ClickshowCard();
    }
}

void DauDitController::notiPlayerShowNum(const DauDitReceivePlayerShowNum& show) {
    DauDitGameView* view = getDauDitView();
    if (!view) return;
    for (size_t i = 0; i < show.chairs.size(); ++i) {
        DauDitDeck* seat = view->getPlayerByChair(show.chairs[i]);
        if (!seat) continue;
        // Has to be the first setter: its reload empties the returned and not-returned lists, so
        // positions set earlier would be lost. showCard comes after all of them because it draws
        // from the stored values.
        seat->setNumberValue(show.rows[i]);
        seat->setToTalNumber(show.totals[i]);
        seat->setWinLost(show.outcomes[i]);
        seat->setMoneyWin(show.moneyWon);
        seat->setReturnNum(show.returned[i]);
        seat->setNotReturnNum(show.notReturned[i]);
        seat->showCard();
        view->HideNumber();
    }
    view->onTurnHoaDiem(show.tie);
}

void DauDitController::notiGameResult(const DauDitNotifyGameResult& result) {
    if (DauDitGameView* view = getDauDitView()) view->gameResult(result);
}

void DauDitController::notiGameEnd() {
    // The state changes even when there is no view to tell.
    m_state = HAND_OVER;
    if (DauDitGameView* view = getDauDitView()) view->notiGameEnd();
}

void DauDitController::receiveViewInfo(const DauDitCmdRRequestViewInfo& info) {
    if (info.answer != 1) return;
    if (DauDitGameView* view = getDauDitView()) view->requestViewInfo(info);
}

void DauDitController::updatePlayerData(int chair, int64_t gold) {
    DauDitGameView* view = getDauDitView();
    if (!view || !validChair(chair)) return;
    // The gold is stored even when the chair has no seat on the view.
    m_players[static_cast<size_t>(chair)].gold = gold;
    if (DauDitDeck* seat = view->getPlayerByChair(chair)) seat->getProfile()->setChip(gold, false, 0);
}

// The view is updated first, so during updateRoomInfo this object still holds the old banker, as
// in startGame.
void DauDitController::setRoomInfo(const st_DauDitRoomInfo& info) {
    if (DauDitGameView* view = getDauDitView()) view->updateRoomInfo(info);
    m_roomInfo = info;
}

void DauDitController::onKickUserCompleted() {
    settleAfterLeave(getDauDitView());
}

void DauDitController::requestStartGame() {
    sendEmpty(DauDitCommandIds::kStartGameRequest);
}

void DauDitController::onQuit() {
    requestLeave(isPlaying());
}
