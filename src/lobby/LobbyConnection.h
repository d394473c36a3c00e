#pragma once

#include <string>

class CPacket;
class ClientListener;

// What the lobby asks of the one game-server connection. The default forwards every call to the
// socket manager; a test installs a recorder in its place.
class LobbyConnection {
public:
    virtual ~LobbyConnection() = default;

    // The installed connection, or the one over the socket manager.
    static LobbyConnection* get();
    // Installs `connection` (not owned); null restores the socket manager's.
    static void install(LobbyConnection* connection);

    virtual bool isConnecting();
    virtual void disconnect();
    // Game key of the table open when the last connection was lost; "" when none.
    virtual std::string getLastGameKey();
    virtual void setGameId(const std::string& gameKey);
    virtual std::string getGameId();
    // Takes both listeners (the game one may be null).
    virtual void setListener(ClientListener* lobby, ClientListener* game);
    // The lobby dispatcher of the current connection, or null.
    virtual ClientListener* getListener();
    virtual void connect(const std::string& host, int port);
    // The caller keeps the packet; dropped with a log line while no connection is open.
    virtual void send(CPacket* packet);
};
