/*
 * Turns server packets into seat and state changes and then into calls on the view, and sends the
 * player's requests back. Each handler fetches the view first and does nothing without it; those
 * that take a chair check it before using it as an index. A join or a reconnect fills the seats
 * and picks the starting state, startGame moves to ARRANGING, ready and unready switch between
 * ARRANGED and ARRANGING, and endGame sets OVER. The seat arrays, m_myChair and m_state are shared
 * by all of these, and they are updated before the view calls that show the change.
 */
#include "games/maubinh/BinhController.h"

#include <algorithm>

#include "com/security/model/SoundManager.h"
#include "games/maubinh/BinhGameView.h"
#include "games/maubinh/MBCmdRCompareChi.h"
#include "games/maubinh/MBCmdREndCards.h"
#include "games/maubinh/MBCmdRInfoTableReconnect.h"
#include "games/maubinh/MBCmdRSoBai.h"
#include "games/maubinh/MBCmdRStartGame.h"
#include "games/maubinh/MBCmdRSummary.h"
#include "games/maubinh/MBCmdRViewInfo.h"
#include "games/maubinh/MBCmdRXapBai.h"
#include "games/maubinh/MauBinhCommandIds.h"
#include "games/table/CmdReceiveNewUserJoin.h"
#include "games/table/MBCmdSReady.h"
#include "ui/SocketSend.h"

BinhController::BinhController(BinhGameView* view) : ChairSeatsController(view, 0) {}

BinhGameView* BinhController::getBinhView() const {
    return seatsView();
}

// A bad own chair rejects the whole packet before anything is stored, because m_myChair is used as
// an index below.
void BinhController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
    BinhGameView* view = getBinhView();
    if (!view || !validChair(join.myChair)) return;
    m_myChair = join.myChair;
    takeJoin(join);
    view->setTableInfo(m_bet, m_tableNumber);
    showSeats(true, false);
    // With fewer than two seated there is nothing to start, whatever the own status is. With two
    // or more, a VIEWER has come in during a hand: the table counts as OVER for him and the
    // running hand is requested. Anyone else waits for the automatic start.
    if (numPlayerSit() < 2) {
        m_state = WAITING;
    } else if (m_statuses[static_cast<size_t>(m_myChair)] == VIEWER) {
        m_state = OVER;
        m_watching = true;
        requestViewInfo();
    } else {
        m_state = AUTO_START;
    }
    view->updateBtnStart();
    view->resetTableStt();
    view->initHu(m_bet);
    onJoinRoomSuccess();
}

// Rebuilds the table from one packet. Seats are taken and shown before the cards are dealt, and
// the cards are dealt before any chi is opened, since each step works on what the previous one
// placed.
void BinhController::infoTableReconnect(const MBCmdRInfoTableReconnect& table) {
    BinhGameView* view = getBinhView();
    if (!view || !validChair(table.myChair)) return;
    m_myChair = table.myChair;
    m_roomByte = table.roomByte;
    m_bet = table.bet;
    // An owner chair out of range falls back to chair 0, so m_ownerChair stays a valid chair.
    m_ownerChair = validChair(table.ownerChair) ? table.ownerChair : 0;
    m_tableNumber = table.tableNumber;
    m_roomByte2 = table.roomByte2;
    takeSeats(table.statuses, table.players);
    view->setTableInfo(m_bet, m_tableNumber);
    showSeats(false, false);
    for (int chair = 0; chair < kChairs; ++chair) {
        const size_t i = static_cast<size_t>(chair);
        // Empty seats get no cards, and a card list shorter than the table leaves the remaining
        // chairs without any.
        if (m_players[i].userId == -1 || m_players[i].isEmpty() || i >= table.cards.size()) continue;
        view->dealCard(table.cards[i], chair);
    }
    // Phase 1 is the only one restored as a hand in play, with its countdown. Any other phase,
    // including the comparison in phase 2, is restored as WAITING, so isPlaying() is false.
    if (table.phase == 1) {
        m_state = ARRANGED;
        view->showCountdown(table.secondsLeft);
    } else {
        m_state = WAITING;
    }
    for (int chair = 0; chair < kChairs && chair < static_cast<int>(table.sentArrangement.size()); ++chair)
        if (m_statuses[static_cast<size_t>(chair)] == PLAYING)
            view->setReady(chair, table.sentArrangement[static_cast<size_t>(chair)]);
    // In phase 2 every playing seat is shown as ready, whatever sentArrangement said, and the chi
    // compared so far are opened. A chiShown of 2 opens chi 1 and 2; a value of 5 is cut to 3, and
    // 0 opens none.
    if (table.phase == 2) {
        const int shown = std::min(table.chiShown, 3);
        for (int chair = 0; chair < kChairs; ++chair) {
            if (m_statuses[static_cast<size_t>(chair)] != PLAYING) continue;
            view->setReady(chair, true);
            for (int chi = 1; chi <= shown; ++chi) view->openChiIdx(chair, chi);
        }
        view->notiEndGame();
    }
    std::vector<int> kinds(table.handKinds.begin(), table.handKinds.end());
    view->updateMaubinh(kinds);
    view->updateBtnStart();
    view->resetTableStt();
    m_watching = false;
    requestNotifyReconnted();
    view->initHu(m_bet);
    onJoinRoomSuccess();
}

