/*
 * Builds and runs one DevServer per served game, each with its own scenario, table options and
 * port. For each game, start assembles the scenario in a fixed order (token rule, caller's texts,
 * game additions, removal of the Tai Xiu rules), then derives the table options, lets the caller
 * adjust them and opens the listener. Servers that are listening are kept in m_servers by game
 * name, which server, ports and stop read. A failure at any step stops the servers already
 * started, so a start leaves either all games running or none.
 */
#include "GameServers.h"

#include <algorithm>

#include "GameAddresses.h"

namespace devserver {

namespace {

bool isDoorGame(const std::string& game) {
    return game == "BauCua" || game == "XocXoc";
}

// The portal's sessions bring tokens this server cannot check: any is taken (loopback only).
const char kAnyToken[] = "token *\n";

}  // namespace

bool playsGame(const std::string& game) {
    if (isDoorGame(game) || game == "TaiXiu") return true;
    return game == "TienLenDL" || game == "TienLenTT" || game == "Lieng" || game == "BaCay" ||
           game == "Poker" || game == "Samloc";
}

TableOptions tableOptionsFor(const std::string& game, uint32_t seed) {
    TableOptions options;
    // Tai Xiu's own server gets an empty name in place of the TienLenDL default, so it names no
    // table game.
    options.game = game == "TaiXiu" ? std::string() : game;
    options.room.seed = seed;
    options.lieng.seed = seed;
    options.bacay.seed = seed;
    options.poker.seed = seed;
    options.maubinh.seed = seed;
    if (isDoorGame(game)) {
        options.doorGame = game;
        options.door.seed = seed;
    }
    // Tai Xiu opens over every game's connection as well as on its own server.
    options.taiXiu = true;
    options.taiXiuRoom.seed = seed;
    options.realTime = true;
    return options;
}

// Sam needs no line here, because GameTables copies the room values over Sam's. Call this before
// the options are handed to the tables, which keep their own copy.
void setBotSeconds(TableOptions& options, double seconds) {
    options.room.botSeconds = seconds;
    options.bacay.botSeconds = seconds;
}

void addGameScenario(const std::string& game, Scenario& scenario) {
    if (game != "Poker") return;
    // Poker levels carry their buy-in bounds.
    auto& rules = scenario.rules;
    // The existing 1015 rules go first, including one from a caller's scenario text, so that the
    // bounds added below are the only answer to that command.
    rules.erase(std::remove_if(rules.begin(), rules.end(), [](const Rule& r) { return r.command == 1015; }),
                rules.end());
    scenario.add(
        "on 1015: send 1015 string '{\"ver\":1,\"bets\":[100,500,1000],\"status\":[true,true,true],"
        "\"minbuy\":[2000,10000,20000],\"maxbuy\":[100000,500000,1000000]}' string '{}'\n");
}

GameServers::GameServers(Options options) : m_options(std::move(options)) {}

GameServers::~GameServers() {
    stop();
}

bool GameServers::start(uint16_t base, std::string* error) {
    stop();
    // Base 0 asks for free ports and skips this check. A base of 65530 is refused, since the ninth
    // game would need port 65538.
    if (base != 0 && servedGamePorts(base).empty()) {
        if (error) *error = "base port " + std::to_string(base) + " leaves no room for every game";
        return false;
    }
    for (int i = 0; i < kServedGameCount; ++i) {
        const std::string game = kServedGames[i];
        Scenario scenario = game == "TaiXiu" ? Scenario::miniGame() : Scenario::lobby();
        std::string why;
        if (!scenario.add(kAnyToken, &why)) {
            if (error) *error = why;
            stop();
            return false;
        }
        for (const std::string& text : m_options.scenarioTexts) {
            if (!scenario.add(text, &why)) {
                if (error) *error = why;
                stop();
                return false;
            }
        }
        addGameScenario(game, scenario);
        // Tai Xiu's own room answers its state and chat in place of the scenario's fixed ones.
        auto& rules = scenario.rules;
        // Done after every text has been added, so a caller's rule for a Tai Xiu command is
        // removed as well.
        rules.erase(std::remove_if(rules.begin(), rules.end(),
                                   [](const Rule& r) { return TaiXiuRoom::isCommand(r.command); }),
                    rules.end());
        auto server = std::make_unique<DevServer>(std::move(scenario));
        TableOptions tables = tableOptionsFor(game, m_options.seed);
        tables.realTime = m_options.realTime;
        // The hook runs after realTime is set and before openTables takes the options, so it has
        // the last word on every value.
        if (m_options.adjust) m_options.adjust(game, tables);
        server->openTables(std::move(tables));
        if (m_options.account) server->setAccount(m_options.account);
        if (m_options.trace) server->setTrace(game);
        const uint16_t port = base == 0 ? 0 : static_cast<uint16_t>(base + i);
        if (!server->start(port)) {
            if (error) *error = "cannot listen on 127.0.0.1:" + std::to_string(port) + " for " + game;
            stop();
            return false;
        }
        // Stored only once it listens; a server that fails to start is released on return, while
        // stop handles the earlier ones.
        m_servers[game] = std::move(server);
    }
    return true;
}

void GameServers::stop() {
    for (auto& [game, server] : m_servers) server->stop();
    m_servers.clear();
}

DevServer* GameServers::server(const std::string& game) const {
    auto it = m_servers.find(game);
    return it == m_servers.end() ? nullptr : it->second.get();
}

std::map<std::string, uint16_t> GameServers::ports() const {
    std::map<std::string, uint16_t> out;
    for (const auto& [game, server] : m_servers) out[game] = server->port();
    return out;
}

}  // namespace devserver
