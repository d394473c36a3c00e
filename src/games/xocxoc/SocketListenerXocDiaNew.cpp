#include "games/xocxoc/SocketListenerXocDiaNew.h"

#include "engine/base/Log.h"

void SocketListenerXocDiaNew::onFinishConnect(bool connected) {
    ENG_LOGD("SocketListenerXocDiaNew: connect finished: %d", connected ? 1 : 0);
}

void SocketListenerXocDiaNew::onDisconnected(int code) {
    ENG_LOGD("SocketListenerXocDiaNew: disconnected: %d", code);
}
