/*
 * Turns the packets of a seated xoc dia table into calls on its controller. The constructor
 * registers one handler per command, and onReceived filters packets before handing them to those
 * handlers. The controller is reached through the shared static gameController, which a join or
 * reconnect fills by opening the table. Most handlers use controller() without a null test, so
 * they depend on that filter running first.
 */
#include "games/xocdia/SocketListenerXocDia.h"

#include "com/security/model/ScreenPort.h"
#include "games/table/CmdReceiveChatMessage.h"
#include "games/table/CmdReceiveEmoticon.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"
#include "games/xocdia/XocDiaCmdRInfoTableReconnect.h"
#include "games/xocdia/XocDiaCmdRKickFromRoom.h"
#include "games/xocdia/XocDiaCmdRRequestViewInfo.h"
#include "games/xocdia/XocDiaCmdRUpdateAutoStart.h"
#include "games/xocdia/XocDiaCmdRUserExitRoom.h"
#include "games/xocdia/XocDiaCommandIds.h"
#include "games/xocdia/XocDiaController.h"
#include "games/xocdia/XocDiaGameView.h"
#include "games/xocdia/XocDiaNotifyGameResult.h"
#include "games/xocdia/XocDiaReceiveBet.h"
#include "games/xocdia/XocDiaReceiveByte.h"
#include "games/xocdia/XocDiaReceiveGameStart.h"
#include "games/xocdia/XocDiaReceiveReBet.h"
#include "games/xocdia/XocDiaReceiveRoomInfo.h"
#include "games/xocdia/XocDiaReceiveSeconds.h"
#include "games/xocdia/XocDiaReceiveTraLaiTienTaiCua.h"
#include "games/xocdia/XocDiaReceiveUpdatePlayerData.h"

namespace {

// The cast gives null for a null node or for a view of another type, so a scene that is not this
// table yields no controller.
BaseController* tableController(eng::Node* node) {
    auto* view = dynamic_cast<XocDiaGameView*>(node);
    return view ? view->getController() : nullptr;
}

}  // namespace

// These two belong together: controllerOf must understand the node that sceneFactory builds.
// Replacing only the factory with another view type would make tableController return null.
TableGate::SceneFactory SocketListenerXocDia::sceneFactory = &XocDiaGameView::scene;
TableGate::ControllerOf SocketListenerXocDia::controllerOf = &tableController;

void SocketListenerXocDia::resetSceneFactory() {
    sceneFactory = &XocDiaGameView::scene;
    controllerOf = &tableController;
}

// Null means either that no table is open or that gameController belongs to another type of table.
// Callers cannot tell the two apart.
XocDiaController* SocketListenerXocDia::controller() {
    return dynamic_cast<XocDiaController*>(gameController);
}

// Registering here means the handlers are in place before the first packet can arrive.
SocketListenerXocDia::SocketListenerXocDia() : TableListener("SocketListenerXocDia") {
    registerCommands();
}

// Opens a table only when no controller exists, so a repeated join reuses the current one. If
// gameController is of another type, nothing is opened and the result is false.
bool SocketListenerXocDia::openTable(bool stopCover) {
    if (!gameController) TableGate::open(gameController, sceneFactory, kViewTag, stopCover, controllerOf);
    return controller() != nullptr;
}

