/*
 * Ties each Sam table command to the packet class that reads it and the controller method that
 * acts on it. The constructor registers the routes once; from then on onReceived passes packets to
 * the shared table code, which uses them. The controller is looked up anew for every command, so
 * no pointer to a closed table is kept here.
 */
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
#include "games/tlmn/TLMNCmdRChopMoney.h"

TableGate::SceneFactory SocketListenerSAM::sceneFactory = &SAMView::scene;

void SocketListenerSAM::resetSceneFactory() {
    sceneFactory = &SAMView::scene;
}

SAMController* SocketListenerSAM::controller() {
    // The cast gives null when no table is open or the open one belongs to another game.
    return dynamic_cast<SAMController*>(gameController);
}

SocketListenerSAM::SocketListenerSAM() : TurnTableListener("SocketListenerSAM") {
    registerCommands();
}

void SocketListenerSAM::registerCommands() {
    // Sam shares these commands' bytes with Tien Len, so it reads them with the same packets.
    namespace ids = TLMNCommandIds;
    namespace sam = SAMCommandIds;
    routeOpening<SAMCmdRReconnect>(SAMView::kViewTag);
    routeTurnCommands();
    // The handlers use controller() without a null check, so each of them needs an open Sam table
    // when it runs.
    route<SAMCmdRNewOwner>(ids::kNewOwner, [](SAMCmdRNewOwner& p) { controller()->newOwner(p.ownerChair); });
    route<TLMNCmdRChopMoney>(ids::kChopMoney, [](TLMNCmdRChopMoney& p) { controller()->moveMoney(p); });
    route<SAMCmdREndCard>(ids::kEndCard, [](SAMCmdREndCard& p) { controller()->endCard(p); });
    // Declared, succeeded and canceled carry just a chair, so they share one packet class; the
    // command id alone tells them apart.
    route<SAMCmdRSamChair>(sam::kSamDeclared, [](SAMCmdRSamChair& p) { controller()->samDeclared(p.chair); });
    route<SAMCmdRSamChair>(sam::kSamSucceeded,
                           [](SAMCmdRSamChair& p) { controller()->samSucceeded(p.chair); });
    route<SAMCmdRSamFailed>(sam::kSamFailed,
                            [](SAMCmdRSamFailed& p) { controller()->samFailed(p.declarer, p.blocker); });
    route<SAMCmdRSamPrompt>(sam::kSamPrompt, [](SAMCmdRSamPrompt& p) { controller()->samPrompt(p.seconds); });
    route<SAMCmdRSamChair>(sam::kSamCanceled, [](SAMCmdRSamChair& p) { controller()->samCanceled(p.chair); });
}

void SocketListenerSAM::onReceived(CPacket* packet) {
    if (packet) receiveTable(*packet);
}
