#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace devserver {

// The games the dev game server plays on listeners of their own (devserver --games), in port
// order: game i listens on the base port plus i. The dev portal's configuration gives each game
// key its listener (devportal --games); keys not listed go to the base port.
constexpr const char* kServedGames[] = {"TienLenDL", "TienLenTT", "Samloc", "Poker", "Lieng",
                                        "BaCay",     "BauCua",    "XocXoc", "TaiXiu"};
constexpr int kServedGameCount = static_cast<int>(sizeof kServedGames / sizeof kServedGames[0]);

// Every served game's port from `base`; empty when the last one would not fit in a port.
inline std::map<std::string, uint16_t> servedGamePorts(uint16_t base) {
    std::map<std::string, uint16_t> out;
    if (base == 0 || base > 65535 - kServedGameCount) return out;
    for (int i = 0; i < kServedGameCount; ++i) out[kServedGames[i]] = static_cast<uint16_t>(base + i);
    return out;
}

}  // namespace devserver