// The chair is first SEATED, and the view adds the player and refreshes the start button in that
// status. Unless the table is WAITING, the newcomer then becomes a VIEWER, even during AUTO_START;
// startGame makes him PLAYING if he is dealt in.
void BinhController::notiUserJoinRoom(const CmdReceiveNewUserJoin& join) {
    BinhGameView* view = getBinhView();
    const int chair = join.player.chair;
    if (!view || !validChair(chair)) return;
    const size_t i = static_cast<size_t>(chair);
    st_PlayerFull record = join.player;
    record.chair = chair;
    m_players[i] = record;
    m_statuses[i] = SEATED;
    view->addPlayer(record);
    if (m_state == WAITING) view->resetTableStt();
    view->updateBtnStart();
    if (m_state != WAITING) {
        m_statuses[i] = VIEWER;
        view->setUserView(chair);
    }
}

// The seat is emptied before the view is told, so a count taken during playerLeaveRoom no longer
// includes the player. m_state stays as it is; onKickUserCompleted brings the table back to
// WAITING when needed.
void BinhController::userExitRoom(int chair) {
    BinhGameView* view = getBinhView();
    if (!view || !validChair(chair)) return;
    m_statuses[static_cast<size_t>(chair)] = EMPTY;
    m_players[static_cast<size_t>(chair)] = st_PlayerFull();
    view->playerLeaveRoom(chair);
    SoundManager::playerOutRoom();
}

// Only the view acts here: the seat's status and player are not touched.
void BinhController::kickRoom(int chair, int reason) {
    if (BinhGameView* view = getBinhView(); view && validChair(chair)) view->kickGame(chair, reason);
}

void BinhController::updateRoomOwner(int chair) {
    BinhGameView* view = getBinhView();
    if (!view || !takeOwner(view, chair)) return;
    view->updateBtnStart();
}

// The countdown starts only between hands and with at least two seated, so a late packet cannot
// pull a running hand back to AUTO_START. The popup is removed in either case.
void BinhController::updateAutoStart(int seconds) {
    BinhGameView* view = getBinhView();
    if (!view) return;
    if (!isPlaying() && numPlayerSit() > 1) {
        m_state = AUTO_START;
        view->updateBtnStart();
        view->resetTableStt();
        view->autoStartGame(seconds);
    }
    removePopupTrungHu();
}

// Only chairs dealt in change status, to PLAYING; the others keep what they had. Statuses are set
// before the view starts the hand.
void BinhController::startGame(const MBCmdRStartGame& start) {
    BinhGameView* view = getBinhView();
    if (!view) return;
    m_watching = false;
    m_state = ARRANGING;
    for (int chair = 0; chair < kChairs && chair < static_cast<int>(start.inHand.size()); ++chair)
        if (start.inHand[static_cast<size_t>(chair)]) m_statuses[static_cast<size_t>(chair)] = PLAYING;
    view->startGame(start.seconds, start.cards, start.inHand);
}

void BinhController::endGame() {
    BinhGameView* view = getBinhView();
    if (!view) return;
    m_state = OVER;
    view->endGame();
}

