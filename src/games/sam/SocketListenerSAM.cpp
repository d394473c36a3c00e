#include "games/sam/SocketListenerSAM.h"

#include "games/table/BaseController.h"

BaseController* SocketListenerSAM::gameController = nullptr;

void SocketListenerSAM::onFinishConnect(bool) {}

void SocketListenerSAM::onDisconnected(int) {}

void SocketListenerSAM::onReceived(CPacket* packet) {
    // Table packets mean nothing before the table is joined; joining creates the controller.
    if (!gameController) return;
    (void)packet;
}
