/*
 * Runs the lobby by swapping two nodes: a game page built anew each time it is shown, and a
 * bet-list node built once and kept by reference while detached. connectToGame installs a
 * dispatcher that reports to this layer, the bet list and the header, then connects. From there
 * onConnected starts the keep-alive watch, onGetConfig brings up the bet levels, and a lost
 * connection leads back to the game page. A null m_gameListNode means that page is not up, and
 * several methods branch on it. Static state in UserVO, RoomVO and isQuitGame carries facts from
 * one callback to a later one.
 */
#include "lobby/GameListLayer.h"

#include <cstdlib>

#include "com/security/model/BetConfigVO.h"
#include "com/security/model/ConfigLoader.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/RoomVO.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "com/security/model/VOJson.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/ApiEmail.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketListener.h"
#include "engine/base/HttpResponse.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "games/bacay/SocketListenerBaCay.h"
#include "games/baucua/SocketListenerBauCua.h"
#include "games/lieng/SocketListenerLieng.h"
#include "games/maubinh/SocketListenerMB.h"
#include "games/poker/SocketListenerPoker.h"
#include "games/sam/SocketListenerSAM.h"
#include "games/tlmn/SocketListenerTLMN.h"
#include "games/xocxoc/SocketListenerXocDiaNew.h"
#include "lobby/BetListLayout.h"
#include "lobby/HeaderLayout.h"
#include "lobby/LobbyChatLayout.h"
#include "lobby/LobbyConnection.h"
#include "lobby/NewGameListContain.h"
#include "lobby/Q47_GameItem.h"
#include "lobby/RankLayout.h"
#include "minigames/MiniGameButton.h"
#include "minigames/MiniGameButtonListGame.h"
#include "minigames/minipoker/MiniPokerButton.h"
#include "platform/FacebookInterface.h"
#include "services/IapHelp.h"
#include "services/NewsView.h"
#include "services/thuongngayView.h"
#include "ui/DialogUtil.h"
#include "ui/MultiRowTableViewUtil.h"

using namespace eng;

bool GameListLayer::isQuitGame = false;
std::vector<std::string> GameListLayer::gameName;

namespace {

std::string CFS(const char* key) {
    return ScreenPort::get()->text(key);
}

void showKey(const char* key) {
    ScreenPort::get()->showMessageDialog(CFS(key));
}

// Sends a packet with a command id and nothing put into its buffer, for commands without
// arguments.
void sendEmpty(uint16_t command) {
    CPacket packet(16);
    packet.commandId = static_cast<int16_t>(command);
    LobbyConnection::get()->send(&packet);
}

// With off_gamelist set there is no game page: showGameList does nothing, onQuit offers to end the
// app, and autoReconnect goes straight to Poker.
bool singleGameMode() {
    return ConfigLoader::getInstance()->getRemoteConfig().off_gamelist;
}

}  // namespace

GameListLayer* GameListLayer::create() {
    return createRef<GameListLayer>();
}

GameListLayer::GameListLayer() {
    // Every key here has a listener in getClientListenerByGame and must keep the same spelling
    // there. "Binh" has a listener too but is not in this list.
    if (gameName.empty())
        gameName = {"TienLenDL", "BaCay", "Lieng", "BauCua", "Samloc", "TienLenTT", "XocXoc", "Poker"};
}

GameListLayer::~GameListLayer() {
    // The header holds this layer as two delegates; both links are cut so that it cannot call back
    // into a destroyed layer.
    if (m_header) {
        m_header->setDelegate(nullptr);
        m_header->setDelegateLoginDialog(nullptr);
    }
    if (m_betListNode) m_betListNode->removeFromParentAndCleanup(true);
}

float GameListLayer::wideScale() {
    // A 2400x1080 frame gives 1.78 / 2.22 = 0.8, while a 1024x768 frame gives 1.33 and so stays at
    // 1. A frame without a size also answers 1, which avoids dividing by zero.
    const Size frame = Director::getInstance()->getFrameSize();
    if (frame.width <= 0 || frame.height <= 0) return 1.0f;
    const float f = (16.0f / 9.0f) / (frame.width / frame.height);
    return f < 1.0f ? f : 1.0f;
}

