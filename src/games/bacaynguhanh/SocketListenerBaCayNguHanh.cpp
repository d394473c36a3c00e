#include "games/bacaynguhanh/SocketListenerBaCayNguHanh.h"

#include "games/table/BaseController.h"

BaseController* SocketListenerBaCayNguHanh::gameController = nullptr;

void SocketListenerBaCayNguHanh::onFinishConnect(bool) {}

void SocketListenerBaCayNguHanh::onDisconnected(int) {}

void SocketListenerBaCayNguHanh::onReceived(CPacket* packet) {
    // Table packets mean nothing before the table is joined; joining creates the controller.
    if (!gameController) return;
    (void)packet;
}
