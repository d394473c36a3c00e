/*
 * Connects the table's command ids to packet classes and hands each parsed packet to the table's
 * controller. The constructor registers every route once; afterwards onReceived drops two commands
 * and passes the rest to receiveTable. A join or a restore asks the gate to open the table, and
 * the other handlers look the controller up anew each time they run. The handlers capture nothing,
 * so what they use of the listener is static: the controller lookup and the scene factory.
 */
#include "games/maubinh/SocketListenerMB.h"

#include "com/security/model/ScreenPort.h"
#include "engine/actions/Transition.h"
#include "games/maubinh/BinhController.h"
#include "games/maubinh/BinhGameView.h"
#include "games/maubinh/MBCmdRCompareChi.h"
#include "games/maubinh/MBCmdREndCards.h"
#include "games/maubinh/MBCmdRInfoTableReconnect.h"
#include "games/maubinh/MBCmdRKickFromRoom.h"
#include "games/maubinh/MBCmdRReady.h"
#include "games/maubinh/MBCmdRRequestViewInfo.h"
#include "games/maubinh/MBCmdRShowChiIndex.h"
#include "games/maubinh/MBCmdRSoBai.h"
#include "games/maubinh/MBCmdRStartGame.h"
#include "games/maubinh/MBCmdRSummary.h"
#include "games/maubinh/MBCmdRUnReady.h"
#include "games/maubinh/MBCmdRUpdateAutoStart.h"
#include "games/maubinh/MBCmdRUpdateRoomOwner.h"
#include "games/maubinh/MBCmdRUserExitRoom.h"
#include "games/maubinh/MBCmdRViewInfo.h"
#include "games/maubinh/MBCmdRXapBai.h"
#include "games/maubinh/MauBinhCommandIds.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"

namespace {

// Gives null both for a null node and for a node of another type, as dynamic_cast yields null for
// either.
BaseController* controllerOfView(eng::Node* node) {
    auto* view = dynamic_cast<BinhGameView*>(node);
    return view ? view->getBaseController() : nullptr;
}

// The table slides in from the left on a join.
eng::TransitionScene* slideIn(eng::Scene* scene) {
    return eng::TransitionMoveInL::create(0.5f, scene);
}

// A packet with only a header: read for its error code.
class HeaderOnly : public CPacket {
public:
    HeaderOnly(const char* bytes, int length) : CPacket(bytes, length) {}
    // Succeeds without asking readFailed(), since there is no body field that could be missing.
    bool readData() {
        parseHeader();
        return true;
    }
};

}  // namespace

// Read when a join or restore arrives, not at registration, so a factory assigned later still
// takes effect.
TableGate::SceneFactory SocketListenerMB::sceneFactory = &BinhGameView::scene;

void SocketListenerMB::resetSceneFactory() {
    sceneFactory = &BinhGameView::scene;
}

// Null when no controller is set and also when the one set is not a BinhController.
BinhController* SocketListenerMB::controller() {
    return dynamic_cast<BinhController*>(gameController);
}

SocketListenerMB::SocketListenerMB() : TableListener("SocketListenerMB") {
    registerCommands();
}

// Each route names the packet class that parses the body, the command id and the handler for the
// parsed packet.
void SocketListenerMB::registerCommands() {
    namespace ids = MauBinhCommandIds;
    route<CmdReceiveJoinRoomSuccess>(TableCommandIds::kJoinRoomSuccess, [](CmdReceiveJoinRoomSuccess& p) {
        ScreenPort::get()->stopWaitingScreen();
        TableGate::open(gameController, sceneFactory, BinhGameView::kViewTag, true, &controllerOfView,
                        &slideIn);
        // A second join while the table is open builds nothing; the open table takes it.
        if (BinhController* c = controller()) c->joinRoomSuccess(p);
    });
    // The restore gives the gate no transition function, so only a join uses slideIn.
    route<MBCmdRInfoTableReconnect>(ids::kTableReconnect, [](MBCmdRInfoTableReconnect& p) {
        TableGate::open(gameController, sceneFactory, BinhGameView::kViewTag, false, &controllerOfView);
        // Comes after the gate call, so that the snapshot is applied to the opened table.
        restoreOrLeave(p);
    });
    // From here on the handlers presuppose an open table, which the two routes above provide.
    route<CmdReceiveNewUserJoin>(TableCommandIds::kNewUserJoin,
                                 [](CmdReceiveNewUserJoin& p) { controller()->notiUserJoinRoom(p); });
    // Packets with one or two useful fields are unpacked here, so the controller takes plain
    // numbers; the larger ones are passed whole.
    route<MBCmdRUserExitRoom>(ids::kUserExitRoom,
                              [](MBCmdRUserExitRoom& p) { controller()->userExitRoom(p.chair); });
    route<MBCmdRKickFromRoom>(ids::kKickFromRoom,
                              [](MBCmdRKickFromRoom& p) { controller()->kickRoom(p.chair, p.reason); });
    route<MBCmdRUpdateRoomOwner>(
        ids::kUpdateRoomOwner, [](MBCmdRUpdateRoomOwner& p) { controller()->updateRoomOwner(p.ownerChair); });
    // Only the seconds go on; the flag read before them is not handed over.
    route<MBCmdRUpdateAutoStart>(ids::kUpdateAutoStart,
                                 [](MBCmdRUpdateAutoStart& p) { controller()->updateAutoStart(p.seconds); });
    route<MBCmdRStartGame>(ids::kStartGame, [](MBCmdRStartGame& p) { controller()->startGame(p); });
    route<HeaderOnly>(ids::kEndGame, [](HeaderOnly&) { controller()->endGame(); });
    route<MBCmdRReady>(ids::kReady, [](MBCmdRReady& p) { controller()->ready(p.chair); });
    route<MBCmdRUnReady>(ids::kUnReady, [](MBCmdRUnReady& p) { controller()->unready(p.chair); });
    route<HeaderOnly>(ids::kRequestSendCards, [](HeaderOnly&) { controller()->requestSendCards(); });
    route<MBCmdRCompareChi>(ids::kCompareChi, [](MBCmdRCompareChi& p) { controller()->compareChi(p); });
    route<MBCmdRXapBai>(ids::kXapBai, [](MBCmdRXapBai& p) { controller()->xapbai(p); });
    route<MBCmdRSummary>(ids::kSummary, [](MBCmdRSummary& p) { controller()->sumary(p); });
    route<MBCmdRSoBai>(ids::kSoBai, [](MBCmdRSoBai& p) { controller()->sobai(p); });
    route<MBCmdRShowChiIndex>(ids::kShowChiIndex,
                              [](MBCmdRShowChiIndex& p) { controller()->showChiIndex(p.chiIndex); });
    route<MBCmdREndCards>(ids::kEndCards, [](MBCmdREndCards& p) { controller()->notiEndCards(p); });
    route<MBCmdRViewInfo>(ids::kViewInfo, [](MBCmdRViewInfo& p) { controller()->receiveViewInfo(p); });
    // The server's 3100 is read and changes nothing.
    route<MBCmdRRequestViewInfo>(ids::kRequestViewInfo, [](MBCmdRRequestViewInfo&) {});
}

// Filters by command id before any body is parsed; a null packet is ignored.
void SocketListenerMB::onReceived(CPacket* packet) {
    if (!packet) return;
    const int16_t command = packet->commandId;
    // The room history is no business of this table; chat, emoticons and the jackpot are.
    if (command == 2007 || command == TableCommandIds::kRoomHistoryChat) return;
    receiveTable(*packet);
}
