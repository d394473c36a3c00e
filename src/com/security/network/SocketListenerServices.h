#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct st_NotifyMessage2;

// What the lobby dispatcher and the mini-game controller ask of the screens and services
// around them: the waiting cover, dialogs and toasts, the message texts and configuration
// switches, the leave sound, the seats, the notice ticker, the account re-read, the chat
// phrases and the floating mini-game buttons. The default forwards to the classes that exist
// and logs the rest; tests install one that records.
class SocketListenerServices {
public:
    virtual ~SocketListenerServices() = default;

    // The installed services, or the default.
    static SocketListenerServices* get();
    // Installs `services` (not owned); null restores the default.
    static void set(SocketListenerServices* services);

    // Waiting cover; a time-out of 0 seconds means none.
    virtual void startWaitingScreen(int seconds);
    virtual void stopWaitingScreen();
    // The one-button message dialog with no callback.
    virtual void showMessageDialog(const std::string& text);
    virtual void showMessageTip(const std::string& text);

    // The user-visible text of a message key.
    virtual std::string text(const std::string& key);
    // Hands the game configuration text (1004) to the configuration.
    virtual void loadSocketConfig(const std::string& json);
    // The remote configuration switches the game page off ("off_gamelist" = 1).
    virtual bool isSingleGameMode();
    // Host and port (decimal text) of a game's server; fewer than two entries when none.
    virtual std::vector<std::string> getServerAddr(const std::string& gameId);

    virtual void playerOutRoom();
    // Every seat showing the user shows the new money and counter.
    virtual void setChipUser(int32_t userId, int64_t money, int32_t value);
    // Server notices for the ticker, in order.
    virtual void addNotices(std::vector<st_NotifyMessage2> notices);
    // Re-reads the account and reconnects to the game it names.
    virtual void regetAccountInfo();
    // Rebuilds the preset chat phrases for the current game.
    virtual void reloadChatPhrases();
    // Lobby (false) or table (true) look of both floating mini-game buttons.
    virtual void setMiniGameButtonsInGame(bool inGame);
    // The Tai Xiu overview of the floating buttons (8507).
    virtual void updateTaiXiuOverView(int phase, int time, signed char result);
    // The lobby's flag that the client itself ends the connection.
    virtual void setLobbyQuitGame(bool quit);
};
