/*
 * Keeps a GS table's state in step with the server's records and passes them to the view. A join
 * or a restore fills the seats through DauDitSeats before onJoinRoomSuccess runs. startGame and
 * notiGameEnd then move m_state on, and that state decides whether a newcomer is seated as a
 * viewer.
 */
#include "games/gs/GSController.h"

#include "com/security/model/ModelLocator.h"
#include "com/security/model/SoundManager.h"
#include "games/daudit/DauDitCmdRInfoTableReconnect.h"
#include "games/daudit/DauDitCmdStartGame.h"
#include "games/gs/GSGameView.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"
#include "ui/SocketSend.h"

GSController::GSController(GSGameView* view) : DauDitSeats(view) {}

GSGameView* GSController::getGSView() const {
    // The cast holds because the constructor accepts only a GSGameView.
    return static_cast<GSGameView*>(getView());
}

void GSController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
    GSGameView* view = getGSView();
    if (!view) return;
    ModelLocator::getInstance()->callOutWakeLock(true);
    SoundManager::playerInRoom();
    takeJoin(view, join);
    onJoinRoomSuccess();
}

void GSController::infoTableReconnect(const DauDitCmdRInfoTableReconnect& table) {
    GSGameView* view = getGSView();
    if (!view) return;
    ModelLocator::getInstance()->callOutWakeLock(true);
    // Only the banker chair is copied here; setRoomInfo replaces the whole record, secondValue
    // included.
    m_roomInfo.bankerChair = table.bankerChair;
    takeRestoredSeats(view, table);
    view->showCountDown(table.secondsLeft);
    if (table.phase == 2) view->notiGameEnd();
    onJoinRoomSuccess();
}

void GSController::notiUserJoinRoom(const CmdReceiveNewUserJoin& join) {
    GSGameView* view = getGSView();
    if (!view) return;
    // A chair off the table gives no record, so its number never reaches the status list as an
    // index.
    if (st_PlayerFull* record = seatJoiner(view, join.player)) watchRunningHand(view, record->chair);
}

void GSController::updateAutoStart(int seconds) {
    GSGameView* view = getGSView();
    if (beginAutoStart(view)) view->receiveAutoStart(seconds);
}

void GSController::startGame(const DauDitCmdStartGame& start) {
    GSGameView* view = getGSView();
    if (!view) return;
    // State and playing marks are set before the view is called, so it can already read the new
    // hand from the controller.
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

void GSController::onQuit() {
    requestLeave(isPlaying());
}
