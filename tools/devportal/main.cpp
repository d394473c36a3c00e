// Dev portal on 127.0.0.1: serves the remote configuration (and whatever routes are added).
//
//   devportal [--port N] [--backup-port N] [--game-port N] [--games BASE] [--game KEY=PORT]...
//             [--account FILE]
//
// The default ports are those of the build's portal web host and backup configuration host, so a
// dev build of the module finds it as it stands. --games gives each game the listener of
// devserver --games from the same base port; --game gives one game key its own port (for a
// devserver --games --port 0, whose free ports it prints); --account keeps the dev account's gold, safe, gift
// code and exchanges in the file the dev game server shares.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "DevPortal.h"
#include "GameAddresses.h"
#include "LobbyPages.h"
#include "PortalServices.h"
#include "SharedAccount.h"
#include "com/security/model/ModuleSettings.h"

namespace {

uint16_t portOf(const std::string& host, uint16_t fallback) {
    const size_t colon = host.rfind(':');
    if (colon == std::string::npos) return fallback;
    const long value = std::strtol(host.c_str() + colon + 1, nullptr, 10);
    return value > 0 && value < 65536 ? static_cast<uint16_t>(value) : fallback;
}

bool readPort(const char* text, uint16_t& port) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || value <= 0 || value > 65535) return false;
    port = static_cast<uint16_t>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    uint16_t port = portOf(ModuleSettings::kPortalWebHost, 18080);
    uint16_t backupPort = portOf(ModuleSettings::kBackupConfigHost, 18081);
    devportal::PortalOptions options;
    const char* const usage =
        "usage: devportal [--port N] [--backup-port N] [--game-port N] [--games BASE] [--game KEY=PORT]... "
        "[--account FILE]\n";
    std::string accountFile;
    uint16_t gamesBase = 0;
    std::map<std::string, uint16_t> gamePorts;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        bool ok = false;
        if (flag == "--port")
            ok = readPort(argv[i + 1], port);
        else if (flag == "--backup-port")
            ok = readPort(argv[i + 1], backupPort);
        else if (flag == "--game-port")
            ok = readPort(argv[i + 1], options.gamePort);
        else if (flag == "--games")
            ok = readPort(argv[i + 1], gamesBase) && !devserver::servedGamePorts(gamesBase).empty();
        else if (flag == "--account")
            ok = (accountFile = argv[i + 1], !accountFile.empty());
        else if (flag == "--game") {
            // KEY=PORT: one game's listener (devserver --games --port 0 prints them).
            const std::string value = argv[i + 1];
            const size_t eq = value.find('=');
            uint16_t gamePort = 0;
            ok = eq != std::string::npos && eq > 0 && readPort(value.c_str() + eq + 1, gamePort);
            if (ok) gamePorts[value.substr(0, eq)] = gamePort;
        }
        if (!ok) {
            std::fputs(usage, stderr);
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::fputs(usage, stderr);
        return 2;
    }
    if (gamesBase != 0) {
        options.gamePort = gamesBase;
        options.gamePorts = devserver::servedGamePorts(gamesBase);
    }
    for (const auto& [game, gamePort] : gamePorts) options.gamePorts[game] = gamePort;

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // the server threads inherit the mask

    options.backupHost = "127.0.0.1:" + std::to_string(backupPort);
    devportal::DevPortal portal(options);
    devportal::DevPortal backup(options);
    // The signed services, with one dev account to log in with.
    devportal::PortalServices services;
    const int demoId = services.addAccount("demo", "demo123", 1000000);
    std::shared_ptr<devaccount::SharedAccount> sharedStore;
    if (!accountFile.empty()) {
        auto store = std::make_shared<devaccount::SharedAccount>(accountFile);
        devaccount::AccountRecord start;
        start.gold = 1000000;
        if (!store->init(start)) {
            std::fprintf(stderr, "devportal: cannot use the account file %s\n", accountFile.c_str());
            return 1;
        }
        services.shareAccount("demo", store);
        sharedStore = store;
    }
    services.install(portal);
    devportal::LobbyPages pages;
    // The top-gold lists' dev player is the dev account.
    if (sharedStore) pages.shareAccount(demoId, sharedStore);
    pages.install(portal);
    if (!portal.start(port) || !backup.start(backupPort)) {
        std::fprintf(stderr, "devportal: cannot listen on 127.0.0.1:%u and :%u\n", port, backupPort);
        return 1;
    }
    std::printf("devportal: serving on %s (backup %s), game servers on port %u\n", portal.host().c_str(),
                backup.host().c_str(), options.gamePort);
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    portal.stop();
    backup.stop();
    return 0;
}
