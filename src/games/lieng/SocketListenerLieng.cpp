#include "games/lieng/SocketListenerLieng.h"

#include "games/table/BaseController.h"

BaseController* SocketListenerLieng::gameController = nullptr;

void SocketListenerLieng::onFinishConnect(bool) {}

void SocketListenerLieng::onDisconnected(int) {}

void SocketListenerLieng::onReceived(CPacket* packet) {
    // Table packets mean nothing before the table is joined; joining creates the controller.
    if (!gameController) return;
    (void)packet;
}