bool GameListLayer::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    Sprite* background = Sprite::create("game_list/bg.jpg");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background);

    m_header = HeaderLayout::create();
    if (m_header) {
        m_header->setAnchorPoint(Vec2(0, 1));
        m_header->setPosition(win.width / 2, win.height);
        m_header->setDelegate(this);
        m_header->setDelegateLoginDialog(this);
        addChild(m_header, 2);
    }

    m_gameListNode = nullptr;
    // Must come before showGameList, which uses m_betListNode without a null check. In single-game
    // mode the node simply stays attached.
    initBetList();
    if (!singleGameMode()) showGameList();
    return true;
}

void GameListLayer::initBetList() {
    const Size win = Director::getInstance()->getWinSize();
    // The reference keeps this node and its children alive while it is off the tree, so the raw
    // pointers to bet list, rank list and chat panel stay usable when the game page is up. Each of
    // the three may still be null if its create failed.
    m_betListNode.reset(Layer::create());
    addChild(m_betListNode.get());
    m_betList = BetListLayout::create();
    if (m_betList) {
        m_betList->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_betList->setPosition(win.width / 2, win.height / 2 + 10);
        m_betListNode->addChild(m_betList, 10);
    }
    m_rankList = RankLayout::create();
    if (m_rankList) {
        m_rankList->setAnchorPoint(Vec2(1, 0.5f));
        m_rankList->setPosition(win.width, win.height / 2 - 95);
        m_betListNode->addChild(m_rankList);
    }
    m_chatPanel = LobbyChatLayout::create();
    if (m_chatPanel) {
        m_chatPanel->setAnchorPoint(Vec2(0, 0.5f));
        m_chatPanel->setPosition(-90, win.height / 2 - 78);
        m_betListNode->addChild(m_chatPanel);
    }
    const float f = wideScale();
    if (f < 1.0f) m_betListNode->setScale(f);
}

// m_iconPage is a child of m_gameListNode and dies with it, which is why showBetList clears both
// pointers together.
void GameListLayer::initGameList() {
    const Size win = Director::getInstance()->getWinSize();
    m_gameListNode = Layer::create();
    addChild(m_gameListNode);
    m_iconPage = NewGameListContain::create(this);
    if (m_iconPage) {
        m_iconPage->setPosition(70, win.height / 2 - 355);
        m_gameListNode->addChild(m_iconPage);
        const float f = wideScale();
        if (f < 1.0f) {
            m_iconPage->setScale(f);
            m_iconPage->setPosition(60, win.height / 2 - 355);
        }
    }
    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    menu->setAnchorPoint(Vec2(0, 0));
    m_gameListNode->addChild(menu);
}

void GameListLayer::showGameList() {
    // The second test makes a repeated call harmless: with the page already up, no second page,
    // bubble or gift popup is added.
    if (singleGameMode() || m_gameListNode) return;
    initGameList();
    // Detached, the bet-list node stays retained here.
    if (m_betListNode->getParent()) m_betListNode->removeFromParentAndCleanup(false);
    if (m_header) m_header->switchToLogoutMode();
    // The watch started in onConnected ends here, since the game page needs no game server.
    DisconnectDetector::getInstance()->stop();
    if (ConfigLoader::getInstance()->isGameEnabled("Minipoker", "GameList")) {
        MiniPokerButton::getInstace()->addToParent(this);
        MiniPokerButton::getInstace()->setInGame(false);
    }
    // Offered each time the page is built, until UserVO reports the daily gift as received.
    if (!UserVO::getDreceive()) {
        if (thuongngayView* gift = thuongngayView::create()) {
            gift->setAnchorPoint(Vec2(0.5f, 0));
            gift->setPosition(0, 0);
            addChild(gift, kDailyGiftZ);
        }
    }
}

