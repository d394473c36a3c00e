/*
 * Receives the table's decoded packets and relays them to the view, unpacking some into plain
 * arguments on the way. A packet that carries the player's own balance first updates m_gold and
 * UserVO, so both are current by the time the view redraws. Each relay tests view() for null, so
 * the balance is still kept when there is no view.
 */
#include "games/bacaynguhanh/BCNH_Controller.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/UserVO.h"
#include "games/bacaynguhanh/BCNH_GameView.h"
#include "games/bacaynguhanh/CmdJoinRoomSuccess.h"
#include "games/bacaynguhanh/CmdRGameResult.h"
#include "games/bacaynguhanh/CmdRTableInfo.h"
#include "games/baucua/BC_Controller.h"
#include "ui/MessageTipUtil.h"

BCNH_Controller::BCNH_Controller(BCNH_GameView* view) : BaseController(view) {}

// The cast holds because the constructor accepts nothing but a BCNH_GameView.
BCNH_GameView* BCNH_Controller::view() const {
    return static_cast<BCNH_GameView*>(getView());
}

// The balance and user id are stored before the view seats the player, and onJoinRoomSuccess runs
// last, once the view has been filled.
void BCNH_Controller::joinRoomSuccess(const bcnh::CmdJoinRoomSuccess& info) {
    m_gold = info.gold;
    UserVO::userId = info.userId;
    if (BCNH_GameView* v = view()) v->joinRoomSuccess(info);
    onJoinRoomSuccess();
}

void BCNH_Controller::receiveBet(int64_t userId, int32_t gold, int32_t amount, int32_t bettors,
                                 const std::vector<int32_t>& doors, const std::vector<int32_t>& totals,
                                 const std::vector<int32_t>& ownTotals) {
    const bool own = BC_Controller::isOwn(userId);
    // Bets of other players come through here too, and their gold must not overwrite this player's
    // balance.
    if (own) {
        m_gold = gold;
        UserVO::setGold(gold);
    }
    if (BCNH_GameView* v = view()) v->receiveBet(own, gold, amount, bettors, doors, totals, ownTotals);
}

void BCNH_Controller::notifyGameStart(int32_t session, int32_t seconds, const std::vector<int32_t>& chips) {
    if (BCNH_GameView* v = view()) v->notifyGameStart(session, seconds, chips);
}

void BCNH_Controller::notifyGameResult(const bcnh::CmdRGameResult& result) {
    if (BCNH_GameView* v = view()) v->notifyGameResult(result.cards, result.scores, result.histories);
}

// The packet names no user, so its gold is taken as the player's own without an isOwn test.
void BCNH_Controller::notifyGameResultDetail(int32_t change, int32_t gold,
                                             const std::vector<st_BCNHSlotResult>& payouts, int64_t jackpot) {
    m_gold = gold;
    // The balance follows the payout, as at the other door tables.
    UserVO::setGold(gold);
    if (BCNH_GameView* v = view()) v->notifyGameResultDetail(change, gold, payouts, jackpot);
}

void BCNH_Controller::notifyUpdateTableInfo(const bcnh::CmdRTableInfo& info) {
    const bool own = BC_Controller::isOwn(info.userId);
    if (own) {
        m_gold = info.gold;
        UserVO::setGold(info.gold);
    }
    if (BCNH_GameView* v = view()) v->notifyUpdateTableInfo(info, own);
}

// The view writes the new balance to UserVO itself, and only for a positive amount.
void BCNH_Controller::getJackPot(int64_t amount, int door, int64_t jackpot, int64_t gold) {
    if (BCNH_GameView* v = view()) v->getJackPot(amount, door, jackpot, gold);
}

void BCNH_Controller::receiveBetFail(const std::string& text, bool flag) {
    MessageTipUtil::showMessage(text);
    if (BCNH_GameView* v = view()) v->onBetX2Fail(flag);
}

// Answers the leave request of the view's quit button, which raised the lobby quit flag before
// sending. A true answer leaves that flag raised.
void BCNH_Controller::receiveLeaveGameResponse(bool leaving) {
    // The player stays: a later loss of the connection is no quit of theirs.
    if (!leaving) ScreenPort::get()->setLobbyQuitGame(false);
    MessageTipUtil::showMessage(ConfigLoader::getInstance()->CFS(leaving ? "c_m1036" : "c_m1035"));
}

void BCNH_Controller::notifyLeaveRoomSuccess() {
    if (BCNH_GameView* v = view()) v->notifyLeaveGameSuccess();
}
