/*
 * Turns mini-game server packets into shared state and calls on the open windows. registerIn ties
 * each command to one handler; a handler decodes first, and a body that cannot be read is dropped
 * before anything is stored. Values that must outlive the packet go to TaiXiuVO or UserVO, the
 * rest only passes through MiniGameController. The order of storing and calling matters, because a
 * window may read the value objects while it is being called.
 */
#include "minigames/MiniGameCommands.h"

#include <utility>
#include <vector>

#include "com/security/model/ScreenPort.h"
#include "com/security/model/TaiXiuVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/CmdReceiveGetPlayerInfo.h"
#include "com/security/network/CommandIds.h"
#include "com/security/network/CommandRouter.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListener.h"
#include "minigames/MiniGameController.h"
#include "minigames/minipoker/MP_ReceiveBetConfig.h"
#include "minigames/minipoker/MP_ReceiveHistory.h"
#include "minigames/minipoker/MP_ReceiveRank.h"
#include "minigames/minipoker/MP_ReceiveRollResult.h"
#include "minigames/taixiu/TX_ChatHistory.h"
#include "minigames/taixiu/TX_NotifyChatFromServer.h"
#include "minigames/taixiu/TX_ReceiveGameInfo.h"
#include "minigames/taixiu/TX_ReceiveHistoryDetails.h"
#include "minigames/taixiu/TX_ReceiveResultDetail.h"

namespace {

constexpr const char* kWho = "MiniGameCommands";
// The one owner key of these registrations.
const int kOwner = 0;

MiniGameController* mini() {
    return MiniGameController::getInstance();
}

// The gold first, so that observers show the new value.
void setGold(int64_t gold) {
    UserVO::setGold(gold);
    // Outside a delivery there is no listener to tell, so only the stored gold changes.
    if (SocketListener* d = SocketListener::delivering()) d->notifyPlayerInfo();
}

void onLogin(CPacket& p) {
    if (p.errorCode != 0) return;
    // Mini Poker asks for its bet levels in the login answer itself.
    if (SocketEV::getInstance()->getGameId() == "Minipoker") return;
    // Sends a request only if the controller's current game is Tai Xiu, which it is by default;
    // another id is just recorded again.
    mini()->sendReqGameInfo(mini()->getGameId());
}

void onPlayerInfo(CPacket& p) {
    if (!SocketEV::getInstance()->isMiniGame()) return;
    CmdReceiveGetPlayerInfo info(p.getData(), p.getCapacity());
    // Nothing decoded here is used: a readable answer is only the signal to ask for the chat
    // history.
    if (info.readData()) mini()->sendChatHistory();
}

void onTurn(CPacket& p) {
    // Seconds come before the turn type in the body. Both are ints, so swapping the reads would
    // compile unnoticed.
    CPacket body = payloadOf(p);
    const int32_t seconds = body.buffer.getInt();
    const int32_t turnType = body.buffer.getInt();
    // One check after the last read covers both values. It stands before the stores so that a
    // short body leaves TaiXiuVO as it was.
    if (body.readFailed()) return logPacketDropped(kWho, p);
    TaiXiuVO::turnType = turnType;
    TaiXiuVO::timeBet = seconds;
    // The reset comes before the window is told, so setTurn already runs against the reset result.
    TaiXiuVO::resetResult();
    mini()->TX_setTurn(seconds, turnType);
}

void onResult(CPacket& p) {
    TX_ReceiveResultDetail result(p.getData(), p.getCapacity());
    if (!readOrLogDropped(kWho, p, result)) return;
    setGold(result.gold);
    // Stored before the call, because TX_canKeo hands the window only the totals. The turn type is
    // stored after it, so the window still finds the previous one in TaiXiuVO.
    TaiXiuVO::gameResult = result.detail;
    mini()->TX_canKeo(result.taiTotal, result.xiuTotal, result.extra);
    TaiXiuVO::turnType = 2;
}

void onGameInfo(CPacket& p) {
    TX_ReceiveGameInfo info(p.getData(), p.getCapacity());
    if (!readOrLogDropped(kWho, p, info)) return;
    if (info.hasGold) setGold(info.gold);
    TaiXiuVO::gameResult.dice = info.dice;
    // The window sees the previous turn type while it handles this state.
    mini()->TX_updateView(info.info, info.dice, info.balanced, info.turnType);
    // TX_updateView took its arguments by value, so info.info is still whole here. Moving it into
    // that call would leave an emptied record to store.
    TaiXiuVO::turnType = info.turnType;
    TaiXiuVO::gameInfo = info.info;
}

void onHistory(CPacket& p) {
    TX_ReceiveHistoryDetails history(p.getData(), p.getCapacity());
    if (!readOrLogDropped(kWho, p, history)) return;
    // TX_reloadHistory carries no rows, so they must be in TaiXiuVO before it is called.
    TaiXiuVO::history = std::move(history.rows);
    mini()->TX_reloadHistory();
}

void onBetFailed(CPacket& p) {
    CPacket body = payloadOf(p);
    const std::string text = body.buffer.getString();
    if (body.readFailed()) return logPacketDropped(kWho, p);
    mini()->TX_betFail(text);
}

void onOverview(CPacket& p) {
    CPacket body = payloadOf(p);
    const int32_t seconds = body.buffer.getInt();
    const int32_t turnType = body.buffer.getInt();
    const int result = body.buffer.getByte();
    if (body.readFailed()) return logPacketDropped(kWho, p);
    // Goes to the screens rather than the controller, so it does not depend on an open Tai Xiu
    // window.
    ScreenPort::get()->updateTaiXiuOverView(turnType, seconds, static_cast<signed char>(result));
}

void onChat(CPacket& p) {
    TX_NotifyChatFromServer chat(p.getData(), p.getCapacity());
    // The packet object lives in this function, so the pointer is valid only during the call.
    if (readOrLogDropped(kWho, p, chat)) mini()->receiveMessage(&chat);
}

void onChatHistory(CPacket& p) {
    TX_ChatHistory chat(p.getData(), p.getCapacity());
    if (readOrLogDropped(kWho, p, chat)) mini()->receiveChatHistory(&chat);
}

void onRoll(CPacket& p) {
    MP_ReceiveRollResult roll(p.getData(), p.getCapacity());
    if (readOrLogDropped(kWho, p, roll))
        mini()->MP_receiveRoll(roll.spinNumber, roll.bet, roll.type, roll.won, roll.cards, roll.text);
}

void onRollHistory(CPacket& p) {
    MP_ReceiveHistory history(p.getData(), p.getCapacity());
    if (readOrLogDropped(kWho, p, history)) mini()->MP_receiveHistory(std::move(history.rows));
}

void onJackpots(CPacket& p) {
    CPacket body = payloadOf(p);
    MessageBuffer& in = body.buffer;
    // With 20 bytes left after the count, 20 / 8 gives 2, so a count of 3 is refused. Zero passes
    // and hands on an empty list.
    const int n = in.getShort();
    // Each jackpot is 8 bytes: a count longer than the body is refused before anything is read.
    if (body.readFailed() || n < 0 || n > (in.getSize() - in.getPosition()) / 8)
        return logPacketDropped(kWho, p);
    std::vector<int64_t> jackpots;
    for (int i = 0; i < n; ++i) jackpots.push_back(in.getLong());
    mini()->MP_updateJackpot(std::move(jackpots));
}

void onBetConfig(CPacket& p) {
    MP_ReceiveBetConfig config(p.getData(), p.getCapacity());
    if (readOrLogDropped(kWho, p, config)) mini()->MP_receiveConfig(std::move(config.rows));
}

void onRollFailed(CPacket& p) {
    CPacket body = payloadOf(p);
    const int code = body.buffer.getByte();
    if (body.readFailed()) return logPacketDropped(kWho, p);
    mini()->MP_receiveRollFailed(static_cast<char>(code));
}

void onRank(CPacket& p) {
    MP_ReceiveRank rank(p.getData(), p.getCapacity());
    if (readOrLogDropped(kWho, p, rank)) mini()->MP_receiveUpdateRank(std::move(rank.rows));
}

}  // namespace

