/*
 * Passes what the server sends on to the view and keeps the player's balance on the way. Gold that
 * belongs to the player is written to m_gold and, except on joining, to UserVO before the view is
 * called, so the view can already read the new balance. Without a view the forwarding is skipped,
 * but balances are still stored.
 */
#include "games/baucua/BC_Controller.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "games/baucua/BC_GameView.h"
#include "games/baucua/BauCuaReceiveNotiUpdateTableInfo.h"
#include "games/baucua/BauCuaReceiveRoomInfo.h"
#include "ui/MessageTipUtil.h"

BC_Controller::BC_Controller(BC_GameView* view) : BaseController(view) {}

BC_GameView* BC_Controller::view() const {
    return static_cast<BC_GameView*>(getView());
}

bool BC_Controller::isOwn(int64_t userId) {
    // Narrowing to 32 bits and widening again copies the sign bit: an id held as 3000000000 is
    // compared as -1294967296.
    return userId == static_cast<int64_t>(static_cast<int32_t>(UserVO::userId));
}

void BC_Controller::joinRoomSuccess(const BauCuaReceiveRoomInfo& info) {
    m_gold = info.gold;
    if (BC_GameView* v = view()) v->joinRoomSuccess(info);
    onJoinRoomSuccess();
}

void BC_Controller::receiveBet(int64_t userId, int32_t gold, int32_t amount, int32_t bettors,
                               const std::vector<int32_t>& doors, const std::vector<int32_t>& totals,
                               const std::vector<int32_t>& ownTotals) {
    const bool own = isOwn(userId);
    if (own) {
        m_gold = gold;
        UserVO::setGold(gold);
    }
    // Bets of other players are passed on too, since they change the door totals; own tells the
    // view whether to touch the seat.
    if (BC_GameView* v = view()) v->receiveBet(own, gold, amount, bettors, doors, totals, ownTotals);
}

void BC_Controller::notifyGameStart(int32_t session, int32_t seconds, const std::vector<int32_t>& chips) {
    if (BC_GameView* v = view()) v->notifyGameStart(session, seconds, chips);
}

void BC_Controller::notifyGameResult(const std::vector<st_BauCuaSlotInfo>& results) {
    SoundManager::playDiceRolling();
    if (BC_GameView* v = view()) v->notifyGameResult(results);
}

void BC_Controller::notifyGameResultDetail(int32_t change, int32_t gold,
                                           const std::vector<st_BauCuaSlotResult>& payouts) {
    m_gold = gold;
    // The view reads this balance from UserVO only when its delayed tip appears, so it has to be
    // stored here.
    UserVO::setGold(gold);
    if (BC_GameView* v = view()) v->notifyGameResultDetail(change, gold, payouts);
}

void BC_Controller::notifyUpdateTableInfo(const BauCuaReceiveNotiUpdateTableInfo& info) {
    const bool own = isOwn(info.userId);
    if (own) {
        m_gold = info.gold;
        UserVO::setGold(info.gold);
    }
    if (BC_GameView* v = view()) v->notifyUpdateTableInfo(info, own);
}

void BC_Controller::receiveBetFail(const std::string& text) {
    // There is no bet to take back on the board: the view changes the doors only in receiveBet.
    MessageTipUtil::showMessage(text);
}

// With leaving true, the flag raised by the view's quit button stays set.
void BC_Controller::receiveLeaveGameResponse(bool leaving) {
    // The player stays: a later loss of the connection is no quit of theirs.
    if (!leaving) ScreenPort::get()->setLobbyQuitGame(false);
    MessageTipUtil::showMessage(ConfigLoader::getInstance()->CFS(leaving ? "c_m1036" : "c_m1035"));
}

void BC_Controller::notifyLeaveRoomSuccess() {
    if (BC_GameView* v = view()) v->notifyLeaveGameSuccess();
}
