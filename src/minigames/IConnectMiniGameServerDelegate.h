#pragma once

#include <string>

// Told when a mini-game connection starts, so that it can register with the new lobby
// dispatcher. Registers itself with the mini-game controller while it exists.
class IConnectMiniGameServerDelegate {
public:
    IConnectMiniGameServerDelegate();
    virtual ~IConnectMiniGameServerDelegate();
    IConnectMiniGameServerDelegate(const IConnectMiniGameServerDelegate&) = delete;
    IConnectMiniGameServerDelegate& operator=(const IConnectMiniGameServerDelegate&) = delete;

    virtual void connectToMiniGameServer(std::string gameId) = 0;
};
