#pragma once

class CPacket;

// Receives the events of one game-server connection, on the main thread.
class ClientListener {
public:
    virtual ~ClientListener() = default;

    // The connect attempt ended: true connected, false failed.
    virtual void onFinishConnect(bool connected) = 0;
    // The connection is gone: 3 lost, 0 declared dead by the keep-alive or a failed send.
    virtual void onDisconnected(int code) = 0;
    // One received packet with its header fields filled; valid only during the call.
    virtual void onReceived(CPacket* packet) = 0;
};
