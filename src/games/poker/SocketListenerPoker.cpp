#include "games/poker/SocketListenerPoker.h"

#include "games/table/BaseController.h"

BaseController* SocketListenerPoker::gameController = nullptr;

void SocketListenerPoker::onFinishConnect(bool) {}

void SocketListenerPoker::onDisconnected(int) {}

void SocketListenerPoker::onReceived(CPacket* packet) {
    // Table packets mean nothing before the table is joined; joining creates the controller.
    if (!gameController) return;
    (void)packet;
}
