/*
 * Turns packets for the Chan table into calls on the controller of the open table. A join packet
 * takes its own path, because it must work while no table is open: it opens one through TableGate
 * and then seats it. For the other commands onReceived() needs a live ChanControllers, picks the
 * packet class by command id and lets readThen() parse the body before the handler runs. The
 * shared state is gameController, which is looked up afresh through controller() instead of being
 * kept here.
 */
#include "games/chan/SocketListenerChan.h"

#include "com/security/network/SocketEV.h"
#include "engine/actions/Transition.h"
#include "engine/scene/Scene.h"
#include "games/chan/ChanCommandIds.h"
#include "games/chan/ChanControllers.h"
#include "games/chan/ChanView.h"
#include "games/chan/CmdReceiveChanBocCai.h"
#include "games/chan/CmdReceiveChanBocLoc.h"
#include "games/chan/CmdReceiveChanChiu.h"
#include "games/chan/CmdReceiveChanGetCard.h"
#include "games/chan/CmdReceiveChanJoinRoomSuccess.h"
#include "games/chan/CmdReceiveChanKickFromRoom.h"
#include "games/chan/CmdReceiveChanNewUserJoin.h"
#include "games/chan/CmdReceiveChanNewViewTakeChair.h"
#include "games/chan/CmdReceiveChanNotifyChangeTurn.h"
#include "games/chan/CmdReceiveChanNotifyGameEnd.h"
#include "games/chan/CmdReceiveChanNotifyGameStart.h"
#include "games/chan/CmdReceiveChanNotifyHoa.h"
#include "games/chan/CmdReceiveChanNotifyU.h"
#include "games/chan/CmdReceiveChanNotifyUpdateMyCard.h"
#include "games/chan/CmdReceiveChanThrowCard.h"
#include "games/chan/CmdReceiveChanUpdateAutoStart.h"
#include "games/chan/CmdReceiveChanUpdateMatch.h"
#include "games/chan/CmdReceiveChanUpdateOwnerRoom.h"
#include "games/chan/CmdReceiveChanUserExitRoom.h"
#include "games/table/TableGate.h"

namespace {

// Names this listener in the log line of a dropped packet.
constexpr const char* kWho = "SocketListenerChan";
constexpr float kMoveInTime = 0.5f;

// Reads the packet over the delivered body and hands it to `apply`; an unreadable one is
// dropped with one log line.
template <class Packet, class Apply>
void readThen(const CPacket& delivered, Apply apply) {
    // The typed packet is a local built from the delivered body, and the handler gets it by
    // reference, so a handler must copy what it wants to keep beyond the call.
    Packet packet(delivered.getData(), delivered.getCapacity());
    if (!packet.readData()) {
        logPacketDropped(kWho, delivered);
        return;
    }
    apply(packet);
}

}  // namespace

ChanControllers* SocketListenerChan::controller() {
    // The cast gives null both when no controller is set and when the one set is of another type,
    // so callers need only one null check.
    return dynamic_cast<ChanControllers*>(gameController);
}

void SocketListenerChan::onJoinRoom(CPacket& delivered) {
    CmdReceiveChanJoinRoomSuccess join(delivered.getData(), delivered.getCapacity());
    // Parsing comes before any change to the table, so an unreadable join leaves an open table and
    // its controller as they were.
    if (!join.readData()) {
        logPacketDropped(kWho, delivered);
        return;
    }
    // A controller whose table is gone opens nothing any more: free it so this join opens one.
    if (ChanControllers* open = controller())
        if (!open->getChanView()) closeTable("");
    TableGate::open(
        gameController, [] { return ChanView::scene(); }, ChanView::kViewTag, true,
        [](eng::Node* node) -> BaseController* {
            auto* view = dynamic_cast<ChanView*>(node);
            // A node that is not a ChanView yields no controller.
            return view ? view->takeController() : nullptr;
        },
        [](eng::Scene* scene) -> eng::TransitionScene* {
            return eng::TransitionMoveInL::create(kMoveInTime, scene);
        });
    // Looked up again because the controller may have been closed or created above. If there is
    // still none, the join data is dropped.
    if (ChanControllers* c = controller()) c->joinRoomSuccess(join);
}