// The counterpart of showGameList: it attaches the kept bet-list node again and destroys the game
// page, so the next showGameList builds a fresh one.
void GameListLayer::showBetList() {
    if (!m_betListNode->getParent()) addChild(m_betListNode.get());
    if (m_gameListNode) {
        m_gameListNode->removeFromParentAndCleanup(true);
        m_gameListNode = nullptr;
        m_iconPage = nullptr;
    }
    // During a reconnect the waiting screen is left up here; onInfoResponse takes it down when the
    // account request is answered.
    if (!UserVO::isReconnect) ScreenPort::get()->stopWaitingScreen();
    if (m_chatPanel) m_chatPanel->start();
    if (m_header) m_header->switchToBackMode();
    ApiEmail::create()->getEmailNotify();
    // The Mini Poker bubble shows on the bet levels of the games that offer it.
    if (MiniPokerButton* miniPoker = MiniPokerButton::getInstace()) {
        if (ConfigLoader::getInstance()->isGameEnabled("Minipoker", LobbyConnection::get()->getGameId())) {
            miniPoker->addToParent(this);
            miniPoker->setInGame(false);
        } else if (miniPoker->getParent()) {
            // The bubble is one shared instance that showGameList and onEnter add again, so it is
            // only detached here.
            miniPoker->removeFromParentAndCleanup(false);
        }
    }

    // Entering the bet levels refreshes the player's balances; the answer arrives in
    // onInfoResponse.
    eng::RefPtr<ApiAuthen> info(ApiAuthen::create());
    info->setPath(ApiPortal::kPathAccount);
    info->setMethodName("get_info");
    info->sendRequest(this, httpresponse_selector(GameListLayer::onInfoResponse));
    sendEmpty(CommandIds::kLobbyChatHistory);
}

void GameListLayer::onInfoResponse(HttpClient*, HttpResponse* response) {
    // Comes before the checks so that a failed request does not leave the waiting screen up. Each
    // check below returns before UserVO is touched, so a bad answer leaves the old balances in
    // place.
    ScreenPort::get()->stopWaitingScreen();
    if (!response || !response->isSucceed()) return;
    std::string body = response->getResponseDataString();
    ConfigLoader::decryptionFunc2(body);
    if (body.empty() || body[0] != '{') return;
    ApiPortalAnswer answer;
    if (!answer.readBody(body, "GameListLayer: get_info") || answer.ec != 0) return;
    const rapidjson::Value* info = VOJson::object(answer.da(), "user_info");
    if (!info) return;
    UserVO::setGold(VOJson::getInt64(*info, "gold"));
    UserVO::setKGold(VOJson::getInt64(*info, "goldkeeper"));
    UserVO::setDLogin(VOJson::getInt(*info, "dlogin"));
    // A missing or non-boolean value counts as "not received", and the gift is then offered again.
    const rapidjson::Value* received = VOJson::member(*info, "dreceive");
    UserVO::setDreceive(received && received->IsBool() && received->GetBool());
}

void GameListLayer::openNotify(bool animate) {
    // Without a session token nothing happens at all. A list that is already open, or the off_sk
    // switch, still gives the click sound, while an empty notice list is silent.
    if (UserVO::getToken().empty()) return;
    Scene* running = Director::getInstance()->getRunningScene();
    if ((running && running->getChildByTag(kNewsViewTag)) ||
        ConfigLoader::getInstance()->getRemoteConfig().off_sk) {
        SoundManager::playButtonClick();
        return;
    }
    if (NewsVO::notifyIds.empty()) return;
    if (NewsView* news = NewsView::create(m_header)) {
        if (running) running->addChild(news, kPopupZ, kNewsViewTag);
        news->show(animate);
        SoundManager::playButtonClick();
    }
}

void GameListLayer::showLogout() {
    if (m_header) m_header->showLogout();
}

