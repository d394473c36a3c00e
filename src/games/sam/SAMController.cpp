/*
 * Passes Sam's commands on to the Sam view and sends the player's own declare or decline. The
 * handlers fetch the view at each call and do nothing without one, and a chair is tested with
 * isChair before the view is told about it. Restoring a table runs the longest path: hand, table
 * info, seats, turn, declare prompt, then the step that follows a join.
 */
#include "games/sam/SAMController.h"

#include <algorithm>

#include "games/sam/SAMCmdREndCard.h"
#include "games/sam/SAMCmdRReconnect.h"
#include "games/sam/SAMCommandIds.h"
#include "games/sam/SAMView.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/tlmn/TLMNCmdRChopMoney.h"
#include "ui/SocketSend.h"

SAMController::SAMController(SAMView* view) : TLMNController(view) {}

SAMView* SAMController::getSAMView() const {
    // Gives null when there is no view or it is not a SAMView, so callers test the result.
    return dynamic_cast<SAMView*>(getTLMNView());
}

// Sam's join leaves the table's info byte clear.
int SAMController::joinTableByte(const CmdReceiveJoinRoomSuccess&) const {
    return 0;
}

// Only a watcher asks for the hand in play.
bool SAMController::joinWatches(int myChair, const std::vector<int>& statuses) const {
    // isChair has to come first because the chair is then used as an index into statuses.
    return isChair(myChair) && statuses[static_cast<size_t>(myChair)] == TLMNView::VIEWER;
}

void SAMController::tableInfoReconnect(const SAMCmdRReconnect& table) {
    SAMView* view = getSAMView();
    if (!view) return;
    const bool noLastPlay = restoreHand(view, table);
    view->setTableInfo(table.bet, table.tableIndex, 0);
    view->setUpSit();
    m_roomByte = table.tableByte;
    view->setGameRunning(true);
    if (isChair(table.turnChair)) view->changeTurn(table.turnChair, table.turnSeconds, noLastPlay);
    // The field is the seconds plus one: 16 opens the prompt with 15, 1 opens it with 0, and 0
    // leaves it closed.
    if (table.declarePrompt != 0) view->showSamButton(table.declarePrompt - 1);
    view->hideStt();
    view->initHu(table.bet);
    onJoinRoomSuccess();
}

void SAMController::moveMoney(const TLMNCmdRChopMoney& move) {
    TLMNView* view = getTLMNView();
    if (!view) return;
    // The two amounts are independent values, shown as they come.
    if (isChair(move.chairB)) view->updateMoney(move.chairB, move.amountA);
    // The sign is turned so the amount shows as a loss: an amountB of 500 reaches the view as
    // -500.
    if (isChair(move.chairA)) view->updateMoney(move.chairA, -move.amountB);
}

void SAMController::endCard(const SAMCmdREndCard& end) {
    TLMNView* view = getTLMNView();
    if (view && isChair(end.chair)) view->endCard(end.chair, end.count, end.ids);
}

void SAMController::samDeclared(int chair) {
    SAMView* view = getSAMView();
    if (!view || !isChair(chair)) return;
    // A declaration from any valid chair closes this player's own prompt as well.
    view->hideSamButton();
    view->showSamStt(chair);
}

void SAMController::samSucceeded(int chair) {
    SAMView* view = getSAMView();
    if (view && isChair(chair)) view->showSamSuccess(chair);
}

void SAMController::samFailed(int declarer, int blocker) {
    SAMView* view = getSAMView();
    // The view takes the blocker first, the reverse of this method's parameters.
    if (view && isChair(declarer) && isChair(blocker)) view->showSamFailed(blocker, declarer);
}

void SAMController::samPrompt(int seconds) {
    if (SAMView* view = getSAMView()) view->showSamButton(seconds);
}

void SAMController::samCanceled(int chair) {
    SAMView* view = getSAMView();
    if (view && isChair(chair)) view->samCancel(chair);
}

void SAMController::sendSamDeclare() {
    sendEmpty(SAMCommandIds::kSamDeclared);
}

void SAMController::sendSamCanceled() {
    sendEmpty(SAMCommandIds::kSamCanceled);
}
