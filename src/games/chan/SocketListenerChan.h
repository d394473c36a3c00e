#pragma once

#include "games/table/TableListener.h"

class ChanControllers;

// The per-game listener of the Chan table: its packets drive the open table's controller. No
// game key selects it yet; the table is opened only through the frame's gate.
class SocketListenerChan : public TableListener<SocketListenerChan> {
public:
    static constexpr const char* kGameKey = "Chan";

    // The open table's controller, null when none.
    static ChanControllers* controller();
    void onReceived(CPacket* packet) override;

private:
    // 3005: opens the table when none is open, then seats it from the packet.
    static void onJoinRoom(CPacket& packet);
};
