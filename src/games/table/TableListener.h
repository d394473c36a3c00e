#pragma once

#include <cstdint>
#include <string>

#include "com/security/model/ScreenPort.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/ClientListener.h"
#include "com/security/network/CommandRouter.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListener.h"
#include "games/table/BaseController.h"
#include "games/table/TableCommandIds.h"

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

protected:
    // `who` starts the log lines of this table's commands.
    explicit TableListener(const char* who = "TableListener") : m_who(who), m_router(who) {}

    // Reads the packet with `Packet` and hands it to `apply`; an unreadable one is dropped with
    // one log line.
    template <class Packet, class Apply>
    void route(int16_t command, Apply apply) {
        const char* who = m_who;
        m_router.add(this, static_cast<uint16_t>(command), [apply, who](CPacket& delivered) {
            Packet packet(delivered.getData(), delivered.getCapacity());
            if (!packet.readData()) {
                logPacketDropped(who, delivered);
                return;
            }
            apply(packet);
        });
    }

    // A join (3005) or a restore (3900) opens the table; they are let through before it exists.
    static bool opensTable(int16_t command) {
        return command == TableCommandIds::kJoinRoomSuccess || command == TableCommandIds::kReconnect;
    }

    // The seated tables: until a join or a restore has made the controller every other command
    // is dropped; then the room commands every table shares (chat, emoticons, history, jackpot)
    // go to the controller, the rest to this table's own commands (lobby commands reach this
    // listener too and are the lobby dispatcher's).
    void receiveTable(CPacket& packet) {
        const bool opens = opensTable(packet.commandId);
        if (!opens && !Game::controller()) return;
        if (!opens && Game::controller()->onRoomCommand(packet)) return;
        deliverOwn(packet);
    }

    // Hands a table restore to the open table; one the server could not make (an error code)
    // leaves the table at once.
    template <class Restore>
    static void restoreOrLeave(Restore& table) {
        auto* controller = Game::controller();
        if (!controller) return;
        if (table.errorCode != 0)
            controller->requestReqQuit();
        else
            controller->infoTableReconnect(table);
    }

    // Commands of other families are no business of this table.
    void deliverOwn(CPacket& packet) {
        if (m_router.has(static_cast<uint16_t>(packet.commandId))) m_router.deliver(packet);
    }

    // Lobby commands every door table sees and leaves alone.
    static bool isLobbyOnly(int16_t command) {
        return command == 2007 || command == 1005 || command == 1006 || command == 2003;
    }

    // The house-banked door tables: the room info (`roomInfo`) stops the waiting screen and
    // opens the table, every other command waits for it; chat, emoticons and the chat history
    // go to the controller's room handling, the rest to this table's own commands.
    void receiveDoor(CPacket* packet, int16_t roomInfo) {
        if (!packet || isLobbyOnly(packet->commandId)) return;
        if (packet->commandId == roomInfo) ScreenPort::get()->stopWaitingScreen();
        if (!Game::controller() && packet->commandId != roomInfo) return;
        if (isRoomCommand(packet->commandId)) {
            Game::controller()->onRoomCommand(*packet);
            return;
        }
        deliverOwn(*packet);
    }

    const char* m_who;
    CommandRouter m_router;

private:
    static bool isRoomCommand(int16_t command) {
        return command == TableCommandIds::kChatMessage || command == TableCommandIds::kEmoticon ||
               command == TableCommandIds::kRoomHistoryChat;
    }
};

template <class Game>
BaseController* TableListener<Game>::gameController = nullptr;
