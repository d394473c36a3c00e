#include "games/bacay/SocketListenerBaCay.h"

#include "com/security/network/CommandIds.h"

void SocketListenerBaCay::onReceived(CPacket* packet) {
    if (!packet) return;
    const int command = packet->commandId;
    if (command == CommandIds::kJoinTable || command == CommandIds::kRestoreTable) m_inRoom = true;
    if (!m_inRoom) {
        if (command >= 3300 && command <= 3399) m_earlyGameCommand = true;
        return;
    }
    // Joining creates the controller; until then there is nothing to drive.
    if (!gameController) return;
}
