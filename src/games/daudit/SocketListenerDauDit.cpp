/*
 * Routes the commands of a DauDit table to its controller. The constructor registers one handler
 * per command, naming the packet type to read and passing its fields on. onReceived is the gate in
 * front of them: it filters by command and table state, offers the packet to the shared room
 * handling, and gives what remains to deliverOwn. The handlers hold no controller but look it up
 * on each call, so they follow whichever table is open.
 */
#include "games/daudit/SocketListenerDauDit.h"

#include "engine/base/Log.h"
#include "games/daudit/DauDitCmdRChonBong.h"
#include "games/daudit/DauDitCmdRInfoTableReconnect.h"
#include "games/daudit/DauDitCmdRKickFromRoom.h"
#include "games/daudit/DauDitCmdRRequestViewInfo.h"
#include "games/daudit/DauDitCmdRUpdateAutoStart.h"
#include "games/daudit/DauDitCmdRUserExitRoom.h"
#include "games/daudit/DauDitCmdStartGame.h"
#include "games/daudit/DauDitCommandIds.h"
#include "games/daudit/DauDitController.h"
#include "games/daudit/DauDitGameView.h"
#include "games/daudit/DauDitNotifyGameResult.h"
#include "games/daudit/DauDitReceiveChangeDealer.h"
#include "games/daudit/DauDitReceivePlayerButtonShowNum.h"
#include "games/daudit/DauDitReceivePlayerNumbers.h"
#include "games/daudit/DauDitReceivePlayerShowNum.h"
#include "games/daudit/DauDitReceiveRoomInfo.h"
#include "games/daudit/DauDitReceiveTimeChoiceBong.h"
#include "games/daudit/DauDitReceiveUpdatePlayerData.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"

// The join and restore handlers read this variable on each open, so a replacement takes effect
// without registering again.
TableGate::SceneFactory SocketListenerDauDit::sceneFactory = &DauDitGameView::scene;

void SocketListenerDauDit::resetSceneFactory() {
    sceneFactory = &DauDitGameView::scene;
}

DauDitController* SocketListenerDauDit::controller() {
    // The cast gives null when there is no controller or it belongs to another game, so callers
    // can treat both alike.
    return dynamic_cast<DauDitController*>(gameController);
}

SocketListenerDauDit::SocketListenerDauDit() : TableListener("SocketListenerDauDit") {
    registerCommands();
}

void SocketListenerDauDit::registerCommands() {
    namespace ids = DauDitCommandIds;
    route<CmdReceiveJoinRoomSuccess>(TableCommandIds::kJoinRoomSuccess, [](CmdReceiveJoinRoomSuccess& p) {
        ScreenPort::get()->stopWaitingScreen();
        TableGate::open(gameController, sceneFactory, DauDitGameView::kViewTag, true);
        if (DauDitController* c = controller()) c->joinRoomSuccess(p);
    });
    route<DauDitCmdRInfoTableReconnect>(ids::kTableReconnect, [](DauDitCmdRInfoTableReconnect& p) {
        TableGate::open(gameController, sceneFactory, DauDitGameView::kViewTag, false);
        // Looked up only after the open call, because before it there may be no controller for
        // this table.
        DauDitController* c = controller();
        if (!c) return;
        // With an error code the table's values are not applied; the player asks to leave the room
        // instead.
        if (p.errorCode != 0)
            c->requestReqQuit();
        else
            c->infoTableReconnect(p);
    });
    // This handler and those below use controller() without a null test. They depend on
    // onReceived, which drops their packets when there is no controller.
    route<CmdReceiveNewUserJoin>(TableCommandIds::kNewUserJoin,
                                 [](CmdReceiveNewUserJoin& p) { controller()->notiUserJoinRoom(p); });
    route<DauDitCmdRUserExitRoom>(ids::kUserExitRoom,
                                  [](DauDitCmdRUserExitRoom& p) { controller()->userExitRoom(p.chair); });
    route<DauDitCmdRKickFromRoom>(
        ids::kKickFromRoom, [](DauDitCmdRKickFromRoom& p) { controller()->kickRoom(p.chair, p.reason); });
    route<DauDitCmdRUpdateAutoStart>(ids::kUpdateAutoStart, [](DauDitCmdRUpdateAutoStart& p) {
        controller()->updateAutoStart(p.seconds);
    });
    route<DauDitCmdStartGame>(ids::kStartGame, [](DauDitCmdStartGame& p) { controller()->startGame(p); });
    // The handler needs nothing from the packet, so it is added to the router as a bare CPacket
    // instead of through a typed route.
    m_router.add(this, static_cast<uint16_t>(ids::kGameEnd), [](CPacket&) { controller()->notiGameEnd(); });
    route<DauDitCmdRRequestViewInfo>(ids::kViewInfo,
                                     [](DauDitCmdRRequestViewInfo& p) { controller()->receiveViewInfo(p); });
    route<DauDitReceivePlayerShowNum>(
        ids::kPlayerShowNum, [](DauDitReceivePlayerShowNum& p) { controller()->notiPlayerShowNum(p); });
    route<DauDitReceivePlayerNumbers>(
        ids::kPlayerNumbers, [](DauDitReceivePlayerNumbers& p) { controller()->receiveNumber(p.numbers); });
    route<DauDitReceiveUpdatePlayerData>(ids::kUpdatePlayerData, [](DauDitReceiveUpdatePlayerData& p) {
        controller()->updatePlayerData(p.chair, p.gold);
    });
    route<DauDitReceiveRoomInfo>(ids::kRoomInfo,
                                 [](DauDitReceiveRoomInfo& p) { controller()->setRoomInfo(p.info); });
    route<DauDitReceiveChangeDealer>(
        ids::kChangeDealer, [](DauDitReceiveChangeDealer& p) { controller()->changeDealer(p.bankerChair); });
    route<DauDitNotifyGameResult>(ids::kGameResult,
                                  [](DauDitNotifyGameResult& p) { controller()->notiGameResult(p); });
    route<DauDitCmdRChonBong>(ids::kChonBong,
                              [](DauDitCmdRChonBong& p) { controller()->ChoiceBong(p.option); });
    route<DauDitReceivePlayerButtonShowNum>(ids::kButtonShowNum, [](DauDitReceivePlayerButtonShowNum& p) {
        controller()->notiPlayerClickBtnShowNum(p.chairs, p.rows);
    });
    route<DauDitReceiveTimeChoiceBong>(ids::kTimeChoiceBong, [](DauDitReceiveTimeChoiceBong& p) {
        controller()->receiveTimeChoiceBong(p.seconds);
    });
}

void SocketListenerDauDit::onReceived(CPacket* packet) {
    if (!packet || isLobbyOnly(packet->commandId)) return;
    const int16_t command = packet->commandId;
    // These two commands open the table, so they must pass the checks below while no controller
    // exists.
    const bool opens = command == TableCommandIds::kJoinRoomSuccess || command == TableCommandIds::kReconnect;
    if (opens) m_inRoom = true;
    if (!m_inRoom) return;
    // m_inRoom stays true after a table closes, so it cannot stand for an open table. This test
    // catches a late packet before a handler would call through null.
    if (!opens && !controller()) return;
    // The room commands every table shares (chat, emoticons, history); this table shows no
    // jackpot, so its two commands are left alone.
    if (command == TableCommandIds::kJackpotWon || command == TableCommandIds::kJackpotTotal) return;
    // True means the shared handling has used the packet, and it must not be delivered a second
    // time. The opening commands skip this, as their controller may not exist yet.
    if (!opens && controller()->onRoomCommand(*packet)) return;
    deliverOwn(*packet);
}