void SocketListenerXocDia::registerCommands() {
    namespace ids = XocDiaCommandIds;
    route<CmdReceiveJoinRoomSuccess>(ids::kJoinRoom, [](CmdReceiveJoinRoomSuccess& p) {
        // The waiting screen is stopped before the table is opened, so it goes away even when
        // opening fails.
        ScreenPort::get()->stopWaitingScreen();
        if (openTable(true)) controller()->joinRoomSuccess(p);
    });
    route<XocDiaCmdRInfoTableReconnect>(ids::kReconnect, [](XocDiaCmdRInfoTableReconnect& p) {
        // The table is opened before the error code is read because the quit request also goes
        // through the controller. A failed restore therefore still builds the table first.
        if (!openTable(false)) return;
        if (p.errorCode != 0)
            controller()->requestReqQuit();
        else
            controller()->infoTableReconnect(p);
    });
    // From here on the handlers use controller() directly, relying on onReceived to drop these
    // commands while no table is open.
    route<CmdReceiveChatMessage>(
        ids::kChat, [](CmdReceiveChatMessage& p) { controller()->receiveMessage(p.chair, p.text); });
    route<CmdReceiveEmoticon>(
        ids::kEmoticon, [](CmdReceiveEmoticon& p) { controller()->receiveEmotion(p.chair, p.emoticonId); });
    route<CmdReceiveNewUserJoin>(
        ids::kUserJoin, [](CmdReceiveNewUserJoin& p) { controller()->notiUserJoinRoom(p, p.player.chair); });
    route<XocDiaCmdRUserExitRoom>(ids::kUserExit,
                                  [](XocDiaCmdRUserExitRoom& p) { controller()->userExitRoom(p.chair); });
    route<XocDiaCmdRKickFromRoom>(
        ids::kKick, [](XocDiaCmdRKickFromRoom& p) { controller()->kickRoom(p.chair, p.reason); });
    route<XocDiaCmdRUpdateAutoStart>(
        ids::kAutoStart, [](XocDiaCmdRUpdateAutoStart& p) { controller()->updateAutoStart(p.seconds); });
    route<XocDiaReceiveGameStart>(ids::kGameStart,
                                  [](XocDiaReceiveGameStart& p) { controller()->startGame(p); });
    // Commands whose packet content is not used go straight to the router with a handler that
    // ignores the packet, whereas route first turns the packet into a typed object.
    m_router.add(this, static_cast<uint16_t>(ids::kGameEnd), [](CPacket&) { controller()->notiGameEnd(); });
    route<XocDiaCmdRRequestViewInfo>(ids::kViewInfo,
                                     [](XocDiaCmdRRequestViewInfo& p) { controller()->receiveViewInfo(p); });
    m_router.add(this, static_cast<uint16_t>(ids::kRegisterHost),
                 [](CPacket&) { controller()->notiRegisterSuccess(); });
    m_router.add(this, static_cast<uint16_t>(ids::kUnregisterHost),
                 [](CPacket&) { controller()->notiUnregisterSuccess(); });
    // XocDiaReceiveByte serves several commands. Its value has no meaning of its own, and the
    // command id decides which controller method receives it.
    route<XocDiaReceiveByte>(ids::kRegisterFail,
                             [](XocDiaReceiveByte& p) { controller()->notiRegisterFail(p.value); });
    route<XocDiaReceiveBet>(ids::kBet, [](XocDiaReceiveBet& p) { controller()->notiPlayerBet(p); });
    route<XocDiaReceiveReBet>(ids::kReBet, [](XocDiaReceiveReBet& p) { controller()->notiPlayerReBet(p); });
    route<XocDiaReceiveByte>(ids::kBanCua, [](XocDiaReceiveByte& p) { controller()->notiBanCua(p.value); });
    route<XocDiaReceiveSeconds>(ids::kBanCaiStart,
                                [](XocDiaReceiveSeconds& p) { controller()->notiBanCaiStart(p.seconds); });
    route<XocDiaReceiveRoomInfo>(ids::kRoomInfo, [](XocDiaReceiveRoomInfo& p) {
        // The history is set before the room info. The controller is then looked up again and
        // tested, so the room info is skipped if there is none by that time.
        controller()->setHistory(p.road);
        if (XocDiaController* c = controller()) c->setRoomInfo(p.info);
    });
    route<XocDiaNotifyGameResult>(ids::kGameResult,
                                  [](XocDiaNotifyGameResult& p) { controller()->notiGameResult(p); });
    route<XocDiaReceiveTraLaiTienTaiCua>(
        ids::kTraLaiTien, [](XocDiaReceiveTraLaiTienTaiCua& p) { controller()->notiTraTienTaiCua(p); });
    m_router.add(this, static_cast<uint16_t>(ids::kCaiCan), [](CPacket&) { controller()->notiCaiCan(); });
    route<XocDiaReceiveByte>(ids::kBetFail, [](XocDiaReceiveByte& p) { controller()->notiBetFail(p.value); });
    route<XocDiaReceiveUpdatePlayerData>(ids::kPlayerData, [](XocDiaReceiveUpdatePlayerData& p) {
        controller()->updatePlayerData(p.chair, p.gold);
    });
}

// The null test must come first, since the next check already reads the command id. Lobby commands
// are dropped even while a table is open.
void SocketListenerXocDia::onReceived(CPacket* packet) {
    if (!packet || isLobbyOnly(packet->commandId)) return;
    const int16_t command = packet->commandId;
    // Only a join or a restore opens the table; everything else waits for one.
    if (!controller() && command != XocDiaCommandIds::kJoinRoom && command != XocDiaCommandIds::kReconnect)
        return;
    // At this point either a controller exists or the command is one of the two that can open a
    // table.
    deliverOwn(*packet);
}
