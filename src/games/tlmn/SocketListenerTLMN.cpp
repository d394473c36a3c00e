#include "games/tlmn/SocketListenerTLMN.h"

#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"
#include "games/tlmn/TLMNCmdRAutoStart.h"
#include "games/tlmn/TLMNCmdRChangeTurn.h"
#include "games/tlmn/TLMNCmdRChopMoney.h"
#include "games/tlmn/TLMNCmdREndCard.h"
#include "games/tlmn/TLMNCmdRGameEnd.h"
#include "games/tlmn/TLMNCmdRGameResult.h"
#include "games/tlmn/TLMNCmdRGameStart.h"
#include "games/tlmn/TLMNCmdRKick.h"
#include "games/tlmn/TLMNCmdRMyCards.h"
#include "games/tlmn/TLMNCmdRNewOwner.h"
#include "games/tlmn/TLMNCmdRPassTurn.h"
#include "games/tlmn/TLMNCmdRPassTurnInfo.h"
#include "games/tlmn/TLMNCmdRPlayCard.h"
#include "games/tlmn/TLMNCmdRPlayerLeft.h"
#include "games/tlmn/TLMNCmdRReconnect.h"
#include "games/tlmn/TLMNCmdRSuddenWin.h"
#include "games/tlmn/TLMNCmdRUpdateMatch.h"
#include "games/tlmn/TLMNCmdRViewInfo.h"
#include "games/tlmn/TLMNCommandIds.h"
#include "games/tlmn/TLMNController.h"
#include "games/tlmn/TLMNView.h"

TableGate::SceneFactory SocketListenerTLMN::sceneFactory = &TLMNView::scene;

void SocketListenerTLMN::resetSceneFactory() {
    sceneFactory = &TLMNView::scene;
}

TLMNController* SocketListenerTLMN::controller() {
    return dynamic_cast<TLMNController*>(gameController);
}

SocketListenerTLMN::SocketListenerTLMN() : TableListener("SocketListenerTLMN") {
    registerCommands();
}

void SocketListenerTLMN::registerCommands() {
    namespace ids = TLMNCommandIds;
    route<CmdReceiveJoinRoomSuccess>(TableCommandIds::kJoinRoomSuccess, [](CmdReceiveJoinRoomSuccess& p) {
        if (TableGate::open(gameController, sceneFactory, TLMNView::kViewTag, true))
            if (TLMNController* c = controller()) c->joinRoomSuccess(p);
    });
    route<TLMNCmdRReconnect>(TableCommandIds::kReconnect, [](TLMNCmdRReconnect& p) {
        if (TableGate::open(gameController, sceneFactory, TLMNView::kViewTag, false))
            if (TLMNController* c = controller()) c->tableInfoReconnect(p);
    });
    route<CmdReceiveNewUserJoin>(TableCommandIds::kNewUserJoin,
                                 [](CmdReceiveNewUserJoin& p) { controller()->newUserJoin(p); });
    route<TLMNCmdRPlayerLeft>(ids::kPlayerLeft,
                              [](TLMNCmdRPlayerLeft& p) { controller()->playerLeft(p.chair); });
    route<TLMNCmdRKick>(ids::kKicked, [](TLMNCmdRKick& p) { controller()->kicked(p.chair, p.reason); });
    route<TLMNCmdRNewOwner>(ids::kNewOwner,
                            [](TLMNCmdRNewOwner& p) { controller()->newOwner(p.ownerChair); });
    route<TLMNCmdRAutoStart>(ids::kAutoStart,
                             [](TLMNCmdRAutoStart& p) { controller()->autoStart(p.seconds); });
    route<TLMNCmdRGameStart>(ids::kGameStart, [](TLMNCmdRGameStart& p) { controller()->gameStart(p); });
    route<TLMNCmdRGameEnd>(ids::kGameEnd, [](TLMNCmdRGameEnd&) { controller()->gameEnd(); });
    route<TLMNCmdRGameResult>(ids::kGameResult, [](TLMNCmdRGameResult& p) { controller()->gameResult(p); });
    route<TLMNCmdRChangeTurn>(ids::kChangeTurn, [](TLMNCmdRChangeTurn& p) { controller()->changeTurn(p); });
    route<TLMNCmdRSuddenWin>(ids::kSuddenWin,
                             [](TLMNCmdRSuddenWin& p) { controller()->suddenWin(p.chair, p.kind); });
    route<TLMNCmdRMyCards>(ids::kMyCards, [](TLMNCmdRMyCards& p) { controller()->myCards(p.ids); });
    route<TLMNCmdRPlayCard>(ids::kPlayCard,
                            [](TLMNCmdRPlayCard& p) { controller()->playCard(p.ids, p.chair); });
    route<TLMNCmdRPassTurn>(ids::kPassTurn, [](TLMNCmdRPassTurn& p) { controller()->passTurn(p.chair); });
    route<TLMNCmdRPassTurnInfo>(ids::kPassTurnInfo,
                                [](TLMNCmdRPassTurnInfo& p) { controller()->passTurnInfo(p.flags); });
    route<TLMNCmdRChopMoney>(ids::kChopMoney, [](TLMNCmdRChopMoney& p) { controller()->chopMoney(p); });
    route<TLMNCmdREndCard>(ids::kEndCard, [](TLMNCmdREndCard& p) { controller()->endCard(p); });
    route<TLMNCmdRUpdateMatch>(ids::kUpdateMatch,
                               [](TLMNCmdRUpdateMatch& p) { controller()->updateMatch(p); });
    route<TLMNCmdRViewInfo>(ids::kViewInfo, [](TLMNCmdRViewInfo& p) { controller()->notifyViewInfo(p); });
    m_router.add(this, static_cast<uint16_t>(ids::kDeterminePlayer),
                 [](CPacket&) { controller()->determinePlayer(); });
}

void SocketListenerTLMN::onReceived(CPacket* packet) {
    if (!packet) return;
    const int16_t command = packet->commandId;
    const bool opens = command == TableCommandIds::kJoinRoomSuccess || command == TableCommandIds::kReconnect;
    if (!opens && !controller()) return;
    // The room commands every table shares (chat, emoticons, history, jackpot).
    if (!opens && controller()->onRoomCommand(*packet)) return;
    // Lobby commands reach this listener too; they are the lobby dispatcher's.
    deliverOwn(*packet);
}
