#pragma once

#include <string>
#include <vector>

#include "com/security/network/DisconnectDetectorDelegate.h"
#include "com/security/network/SocketEventListenter.h"
#include "engine/scene/Layer.h"
#include "lobby/HeaderLayoutDelegate.h"
#include "lobby/LoginDialogDelegate.h"
#include "minigames/IConnectMiniGameServerDelegate.h"
#include "ui/TableViewDataSourceUtil.h"
#include "ui/TableViewDelegateUtil.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng
class BetListLayout;
class ClientListener;
class HeaderLayout;
class LobbyChatLayout;
class NewGameListContain;
class RankLayout;

// The lobby's one layer: it switches between the game page and the bet-level screen of the
// chosen game under the header bar, and owns the game-server connection as the lobby sees it:
// it checks the session token and the server address, drops an old connection, picks the
// per-game listener, installs the lobby dispatcher with the lobby observers and connects. It is
// the lobby's keep-alive delegate, tells why the player left a table, and runs the rejoin and
// welcome steps after a login.
class GameListLayer : public eng::Layer,
                      public TableViewDataSourceUtil,
                      public TableViewDelegateUtil,
                      public SocketEventListenter,
                      public HeaderLayoutDelegate,
                      public DisconnectDetectorDelegate,
                      public IConnectMiniGameServerDelegate,
                      public LoginDialogDelegate {
public:
    static constexpr int kWaitTime = 15;
    static constexpr int kDailyGiftZ = 10001;
    static constexpr int kPopupZ = 1000;
    static constexpr int kNewsViewTag = 46322;

    // The client itself asked the server to end the connection: the next loss shows nothing.
    static bool isQuitGame;
    // Game keys of the table-style game list.
    static std::vector<std::string> gameName;

    static GameListLayer* create();
    GameListLayer();
    ~GameListLayer() override;
    bool init() override;
    const char* typeName() const override { return "GameListLayer"; }
    void onEnter() override;

    // The one entry to a game server from the lobby.
    void connectToGame(std::string gameKey);
    // A new per-game listener for the key, or null when the game has none.
    static ClientListener* getClientListenerByGame(const std::string& gameKey);
    // What follows a successful login: a rejoin, else the first welcome popup that applies.
    void autoReconnect();
    void showGameList();
    void showBetList();
    void showLogout();
    // The notice list for the header, unless one shows already; nothing calls it.
    void openNotify(bool animate);

    void onConnected() override;
    void onGetConfig() override;
    void onUpdateBet() override;
    void onDisconnected(int code) override;
    void onDisconnectWithReason(const std::string& text) override;

    int getWaitTime() override { return kWaitTime; }
    void onDisconnect() override;

    void onQuit() override;
    void onLogout() override;

    void onLoginSuccess() override;
    void onTokenLoginFailed() override {}
    void onNetworkProblem() override;
    void onRegisterClicked() override {}

    void connectToMiniGameServer(std::string gameId) override;

    // Selectors.
    void quitGame(eng::Ref* sender);
    void backToLogin(eng::Ref* sender);
    void logout(eng::Ref* sender);
    void onInfoResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onDelayRequestEmailApi(float dt);

    // The table-style game list nothing creates.
    eng::Size cellSizeForTable(MultiRowTableViewUtil* table) override;
    eng::TableViewCell* tableCellAtIndex(MultiRowTableViewUtil* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(MultiRowTableViewUtil* table) override;
    void tableCellTouched(MultiRowTableViewUtil* table, eng::TableViewCell* cell) override;
    void tableCellHighlight(MultiRowTableViewUtil* table, eng::TableViewCell* cell) override;
    void tableCellUnhighlight(MultiRowTableViewUtil* table, eng::TableViewCell* cell) override;
    void scrollViewDidScroll(eng::ScrollView*) override {}
    void scrollViewDidZoom(eng::ScrollView*) override {}

    // True while the game page shows (false on the bet-level screen).
    bool isGameListShown() const { return m_gameListNode != nullptr; }
    NewGameListContain* getIconPage() const { return m_iconPage; }
    eng::Layer* getBetListNode() const { return m_betListNode.get(); }
    BetListLayout* getBetList() const { return m_betList; }
    HeaderLayout* getHeader() const { return m_header; }

private:
    void initBetList();
    void initGameList();
    // The shrink of a layout made for 16:9 on a wider screen; 1 otherwise.
    static float wideScale();

    NewGameListContain* m_iconPage = nullptr;
    eng::Layer* m_gameListNode = nullptr;
    eng::RefPtr<eng::Layer> m_betListNode;
    BetListLayout* m_betList = nullptr;
    LobbyChatLayout* m_chatPanel = nullptr;
    RankLayout* m_rankList = nullptr;
    HeaderLayout* m_header = nullptr;
    bool m_firstEntry = true;
};
