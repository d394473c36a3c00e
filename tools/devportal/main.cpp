// Dev portal on 127.0.0.1: serves the remote configuration (and whatever routes are added).
//
//   devportal [--port N] [--backup-port N] [--game-port N]
//
// The default ports are those of the build's portal web host and backup configuration host, so a
// dev build of the module finds it as it stands.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DevPortal.h"
#include "LobbyPages.h"
#include "PortalServices.h"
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
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        bool ok = false;
        if (flag == "--port")
            ok = readPort(argv[i + 1], port);
        else if (flag == "--backup-port")
            ok = readPort(argv[i + 1], backupPort);
        else if (flag == "--game-port")
            ok = readPort(argv[i + 1], options.gamePort);
        if (!ok) {
            std::fprintf(stderr, "usage: devportal [--port N] [--backup-port N] [--game-port N]\n");
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "usage: devportal [--port N] [--backup-port N] [--game-port N]\n");
        return 2;
    }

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
    services.addAccount("demo", "demo123", 1000000);
    services.install(portal);
    devportal::LobbyPages pages;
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
