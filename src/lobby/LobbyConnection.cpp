/*
 * Gives the lobby one replaceable access point to the game server connection. Callers fetch the
 * object with get(), and its virtual methods pass straight through to the SocketEV singleton. No
 * connection state is kept here; the only thing shared is the pointer set by install().
 */
#include "lobby/LobbyConnection.h"

#include "com/security/network/SocketEV.h"

namespace {
LobbyConnection g_socketConnection;
LobbyConnection* g_installed = nullptr;
}  // namespace

LobbyConnection* LobbyConnection::get() {
    // Decided anew on each call, so an install() affects later get() calls but not a pointer a
    // caller already holds.
    return g_installed ? g_installed : &g_socketConnection;
}

void LobbyConnection::install(LobbyConnection* connection) {
    // Only the pointer is stored: whoever installs an object must restore null before destroying
    // it.
    g_installed = connection;
}

bool LobbyConnection::isConnecting() {
    return SocketEV::getInstance()->isConnecting();
}

void LobbyConnection::disconnect() {
    SocketEV::getInstance()->disconnect();
}

std::string LobbyConnection::getLastGameKey() {
    return SocketEV::getInstance()->lastGameKey;
}

void LobbyConnection::setGameId(const std::string& gameKey) {
    SocketEV::getInstance()->setGameId(gameKey);
}

std::string LobbyConnection::getGameId() {
    return SocketEV::getInstance()->getGameId();
}

void LobbyConnection::setListener(ClientListener* lobby, ClientListener* game) {
    SocketEV::getInstance()->setListener(lobby, game);
}

ClientListener* LobbyConnection::getListener() {
    return SocketEV::getInstance()->getListener();
}

void LobbyConnection::connect(const std::string& host, int port) {
    SocketEV::getInstance()->connect(host, port);
}

void LobbyConnection::send(CPacket* packet) {
    SocketEV::getInstance()->send(packet);
}
