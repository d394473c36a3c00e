/*
 * Turns the network commands of a Ba Cay table into calls on its controller. The constructor ties
 * each command id to a handler, usually with a packet class that reads the body. onReceived drops
 * lobby commands and whatever comes before a join or restore, and passes the rest to receiveTable.
 * The join and restore handlers open the table through TableGate; the other handlers work on the
 * controller found in gameController, so the table has to be open before them.
 */
#include "games/bacay/SocketListenerBaCay.h"

#include "engine/base/Log.h"
#include "games/bacay/BaCayCmdRInfoTableReconnect.h"
#include "games/bacay/BaCayCmdRKickFromRoom.h"
#include "games/bacay/BaCayCmdRRequestViewInfo.h"
#include "games/bacay/BaCayCmdRStartGame.h"
#include "games/bacay/BaCayCmdRUpdateAutoStart.h"
#include "games/bacay/BaCayCmdRUserExitRoom.h"
#include "games/bacay/BaCayCommandIds.h"
#include "games/bacay/BaCayController.h"
#include "games/bacay/BaCayGameView.h"
#include "games/bacay/BaCayNotifyGameResult.h"
#include "games/bacay/BaCayReceiveBetError.h"
#include "games/bacay/BaCayReceiveBetExtraResult.h"
#include "games/bacay/BaCayReceiveBetStart.h"
#include "games/bacay/BaCayReceiveChangeDealer.h"
#include "games/bacay/BaCayReceiveInviteBetExtra.h"
#include "games/bacay/BaCayReceivePlayerBet.h"
#include "games/bacay/BaCayReceivePlayerCard.h"
#include "games/bacay/BaCayReceivePlayerJoinChicken.h"
#include "games/bacay/BaCayReceivePlayerShowCard.h"
#include "games/bacay/BaCayReceiveResponseBetExtra.h"
#include "games/bacay/BaCayReceiveRoomInfo.h"
#include "games/bacay/BaCayReceiveThiChuongResult.h"
#include "games/bacay/BaCayReceiveUpdatePlayerData.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"

TableGate::SceneFactory SocketListenerBaCay::sceneFactory = &BaCayGameView::scene;

// The factory is static and shared by all listeners, so a replacement lasts until this puts the Ba
// Cay scene back.
void SocketListenerBaCay::resetSceneFactory() {
    sceneFactory = &BaCayGameView::scene;
}

BaCayController* SocketListenerBaCay::controller() {
    // Null both when no game controller is set and when the current one is not a Ba Cay
    // controller, since dynamic_cast gives null in either case.
    return dynamic_cast<BaCayController*>(gameController);
}

SocketListenerBaCay::SocketListenerBaCay() : TableListener("SocketListenerBaCay") {
    // Done in the constructor, so the routes exist before the first packet can reach onReceived.
    registerCommands();
}