void MiniGameCommands::registerIn(CommandRouter& router) {
    using namespace CommandIds;
    // Commands with a receiver class are named by it.
    const std::pair<int, void (*)(CPacket&)> handlers[] = {
        {kLogin, onLogin},
        {CmdReceiveGetPlayerInfo::kCommand, onPlayerInfo},
        {kTaiXiuTurn, onTurn},
        {TX_ReceiveResultDetail::kCommand, onResult},
        {TX_ReceiveGameInfo::kCommand, onGameInfo},
        {TX_ReceiveHistoryDetails::kCommand, onHistory},
        {kTaiXiuBetFailed, onBetFailed},
        {kTaiXiuOverview, onOverview},
        {TX_NotifyChatFromServer::kCommand, onChat},
        {TX_ChatHistory::kCommand, onChatHistory},
        {MP_ReceiveRollResult::kCommand, onRoll},
        {MP_ReceiveHistory::kCommand, onRollHistory},
        {kMiniPokerJackpots, onJackpots},
        {MP_ReceiveBetConfig::kCommand, onBetConfig},
        {kMiniPokerRollFailed, onRollFailed},
        {MP_ReceiveRank::kCommand, onRank},
    };
    // The address of kOwner, not its value, is the key. Dropping its earlier registrations first
    // lets registerIn run again without doubling the handlers.
    router.removeOwner(&kOwner);
    for (const auto& [command, handler] : handlers)
        router.add(&kOwner, static_cast<uint16_t>(command), handler);
}
