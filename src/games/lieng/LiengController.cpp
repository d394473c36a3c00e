/*
 * Applies the server's messages to the seat statuses and the table state, passes them to the view,
 * and sends the player's requests. A hand takes m_state from BETTING in startGame to RESULTS in
 * resultPoint or notiEndCards, and to OVER in endGame. m_statuses decides which chairs are shown
 * results and end cards. Without a view the message handlers return before changing anything, so a
 * message that comes then is lost to the state too.
 */
#include "games/lieng/LiengController.h"

#include "com/security/model/SoundManager.h"
#include "games/lieng/LiengCmdRChangeTurn.h"
#include "games/lieng/LiengCmdREndCards.h"
#include "games/lieng/LiengCmdRInfoTableReconnect.h"
#include "games/lieng/LiengCmdRStartGame.h"
#include "games/lieng/LiengCmdRViewInfo.h"
#include "games/lieng/LiengCmdResultPoint.h"
#include "games/lieng/LiengCmdSendPlayerAction.h"
#include "games/lieng/LiengGameView.h"
#include "games/table/CmdReceiveNewUserJoin.h"
#include "ui/SocketSend.h"

LiengController::LiengController(LiengGameView* view) : ChairSeatsController(view, -1) {}

LiengGameView* LiengController::getLiengView() const {
    return seatsView();
}

// The pointer leads into m_players, so its holder sees the record change when the chair is emptied
// or taken again. Null means the chair is out of range.
st_PlayerFull* LiengController::playerAt(int chair) {
    return validChair(chair) ? &m_players[static_cast<size_t>(chair)] : nullptr;
}

bool LiengController::isViewer() const {
    return validChair(m_myChair) && m_statuses[static_cast<size_t>(m_myChair)] == VIEWER;
}

// Depends on the table state and on not being a viewer; it does not ask for the status PLAYING.
// COUNT_DOWN and OVER do not count as playing.
bool LiengController::isPlaying() const {
    return !isViewer() && (m_state == BETTING || m_state == RESULTS);
}

bool LiengController::isOwner() const {
    return validChair(m_myChair) && m_myChair == m_ownerChair;
}

void LiengController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
    LiengGameView* view = getLiengView();
    if (!view) return;
    m_myChair = validChair(join.myChair) ? join.myChair : -1;
    takeJoin(join);
    view->setTableInfo(m_bet, m_tableNumber);
    showSeats(true, true);
    // The head count is tested first: with a count of 1 even a viewer gets WAITING, and no view
    // info is requested.
    if (numPlayerSit() < 2) {
        m_state = WAITING;
    } else if (isViewer()) {
        m_state = OVER;
        m_watching = true;
        requestViewInfo();
    } else {
        m_state = COUNT_DOWN;
    }
    view->resetTableStt();
    view->initHu(m_bet);
    onJoinRoomSuccess();
}

void LiengController::infoTableReconnect(const LiengCmdRInfoTableReconnect& table) {
    LiengGameView* view = getLiengView();
    if (!view) return;
    m_myChair = validChair(table.myChair) ? table.myChair : -1;
    m_roomByte = table.roomByte;
    m_roomByte2 = table.roomByte2;
    m_bet = table.bet;
    m_ownerChair = table.ownerChair;
    m_tableNumber = table.tableNumber;
    takeSeats(table.statuses, table.players);
    view->setTableInfo(m_bet, m_tableNumber);
    showSeats(false, true);
    // The record was only taken with one card list per player.
    for (size_t i = 0; i < table.cards.size() && i < static_cast<size_t>(kChairs); ++i)
        view->dealCard(table.cards[i], static_cast<int>(i));
    m_state = table.phase == 2 ? RESULTS : WAITING;
    view->setLiengPlayerPlayStatus(table);
    if (table.phase == 3) {
        for (int chair = 0; chair < kChairs; ++chair)
            if (m_statuses[static_cast<size_t>(chair)] == PLAYING) view->setReady(chair, true);
        view->notiEndGame();
    }
    // A reconnection passes the running pot here, where a fresh join passes the table's bet.
    view->initHu(table.pot);
    // Sent only after the seats, the cards and the pot have been handed to the view.
    requestNotifyReconnted();
    onJoinRoomSuccess();
}

void LiengController::notiUserJoinRoom(const CmdReceiveNewUserJoin& join) {
    LiengGameView* view = getLiengView();
    const int chair = join.player.chair;
    if (!view || !validChair(chair)) return;
    const size_t c = static_cast<size_t>(chair);
    st_PlayerFull& player = m_players[c];
    player = join.player;
    player.avatarIdCopy = join.player.avatarId;
    player.chair = chair;
    // The newcomer is added as SEATED and then turned into a viewer in any state but WAITING,
    // COUNT_DOWN included. startGame makes the chair PLAYING if the packet lists it in the hand,
    // and endGame makes a remaining viewer SEATED.
    m_statuses[c] = SEATED;
    view->addPlayer(player);
    if (m_state != WAITING) {
        m_statuses[c] = VIEWER;
        view->setUserView(chair);
    }
}

void LiengController::userExitRoom(int chair) {
    LiengGameView* view = getLiengView();
    if (!view || !validChair(chair)) return;
    // The chair becomes EMPTY even in the middle of a hand, so resultPoint and notiEndCards skip
    // it from then on. The blank record gets its chair number back.
    m_statuses[static_cast<size_t>(chair)] = EMPTY;
    m_players[static_cast<size_t>(chair)] = st_PlayerFull();
    m_players[static_cast<size_t>(chair)].chair = chair;
    view->playerLeaveRoom(chair);
}

void LiengController::kickRoom(int chair, int reason) {
    // Only the view is told; the chair's status and player record are not changed here.
    if (LiengGameView* view = getLiengView()) view->kickGame(chair, reason);
}

