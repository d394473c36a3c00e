#include "games/maubinh/SocketListenerMB.h"

#include "games/table/BaseController.h"

BaseController* SocketListenerMB::gameController = nullptr;

void SocketListenerMB::onFinishConnect(bool) {}

void SocketListenerMB::onDisconnected(int) {}

void SocketListenerMB::onReceived(CPacket* packet) {
    // Table packets mean nothing before the table is joined; joining creates the controller.
    if (!gameController) return;
    (void)packet;
}
