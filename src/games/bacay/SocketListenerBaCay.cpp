#include "games/bacay/SocketListenerBaCay.h"

#include "com/security/network/CPacket.h"
#include "games/table/BaseController.h"

BaseController* SocketListenerBaCay::gameController = nullptr;

void SocketListenerBaCay::onFinishConnect(bool) {}

void SocketListenerBaCay::onDisconnected(int) {}

void SocketListenerBaCay::onReceived(CPacket* packet) {
    const int command = packet->commandId;
    if (command == 3005 || command == 3900) m_inRoom = true;
    if (!m_inRoom) {
        if (command >= 3300 && command <= 3399) m_earlyGameCommand = true;
        return;
    }
    // Joining creates the controller; until then there is nothing to drive.
    if (!gameController) return;
}