// Runs on each return to the lobby as well as on the first entry, so the one-time login step at
// the end needs its own flag.
void GameListLayer::onEnter() {
    Layer::onEnter();
    // The floating bubbles come back from a table, in their lobby place.
    MiniGameButton::getInstace()->addToParent(this);
    MiniGameButton::getInstace()->setInGame(false);
    if (ConfigLoader::getInstance()->isGameEnabled("Minipoker", "GameList")) {
        MiniPokerButton::getInstace()->addToParent(this);
        MiniPokerButton::getInstace()->setInGame(false);
    }
    // The history is requested only while the bet-list node, which holds the chat panel, is on the
    // tree.
    if (m_betListNode && m_betListNode->getParent()) sendEmpty(CommandIds::kLobbyChatHistory);

    // Why the player left the last table, told once.
    const int reason = RoomVO::outRoomReason;
    // The codes form three groups: 9 shows c_m2002_2, 12 shows c_m1024 and 8 shows x_m20. A code
    // outside them shows nothing.
    if (reason == 0 || reason == 9)
        showKey("c_m2002_2");
    else if (reason == 6 || reason == 10 || reason == 12)
        showKey("c_m1024");
    else if (reason == 8)
        showKey("x_m20");
    RoomVO::outRoomReason = RoomVO::kReasonNone;

    if (m_firstEntry) {
        // Cleared before tokenLogin, so the login is tried once per layer even if onEnter runs
        // again.
        m_firstEntry = false;
        if (m_header) m_header->tokenLogin();
    }
}

// Takes the key by value because the last game's key may replace it. The steps are ordered: check
// the token, drop the old connection, settle the key, check the address, install the listeners,
// connect.
void GameListLayer::connectToGame(std::string gameKey) {
    LobbyConnection* connection = LobbyConnection::get();
    if (UserVO::getToken().empty()) {
        showKey("c_m45");
        return;
    }
    if (gameKey == "HuXeng") {
        ScreenPort::get()->showMessageTip(CFS("t_m44"));
        return;
    }
    // The reason is stored before the connection is closed, so code run by the closing already
    // finds it set to "closed by the client".
    if (connection->isConnecting()) {
        RoomVO::outRoomReason = RoomVO::kReasonClientClosed;
        connection->disconnect();
    }
    // A table lost with the last connection wins over what was asked.
    const std::string lastGame = connection->getLastGameKey();
    if (!lastGame.empty()) gameKey = lastGame;

    // getServerAddr answers {"", ""} for a missing game, a value of fewer than three pieces or a
    // bad port, so nothing here reads past the pieces it has.
    const std::vector<std::string> address = ConfigLoader::getInstance()->getServerAddr(gameKey);
    const std::string host = address.empty() ? std::string() : address[0];
    if (host.empty() || address.size() < 2) {
        ScreenPort::get()->showMessageTip(CFS("t_m44"));
        return;
    }
    // "__" is a marker in place of a host: the player gets the t_m43 tip and no connection is
    // tried.
    if (host == "__") {
        ScreenPort::get()->showMessageTip(CFS("t_m43"));
        return;
    }
    connection->setGameId(gameKey);
    // Cancels this layer's pending timers, including the email request of onLoginSuccess if it is
    // already scheduled.
    unscheduleAllSelectors();

    // Dispatcher and observers are in place before connect, so the first events find their
    // receivers. The per-game listener may be null for a key getClientListenerByGame does not
    // know.
    auto* dispatcher = new SocketListener();
    connection->setListener(dispatcher, getClientListenerByGame(gameKey));
    dispatcher->addListener(this);
    if (m_betList) dispatcher->addListener(m_betList);
    if (m_header) dispatcher->addListener(m_header);
    connection->connect(host, std::atoi(address[1].c_str()));
}

// Keys are compared exactly, including case. Both TienLen variants share one listener class. Each
// call creates a new object, which connectToGame hands to the connection.
ClientListener* GameListLayer::getClientListenerByGame(const std::string& gameKey) {
    if (gameKey == "BaCay") return new SocketListenerBaCay();
    if (gameKey == "Binh") return new SocketListenerMB();
    if (gameKey == "Lieng") return new SocketListenerLieng();
    if (gameKey == "Samloc") return new SocketListenerSAM();
    if (gameKey == "TienLenDL" || gameKey == "TienLenTT") return new SocketListenerTLMN();
    if (gameKey == "XocXoc") return new SocketListenerXocDiaNew();
    if (gameKey == "BauCua") return new SocketListenerBauCua();
    if (gameKey == "Poker") return new SocketListenerPoker();
    return nullptr;
}

