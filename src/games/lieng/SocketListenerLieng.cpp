/*
 * Connects incoming table packets to the open Lieng table. The constructor registers a handler for
 * each command id, and onReceived passes packets to receiveTable, which reaches those handlers.
 * The join and the reconnect handler open the table through TableGate with the shared
 * sceneFactory; the others unpack a packet's fields and call the matching controller method. The
 * handlers capture nothing and look the controller up per packet, so they follow whichever table
 * is open at that moment.
 */
#include "games/lieng/SocketListenerLieng.h"

#include "games/lieng/LiengCmdRChangeTurn.h"
#include "games/lieng/LiengCmdREndCards.h"
#include "games/lieng/LiengCmdRInfoTableReconnect.h"
#include "games/lieng/LiengCmdRKickFromRoom.h"
#include "games/lieng/LiengCmdRPlayerAction.h"
#include "games/lieng/LiengCmdRRequestViewInfo.h"
#include "games/lieng/LiengCmdRStartGame.h"
#include "games/lieng/LiengCmdRSummary.h"
#include "games/lieng/LiengCmdRUpdateAutoStart.h"
#include "games/lieng/LiengCmdRUpdateRoomOwner.h"
#include "games/lieng/LiengCmdRUserExitRoom.h"
#include "games/lieng/LiengCmdRViewInfo.h"
#include "games/lieng/LiengCmdResultPoint.h"
#include "games/lieng/LiengCommandIds.h"
#include "games/lieng/LiengController.h"
#include "games/lieng/LiengGameView.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"

TableGate::SceneFactory SocketListenerLieng::sceneFactory = &LiengGameView::scene;

// Puts the default back after a replacement. The factory is static, so a replacement would
// otherwise carry over to every later listener.
void SocketListenerLieng::resetSceneFactory() {
    sceneFactory = &LiengGameView::scene;
}

// The cast gives null both when no controller is set and when the current one belongs to another
// game.
LiengController* SocketListenerLieng::controller() {
    return dynamic_cast<LiengController*>(gameController);
}

SocketListenerLieng::SocketListenerLieng() : TableListener("SocketListenerLieng") {
    registerCommands();
}

void SocketListenerLieng::registerCommands() {
    namespace ids = LiengCommandIds;
    // The waiting screen goes first, then the table is opened, and only then does the controller
    // take the packet, since it exists only once a table is open. The null check covers an open
    // that left no Lieng controller.
    route<CmdReceiveJoinRoomSuccess>(TableCommandIds::kJoinRoomSuccess, [](CmdReceiveJoinRoomSuccess& p) {
        ScreenPort::get()->stopWaitingScreen();
        // A second join while the table is open builds nothing; the open table takes it.
        TableGate::open(gameController, sceneFactory, LiengGameView::kViewTag, true);
        if (LiengController* c = controller()) c->joinRoomSuccess(p);
    });
    // Unlike a join, this passes false to the gate and leaves the packet to restoreOrLeave, which
    // needs the open attempt to have been made already.
    route<LiengCmdRInfoTableReconnect>(ids::kTableReconnect, [](LiengCmdRInfoTableReconnect& p) {
        TableGate::open(gameController, sceneFactory, LiengGameView::kViewTag, false);
        restoreOrLeave(p);
    });
    // From here on the handlers use controller() without a null check, so they depend on running
    // only while a Lieng table is open.
    route<CmdReceiveNewUserJoin>(TableCommandIds::kNewUserJoin,
                                 [](CmdReceiveNewUserJoin& p) { controller()->notiUserJoinRoom(p); });
    route<LiengCmdRUserExitRoom>(ids::kUserExitRoom,
                                 [](LiengCmdRUserExitRoom& p) { controller()->userExitRoom(p.chair); });
    route<LiengCmdRKickFromRoom>(ids::kKickFromRoom,
                                 [](LiengCmdRKickFromRoom& p) { controller()->kickRoom(p.chair, p.reason); });
    route<LiengCmdRUpdateRoomOwner>(ids::kUpdateRoomOwner, [](LiengCmdRUpdateRoomOwner& p) {
        controller()->updateRoomOwner(p.ownerChair);
    });
    route<LiengCmdRUpdateAutoStart>(ids::kUpdateAutoStart, [](LiengCmdRUpdateAutoStart& p) {
        controller()->updateAutoStart(p.seconds, p.starterChair);
    });
    route<LiengCmdRStartGame>(ids::kStartGame, [](LiengCmdRStartGame& p) { controller()->startGame(p); });
    // End of game and the card request carry no fields to read, so they are added to the router
    // directly instead of through a typed route.
    m_router.add(this, static_cast<uint16_t>(ids::kEndGame), [](CPacket&) { controller()->endGame(); });
    m_router.add(this, static_cast<uint16_t>(ids::kRequestSendCards),
                 [](CPacket&) { controller()->requestSendCards(); });
    route<LiengCmdRPlayerAction>(ids::kPlayerAction, [](LiengCmdRPlayerAction& p) {
        controller()->playerAction(p.chair, p.type, p.amount);
    });
    route<LiengCmdRSummary>(ids::kSummary, [](LiengCmdRSummary& p) { controller()->sumary(p.money); });
    route<LiengCmdResultPoint>(ids::kResultPoint,
                               [](LiengCmdResultPoint& p) { controller()->resultPoint(p); });
    route<LiengCmdRChangeTurn>(ids::kChangeTurn, [](LiengCmdRChangeTurn& p) { controller()->changeTurn(p); });
    route<LiengCmdREndCards>(ids::kEndCards, [](LiengCmdREndCards& p) { controller()->notiEndCards(p); });
    route<LiengCmdRViewInfo>(ids::kViewInfo, [](LiengCmdRViewInfo& p) { controller()->receiveViewInfo(p); });
    // The server's 3100 is read and changes nothing.
    route<LiengCmdRRequestViewInfo>(ids::kRequestViewInfo, [](LiengCmdRRequestViewInfo&) {});
}

// Null packets and command 2007 stop here and never reach the table handlers.
void SocketListenerLieng::onReceived(CPacket* packet) {
    if (!packet || packet->commandId == 2007) return;
    receiveTable(*packet);
}