void SocketListenerChan::onReceived(CPacket* packet) {
    if (!packet) return;
    CPacket& p = *packet;
    namespace id = ChanCommandIds;
    // Handled ahead of the controller check below, which would otherwise discard the join that
    // opens the first table.
    if (p.commandId == id::kJoinRoomSuccess) {
        onJoinRoom(p);
        return;
    }
    ChanControllers* c = controller();
    // Without an open Chan table the remaining commands have nothing to act on and are ignored
    // without a log line.
    if (!c) return;
    // The id and the packet class must be paired by hand, as the compiler cannot tell a mismatch.
    // A kThrowCard packet, for example, is read as CmdReceiveChanThrowCard and, if that succeeds,
    // goes to notifyThrow(). The lambdas capture the raw pointer c, which works because readThen()
    // calls them before it returns.
    switch (p.commandId) {
        case id::kNewUserJoin:
            readThen<CmdReceiveChanNewUserJoin>(p, [c](const auto& r) { c->newUserJoinRoom(r); });
            break;
        case id::kUserExitRoom:
            readThen<CmdReceiveChanUserExitRoom>(p, [c](const auto& r) { c->userExitRoom(r); });
            break;
        case id::kKickFromRoom:
            readThen<CmdReceiveChanKickFromRoom>(p, [c](const auto& r) { c->kickFromRoom(r); });
            break;
        case id::kUpdateOwnerRoom:
            readThen<CmdReceiveChanUpdateOwnerRoom>(p, [c](const auto& r) { c->updateOwnerRoom(r); });
            break;
        case id::kUpdateAutoStart:
            readThen<CmdReceiveChanUpdateAutoStart>(p, [c](const auto& r) { c->updateAutoStart(r); });
            break;
        case id::kNotifyGameStart:
            readThen<CmdReceiveChanNotifyGameStart>(p, [c](const auto& r) { c->notifyGameStart(r); });
            break;
        case id::kNotifyGameEnd:
            // The handler takes no data, yet the body must still parse before the end of the game
            // is announced. Chiu and hoa below follow the same rule.
            readThen<CmdReceiveChanNotifyGameEnd>(p, [c](const auto&) { c->notifyEndGame(); });
            break;
        case id::kGetCard:
            readThen<CmdReceiveChanGetCard>(p, [c](const auto& r) { c->notifyGet(r); });
            break;
        case id::kThrowCard:
            readThen<CmdReceiveChanThrowCard>(p, [c](const auto& r) { c->notifyThrow(r); });
            break;
        case id::kNotifyUpdateMyCard:
            readThen<CmdReceiveChanNotifyUpdateMyCard>(p, [c](const auto& r) { c->notifyUpdateMyCard(r); });
            break;
        case id::kNotifyChangeTurn:
            readThen<CmdReceiveChanNotifyChangeTurn>(p, [c](const auto& r) { c->notifyChangeTurn(r); });
            break;
        case id::kNotifyU:
            readThen<CmdReceiveChanNotifyU>(p, [c](const auto& r) { c->notifyU(r); });
            break;
        case id::kNewViewTakeChair:
            readThen<CmdReceiveChanNewViewTakeChair>(p, [c](const auto& r) { c->newViewerTakeChair(r); });
            break;
        case id::kUpdateMatch:
            readThen<CmdReceiveChanUpdateMatch>(p, [c](const auto& r) { c->updateMatch(r); });
            break;
        case id::kChiu:
            readThen<CmdReceiveChanChiu>(p, [c](const auto&) { c->notifyChiu(); });
            break;
        case id::kBocCai:
            readThen<CmdReceiveChanBocCai>(p, [c](const auto& r) { c->notifyBocCai(r); });
            break;
        case id::kBocLoc:
            readThen<CmdReceiveChanBocLoc>(p, [c](const auto& r) { c->notifyBocLoc(r); });
            break;
        case id::kNotifyHoa:
            readThen<CmdReceiveChanNotifyHoa>(p, [c](const auto&) { c->notifyHoa(); });
            break;
        default:
            // The ping answer and the lobby's commands (1006, 2003, 2007) are the lobby's.
            break;
    }
}
