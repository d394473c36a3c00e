#pragma once

#include "com/security/network/ClientListener.h"

class BaseController;

// The per-game listener of a Ba Cay table ("BaCay"). Connection events are the lobby dispatcher's.
class SocketListenerBaCay : public ClientListener {
public:
    // The controller of the open table, null when none. Owned here; the lobby dispatcher frees
    // it when the server confirms leaving or the connection is lost.
    static BaseController* gameController;

    void onFinishConnect(bool connected) override;
    void onDisconnected(int code) override;
    void onReceived(CPacket* packet) override;

    // Set by the join (3005) or the table restore (3900); before it table commands are dropped.
    bool isInRoom() const { return m_inRoom; }
    // A banker command (3300 to 3399) was dropped before joining.
    bool hadEarlyGameCommand() const { return m_earlyGameCommand; }

private:
    bool m_inRoom = false;
    bool m_earlyGameCommand = false;
};