void LiengController::updateRoomOwner(int chair) {
    if (LiengGameView* view = getLiengView()) takeOwner(view, chair);
}

void LiengController::updateAutoStart(int seconds, int starterChair) {
    LiengGameView* view = getLiengView();
    if (!view || isPlaying() || numPlayerSit() < 2) return;
    m_state = COUNT_DOWN;
    // The range check matters when the own chair is -1: a starter chair of -1 would otherwise
    // match it and show the start button.
    if (validChair(starterChair) && starterChair == m_myChair) view->updateBtnStart(true);
    view->resetTableStt();
    view->autoStartGame(seconds);
}

void LiengController::startGame(const LiengCmdRStartGame& start) {
    LiengGameView* view = getLiengView();
    if (!view) return;
    m_watching = false;
    m_state = BETTING;
    // Cleared so that a follow from the last hand cannot bring the losing sound in resultPoint.
    m_myLastAction = 0;
    for (size_t c = 0; c < start.inHand.size() && c < static_cast<size_t>(kChairs); ++c)
        if (start.inHand[c]) m_statuses[c] = PLAYING;
    view->startGame(start.ante, start.viewInt, start.cards, start.inHand);
}

void LiengController::endGame() {
    LiengGameView* view = getLiengView();
    if (!view) return;
    m_state = OVER;
    // The view is called before the statuses are reset, so during this call they still describe
    // the finished hand.
    view->endGame();
    // The hand's marks go with it: players out of the hand wait in their seats.
    for (size_t c = 0; c < m_statuses.size(); ++c) {
        if (m_statuses[c] == LEFT_IN_HAND) {
            m_statuses[c] = EMPTY;
            m_players[c] = st_PlayerFull();
            m_players[c].chair = static_cast<int>(c);
        } else if (m_statuses[c] == PLAYING || m_statuses[c] == VIEWER) {
            m_statuses[c] = SEATED;
        }
    }
}

void LiengController::requestSendCards() {
    if (LiengGameView* view = getLiengView()) view->requestSendCards();
}

void LiengController::playerAction(int chair, int type, int64_t amount) {
    LiengGameView* view = getLiengView();
    if (!view || !validChair(chair)) return;
    view->playerAction(chair, type, amount);
    // Recorded after the view's call, so getMyLastAction still gives the previous action while the
    // view handles this one.
    if (chair == m_myChair) m_myLastAction = type;
}

void LiengController::sumary(const std::vector<int64_t>& money) {
    if (LiengGameView* view = getLiengView()) view->summary(money);
}

void LiengController::resultPoint(const LiengCmdResultPoint& result) {
    LiengGameView* view = getLiengView();
    if (!view) return;
    for (int chair = 0; chair < kChairs; ++chair) {
        // Only PLAYING chairs are shown a result. The first entry for a chair is used and later
        // ones are ignored; a chair with no entry shows nothing.
        if (m_statuses[static_cast<size_t>(chair)] != PLAYING) continue;
        for (const LiengCmdResultPoint::Entry& e : result.entries) {
            if (e.chair != chair) continue;
            LiengResult shown;
            shown.winner = result.winnerChair == chair;
            shown.handKind = e.handKind;
            view->showResult(chair, shown);
            break;
        }
    }
    // The winner hears the winning sound. Anyone else hears the losing one only if their last
    // action was follow (2); after a fold (1), a raise (3) or no action (0) nothing is played.
    if (validChair(m_myChair) && result.winnerChair == m_myChair)
        SoundManager::playWining();
    else if (m_myLastAction == LiengCmdSendPlayerAction::kFollow)
        SoundManager::playLost();
    m_state = RESULTS;
}

void LiengController::changeTurn(const LiengCmdRChangeTurn& turn) {
    LiengGameView* view = getLiengView();
    if (!view || !validChair(turn.chair)) return;
    view->setChangeTurn(turn.chair, turn.seconds, turn.flags);
}

void LiengController::notiEndCards(const LiengCmdREndCards& end) {
    LiengGameView* view = getLiengView();
    if (!view) return;
    for (const LiengCmdREndCards::Hand& hand : end.hands) {
        // The own hand is skipped here, as are chairs that are not PLAYING, so an emptied chair
        // shows no cards.
        if (!validChair(hand.chair) || hand.chair == m_myChair) continue;
        if (m_statuses[static_cast<size_t>(hand.chair)] != PLAYING) continue;
        view->notiEndCards(hand.cards, hand.chair);
    }
    m_state = RESULTS;
    view->notiEndGame();
}

void LiengController::receiveViewInfo(const LiengCmdRViewInfo& info) {
    if (LiengGameView* view = getLiengView()) view->requestViewInfo(info);
}

void LiengController::onKickUserCompleted() {
    LiengGameView* view = getLiengView();
    if (!view || !isOwner()) return;
    // isPlaying limits this to BETTING and RESULTS; a count-down or a finished hand keeps its
    // state.
    if (numPlayerSit() <= 1 && isPlaying()) m_state = WAITING;
    view->resetTableStt();
}

void LiengController::requestReqQuit() {
    sendEmpty(LiengCommandIds::kUserExitRoom);
}

void LiengController::requestStartGame() {
    sendEmpty(LiengCommandIds::kStartGameRequest);
}

void LiengController::requestViewInfo() {
    sendEmpty(LiengCommandIds::kRequestViewInfo);
}

void LiengController::requestNotifyReconnted() {
    sendEmpty(LiengCommandIds::kNotifyReconnected);
}

void LiengController::sendPlayerAction(int type, int value) {
    LiengCmdSendPlayerAction action(type, value);
    // The body must be written and packed before the packet is sent.
    action.putData();
    SocketSend::send(action);
}