// Every chair's mark is shown, but only the own chair moves m_state, and only during a hand. A
// packet arriving after endGame therefore leaves the table OVER.
void BinhController::ready(int chair) {
    BinhGameView* view = getBinhView();
    if (!view || !validChair(chair)) return;
    if (isPlaying() && chair == m_myChair) m_state = ARRANGED;
    view->setReady(chair, true);
}

void BinhController::unready(int chair) {
    BinhGameView* view = getBinhView();
    if (!view || !validChair(chair)) return;
    if (isPlaying() && chair == m_myChair) m_state = ARRANGING;
    view->setReady(chair, false);
}

void BinhController::requestSendCards() {
    if (BinhGameView* view = getBinhView()) view->requestSendCards();
}

void BinhController::compareChi(const MBCmdRCompareChi& compare) {
    BinhGameView* view = getBinhView();
    if (!view) return;
    // Index 4 ends the comparison instead of naming a chi. It is handled before the chair check,
    // so the chairs in that packet do not matter.
    if (compare.chiIndex == 4) {
        view->removeAllCompareChiEffect();
        return;
    }
    if (!validChair(compare.chairA) || !validChair(compare.chairB)) return;
    view->compareChi(compare.chiIndex, compare.money, compare.outcome, compare.chairA, compare.chairB);
}

void BinhController::xapbai(const MBCmdRXapBai& scoop) {
    BinhGameView* view = getBinhView();
    if (view && validChair(scoop.chair)) view->xapChi(scoop.chair, scoop.money);
}

void BinhController::sumary(const MBCmdRSummary& summary) {
    if (BinhGameView* view = getBinhView()) view->summary(summary.changes);
}

void BinhController::sobai(const MBCmdRSoBai& reveal) {
    if (BinhGameView* view = getBinhView()) view->compareBai(reveal.kind == 1, reveal.money);
}

void BinhController::showChiIndex(int chi) {
    if (BinhGameView* view = getBinhView()) view->showChiIdx(chi);
}

// Shows another playing seat's hand; the own cards are already on the table. The state change and
// notiEndGame() run even when the chair is skipped, so arranging ends for everyone, while
// isPlaying() stays true until endGame.
void BinhController::notiEndCards(const MBCmdREndCards& hand) {
    BinhGameView* view = getBinhView();
    if (!view) return;
    if (validChair(hand.chair) && m_statuses[static_cast<size_t>(hand.chair)] == PLAYING &&
        hand.chair != m_myChair)
        view->notiEndCards(hand.cards, hand.chair, hand.handKind);
    m_state = ARRANGED;
    view->notiEndGame();
}

void BinhController::receiveViewInfo(const MBCmdRViewInfo& info) {
    if (BinhGameView* view = getBinhView()) view->receiveViewInfo(info);
}

// Only the owner's table returns to WAITING here, and only when he is the last one seated or
// nobody is. The start button is refreshed in every case.
void BinhController::onKickUserCompleted() {
    BinhGameView* view = getBinhView();
    if (!view) return;
    if (isOwner() && numPlayerSit() <= 1) {
        m_state = WAITING;
        view->resetTableStt();
    }
    view->updateBtnStart();
}

void BinhController::requestReqQuit() {
    sendEmpty(MauBinhCommandIds::kUserExitRoom);
}

void BinhController::requestStartGame() {
    sendEmpty(MauBinhCommandIds::kStartGameRequest);
}

void BinhController::requestViewInfo() {
    sendEmpty(MauBinhCommandIds::kRequestViewInfo);
}

void BinhController::requestNotifyReconnted() {
    sendEmpty(MauBinhCommandIds::kNotifyReconnected);
}

// Taking the arrangement back needs no data. Sending it reads the own seat's card ids in slot
// order, and they must be in the packet before putData(). Without a view the list goes out empty.
void BinhController::requestReady(bool ready) {
    if (!ready) {
        sendEmpty(MauBinhCommandIds::kUnReady);
        return;
    }
    MBCmdSReady packet;
    if (BinhGameView* view = getBinhView()) packet.cardIds = view->getnCards(m_myChair);
    packet.putData();
    SocketSend::send(packet);
}
