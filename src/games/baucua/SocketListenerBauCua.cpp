/*
 * Turns Bau Cua packets into calls on the open table's BC_Controller. The constructor registers
 * one handler for each command id, and onReceived later feeds packets through receiveDoor to those
 * handlers. Room info is the door command: its handler opens the scene through TableGate and then
 * fills it. The remaining handlers use controller() directly, so they need a table that is already
 * open.
 */
#include "games/baucua/SocketListenerBauCua.h"

#include "games/baucua/BC_Controller.h"
#include "games/baucua/BC_GameView.h"
#include "games/baucua/BauCuaCommandIds.h"
#include "games/baucua/BauCuaReceiveBet.h"
#include "games/baucua/BauCuaReceiveBetFail.h"
#include "games/baucua/BauCuaReceiveLeaveGameResponse.h"
#include "games/baucua/BauCuaReceiveNotiUpdateTableInfo.h"
#include "games/baucua/BauCuaReceiveNotifyGameResult.h"
#include "games/baucua/BauCuaReceiveNotifyGameResultDetail.h"
#include "games/baucua/BauCuaReceiveNotifyGameStart.h"
#include "games/baucua/BauCuaReceiveRoomInfo.h"

TableGate::SceneFactory SocketListenerBauCua::sceneFactory = &BC_GameView::scene;

void SocketListenerBauCua::resetSceneFactory() {
    sceneFactory = &BC_GameView::scene;
}

BC_Controller* SocketListenerBauCua::controller() {
    // The cast gives null both when no table is open and when the current controller belongs to
    // another game.
    return dynamic_cast<BC_Controller*>(gameController);
}

SocketListenerBauCua::SocketListenerBauCua() : TableListener("SocketListenerBauCua") {
    registerCommands();
}

void SocketListenerBauCua::registerCommands() {
    namespace ids = BauCuaCommandIds;
    // The handler reads sceneFactory when the packet arrives, so a factory swapped in after
    // construction still takes effect.
    route<BauCuaReceiveRoomInfo>(ids::kRoomInfo, [](BauCuaReceiveRoomInfo& p) {
        // A second room info while the table is open re-fills that table.
        TableGate::open(gameController, sceneFactory, BC_GameView::kViewTag, true);
        // Looked up only after open(), which may have just brought the controller into being. The
        // check covers a scene that leaves no BC_Controller behind.
        if (BC_Controller* c = controller()) c->joinRoomSuccess(p);
    });
    route<BauCuaReceiveBet>(ids::kBet, [](BauCuaReceiveBet& p) {
        controller()->receiveBet(p.bettorId, p.gold, p.amount, p.bettors, p.doors, p.totals, p.ownTotals);
    });
    route<BauCuaReceiveNotifyGameStart>(ids::kGameStart, [](BauCuaReceiveNotifyGameStart& p) {
        controller()->notifyGameStart(p.session, p.seconds, p.chips);
    });
    route<BauCuaReceiveNotifyGameResult>(
        ids::kGameResult, [](BauCuaReceiveNotifyGameResult& p) { controller()->notifyGameResult(p.slots); });
    route<BauCuaReceiveNotifyGameResultDetail>(
        ids::kGameResultDetail, [](BauCuaReceiveNotifyGameResultDetail& p) {
            controller()->notifyGameResultDetail(p.change, p.gold, p.results);
        });
    route<BauCuaReceiveNotiUpdateTableInfo>(ids::kUpdateTableInfo, [](BauCuaReceiveNotiUpdateTableInfo& p) {
        controller()->notifyUpdateTableInfo(p);
    });
    route<BauCuaReceiveBetFail>(ids::kBetFail,
                                [](BauCuaReceiveBetFail& p) { controller()->receiveBetFail(p.message); });
    route<BauCuaReceiveLeaveGameResponse>(ids::kLeaveGame, [](BauCuaReceiveLeaveGameResponse& p) {
        controller()->receiveLeaveGameResponse(p.leaving);
    });
    // Added to the router directly instead of through route<>, because the handler reads nothing
    // from the packet: its arrival is the whole message.
    m_router.add(this, static_cast<uint16_t>(ids::kLeftRoom),
                 [](CPacket&) { controller()->notifyLeaveRoomSuccess(); });
}

void SocketListenerBauCua::onReceived(CPacket* packet) {
    receiveDoor(packet, BauCuaCommandIds::kRoomInfo);
}
