#include "games/daudit/SocketListenerDauDit.h"

#include "games/table/BaseController.h"

BaseController* SocketListenerDauDit::gameController = nullptr;

void SocketListenerDauDit::onFinishConnect(bool) {}

void SocketListenerDauDit::onDisconnected(int) {}

void SocketListenerDauDit::onReceived(CPacket* packet) {
    // Table packets mean nothing before the table is joined; joining creates the controller.
    if (!gameController) return;
    (void)packet;
}
