/*
 * Turns the calls a module makes on its screen into strings that a test can compare, and answers
 * its questions from public fields the test fills beforehand. Commands pass through add() into the
 * list m_out points at, while text(), isSingleGameMode() and getServerAddr() answer without
 * leaving an event. What a string cannot carry, the confirm callback and the notices themselves,
 * is kept in the last* fields, which hold the latest call only.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "com/security/model/ScreenPort.h"
#include "com/security/network/CmdReceiveNotifiText.h"

namespace testsupport {

// A screen port that writes every call, in order, as "what[:args]" into its events (or into a
// list the test shares with other recorders). Texts read as "[key]" unless `texts` has them.
class RecordingScreenPort : public ScreenPort {
public:
    using Events = std::vector<std::string>;

    RecordingScreenPort() : m_out(&events) {}
    // The shared list must outlive this recorder. `events` then stays empty, and count() also sees
    // what other recorders wrote.
    explicit RecordingScreenPort(Events& shared) : m_out(&shared) {}
    // A member-wise copy would keep m_out on the source's list, so copying is off.
    RecordingScreenPort(const RecordingScreenPort&) = delete;
    RecordingScreenPort& operator=(const RecordingScreenPort&) = delete;

    void startWaitingScreen(int seconds) override { add("cover:start:" + std::to_string(seconds)); }
    void stopWaitingScreen() override { add("cover:stop"); }
    void showMessageDialog(const std::string& text) override { add("dialog:" + text); }
    void showConfirmDialog(const std::string& text, std::function<void()> onConfirm) override {
        add("confirm:" + text);
        // Kept, not run: the test calls lastConfirm itself to play the player's consent.
        lastConfirm = std::move(onConfirm);
    }
    void showMessageTip(const std::string& text) override { add("tip:" + text); }
    void addNotices(std::vector<st_NotifyMessage2> notices) override {
        // The size is read before the move below takes the notices away.
        add("notices:" + std::to_string(notices.size()));
        lastNotices = std::move(notices);
    }
    void goldChanged() override { add("gold"); }
    void listChanged(List list) override { add(list == List::History ? "list:history" : "list:?"); }
    void setChipUser(int32_t userId, int64_t money, int32_t value) override {
        add("chip:" + std::to_string(userId) + ":" + std::to_string(money) + ":" + std::to_string(value));
    }
    void playerOutRoom() override { add("sound:out"); }
    void reloadChatPhrases() override { add("phrases"); }
    void setMiniGameButtonsInGame(bool inGame) override {
        add(std::string("buttons:") + (inGame ? "1" : "0"));
    }
    void updateTaiXiuOverView(int phase, int time, signed char result) override {
        // to_string promotes the signed char to int, so a result of 1 is written as the digit: (2,
        // 30, 1) gives "overview:2:30:1".
        add("overview:" + std::to_string(phase) + ":" + std::to_string(time) + ":" + std::to_string(result));
    }
    void setLobbyQuitGame(bool quit) override { add(std::string("lobbyQuit:") + (quit ? "1" : "0")); }
    void connectToGame(const std::string& gameKey) override { add("connect:" + gameKey); }
    void showLogout() override { add("logout"); }

    std::string text(const std::string& key) override {
        auto it = texts.find(key);
        return it != texts.end() ? it->second : "[" + key + "]";
    }
    void loadSocketConfig(const std::string& json) override { add("config:" + std::to_string(json.size())); }
    bool isSingleGameMode() override { return singleGameMode; }
    // An unknown id gives an empty list, and operator[] leaves an empty entry for it in `servers`.
    std::vector<std::string> getServerAddr(const std::string& gameId) override { return servers[gameId]; }
    void regetAccountInfo() override { add("reget"); }

    // How many recorded events equal `event`.
    size_t count(const std::string& event) const {
        size_t n = 0;
        // Whole strings must match: "chip" does not count "chip:7:500:2".
        for (const std::string& e : *m_out)
            if (e == event) ++n;
        return n;
    }

    Events events;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<std::string>> servers;
    bool singleGameMode = false;
    std::vector<st_NotifyMessage2> lastNotices;
    std::function<void()> lastConfirm;

private:
    void add(const std::string& e) { m_out->push_back(e); }
    Events* m_out;
};

}  // namespace testsupport
