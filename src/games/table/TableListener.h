#pragma once

#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/ClientListener.h"
#include "com/security/network/SocketListener.h"
#include "games/table/BaseController.h"

// What the per-game listeners share. `Game` is the listener itself (SocketListenerTLMN and so
// on); each gets its own class-wide `gameController`, the controller of the open table, null
// when none. It is owned here: the lobby dispatcher frees it through closeTable when the server
// confirms leaving or the connection is lost. Connection events are the lobby dispatcher's;
// table packets mean nothing before the table is joined (joining creates the controller).
template <class Game>
class TableListener : public ClientListener {
public:
    static BaseController* gameController;

    // The game key the next connection goes to when this game's table was open; a game with
    // more than one key (Tien Len) hides it.
    static std::string tableGameKey(const std::string& socketGameKey) {
        (void)socketGameKey;
        return Game::kGameKey;
    }

    // Frees the open table's controller; the game's key, "" when no table was open.
    static std::string closeTable(const std::string& socketGameKey) {
        BaseController* controller = gameController;
        if (!controller) return {};
        // Cleared first: whatever the controller's destructor reaches sees no table.
        gameController = nullptr;
        delete controller;
        return Game::tableGameKey(socketGameKey);
    }

    // Lets the lobby dispatcher free this game's table.
    static void registerTable() { SocketListener::addTableGame(&Game::closeTable); }

    void onFinishConnect(bool connected) override { (void)connected; }
    void onDisconnected(int code) override { (void)code; }
    void onReceived(CPacket* packet) override {
        if (!gameController || !packet) return;
    }
};

template <class Game>
BaseController* TableListener<Game>::gameController = nullptr;
