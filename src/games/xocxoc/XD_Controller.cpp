/*
 * Passes the table's server events to the view and keeps the player's gold in step with them.
 * Where an event brings the player's own balance, m_gold takes it before the view is told, and so
 * does UserVO except on joining, so code reached from the view finds the new figure in place. The
 * view is looked up for each event and skipped when null, while gold, sounds and messages are
 * still handled.
 */
#include "games/xocxoc/XD_Controller.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "games/baucua/BC_Controller.h"
#include "games/xocxoc/XD_GameView.h"
#include "games/xocxoc/XocDiaNewReceiveNotiUpdateTableInfo.h"
#include "games/xocxoc/XocDiaNewReceiveRoomInfo.h"
#include "ui/MessageTipUtil.h"

XD_Controller::XD_Controller(XD_GameView* view) : BaseController(view) {}

XD_GameView* XD_Controller::view() const {
    // The cast holds because the constructor accepts nothing but an XD_GameView.
    return static_cast<XD_GameView*>(getView());
}

void XD_Controller::joinRoomSuccess(const XocDiaNewReceiveRoomInfo& info) {
    m_gold = info.gold;
    if (XD_GameView* v = view()) v->joinRoomSuccess(info);
    // The base class's join step runs last, once the view has taken the room info.
    onJoinRoomSuccess();
}

void XD_Controller::receiveBet(int64_t userId, int32_t gold, int32_t amount, int32_t bettors,
                               const std::vector<int32_t>& doors, const std::vector<int32_t>& totals,
                               const std::vector<int32_t>& ownTotals) {
    // Other players' bets arrive here too, and their gold must not overwrite the player's balance.
    const bool own = BC_Controller::isOwn(userId);
    if (own) {
        m_gold = gold;
        UserVO::setGold(gold);
    }
    if (XD_GameView* v = view()) v->receiveBet(own, gold, amount, bettors, doors, totals, ownTotals);
}

void XD_Controller::notifyGameStart(int32_t session, int32_t seconds, const std::vector<int32_t>& chips) {
    if (XD_GameView* v = view()) v->notifyGameStart(session, seconds, chips);
}

void XD_Controller::notifyGameResult(int result) {
    SoundManager::playDiceRolling();
    if (XD_GameView* v = view()) v->notifyGameResult(result);
}

void XD_Controller::setHistoryJoinroom(const std::vector<int>& values) {
    if (XD_GameView* v = view()) v->setHistoryJoinroom(values);
}

void XD_Controller::setHistory(const std::vector<int>& values) {
    if (XD_GameView* v = view()) v->setHistory(values);
}

void XD_Controller::notifyGameResultDetail(int32_t change, int32_t gold,
                                           const std::vector<st_XocDiaSlotResult>& payouts) {
    // There is no owner test as in receiveBet: the event carries no user id, and its gold is taken
    // as the player's balance.
    m_gold = gold;
    UserVO::setGold(gold);
    if (XD_GameView* v = view()) v->notifyGameResultDetail(change, gold, payouts);
}

void XD_Controller::notifyUpdateTableInfo(const XocDiaNewReceiveNotiUpdateTableInfo& info) {
    const bool own = BC_Controller::isOwn(info.userId);
    if (own) {
        m_gold = info.gold;
        UserVO::setGold(info.gold);
    }
    if (XD_GameView* v = view()) v->notifyUpdateTableInfo(info, own);
}

void XD_Controller::receiveBetFail(const std::string& text, bool flag) {
    MessageTipUtil::showMessage(text);
    // The flag switches the x2 button, and when true it also sends coins to the last door.
    if (XD_GameView* v = view()) v->onBetX2Fail(flag);
}

// Shows a text and settles the quit mark that onQuitBtnClicked set; the view is told to leave
// through notifyLeaveRoomSuccess.
void XD_Controller::receiveLeaveGameResponse(bool leaving) {
    // The player stays: a later loss of the connection is no quit of theirs.
    if (!leaving) ScreenPort::get()->setLobbyQuitGame(false);
    MessageTipUtil::showMessage(ConfigLoader::getInstance()->CFS(leaving ? "c_m1036" : "c_m1035"));
}

void XD_Controller::notifyLeaveRoomSuccess() {
    if (XD_GameView* v = view()) v->notifyLeaveGameSuccess();
}
