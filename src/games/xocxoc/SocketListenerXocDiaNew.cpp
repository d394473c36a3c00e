#include "games/xocxoc/SocketListenerXocDiaNew.h"

#include "engine/base/Log.h"
#include "games/table/BaseController.h"

BaseController* SocketListenerXocDiaNew::gameController = nullptr;

void SocketListenerXocDiaNew::onFinishConnect(bool connected) {
    ENG_LOGD("SocketListenerXocDiaNew: connect finished: %d", connected ? 1 : 0);
}

void SocketListenerXocDiaNew::onDisconnected(int code) {
    ENG_LOGD("SocketListenerXocDiaNew: disconnected: %d", code);
}

void SocketListenerXocDiaNew::onReceived(CPacket* packet) {
    // Table packets mean nothing before the table is joined; joining creates the controller.
    if (!gameController) return;
    (void)packet;
}
