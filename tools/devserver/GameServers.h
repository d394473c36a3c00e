#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DevServer.h"
#include "GameTables.h"
#include "Scenario.h"
#include "SharedAccount.h"

namespace devserver {

// Whether the dev game server plays `game` (a key of kServedGames, or one --table takes).
bool playsGame(const std::string& game);
// The tables that play `game` with `seed` on the server's own clock.
TableOptions tableOptionsFor(const std::string& game, uint32_t seed);
// The bots' thinking time at the tables that have bots taking turns (Tien Len, Sam, Ba Cay).
void setBotSeconds(TableOptions& options, double seconds);
// What the lobby side of `game` answers beyond the lobby scenario (Poker's buy-in bounds).
void addGameScenario(const std::string& game, Scenario& scenario);

// Every game of the game page and Tai Xiu, each on its own listener (GameAddresses.h), in one
// process: a table game's listener answers the lobby, seats the player at that game's tables
// and plays Tai Xiu over the same connection; the Tai Xiu listener is the mini-game server.
// Every listener takes any login token (the dev portal's sessions) and, with an account, keeps
// the player's gold in it.
class GameServers {
public:
    struct Options {
        uint32_t seed = 1;
        std::shared_ptr<devaccount::SharedAccount> account;  // null: each server's own gold
        std::vector<std::string> scenarioTexts;              // added to every listener's scenario
        bool realTime = true;                                // false: tests advance the tables
        bool trace = false;  // each listener writes the commands it gets to stderr
        // Changes a game's tables before its listener starts (a demo's quicker bots).
        std::function<void(const std::string& game, TableOptions&)> adjust;
    };

    explicit GameServers(Options options);
    ~GameServers();
    GameServers(const GameServers&) = delete;
    GameServers& operator=(const GameServers&) = delete;

    // Listens on `base` + i for game i (base 0: free ports); false (nothing listening) when
    // one listener cannot start or a scenario text does not parse (`error` says which).
    bool start(uint16_t base, std::string* error = nullptr);
    void stop();

    DevServer* server(const std::string& game) const;
    std::map<std::string, uint16_t> ports() const;

private:
    Options m_options;
    std::map<std::string, std::unique_ptr<DevServer>> m_servers;
};

}  // namespace devserver
