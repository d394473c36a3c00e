/*
 * Routes the commands of the house-banked table to its controller. Each registration ties a
 * command id to a packet type and a small handler that unpacks the fields into one controller
 * call. The room info command also opens the table scene, so it has to come before the others can
 * reach a controller.
 */
#include "games/xocxoc/SocketListenerXocDiaNew.h"

#include "engine/base/Log.h"
#include "games/baucua/BauCuaReceiveLeaveGameResponse.h"
#include "games/xocxoc/XD_Controller.h"
#include "games/xocxoc/XD_GameView.h"
#include "games/xocxoc/XocDiaNewReceiveBet.h"
#include "games/xocxoc/XocDiaNewReceiveBetFail.h"
#include "games/xocxoc/XocDiaNewReceiveNotiUpdateTableInfo.h"
#include "games/xocxoc/XocDiaNewReceiveNotifyGameResult.h"
#include "games/xocxoc/XocDiaNewReceiveNotifyGameResultDetail.h"
#include "games/xocxoc/XocDiaNewReceiveNotifyGameStart.h"
#include "games/xocxoc/XocDiaNewReceiveRoomInfo.h"
#include "games/xocxoc/XocXocCommandIds.h"

// Read anew at each room info command, so a replaced factory takes effect at the next opening;
// resetSceneFactory puts the normal scene back.
TableGate::SceneFactory SocketListenerXocDiaNew::sceneFactory = &XD_GameView::scene;

void SocketListenerXocDiaNew::resetSceneFactory() {
    sceneFactory = &XD_GameView::scene;
}

XD_Controller* SocketListenerXocDiaNew::controller() {
    // Gives null when gameController is unset or belongs to another game.
    return dynamic_cast<XD_Controller*>(gameController);
}

SocketListenerXocDiaNew::SocketListenerXocDiaNew() : TableListener("SocketListenerXocDiaNew") {
    registerCommands();
}

void SocketListenerXocDiaNew::onFinishConnect(bool connected) {
    ENG_LOGD("SocketListenerXocDiaNew: connect finished: %d", connected ? 1 : 0);
}

void SocketListenerXocDiaNew::onDisconnected(int code) {
    ENG_LOGD("SocketListenerXocDiaNew: disconnected: %d", code);
}

// The handlers capture nothing and ask controller() on each call, so none of them holds on to a
// controller from an earlier table.
void SocketListenerXocDiaNew::registerCommands() {
    namespace ids = XocXocCommandIds;
    route<XocDiaNewReceiveRoomInfo>(ids::kRoomInfo, [](XocDiaNewReceiveRoomInfo& p) {
        // Opening comes before the lookup, so that joinRoomSuccess goes to the controller in place
        // once the table is open.
        TableGate::open(gameController, sceneFactory, XD_GameView::kViewTag, false);
        if (XD_Controller* c = controller()) {
            c->joinRoomSuccess(p);
            // Looked up again instead of reusing c, so a controller that goes away during
            // joinRoomSuccess gets no history.
            if (XD_Controller* still = controller()) still->setHistoryJoinroom(p.historyValues);
        }
    });
    route<XocDiaNewReceiveBet>(ids::kBet, [](XocDiaNewReceiveBet& p) {
        controller()->receiveBet(p.bettorId, p.gold, p.amount, p.bettors, p.doors, p.totals, p.ownTotals);
    });
    route<XocDiaNewReceiveNotifyGameStart>(ids::kGameStart, [](XocDiaNewReceiveNotifyGameStart& p) {
        controller()->notifyGameStart(p.session, p.seconds, p.chips);
    });
    route<XocDiaNewReceiveNotifyGameResult>(ids::kGameResult, [](XocDiaNewReceiveNotifyGameResult& p) {
        controller()->notifyGameResult(p.result);
        // The history follows the result, and is skipped if handling the result left no
        // controller.
        if (XD_Controller* c = controller()) c->setHistory(p.historyValues);
    });
    route<XocDiaNewReceiveNotifyGameResultDetail>(
        ids::kGameResultDetail, [](XocDiaNewReceiveNotifyGameResultDetail& p) {
            controller()->notifyGameResultDetail(p.change, p.gold, p.results);
        });
    route<XocDiaNewReceiveNotiUpdateTableInfo>(
        ids::kUpdateTableInfo,
        [](XocDiaNewReceiveNotiUpdateTableInfo& p) { controller()->notifyUpdateTableInfo(p); });
    route<XocDiaNewReceiveBetFail>(
        ids::kBetFail, [](XocDiaNewReceiveBetFail& p) { controller()->receiveBetFail(p.message, p.flag); });
    route<BauCuaReceiveLeaveGameResponse>(ids::kLeaveGame, [](BauCuaReceiveLeaveGameResponse& p) {
        controller()->receiveLeaveGameResponse(p.leaving);
    });
    // Added to the router directly because the handler reads nothing from the packet.
    m_router.add(this, static_cast<uint16_t>(ids::kLeftRoom),
                 [](CPacket&) { controller()->notifyLeaveRoomSuccess(); });
}

void SocketListenerXocDiaNew::onReceived(CPacket* packet) {
    // This test guards the log alone: lobby commands and command 50 are not logged but still go on
    // to receiveDoor.
    if (packet && !isLobbyOnly(packet->commandId) && packet->commandId != 50)
        ENG_LOGD("SocketListenerXocDiaNew: command %d", packet->commandId);
    receiveDoor(packet, XocXocCommandIds::kRoomInfo);
}
