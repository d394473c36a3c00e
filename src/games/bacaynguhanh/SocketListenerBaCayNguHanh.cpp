/*
 * Ties each table command to a packet type and hands the parsed fields to the table's controller.
 * The constructor registers the routes once, and onReceived() passes packets to the shared
 * listener code. Handlers capture nothing: they look up the controller and scene factory when a
 * packet arrives, so they follow whichever table is current.
 */
#include "games/bacaynguhanh/SocketListenerBaCayNguHanh.h"

#include "games/bacaynguhanh/BCNH_Controller.h"
#include "games/bacaynguhanh/BCNH_GameView.h"
#include "games/bacaynguhanh/BaCayNguHanhCommandIds.h"
#include "games/bacaynguhanh/BaCayNguHanhReceiveBet.h"
#include "games/bacaynguhanh/BaCayNguHanhReceiveBetFail.h"
#include "games/bacaynguhanh/BaCayNguHanhReceiveJackPot.h"
#include "games/bacaynguhanh/BaCayNguHanhReceiveNotifyGameResultDetail.h"
#include "games/bacaynguhanh/BaCayNguHanhReceiveNotifyGameStart.h"
#include "games/bacaynguhanh/CmdJoinRoomSuccess.h"
#include "games/bacaynguhanh/CmdRGameResult.h"
#include "games/bacaynguhanh/CmdRTableInfo.h"
#include "games/baucua/BauCuaReceiveLeaveGameResponse.h"

// Read at each join, so a factory put here takes effect from the next one until
// resetSceneFactory() restores the default.
TableGate::SceneFactory SocketListenerBaCayNguHanh::sceneFactory = &BCNH_GameView::scene;

void SocketListenerBaCayNguHanh::resetSceneFactory() {
    sceneFactory = &BCNH_GameView::scene;
}

// Gives null when there is no current controller or it belongs to another game.
BCNH_Controller* SocketListenerBaCayNguHanh::controller() {
    return dynamic_cast<BCNH_Controller*>(gameController);
}

SocketListenerBaCayNguHanh::SocketListenerBaCayNguHanh() : TableListener("SocketListenerBaCayNguHanh") {
    registerCommands();
}

void SocketListenerBaCayNguHanh::registerCommands() {
    namespace ids = BaCayNguHanhCommandIds;
    using namespace bcnh;
    route<CmdJoinRoomSuccess>(ids::kRoomInfo, [](CmdJoinRoomSuccess& p) {
        // The gate runs before the controller is looked up, so the join data reaches the table it
        // has opened; without a matching controller the data is dropped.
        TableGate::open(gameController, sceneFactory, BCNH_GameView::kViewTag, true);
        if (BCNH_Controller* c = controller()) c->joinRoomSuccess(p);
    });
    route<BaCayNguHanhReceiveBet>(ids::kBet, [](BaCayNguHanhReceiveBet& p) {
        controller()->receiveBet(p.bettorId, p.gold, p.amount, p.bettors, p.doors, p.totals, p.ownTotals);
    });
    route<BaCayNguHanhReceiveNotifyGameStart>(ids::kGameStart, [](BaCayNguHanhReceiveNotifyGameStart& p) {
        controller()->notifyGameStart(p.session, p.seconds, p.chips);
    });
    route<CmdRGameResult>(ids::kGameResult, [](CmdRGameResult& p) { controller()->notifyGameResult(p); });
    route<BaCayNguHanhReceiveNotifyGameResultDetail>(
        ids::kGameResultDetail, [](BaCayNguHanhReceiveNotifyGameResultDetail& p) {
            controller()->notifyGameResultDetail(p.change, p.gold, p.results, p.jackpot);
        });
    route<CmdRTableInfo>(ids::kUpdateTableInfo,
                         [](CmdRTableInfo& p) { controller()->notifyUpdateTableInfo(p); });
    route<BaCayNguHanhReceiveBetFail>(ids::kBetFail, [](BaCayNguHanhReceiveBetFail& p) {
        controller()->receiveBetFail(p.message, p.flag);
    });
    route<BauCuaReceiveLeaveGameResponse>(ids::kLeaveGame, [](BauCuaReceiveLeaveGameResponse& p) {
        controller()->receiveLeaveGameResponse(p.leaving);
    });
    // This command has no fields to read, so it goes straight to the router without a packet type.
    m_router.add(this, static_cast<uint16_t>(ids::kLeftRoom),
                 [](CPacket&) { controller()->notifyLeaveRoomSuccess(); });
    route<BaCayNguHanhReceiveJackPot>(ids::kJackPot, [](BaCayNguHanhReceiveJackPot& p) {
        // The amount is passed before the door, the reverse of the order in which the packet reads
        // them.
        controller()->getJackPot(p.amount, p.door, p.jackpot, p.gold);
    });
}

void SocketListenerBaCayNguHanh::onReceived(CPacket* packet) {
    // Names the seating command, the one that may arrive before a table is open.
    receiveDoor(packet, BaCayNguHanhCommandIds::kRoomInfo);
}