void GameListLayer::onConnected() {
    DisconnectDetector* detector = DisconnectDetector::getInstance();
    // The delegate is set before the start, because the detector reports silence through
    // onDisconnect and takes its wait time from this layer.
    detector->setDelegate(this);
    detector->start();
    // Relies on connectToGame having set the game id before it connected.
    if (m_rankList) m_rankList->requestTopGame(LobbyConnection::get()->getGameId());
}

void GameListLayer::onGetConfig() {
    // XocXoc skips the bet levels: neither the screen, the bet configuration nor the top list is
    // asked for.
    if (LobbyConnection::get()->getGameId() == "XocXoc") return;
    showBetList();
    if (m_betList) m_betList->sendGetBetConfig();
    CPacket top(16);
    top.commandId = static_cast<int16_t>(CommandIds::kTopUsers);
    top.buffer.putByte(0);
    LobbyConnection::get()->send(&top);
}

void GameListLayer::onUpdateBet() {
    // Uses the gold UserVO holds at this moment; an account answer that arrives later does not
    // rerun this step.
    BetConfigVO::updateBetConfigByGame(LobbyConnection::get()->getGameId(), UserVO::getGold());
}

void GameListLayer::onDisconnected(int) {
    ScreenPort::get()->stopWaitingScreen();
    // A loss the player asked for through onQuit is not reported. The flag is cleared after one
    // use, so the next unexpected loss is told again.
    if (!isQuitGame) showKey("c_m1015");
    isQuitGame = false;
    showGameList();
}

void GameListLayer::onDisconnectWithReason(const std::string& text) {
    // The connection and the session stay as they are until the dialog calls backToLogin.
    DialogUtil::showMessageDialog(text, this, menu_selector(GameListLayer::backToLogin));
}

void GameListLayer::backToLogin(Ref*) {
    LobbyConnection::get()->disconnect();
    UserVO::logout();
}

void GameListLayer::onDisconnect() {
    // The server has been silent for the whole wait: the connection is dead, so close it here
    // and the socket manager no longer reports it as open.
    RoomVO::outRoomReason = RoomVO::kReasonClientClosed;
    LobbyConnection::get()->disconnect();
    showKey("c_m2002_5");
    // Outside single-game mode this also stops the detector when it brings the game page back.
    showGameList();
}

void GameListLayer::onQuit() {
    // Quitting means two things. On the game page or in single-game mode it ends the app after a
    // confirmation; on the bet levels it only leaves the game server.
    if (m_gameListNode || singleGameMode()) {
        ScreenPort::get()->showConfirmDialog(CFS("c_m3022"), [] { Director::getInstance()->end(); });
        return;
    }
    sendEmpty(CommandIds::kQuitServer);
    // This wait has no timeout; onDisconnected takes the screen down once the server closes the
    // connection.
    ScreenPort::get()->startWaitingScreen(ScreenPort::kNoTimeOut);
    isQuitGame = true;
}

void GameListLayer::quitGame(Ref*) {
    Director::getInstance()->end();
}

void GameListLayer::onNetworkProblem() {
    DialogUtil::showMessageDialog(CFS("c_m1015"), this, menu_selector(GameListLayer::quitGame));
}

void GameListLayer::onLogout() {
    // The dialog may outlive this layer, so the callback holds a weak reference and does nothing
    // once the layer is gone.
    WeakRef<GameListLayer> self(this);
    ScreenPort::get()->showConfirmDialog(CFS("c_m3022_2"), [self] {
        if (GameListLayer* layer = self.get()) layer->logout(nullptr);
    });
}

void GameListLayer::logout(Ref*) {
    // The portal logout is started before UserVO is logged out, and the header's count is reloaded
    // last, when the player's state has changed.
    ApiAuthen::create()->logout();
    UserVO::logout();
    FacebookInterface::logout(0);
    if (m_header) m_header->reloadEventNum();
}

