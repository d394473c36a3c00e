#include "games/gs/GSController.h"

#include <algorithm>

#include "com/security/model/ModelLocator.h"
#include "com/security/model/SoundManager.h"
#include "games/daudit/DauDitCmdRInfoTableReconnect.h"
#include "games/daudit/DauDitCmdStartGame.h"
#include "games/gs/GSGameView.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"
#include "ui/SocketSend.h"

GSController::GSController(GSGameView* view) : BaseController(view) {}

GSGameView* GSController::getGSView() const {
    return static_cast<GSGameView*>(getView());
}

int GSController::numPlayerSit() const {
    return static_cast<int>(
        std::count_if(m_statuses.begin(), m_statuses.end(), [](int s) { return s != EMPTY; }));
}

bool GSController::isViewer() const {
    return getStatus(m_myChair) == VIEWER;
}

bool GSController::isPlaying() const {
    return !isViewer() && (m_state == RUNNING || m_state == RESTORED);
}

bool GSController::isDealer() const {
    return m_roomInfo.bankerChair == m_myChair;
}

void GSController::setStatuses(const std::vector<int>& statuses) {
    for (size_t i = 0; i < m_statuses.size(); ++i) m_statuses[i] = i < statuses.size() ? statuses[i] : EMPTY;
}

void GSController::setPlayers(const std::vector<st_PlayerFull>& players) {
    for (int chair = 0; chair < kChairs; ++chair) {
        st_PlayerFull record;
        if (chair < static_cast<int>(players.size())) record = players[static_cast<size_t>(chair)];
        record.chair = chair;
        record.avatarIdCopy = record.avatarId;
        m_players[static_cast<size_t>(chair)] = record;
    }
}

void GSController::seatEveryone() {
    GSGameView* view = getGSView();
    for (int chair = 0; chair < kChairs; ++chair) {
        st_PlayerFull& record = m_players[static_cast<size_t>(chair)];
        if (m_statuses[static_cast<size_t>(chair)] == EMPTY || record.isEmpty()) continue;
        view->addPlayer(&record);
        if (m_statuses[static_cast<size_t>(chair)] == VIEWER) view->setUserView(chair);
    }
}

void GSController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
    GSGameView* view = getGSView();
    if (!view) return;
    ModelLocator::getInstance()->callOutWakeLock(true);
    SoundManager::playerInRoom();
    m_myChair = validChair(join.myChair) ? join.myChair : 0;
    m_roomByteA = join.roomByte;
    m_roomByteB = join.roomByte2;
    m_tableBet = join.roomBet;
    m_tableNumber = join.tableIndex;
    m_ownerId = join.ownerUserId;
    m_roomInt = join.roomInt;
    setStatuses(join.statuses);
    setPlayers(join.players);
    view->setTableInfo(m_tableBet, m_tableNumber);
    seatEveryone();
    if (numPlayerSit() < 2) {
        m_state = WAITING;
    } else if (isViewer()) {
        m_state = HAND_OVER;
        requestViewInfo();
    } else {
        m_state = AUTO_START;
    }
    view->resetTableStt();
    onJoinRoomSuccess();
}

void GSController::infoTableReconnect(const DauDitCmdRInfoTableReconnect& table) {
    GSGameView* view = getGSView();
    if (!view) return;
    ModelLocator::getInstance()->callOutWakeLock(true);
    m_roomByteA = table.roomValueA;
    m_roomByteB = table.roomValueB;
    m_myChair = validChair(table.myChair) ? table.myChair : 0;
    m_tableBet = table.tableBet;
    m_tableNumber = table.tableNumber;
    m_roomInfo.bankerChair = table.bankerChair;
    setStatuses(table.statuses);
    setPlayers(table.players);
    view->setTableInfo(m_tableBet, m_tableNumber);
    m_state = table.phase == 1 ? RESTORED : WAITING;
    seatEveryone();
    view->showCountDown(table.secondsLeft);
    if (table.phase == 2) view->notiGameEnd();
    onJoinRoomSuccess();
}

void GSController::notiUserJoinRoom(const CmdReceiveNewUserJoin& join) {
    GSGameView* view = getGSView();
    const int chair = join.player.chair;
    if (!view || !validChair(chair)) return;
    st_PlayerFull& record = m_players[static_cast<size_t>(chair)];
    record = join.player;
    record.avatarIdCopy = join.player.avatarId;
    record.chair = chair;
    m_statuses[static_cast<size_t>(chair)] = SEATED;
    view->addPlayer(&record);
    view->updateBtnStart();
    if (m_state > AUTO_START) {
        m_statuses[static_cast<size_t>(chair)] = VIEWER;
        view->setUserView(chair);
    }
}

void GSController::updateAutoStart(int seconds) {
    GSGameView* view = getGSView();
    if (!view || isPlaying() || numPlayerSit() < 2) return;
    m_state = AUTO_START;
    view->resetTableStt();
    view->receiveAutoStart(seconds);
}

void GSController::startGame(const DauDitCmdStartGame& start) {
    GSGameView* view = getGSView();
    if (!view) return;
    m_state = RUNNING;
    for (int chair = 0; chair < kChairs && chair < static_cast<int>(start.playing.size()); ++chair)
        if (start.playing[static_cast<size_t>(chair)]) m_statuses[static_cast<size_t>(chair)] = PLAYING;
    view->startGame(start);
}

void GSController::receiveNumber(const std::vector<int>& row, int) {
    if (GSGameView* view = getGSView()) view->receiveNumber(row);
}

void GSController::notiGameEnd() {
    // The hand is over: the table can be left again, and a leave asked for during it goes now.
    m_state = HAND_OVER;
    if (GSGameView* view = getGSView()) view->notiGameEnd();
}

void GSController::setRoomInfo(const st_DauDitRoomInfo& info) {
    m_roomInfo = info;
}

void GSController::requestStart() {
    sendEmpty(DauDitCommandIds::kStartGameRequest);
}

void GSController::requestReqQuit() {
    sendEmpty(DauDitCommandIds::kUserExitRoom);
}

void GSController::requestViewInfo() {
    sendEmpty(DauDitCommandIds::kViewInfo);
}

void GSController::sendShowMyNumber() {
    sendEmpty(DauDitCommandIds::kButtonShowNum);
}

void GSController::onQuit() {
    requestLeave(isPlaying());
}