void SocketListenerBaCay::registerCommands() {
    namespace ids = BaCayCommandIds;
    // The table is opened before controller() is asked for, because the join data belongs to the
    // controller of the table just opened. The null check covers an open that leaves no Ba Cay
    // controller behind.
    route<CmdReceiveJoinRoomSuccess>(TableCommandIds::kJoinRoomSuccess, [](CmdReceiveJoinRoomSuccess& p) {
        ScreenPort::get()->stopWaitingScreen();
        TableGate::open(gameController, sceneFactory, BaCayGameView::kViewTag, true);
        if (BaCayController* c = controller()) c->joinRoomSuccess(p);
    });
    // Opens the table like the join, but with false as the last argument, and leaves the packet to
    // restoreOrLeave instead of calling the controller here.
    route<BaCayCmdRInfoTableReconnect>(ids::kTableReconnect, [](BaCayCmdRInfoTableReconnect& p) {
        TableGate::open(gameController, sceneFactory, BaCayGameView::kViewTag, false);
        restoreOrLeave(p);
    });
    // From here on the handlers use controller() directly and so need an open table. A new route
    // that can run without one has to test for null, as the join does.
    route<CmdReceiveNewUserJoin>(TableCommandIds::kNewUserJoin,
                                 [](CmdReceiveNewUserJoin& p) { controller()->notiUserJoinRoom(p); });
    route<BaCayCmdRUserExitRoom>(ids::kUserExitRoom,
                                 [](BaCayCmdRUserExitRoom& p) { controller()->userExitRoom(p.chair); });
    route<BaCayCmdRKickFromRoom>(ids::kKickFromRoom,
                                 [](BaCayCmdRKickFromRoom& p) { controller()->kickRoom(p.chair, p.reason); });
    route<BaCayCmdRUpdateAutoStart>(
        ids::kUpdateAutoStart, [](BaCayCmdRUpdateAutoStart& p) { controller()->updateAutoStart(p.seconds); });
    route<BaCayCmdRStartGame>(ids::kStartGame, [](BaCayCmdRStartGame& p) { controller()->startGame(p); });
    // This handler uses nothing from the body, so it goes straight to the router, without a packet
    // class to read.
    m_router.add(this, static_cast<uint16_t>(ids::kGameEnd), [](CPacket&) { controller()->notiGameEnd(); });
    route<BaCayCmdRRequestViewInfo>(ids::kViewInfo,
                                    [](BaCayCmdRRequestViewInfo& p) { controller()->receiveViewInfo(p); });
    route<BaCayReceiveInviteBetExtra>(ids::kInviteBetExtra, [](BaCayReceiveInviteBetExtra& p) {
        controller()->notiInviteBetExtra(p.chair, p.level);
    });
    route<BaCayReceivePlayerShowCard>(ids::kPlayerShowCard, [](BaCayReceivePlayerShowCard& p) {
        controller()->notiPlayerShowCard(p.chair, p.cards);
    });
    route<BaCayReceivePlayerJoinChicken>(ids::kPlayerJoinChicken, [](BaCayReceivePlayerJoinChicken& p) {
        controller()->notiPlayerJoinChicken(p.chair, p.chickenPot);
    });
    route<BaCayReceivePlayerBet>(
        ids::kPlayerBet, [](BaCayReceivePlayerBet& p) { controller()->notiPlayerBet(p.chair, p.bet); });
    // Unlike the show-card command, this one names no chair, because the cards are the player's
    // own.
    route<BaCayReceivePlayerCard>(
        ids::kPlayerCard, [](BaCayReceivePlayerCard& p) { controller()->receiveCard(p.cards, p.seconds); });
    route<BaCayReceiveBetStart>(ids::kBetStart,
                                [](BaCayReceiveBetStart& p) { controller()->betStart(p.seconds); });
    route<BaCayReceiveUpdatePlayerData>(ids::kUpdatePlayerData, [](BaCayReceiveUpdatePlayerData& p) {
        controller()->updatePlayerData(p.chair, p.gold);
    });
    // A refusal arrives with level 0, which is also a real level, so accepted is passed along to
    // tell the two apart.
    route<BaCayReceiveResponseBetExtra>(ids::kResponseBetExtra, [](BaCayReceiveResponseBetExtra& p) {
        controller()->notiResponeBetExtra(p.chair, p.level, p.accepted);
    });
    route<BaCayReceiveBetExtraResult>(
        ids::kBetExtraResult, [](BaCayReceiveBetExtraResult& p) { controller()->notiBetExtraResult(p); });
    route<BaCayReceiveRoomInfo>(ids::kRoomInfo, [](BaCayReceiveRoomInfo& p) {
        ENG_LOGD("Dearler:%d", p.info.bankerChair);
        controller()->setRoomInfo(p.info);
    });
    route<BaCayReceiveThiChuongResult>(ids::kThiChuongResult,
                                       [](BaCayReceiveThiChuongResult& p) { controller()->thiChuong(p); });
    route<BaCayReceiveChangeDealer>(
        ids::kChangeDealer, [](BaCayReceiveChangeDealer& p) { controller()->changeDealer(p.bankerChair); });
    route<BaCayNotifyGameResult>(ids::kGameResult,
                                 [](BaCayNotifyGameResult& p) { controller()->notiGameResult(p); });
    route<BaCayReceiveBetError>(ids::kBetError,
                                [](BaCayReceiveBetError& p) { controller()->notiBetError(p.error); });
}

void SocketListenerBaCay::onReceived(CPacket* packet) {
    // The null test must precede the read of commandId. Lobby commands leave before opensTable is
    // asked, so they cannot mark the room as entered.
    if (!packet || isLobbyOnly(packet->commandId)) return;
    const int16_t command = packet->commandId;
    // Set ahead of the gate below, so the join or restore itself gets through in the same call.
    // Nothing in this class sets it back to false.
    if (opensTable(command)) m_inRoom = true;
    if (!m_inRoom) {
        // Only the fact that a command came early is kept; the packet is dropped, not queued.
        // Before a join, 3303 sets the flag, while 3014 leaves it as it was.
        if (command >= 3300 && command <= 3399) m_earlyGameCommand = true;
        return;
    }
    receiveTable(*packet);
}
