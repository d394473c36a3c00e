// Dev game server: devserver [--port N] [--no-lobby] [--table GAME] [--seed N] [SCENARIO_FILE...]
// Listens on 127.0.0.1 only and runs until interrupted. --table TienLenDL (or TienLenTT, or Samloc)
// seats a player who joins at a bet level at a table with three bots (BaCay: with a bot banker);
// --seed fixes the deals.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "DevServer.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) {
    g_stop = 1;
}
}  // namespace

int main(int argc, char** argv) {
    uint16_t port = 0;
    bool lobby = true;
    std::string table;
    uint32_t seed = 1;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--port") && i + 1 < argc) {
            const char* text = argv[++i];
            char* end = nullptr;
            errno = 0;
            const long value = std::strtol(text, &end, 10);
            if (errno != 0 || end == text || *end != '\0' || value < 0 || value > 65535) {
                std::fprintf(stderr, "devserver: --port %s: not a port (0 to 65535, 0 picks a free one)\n",
                             text);
                return 2;
            }
            port = static_cast<uint16_t>(value);
        } else if (!std::strcmp(argv[i], "--no-lobby")) {
            lobby = false;
        } else if (!std::strcmp(argv[i], "--table") && i + 1 < argc) {
            table = argv[++i];
        } else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) {
            seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (argv[i][0] == '-') {
            std::fprintf(
                stderr,
                "usage: devserver [--port N] [--no-lobby] [--table GAME] [--seed N] [SCENARIO_FILE...]\n");
            return 2;
        } else {
            files.emplace_back(argv[i]);
        }
    }
    devserver::Scenario scenario = lobby ? devserver::Scenario::lobby() : devserver::Scenario();
    for (const auto& f : files) {
        std::ifstream in(f);
        if (!in) {
            std::fprintf(stderr, "devserver: cannot read %s\n", f.c_str());
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        if (!scenario.add(text.str(), &error)) {
            std::fprintf(stderr, "devserver: %s: %s\n", f.c_str(), error.c_str());
            return 1;
        }
    }
    if (table == "Poker") {
        // Poker levels carry their buy-in bounds.
        auto& rules = scenario.rules;
        rules.erase(std::remove_if(rules.begin(), rules.end(),
                                   [](const devserver::Rule& r) { return r.command == 1015; }),
                    rules.end());
        scenario.add(
            "on 1015: send 1015 string '{\"ver\":1,\"bets\":[100,500,1000],\"status\":[true,true,true],"
            "\"minbuy\":[2000,10000,20000],\"maxbuy\":[100000,500000,1000000]}' string '{}'\n");
    }
    devserver::DevServer server(std::move(scenario));
    if (!table.empty()) {
        const bool door = table == "BauCua" || table == "XocXoc";
        const bool served = table == "TienLenDL" || table == "TienLenTT" || table == "Lieng" ||
                            table == "BaCay" || table == "Poker" || table == "Samloc";
        if (!door && !served) {
            std::fprintf(stderr, "devserver: no table for game %s\n", table.c_str());
            return 2;
        }
        devserver::TableOptions options;
        options.game = table;
        options.room.seed = seed;
        options.lieng.seed = seed;
        options.bacay.seed = seed;
        options.poker.seed = seed;
        if (door) {
            options.doorGame = table;
            options.door.seed = seed;
        }
        options.realTime = true;
        server.openTables(std::move(options));
    }
    if (!server.start(port)) {
        std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("devserver: listening on 127.0.0.1:%u\n", server.port());
    std::fflush(stdout);
    while (!g_stop) pause();
    server.stop();
    return 0;
}
