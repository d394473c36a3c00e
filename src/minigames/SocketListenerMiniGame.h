#pragma once

#include "com/security/network/ClientListener.h"

// The per-game listener of a mini-game connection: it tells the mini-game controller when the
// connection is up or lost. The mini-game commands are decoded by the lobby dispatcher.
class SocketListenerMiniGame : public ClientListener {
public:
    void onFinishConnect(bool connected) override;
    void onDisconnected(int code) override;
    void onReceived(CPacket* packet) override;
};
