/*
 * Connects Tien Len packets to the open table's controller. The constructor registers a reader and
 * a handler for each command, and onReceived gives arriving packets to receiveTable, which decides
 * whether they reach those handlers.
 */
#include "games/tlmn/SocketListenerTLMN.h"

#include "games/tlmn/TLMNCmdRChopMoney.h"
#include "games/tlmn/TLMNCmdREndCard.h"
#include "games/tlmn/TLMNCmdRNewOwner.h"
#include "games/tlmn/TLMNCmdRReconnect.h"
#include "games/tlmn/TLMNCommandIds.h"
#include "games/tlmn/TLMNController.h"
#include "games/tlmn/TLMNView.h"

TableGate::SceneFactory SocketListenerTLMN::sceneFactory = &TLMNView::scene;

void SocketListenerTLMN::resetSceneFactory() {
    sceneFactory = &TLMNView::scene;
}

TLMNController* SocketListenerTLMN::controller() {
    // The shared pointer has the base type; the cast gives null when no table is open.
    return dynamic_cast<TLMNController*>(gameController);
}

SocketListenerTLMN::SocketListenerTLMN() : TurnTableListener("SocketListenerTLMN") {
    registerCommands();
}

void SocketListenerTLMN::registerCommands() {
    namespace ids = TLMNCommandIds;
    routeOpening<TLMNCmdRReconnect>(TLMNView::kViewTag);
    routeTurnCommands();
    // These handlers use controller() unchecked, relying on receiveTable to drop their commands
    // while it is null.
    route<TLMNCmdRNewOwner>(ids::kNewOwner,
                            [](TLMNCmdRNewOwner& p) { controller()->newOwner(p.ownerChair); });
    route<TLMNCmdRChopMoney>(ids::kChopMoney, [](TLMNCmdRChopMoney& p) { controller()->chopMoney(p); });
    route<TLMNCmdREndCard>(ids::kEndCard, [](TLMNCmdREndCard& p) { controller()->endCard(p); });
}

void SocketListenerTLMN::onReceived(CPacket* packet) {
    if (packet) receiveTable(*packet);
}
