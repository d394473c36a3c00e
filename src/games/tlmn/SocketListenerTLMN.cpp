#include "games/tlmn/SocketListenerTLMN.h"

#include "games/table/BaseController.h"

BaseController* SocketListenerTLMN::gameController = nullptr;

void SocketListenerTLMN::onFinishConnect(bool) {}

void SocketListenerTLMN::onDisconnected(int) {}

void SocketListenerTLMN::onReceived(CPacket* packet) {
    // Table packets mean nothing before the table is joined; joining creates the controller.
    if (!gameController) return;
    (void)packet;
}
