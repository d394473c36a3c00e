#pragma once

#include "games/table/TableListener.h"

// The per-game listener of a Ba Cay table ("BaCay").
class SocketListenerBaCay : public TableListener<SocketListenerBaCay> {
public:
    static constexpr const char* kGameKey = "BaCay";

    void onReceived(CPacket* packet) override;

    // Set by the join (3005) or the table restore (3900); before it table commands are dropped.
    bool isInRoom() const { return m_inRoom; }
    // A banker command (3300 to 3399) was dropped before joining.
    bool hadEarlyGameCommand() const { return m_earlyGameCommand; }

private:
    bool m_inRoom = false;
    bool m_earlyGameCommand = false;
};
