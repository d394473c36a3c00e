#pragma once

#include "com/security/network/ClientListener.h"

class BaseController;

// The per-game listener of a Poker table ("Poker"). Connection events are the lobby dispatcher's.
class SocketListenerPoker : public ClientListener {
public:
    // The controller of the open table, null when none. Owned here; the lobby dispatcher frees
    // it when the server confirms leaving or the connection is lost.
    static BaseController* gameController;

    void onFinishConnect(bool connected) override;
    void onDisconnected(int code) override;
    void onReceived(CPacket* packet) override;
};