void GameListLayer::onLoginSuccess() {
    // Must run before the schedule below: connectToGame cancels all selectors of this layer and
    // would take the email request with it.
    autoReconnect();
    schedule(schedule_selector(GameListLayer::onDelayRequestEmailApi));
}

void GameListLayer::onDelayRequestEmailApi(float) {
    // schedule repeats, so the selector removes itself first and the request goes out once.
    unschedule(schedule_selector(GameListLayer::onDelayRequestEmailApi));
    ApiEmail::create()->getEmailNotify();
}

void GameListLayer::autoReconnect() {
    MiniGameButtonListGame::getInstace()->setVisible(true);
    // Overwrites any remembered game, so this mode always takes the rejoin branch below.
    if (singleGameMode()) UserVO::currentGameId = "Poker";
    if (!UserVO::currentGameId.empty()) {
        connectToGame(UserVO::currentGameId);
        return;
    }
    // From here on each branch returns, so at most one welcome popup shows: the daily gift first,
    // then the banner, then the news list.
    if (!UserVO::getDreceive()) {
        if (thuongngayView* gift = thuongngayView::create()) {
            gift->setAnchorPoint(Vec2(0.5f, 0));
            gift->setPosition(0, 0);
            addChild(gift, kDailyGiftZ);
        }
        return;
    }
    const RemoteConfig& config = ConfigLoader::getInstance()->getRemoteConfig();
    Scene* running = Director::getInstance()->getRunningScene();
    if (config.off_hd == 1) {
        if (IapHelp* banner = IapHelp::create(config.sims + "banner.jpg", 1))
            if (running) running->addChild(banner, kPopupZ);
        return;
    }
    if (config.off_sk || NewsVO::notifyIds.empty()) return;
    if (NewsView* news = NewsView::create(m_header)) {
        if (running) running->addChild(news, kPopupZ, kNewsViewTag);
        SoundManager::playButtonClick();
        news->show(true);
    }
}

void GameListLayer::connectToMiniGameServer(std::string) {
    // Opens no connection and ignores the id: it only adds this layer and the header to the
    // dispatcher already installed. With no listener, or one of another type, the cast gives null
    // and nothing happens.
    auto* dispatcher = dynamic_cast<SocketListener*>(LobbyConnection::get()->getListener());
    if (!dispatcher) return;
    dispatcher->addListener(this);
    if (m_header) dispatcher->addListener(m_header);
}

// ---------------------------------------------------------------- table-style game list

Size GameListLayer::cellSizeForTable(MultiRowTableViewUtil*) {
    return Size(265, 235);
}

TableViewCell* GameListLayer::tableCellAtIndex(MultiRowTableViewUtil* table, unsigned idx) {
    // Reuses a cell that scrolled out of view; with none to reuse, the cast gives null and a new
    // one is made. The index check keeps the lookup within gameName.
    auto* cell = dynamic_cast<Q47_GameItem*>(table->dequeueCell());
    if (!cell) cell = Q47_GameItem::create();
    if (cell && idx < gameName.size()) cell->setGame(gameName[idx]);
    return cell;
}

unsigned GameListLayer::numberOfCellsInTableView(MultiRowTableViewUtil*) {
    return static_cast<unsigned>(gameName.size());
}

void GameListLayer::tableCellTouched(MultiRowTableViewUtil*, TableViewCell* cell) {
    // A tap takes the same road as any other connect, with all its checks; a cell of another type
    // is ignored.
    if (auto* item = dynamic_cast<Q47_GameItem*>(cell)) connectToGame(item->getGameId());
}

void GameListLayer::tableCellHighlight(MultiRowTableViewUtil*, TableViewCell* cell) {
    if (auto* item = dynamic_cast<Q47_GameItem*>(cell)) item->highLight();
}

void GameListLayer::tableCellUnhighlight(MultiRowTableViewUtil*, TableViewCell* cell) {
    if (auto* item = dynamic_cast<Q47_GameItem*>(cell)) item->unhightLight();
}
