#include "games/gs/GSController.h"

#include "com/security/model/ModelLocator.h"
#include "com/security/model/SoundManager.h"
#include "games/daudit/DauDitCmdRInfoTableReconnect.h"
#include "games/daudit/DauDitCmdStartGame.h"
#include "games/gs/GSGameView.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"
#include "ui/SocketSend.h"

GSController::GSController(GSGameView* view) : SeatedController(view) {}

GSGameView* GSController::getGSView() const {
    return static_cast<GSGameView*>(getView());
}

void GSController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
    GSGameView* view = getGSView();
    if (!view) return;
    ModelLocator::getInstance()->callOutWakeLock(true);
    SoundManager::playerInRoom();
    takeSeats(join.myChair, join.roomBet, join.tableIndex, join.statuses, join.players);
    m_roomByteA = join.roomByte;
    m_roomByteB = join.roomByte2;
    m_ownerId = join.ownerUserId;
    m_roomInt = join.roomInt;
    view->setTableInfo(m_tableBet, m_tableNumber);
    seatEveryone(view);
    m_state = stateOnJoin();
    if (m_state == HAND_OVER) requestViewInfo();
    view->resetTableStt();
    onJoinRoomSuccess();
}

void GSController::infoTableReconnect(const DauDitCmdRInfoTableReconnect& table) {
    GSGameView* view = getGSView();
    if (!view) return;
    ModelLocator::getInstance()->callOutWakeLock(true);
    m_roomByteA = table.roomValueA;
    m_roomByteB = table.roomValueB;
    m_roomInfo.bankerChair = table.bankerChair;
    takeSeats(table.myChair, table.tableBet, table.tableNumber, table.statuses, table.players);
    view->setTableInfo(m_tableBet, m_tableNumber);
    m_state = table.phase == 1 ? RESTORED : WAITING;
    seatEveryone(view);
    view->showCountDown(table.secondsLeft);
    if (table.phase == 2) view->notiGameEnd();
    onJoinRoomSuccess();
}

void GSController::notiUserJoinRoom(const CmdReceiveNewUserJoin& join) {
    GSGameView* view = getGSView();
    if (!view) return;
    st_PlayerFull* record = seatNewcomer(join.player, SEATED);
    if (!record) return;
    const int chair = record->chair;
    view->addPlayer(record);
    view->updateBtnStart();
    if (m_state > AUTO_START) {
        m_statuses[static_cast<size_t>(chair)] = VIEWER;
        view->setUserView(chair);
    }
}

void GSController::updateAutoStart(int seconds) {
    GSGameView* view = getGSView();
    if (beginAutoStart(view)) view->receiveAutoStart(seconds);
}

void GSController::startGame(const DauDitCmdStartGame& start) {
    GSGameView* view = getGSView();
    if (!view) return;
    m_state = RUNNING;
    markPlaying(start.playing);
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
