/*
 * Passes a successful connect and each disconnect on to the one mini-game controller; a failed
 * connect and received packets are ignored here.
 */
#include "minigames/SocketListenerMiniGame.h"

#include "minigames/MiniGameController.h"

void SocketListenerMiniGame::onFinishConnect(bool connected) {
    if (connected) MiniGameController::getInstance()->onConnectSuccess();
}

void SocketListenerMiniGame::onDisconnected(int) {
    MiniGameController::getInstance()->onDisconnect();
}

void SocketListenerMiniGame::onReceived(CPacket*) {}
