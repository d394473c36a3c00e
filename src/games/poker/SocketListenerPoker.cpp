/*
 * Connects the poker table's network commands to its controller. The constructor registers one
 * route per command, and onReceived filters packets before passing them to the frame's table
 * handling. The join and reconnect routes open the table; the routes after them expect it to be
 * open. Handlers look the controller up for each packet instead of holding a pointer, so they
 * follow whichever table is current.
 */
#include "games/poker/SocketListenerPoker.h"

#include "games/poker/CmdReceivePokerChangeTurn.h"
#include "games/poker/CmdReceivePokerCommunityCards.h"
#include "games/poker/CmdReceivePokerGetMoneyFromWallet.h"
#include "games/poker/CmdReceivePokerPlayerAction.h"
#include "games/poker/CmdReceivePokerPlayerConfirmAction.h"
#include "games/poker/CmdReceivePokerPotInfo.h"
#include "games/poker/CmdReceivePokerRequestViewInfo.h"
#include "games/poker/CmdReceivePokerStartGame.h"
#include "games/poker/CmdReceivePokerSuggestButtonGetMoney.h"
#include "games/poker/CmdReceivePokerSummary.h"
#include "games/poker/CmdReceivePokerTableReconnect.h"
#include "games/poker/CmdReceivePokerUpdateAutoStart.h"
#include "games/poker/CmdReceivePokerUserExitRoom.h"
#include "games/poker/PockerView.h"
#include "games/poker/PokerCommandIds.h"
#include "games/poker/PokerController.h"
#include "games/poker/PokerReceiveKickFromRoom.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"
#include "ui/WaitingScreen.h"

// Shared by the join and reconnect routes, so a replacement affects both until resetSceneFactory
// is called.
TableGate::SceneFactory SocketListenerPoker::sceneFactory = &PockerView::scene;

void SocketListenerPoker::resetSceneFactory() {
    sceneFactory = &PockerView::scene;
}

// Gives null both when there is no game controller and when the current one belongs to another
// kind of table.
PokerController* SocketListenerPoker::controller() {
    return dynamic_cast<PokerController*>(gameController);
}

// The routes are in place as soon as the object exists, so no separate setup call is needed.
SocketListenerPoker::SocketListenerPoker() : TableListener("SocketListenerPoker") {
    registerCommands();
}

void SocketListenerPoker::registerCommands() {
    namespace ids = PokerCommandIds;
    // Opening comes before the controller lookup, since the table's controller is what receives
    // the join data. The null test covers the case where no poker controller is there after
    // opening.
    route<CmdReceiveJoinRoomSuccess>(TableCommandIds::kJoinRoomSuccess, [](CmdReceiveJoinRoomSuccess& p) {
        WaitingScreen::stopWaitingScreen();
        TableGate::open(gameController, sceneFactory, PockerView::kViewTag, true);
        if (PokerController* c = controller()) c->joinRoomSuccess(p);
    });
    // The gate is called before restoreOrLeave so that the restore has a table to work on. The
    // last argument differs from the join's, and the waiting screen is not stopped here.
    route<CmdReceivePokerTableReconnect>(ids::kTableReconnect, [](CmdReceivePokerTableReconnect& p) {
        TableGate::open(gameController, sceneFactory, PockerView::kViewTag, false);
        restoreOrLeave(p);
    });
    // From here on the handlers use controller() without a null test. They rely on table commands
    // being dropped until a poker table is open, so a new route of this kind must keep to that
    // rule.
    route<CmdReceiveNewUserJoin>(TableCommandIds::kNewUserJoin,
                                 [](CmdReceiveNewUserJoin& p) { controller()->notiUserJoinRoom(p); });
    // Only the chair is handed on, so the controller does not depend on the packet type.
    route<CmdReceivePokerUserExitRoom>(
        ids::kUserExitRoom, [](CmdReceivePokerUserExitRoom& p) { controller()->userExitRoom(p.chair); });
    route<PokerReceiveKickFromRoom>(
        ids::kKickFromRoom, [](PokerReceiveKickFromRoom& p) { controller()->kickRoom(p.chair, p.reason); });
    route<CmdReceivePokerUpdateAutoStart>(
        ids::kUpdateAutoStart, [](CmdReceivePokerUpdateAutoStart& p) { controller()->updateAutoStart(p); });
    route<CmdReceivePokerStartGame>(ids::kStartGame,
                                    [](CmdReceivePokerStartGame& p) { controller()->startGame(p); });
    route<CmdReceivePokerPlayerAction>(ids::kPlayerAction,
                                       [](CmdReceivePokerPlayerAction& p) { controller()->playerAction(p); });
    // The waiting screen is taken down before the controller reacts, so that anything the
    // controller puts up afterwards is not removed by this stop.
    route<CmdReceivePokerGetMoneyFromWallet>(ids::kGetMoneyFromWallet,
                                             [](CmdReceivePokerGetMoneyFromWallet& p) {
                                                 WaitingScreen::stopWaitingScreen();
                                                 controller()->getMoneyFromWallet(p);
                                             });
    route<CmdReceivePokerSummary>(ids::kSummary, [](CmdReceivePokerSummary& p) { controller()->sumary(p); });
    route<CmdReceivePokerCommunityCards>(
        ids::kCommunityCards, [](CmdReceivePokerCommunityCards& p) { controller()->communityCards(p); });
    route<CmdReceivePokerSuggestGetMoneyFromWallet>(
        ids::kSuggestGetMoneyFromWallet,
        [](CmdReceivePokerSuggestGetMoneyFromWallet& p) { controller()->suggestGetMoneyFromWallet(p); });
    route<CmdReceivePokerChangeTurn>(ids::kChangeTurn,
                                     [](CmdReceivePokerChangeTurn& p) { controller()->changeTurn(p); });
    route<CmdReceivePokerPlayerConfirmAction>(
        ids::kPlayerConfirmAction,
        [](CmdReceivePokerPlayerConfirmAction& p) { controller()->confirmPlayerAction(p); });
    route<CmdReceivePokerPotInfo>(ids::kPotInfo,
                                  [](CmdReceivePokerPotInfo& p) { controller()->pokerPotInfo(p); });
    // Stops the waiting screen first, in the same order as the wallet reply above.
    route<CmdReceivePokerSuggestButtonGetMoney>(ids::kSuggestButtonGetMoney,
                                                [](CmdReceivePokerSuggestButtonGetMoney& p) {
                                                    WaitingScreen::stopWaitingScreen();
                                                    controller()->suggestButtonGetMoney(p);
                                                });
    route<CmdReceivePokerRequestViewInfo>(
        ids::kRequestViewInfo, [](CmdReceivePokerRequestViewInfo& p) { controller()->receiveViewInfo(p); });
    // Registered directly with an empty handler: the command is accepted without being parsed and
    // changes nothing at the table.
    m_router.add(this, static_cast<uint16_t>(ids::kViewInfo), [](CPacket&) {});
}

// Null packets and lobby-only commands end here. The null test must stay first, because the second
// test reads the command id.
void SocketListenerPoker::onReceived(CPacket* packet) {
    if (!packet || isLobbyOnly(packet->commandId)) return;
    receiveTable(*packet);
}
