#include "games/baucua/SocketListenerBauCua.h"

#include "games/table/BaseController.h"

BaseController* SocketListenerBauCua::gameController = nullptr;

void SocketListenerBauCua::onFinishConnect(bool) {}

void SocketListenerBauCua::onDisconnected(int) {}

void SocketListenerBauCua::onReceived(CPacket* packet) {
    // Table packets mean nothing before the table is joined; joining creates the controller.
    if (!gameController) return;
    (void)packet;
}
