/*
 * Turns calls on the Tai Xiu and Mini Poker windows into lines of text in one event list, so that
 * a test can compare calls and their order as strings. Lines start with "tx:" or "mp:" to tell the
 * windows apart. The list belongs to the caller and is held by reference, so it must outlive both
 * views.
 */
#pragma once

#include <string>
#include <vector>

#include "com/security/network/dispatcher/DispatcherSupport.h"
#include "minigames/minipoker/MP_GameView.h"
#include "minigames/taixiu/TX_GameView.h"

namespace disptest {

// Tai Xiu window that writes what it is handed into `events`, with the stored state it sees.
class RecordingTaiXiuView : public TX_GameView {
public:
    explicit RecordingTaiXiuView(Events& events) : m_events(events) {}

    void setTurn(int turnType, int seconds, bool restart) override {
        // The stored game number is read during the call, which shows whether the result was saved
        // before the window was told. With 7 stored, setTurn(1, 50, true) gives "tx:setTurn:1:50:1
        // result:7".
        add("setTurn:" + std::to_string(turnType) + ":" + std::to_string(seconds) + ":" +
            std::to_string(restart) + " result:" + std::to_string(TaiXiuVO::gameResult.gameNumber));
    }
    void updateView(st_TX_GameInfo info, std::vector<int8_t> dice, bool balanced, int gameNumber,
                    int turnType) override {
        add("updateView:" + std::to_string(info.gameNumber) + ":" + std::to_string(dice.size()) + ":" +
            std::to_string(balanced) + ":" + std::to_string(gameNumber) + ":" + std::to_string(turnType) +
            " stored:" + std::to_string(TaiXiuVO::turnType));
    }
    void canKeo(int64_t taiTotal, int64_t xiuTotal) override {
        add("canKeo:" + std::to_string(taiTotal) + ":" + std::to_string(xiuTotal));
    }
    void reloadHistory() override { add("reloadHistory:" + std::to_string(TaiXiuVO::history.size())); }
    void onPublicMessageInGameTX(std::vector<st_taixiuchatitem> lines) override {
        // One event covers the whole batch: "tx:chat:An=hi" for one line, plain "tx:chat" for an
        // empty list.
        std::string e = "chat";
        for (const auto& l : lines) e += ":" + l.name + "=" + l.text;
        add(e);
    }

private:
    void add(const std::string& e) { m_events.push_back("tx:" + e); }
    Events& m_events;
};

// Lists of cards and rows are recorded by size alone, so a changed card or row goes unnoticed
// here. Jackpots are written out value by value.
class RecordingMiniPokerView : public MP_GameView {
public:
    explicit RecordingMiniPokerView(Events& events) : m_events(events) {}

    void rollRecevive(int32_t spinNumber, int32_t bet, int type, int64_t won, std::vector<int8_t> cards,
                      std::string text) override {
        add("roll:" + std::to_string(spinNumber) + ":" + std::to_string(bet) + ":" + std::to_string(type) +
            ":" + std::to_string(won) + ":" + std::to_string(cards.size()) + ":" + text);
    }
    void updateJackpot(std::vector<int64_t> jackpots) override {
        std::string e = "jackpot";
        for (int64_t j : jackpots) e += ":" + std::to_string(j);
        add(e);
    }
    void updateConfig(std::vector<st_MP_Config> rows) override {
        add("config:" + std::to_string(rows.size()));
    }
    void updateRollFailed(char code) override { add("rollFailed:" + std::to_string(static_cast<int>(code))); }
    void updateRank(std::vector<st_MP_Rank> rows) override { add("rank:" + std::to_string(rows.size())); }
    void updateHistory(std::vector<st_MP_History> rows) override {
        add("history:" + std::to_string(rows.size()));
    }

private:
    void add(const std::string& e) { m_events.push_back("mp:" + e); }
    Events& m_events;
};

}  // namespace disptest
