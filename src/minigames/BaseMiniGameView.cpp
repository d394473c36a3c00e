/*
 * Ties a mini-game window's life to the controller and the connection. The constructor registers
 * it, onEnter asks for the game state at a table, onExit gives up the updates and in mini-game
 * mode also sends the quit command, and the destructor unregisters it. Closing relies on
 * removeFromParent leading to onExit.
 */
#include "minigames/BaseMiniGameView.h"

#include "com/security/model/RoomVO.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"
#include "com/security/network/SocketEV.h"
#include "engine/base/Log.h"
#include "minigames/MiniGameController.h"

BaseMiniGameView::BaseMiniGameView(std::string gameId) : m_gameId(std::move(gameId)) {
    MiniGameController::getInstance()->setGameView(m_gameId, this);
}

BaseMiniGameView::~BaseMiniGameView() {
    // Clears the entry so that the controller keeps no pointer to a destroyed window.
    MiniGameController::getInstance()->setGameView(m_gameId, nullptr);
    // The detector forgets this delegate in the base destructor, and only this one.
    if (SocketEV::getInstance()->isMiniGame()) RoomVO::outRoomReason = RoomVO::kReasonClientClosed;
}

void BaseMiniGameView::onDisconnect() {
    ENG_LOGI("BaseMiniGameView: connection has been lost.");
    SocketEV::getInstance()->onDisconnected(0);
}

void BaseMiniGameView::onCloseBtnClicked(eng::Ref*) {
    if (SocketEV::getInstance()->isMiniGame()) ScreenPort::get()->startWaitingScreen(0);
    // Kept last, because removal may release the final reference to this window.
    removeFromParent();
}

void BaseMiniGameView::onEnter() {
    eng::LayerColor::onEnter();
    // In mini-game mode the dispatcher asks for the state after login.
    if (!SocketEV::getInstance()->isMiniGame()) MiniGameController::getInstance()->sendReqGameInfo(m_gameId);
}

void BaseMiniGameView::onExit() {
    MiniGameController* controller = MiniGameController::getInstance();
    // Sent in both modes, and ahead of the quit command while the connection is still up.
    controller->sendUnregister(m_gameId);
    SocketEV* socket = SocketEV::getInstance();
    if (socket->isMiniGame()) {
        // The client ends this connection itself: no lost-connection message.
        ScreenPort::get()->setLobbyQuitGame(true);
        // Both quit flags are set before the packet goes out, so they already hold when the server
        // closes the connection.
        MiniGameController::isQuitGame = true;
        CPacket quit(1000);
        quit.commandId = CommandIds::kMiniGameQuit;
        socket->send(&quit);
    }
    eng::LayerColor::onExit();
}
