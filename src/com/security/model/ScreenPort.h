#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct st_NotifyMessage2;

// The one way from the module core (socket dispatcher, portal calls, configuration, mini-game
// controller) to the screens around it. The application installs the real port at start-up; a
// test installs a recorder. Until one is installed, every call does nothing (texts read as their
// key), so the core never reaches a screen it does not know of.
class ScreenPort {
public:
    // Lists a view shows from a value object; told when the value object was refilled.
    enum class List { History };

    // Waiting-cover time-outs in seconds: none, a socket request, a portal request.
    static constexpr int kNoTimeOut = 0;
    static constexpr int kSocketTimeOut = 10;
    static constexpr int kPortalTimeOut = 32;

    virtual ~ScreenPort() = default;

    // The installed port, or the silent one.
    static ScreenPort* get();
    // Installs `port` (not owned); null restores the silent one.
    static void install(ScreenPort* port);

    // Waiting cover; a time-out of 0 seconds means none.
    virtual void startWaitingScreen(int seconds) { (void)seconds; }
    virtual void stopWaitingScreen() {}
    // The one-button message dialog.
    virtual void showMessageDialog(const std::string& text) { (void)text; }
    // The two-button dialog; `onConfirm` runs when the player accepts.
    virtual void showConfirmDialog(const std::string& text, std::function<void()> onConfirm) {
        (void)text;
        (void)onConfirm;
    }
    // A toast.
    virtual void showMessageTip(const std::string& text) { (void)text; }
    // Server notices for the ticker, in order.
    virtual void addNotices(std::vector<st_NotifyMessage2> notices);

    // The player's gold changed: every header bar reloads name, gold and avatar.
    virtual void goldChanged() {}
    // A value object behind a list was refilled.
    virtual void listChanged(List list) { (void)list; }
    // Every seat showing the user shows the new money and counter.
    virtual void setChipUser(int32_t userId, int64_t money, int32_t value) {
        (void)userId;
        (void)money;
        (void)value;
    }

    // The leave sound.
    virtual void playerOutRoom() {}
    // Rebuilds the preset chat phrases for the current game.
    virtual void reloadChatPhrases() {}
    // Lobby (false) or table (true) look of both floating mini-game buttons.
    virtual void setMiniGameButtonsInGame(bool inGame) { (void)inGame; }
    // The Tai Xiu overview of the floating buttons.
    virtual void updateTaiXiuOverView(int phase, int time, signed char result) {
        (void)phase;
        (void)time;
        (void)result;
    }
    // The lobby's flag that the client itself ends the connection.
    virtual void setLobbyQuitGame(bool quit) { (void)quit; }
    // The lobby, when it is the running scene, connects to the game a re-read account names.
    virtual void connectToGame(const std::string& gameKey) { (void)gameKey; }
    // The lobby, when it is the running scene, shows the logged-out state.
    virtual void showLogout() {}

    // What the screens' side of the module answers for the core.
    // The user-visible text of a message key.
    virtual std::string text(const std::string& key) { return key; }
    // Hands the game configuration text (1004) to the configuration.
    virtual void loadSocketConfig(const std::string& json) { (void)json; }
    // The remote configuration switches the game page off.
    virtual bool isSingleGameMode() { return false; }
    // Host and port (decimal text) of a game's server; fewer than two entries when none.
    virtual std::vector<std::string> getServerAddr(const std::string& gameId) {
        (void)gameId;
        return {};
    }
    // Re-reads the account and reconnects to the game it names.
    virtual void regetAccountInfo() {}
};
