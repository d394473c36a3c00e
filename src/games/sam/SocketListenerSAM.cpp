#include "games/sam/SocketListenerSAM.h"

#include "games/sam/SAMCmdREndCard.h"
#include "games/sam/SAMCmdRNewOwner.h"
#include "games/sam/SAMCmdRReconnect.h"
#include "games/sam/SAMCmdRSamChair.h"
#include "games/sam/SAMCmdRSamFailed.h"
#include "games/sam/SAMCmdRSamPrompt.h"
#include "games/sam/SAMCommandIds.h"
#include "games/sam/SAMController.h"
#include "games/sam/SAMView.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"
#include "games/tlmn/TLMNCmdRAutoStart.h"
#include "games/tlmn/TLMNCmdRChangeTurn.h"
#include "games/tlmn/TLMNCmdRChopMoney.h"
#include "games/tlmn/TLMNCmdRGameEnd.h"
#include "games/tlmn/TLMNCmdRGameResult.h"
#include "games/tlmn/TLMNCmdRGameStart.h"
#include "games/tlmn/TLMNCmdRKick.h"
#include "games/tlmn/TLMNCmdRMyCards.h"
#include "games/tlmn/TLMNCmdRPassTurn.h"
#include "games/tlmn/TLMNCmdRPassTurnInfo.h"
#include "games/tlmn/TLMNCmdRPlayCard.h"
#include "games/tlmn/TLMNCmdRPlayerLeft.h"
#include "games/tlmn/TLMNCmdRSuddenWin.h"
#include "games/tlmn/TLMNCmdRUpdateMatch.h"
#include "games/tlmn/TLMNCmdRViewInfo.h"

TableGate::SceneFactory SocketListenerSAM::sceneFactory = &SAMView::scene;

void SocketListenerSAM::resetSceneFactory() {
    sceneFactory = &SAMView::scene;
}

SAMController* SocketListenerSAM::controller() {
    return dynamic_cast<SAMController*>(gameController);
}

SocketListenerSAM::SocketListenerSAM() : TableListener("SocketListenerSAM") {
    registerCommands();
}

void SocketListenerSAM::registerCommands() {
    // Sam shares these commands' bytes with Tien Len, so it reads them with the same packets.
    namespace ids = TLMNCommandIds;
    namespace sam = SAMCommandIds;
    route<CmdReceiveJoinRoomSuccess>(TableCommandIds::kJoinRoomSuccess, [](CmdReceiveJoinRoomSuccess& p) {
        if (TableGate::open(gameController, sceneFactory, SAMView::kViewTag, true))
            if (SAMController* c = controller()) c->joinRoomSuccess(p);
    });
    route<SAMCmdRReconnect>(TableCommandIds::kReconnect, [](SAMCmdRReconnect& p) {
        if (TableGate::open(gameController, sceneFactory, SAMView::kViewTag, false))
            if (SAMController* c = controller()) c->tableInfoReconnect(p);
    });
    route<CmdReceiveNewUserJoin>(TableCommandIds::kNewUserJoin,
                                 [](CmdReceiveNewUserJoin& p) { controller()->newUserJoin(p); });
    route<TLMNCmdRPlayerLeft>(ids::kPlayerLeft,
                              [](TLMNCmdRPlayerLeft& p) { controller()->playerLeft(p.chair); });
    route<TLMNCmdRKick>(ids::kKicked, [](TLMNCmdRKick& p) { controller()->kicked(p.chair, p.reason); });
    route<SAMCmdRNewOwner>(ids::kNewOwner, [](SAMCmdRNewOwner& p) { controller()->newOwner(p.ownerChair); });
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
    route<TLMNCmdRChopMoney>(ids::kChopMoney, [](TLMNCmdRChopMoney& p) { controller()->moveMoney(p); });
    route<SAMCmdREndCard>(ids::kEndCard, [](SAMCmdREndCard& p) { controller()->endCard(p); });
    route<TLMNCmdRUpdateMatch>(ids::kUpdateMatch,
                               [](TLMNCmdRUpdateMatch& p) { controller()->updateMatch(p); });
    route<TLMNCmdRViewInfo>(ids::kViewInfo, [](TLMNCmdRViewInfo& p) { controller()->notifyViewInfo(p); });
    m_router.add(this, static_cast<uint16_t>(ids::kDeterminePlayer),
                 [](CPacket&) { controller()->determinePlayer(); });
    route<SAMCmdRSamChair>(sam::kSamDeclared, [](SAMCmdRSamChair& p) { controller()->samDeclared(p.chair); });
    route<SAMCmdRSamChair>(sam::kSamSucceeded,
                           [](SAMCmdRSamChair& p) { controller()->samSucceeded(p.chair); });
    route<SAMCmdRSamFailed>(sam::kSamFailed,
                            [](SAMCmdRSamFailed& p) { controller()->samFailed(p.declarer, p.blocker); });
    route<SAMCmdRSamPrompt>(sam::kSamPrompt, [](SAMCmdRSamPrompt& p) { controller()->samPrompt(p.seconds); });
    route<SAMCmdRSamChair>(sam::kSamCanceled, [](SAMCmdRSamChair& p) { controller()->samCanceled(p.chair); });
}

void SocketListenerSAM::onReceived(CPacket* packet) {
    if (!packet) return;
    const int16_t command = packet->commandId;
    const bool opens = command == TableCommandIds::kJoinRoomSuccess || command == TableCommandIds::kReconnect;
    if (!opens && !controller()) return;
    // The room commands every table shares (chat, emoticons, history, jackpot).
    if (!opens && controller()->onRoomCommand(*packet)) return;
    // Lobby commands reach this listener too; they are the lobby dispatcher's.
    deliverOwn(*packet);
}
