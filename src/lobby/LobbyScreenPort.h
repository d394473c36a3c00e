#pragma once

#include <cstdint>
#include <string>

#include "ui/EngineScreenPort.h"

// The application's screen port with the lobby behind it: a re-read account connects the
// running lobby to its game, a logout answer shows the lobby logged out, a closing screen
// marks that the client ends the connection itself, and a score update reaches every seat of
// its user.
class LobbyScreenPort : public EngineScreenPort {
public:
    void setLobbyQuitGame(bool quit) override;
    void connectToGame(const std::string& gameKey) override;
    void showLogout() override;
    void setChipUser(int32_t userId, int64_t money, int32_t value) override;
    void setMiniGameButtonsInGame(bool inGame) override;
    void updateTaiXiuOverView(int phase, int time, signed char result) override;
};
