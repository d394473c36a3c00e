#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "com/security/model/TaiXiuRecords.h"
#include "engine/base/Ref.h"
#include "minigames/minipoker/MPRecords.h"

class BaseMiniGameView;
class IConnectMiniGameServerDelegate;
class TX_NotifyChatFromServer;
class TX_ChatHistory;

// The mini-games' side of the connection: opens a connection to a mini-game's own server,
// keeps the open windows by game id, hands them the mini-game data the lobby dispatcher
// decodes (dropping it when the window is not open) and sends the Tai Xiu requests.
// One instance, created on first use and kept for the process.
class MiniGameController : public eng::Ref {
public:
    static MiniGameController* getInstance();
    // Frees the instance and clears isQuitGame (tests).
    static void destroyInstance();

    // Set when the player leaves a mini-game in mini-game mode: no lost-connection dialog.
    static bool isQuitGame;

    // Opens a mini-game-mode connection to the server of `gameId` ("TaiXiu", "Minipoker").
    void connectToServer(const std::string& gameId);
    // Menu-callback form: Tai Xiu.
    void connectToServer(eng::Ref* sender);
    // The mini-game connection is up: opens the window of the current game.
    void onConnectSuccess();
    // The mini-game connection is gone: closes the windows.
    void onDisconnect();

    void addDelegate(IConnectMiniGameServerDelegate* d);
    // Removes every entry equal to d.
    void removeDelegate(IConnectMiniGameServerDelegate* d);
    // Registers (or, with null, clears) the open window of a game.
    void setGameView(const std::string& id, BaseMiniGameView* view);
    // The registered window, or null.
    BaseMiniGameView* getView(const std::string& id) const;
    const std::string& getGameId() const { return m_gameId; }

    // Requests (controller byte 1). 8502, only for "TaiXiu"; `id` becomes the current game.
    void sendReqGameInfo(const std::string& id);
    void sendUnregister(const std::string& id);
    void TX_sendBet(int32_t amount, int side);
    void TX_sendGetHistory();
    void sendChatHistory();

    // Routers to the Tai Xiu window.
    void TX_setTurn(int seconds, int turnType);
    void TX_updateView(st_TX_GameInfo info, std::vector<int8_t> dice, bool balanced, int turnType);
    void TX_canKeo(int64_t taiTotal, int64_t xiuTotal, std::vector<int16_t> extra);
    // A toast of the server's text while the Tai Xiu window is open.
    void TX_betFail(const std::string& text);
    void TX_reloadHistory();
    void receiveMessage(TX_NotifyChatFromServer* packet);
    void receiveChatHistory(TX_ChatHistory* packet);

    // Routers to the Mini Poker window.
    void MP_receiveRoll(int32_t spinNumber, int32_t bet, int type, int64_t won, std::vector<int8_t> cards,
                        std::string text);
    void MP_updateJackpot(std::vector<int64_t> jackpots);
    void MP_receiveConfig(std::vector<st_MP_Config> rows);
    void MP_receiveRollFailed(char code);
    void MP_receiveUpdateRank(std::vector<st_MP_Rank> rows);
    void MP_receiveHistory(std::vector<st_MP_History> rows);

private:
    MiniGameController() = default;

    std::string m_gameId = "TaiXiu";
    std::vector<IConnectMiniGameServerDelegate*> m_delegates;
    std::map<std::string, BaseMiniGameView*> m_views;
    static MiniGameController* m_ins;
};
