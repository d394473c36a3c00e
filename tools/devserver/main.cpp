// Dev game server, on 127.0.0.1 only, until interrupted:
//
//   devserver [--port N] [--no-lobby] [--table GAME] [--seed N] [--account FILE] [SCENARIO_FILE...]
//   devserver --games [--port BASE] [--seed N] [--account FILE] [SCENARIO_FILE...]
//
// --table TienLenDL (or TienLenTT, Samloc, Poker, Lieng, BaCay, BauCua, XocXoc, Binh) plays that one
// game's tables on one listener; --seed fixes the deals. --games plays every game of the game page
// and Tai Xiu, each on its own listener from the base port (default 7001) in the order of
// GameAddresses.h, taking any login token. --account keeps the player's gold in the file the dev
// portal shares (devportal --account). --trace writes every command a client sends to stderr.
// --bot-seconds S sets how long the bots of the Tien Len, Sam and Ba Cay tables think (default 1;
// the window test's card games play out quicker with less).

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "DevServer.h"
#include "GameServers.h"
#include "SharedAccount.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) {
    g_stop = 1;
}

const char kUsage[] =
    "usage: devserver [--port N] [--no-lobby] [--table GAME] [--seed N] [--account FILE] [--trace] "
    "[--bot-seconds S] [SCENARIO_FILE...]\n"
    "       devserver --games [--port BASE] [--seed N] [--account FILE] [--trace] [--bot-seconds S] "
    "[SCENARIO_FILE...]\n";

void waitForStop() {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!g_stop) pause();
}
}  // namespace

int main(int argc, char** argv) {
    uint16_t port = 0;
    bool portGiven = false;
    bool lobby = true;
    bool games = false;
    bool trace = false;
    std::string table;
    std::string accountFile;
    uint32_t seed = 1;
    double botSeconds = -1;  // below 0: each table's own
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
            portGiven = true;
        } else if (!std::strcmp(argv[i], "--no-lobby")) {
            lobby = false;
        } else if (!std::strcmp(argv[i], "--games")) {
            games = true;
        } else if (!std::strcmp(argv[i], "--trace")) {
            trace = true;
        } else if (!std::strcmp(argv[i], "--table") && i + 1 < argc) {
            table = argv[++i];
        } else if (!std::strcmp(argv[i], "--account") && i + 1 < argc) {
            accountFile = argv[++i];
        } else if (!std::strcmp(argv[i], "--bot-seconds") && i + 1 < argc) {
            const char* text = argv[++i];
            char* end = nullptr;
            botSeconds = std::strtod(text, &end);
            if (end == text || *end != '\0' || !(botSeconds >= 0 && botSeconds <= 60)) {
                std::fprintf(stderr, "devserver: --bot-seconds %s: not a time (0 to 60 seconds)\n", text);
                return 2;
            }
        } else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) {
            seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (argv[i][0] == '-') {
            std::fputs(kUsage, stderr);
            return 2;
        } else {
            files.emplace_back(argv[i]);
        }
    }
    if (games && (!table.empty() || !lobby)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::vector<std::string> texts;
    for (const auto& f : files) {
        std::ifstream in(f);
        if (!in) {
            std::fprintf(stderr, "devserver: cannot read %s\n", f.c_str());
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        devserver::Scenario check;
        std::string error;
        if (!check.add(text.str(), &error)) {
            std::fprintf(stderr, "devserver: %s: %s\n", f.c_str(), error.c_str());
            return 1;
        }
        texts.push_back(text.str());
    }
    std::shared_ptr<devaccount::SharedAccount> account;
    if (!accountFile.empty()) {
        account = std::make_shared<devaccount::SharedAccount>(accountFile);
        devaccount::AccountRecord start;
        start.gold = 1000000;
        if (!account->init(start)) {
            std::fprintf(stderr, "devserver: cannot use the account file %s\n", accountFile.c_str());
            return 1;
        }
    }

    if (games) {
        devserver::GameServers::Options options;
        options.seed = seed;
        options.account = account;
        options.scenarioTexts = texts;
        options.trace = trace;
        if (botSeconds >= 0)
            options.adjust = [botSeconds](const std::string&, devserver::TableOptions& tables) {
                devserver::setBotSeconds(tables, botSeconds);
            };
        devserver::GameServers servers(options);
        std::string error;
        if (!servers.start(portGiven ? port : 7001, &error)) {
            std::fprintf(stderr, "devserver: %s\n", error.c_str());
            return 1;
        }
        // One line, the ready line: each game's listener as devportal --game takes it.
        std::printf("devserver: listening on 127.0.0.1 for every game:");
        for (const auto& [game, gamePort] : servers.ports()) std::printf(" %s=%u", game.c_str(), gamePort);
        std::printf("\n");
        std::fflush(stdout);
        waitForStop();
        servers.stop();
        return 0;
    }

    devserver::Scenario scenario = lobby ? devserver::Scenario::lobby() : devserver::Scenario();
    for (const auto& t : texts) scenario.add(t);
    if (!table.empty()) {
        if (!devserver::playsGame(table) || table == "TaiXiu") {
            std::fprintf(stderr, "devserver: no table for game %s\n", table.c_str());
            return 2;
        }
        devserver::addGameScenario(table, scenario);
    }
    devserver::DevServer server(std::move(scenario));
    if (account) server.setAccount(account);
    if (trace) server.setTrace(table.empty() ? "lobby" : table);
    if (!table.empty()) {
        devserver::TableOptions options = devserver::tableOptionsFor(table, seed);
        // One table's server plays Tai Xiu only where a test asks it to.
        options.taiXiu = false;
        if (botSeconds >= 0) devserver::setBotSeconds(options, botSeconds);
        server.openTables(std::move(options));
    }
    if (!server.start(port)) {
        std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    std::printf("devserver: listening on 127.0.0.1:%u\n", server.port());
    std::fflush(stdout);
    waitForStop();
    server.stop();
    return 0;
}
