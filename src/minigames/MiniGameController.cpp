/*
 * Runs one mini-game connection at a time and links it to the windows on screen. connectToServer
 * looks up the address, closes a running connection, tells the delegates and connects;
 * onConnectSuccess then creates the window that m_gameId names, and onDisconnect removes the open
 * windows. Decoded packets arrive through the TX_, MP_ and receive methods, which look the window
 * up in m_views on each call and do nothing if it is absent. Requests go out through the shared
 * SocketEV, whichever connection it holds.
 */
#include "minigames/MiniGameController.h"

#include <algorithm>

#include "com/security/model/RoomVO.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListener.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/IConnectMiniGameServerDelegate.h"
#include "minigames/SocketListenerMiniGame.h"
#include "minigames/minipoker/MP_GameView.h"
#include "minigames/taixiu/TX_ChatHistory.h"
#include "minigames/taixiu/TX_GameView.h"

MiniGameController* MiniGameController::m_ins = nullptr;
bool MiniGameController::isQuitGame = false;

namespace {
constexpr const char* kTaiXiu = "TaiXiu";
constexpr const char* kMiniPoker = "Minipoker";
constexpr int kWindowZOrder = 100;

void sendEmpty(int command) {
    CPacket p(1000);
    p.commandId = static_cast<int16_t>(command);
    SocketEV::getInstance()->send(&p);
}

// Port as decimal text, 1 to 65535; 0 otherwise.
int parsePort(const std::string& text) {
    // At most five digits keep the value below 100000, so the int cannot overflow.
    if (text.empty() || text.size() > 5) return 0;
    int port = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        port = port * 10 + (c - '0');
    }
    // "443" grows as 4, 44, 443. "70000" passes the length test but is refused here.
    return port <= 65535 ? port : 0;
}
}  // namespace

MiniGameController* MiniGameController::getInstance() {
    if (!m_ins) m_ins = new MiniGameController();
    return m_ins;
}

void MiniGameController::destroyInstance() {
    if (m_ins) m_ins->release();
    m_ins = nullptr;
    isQuitGame = false;
}

void MiniGameController::connectToServer(const std::string& gameId) {
    // An address the configuration does not give is refused as the lobby refuses it, before
    // anything of the current connection changes.
    ScreenPort* services = ScreenPort::get();
    std::vector<std::string> addr = services->getServerAddr(gameId);
    // Tested before the size, since the "__" marker may come without a port and would then get the
    // t_m44 message instead.
    if (addr.size() >= 1 && addr[0] == "__") {
        services->showMessageTip(services->text("t_m43"));
        return;
    }
    const int port = addr.size() >= 2 ? parsePort(addr[1]) : 0;
    if (addr.size() < 2 || addr[0].empty() || port == 0) {
        services->showMessageTip(services->text("t_m44"));
        return;
    }

    // Cleared for the new connection; a quit from the last one would otherwise silence its
    // lost-connection dialog.
    isQuitGame = false;
    m_gameId = gameId;
    SocketEV* socket = SocketEV::getInstance();
    if (socket->isConnecting()) {
        // Set before disconnect, so that whatever handles the close can already read the reason.
        RoomVO::outRoomReason = RoomVO::kReasonClientClosed;
        socket->disconnect();
    }
    socket->setListener(new SocketListener(), new SocketListenerMiniGame());
    // A delegate may register or go while it is told.
    std::vector<IConnectMiniGameServerDelegate*> delegates = m_delegates;
    // With A, B and C registered, if A removes B while being told, B is skipped and C is still
    // told. A delegate added during the walk is not in the copy and waits for the next connection.
    for (IConnectMiniGameServerDelegate* d : delegates)
        if (std::find(m_delegates.begin(), m_delegates.end(), d) != m_delegates.end())
            d->connectToMiniGameServer(gameId);
    // The login handler in MiniGameCommands reads this id to leave out Mini Poker, so it has to be
    // set before a login answer can arrive.
    socket->setGameId(gameId);
    socket->connect(addr[0], port);
}

void MiniGameController::connectToServer(eng::Ref*) {
    connectToServer(std::string(kTaiXiu));
}

void MiniGameController::onConnectSuccess() {
    BaseMiniGameView* view = nullptr;
    // The window follows m_gameId, which sendReqGameInfo can also change. An id other than these
    // two opens nothing.
    if (m_gameId == kTaiXiu)
        view = TX_GameView::create();
    else if (m_gameId == kMiniPoker)
        view = MP_GameView::create();
    if (!view) return;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene) scene->addChild(view, kWindowZOrder);
    DisconnectDetector::getInstance()->setDelegate(view);
}

void MiniGameController::onDisconnect() {
    ScreenPort* services = ScreenPort::get();
    services->stopWaitingScreen();
    if (!isQuitGame) services->showMessageDialog(services->text("c_m1015"));
    // Detached before the windows go, so that the detector is not left pointing at a destroyed
    // view.
    DisconnectDetector::getInstance()->removeDelegate();
    // Removing a window may destroy it, which clears its entry: walk a copy.
    std::vector<BaseMiniGameView*> open;
    // A closed game can keep its key with a null window, because setGameView stores null instead
    // of erasing the entry.
    for (const auto& entry : m_views)
        if (entry.second) open.push_back(entry.second);
    for (BaseMiniGameView* view : open)
        if (getView(view->getGameId()) == view) view->removeFromParent();
}

void MiniGameController::addDelegate(IConnectMiniGameServerDelegate* d) {
    // Stored as a plain pointer with no duplicate check: a delegate added twice is told twice, and
    // it must be removed before it is destroyed.
    m_delegates.push_back(d);
}

void MiniGameController::removeDelegate(IConnectMiniGameServerDelegate* d) {
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), d), m_delegates.end());
}

void MiniGameController::setGameView(const std::string& id, BaseMiniGameView* view) {
    // The map does not retain the window, so the entry must be cleared before the window dies.
    m_views[id] = view;
}

BaseMiniGameView* MiniGameController::getView(const std::string& id) const {
    auto it = m_views.find(id);
    return it == m_views.end() ? nullptr : it->second;
}

void MiniGameController::sendReqGameInfo(const std::string& id) {
    m_gameId = id;
    if (id == kTaiXiu) sendEmpty(CommandIds::kTaiXiuGameInfo);
}

void MiniGameController::sendUnregister(const std::string&) {
    sendEmpty(CommandIds::kTaiXiuUnregister);
}

void MiniGameController::TX_sendBet(int32_t amount, int side) {
    CPacket p(1000);
    p.commandId = static_cast<int16_t>(CommandIds::kTaiXiuBet);
    p.buffer.putInt(amount);
    p.buffer.putByte(side);
    SocketEV::getInstance()->send(&p);
}

void MiniGameController::TX_sendGetHistory() {
    sendEmpty(CommandIds::kTaiXiuHistory);
}

void MiniGameController::sendChatHistory() {
    sendEmpty(CommandIds::kTaiXiuChatHistory);
}

namespace {
TX_GameView* taiXiuView(const MiniGameController& c) {
    // dynamic_cast turns both a missing window and one of another type into null, so callers need
    // a single test.
    return dynamic_cast<TX_GameView*>(c.getView(kTaiXiu));
}

MP_GameView* miniPokerView(const MiniGameController& c) {
    return dynamic_cast<MP_GameView*>(c.getView(kMiniPoker));
}
}  // namespace

void MiniGameController::TX_setTurn(int seconds, int turnType) {
    // The window takes the turn type first, the reverse of this method's order.
    if (TX_GameView* v = taiXiuView(*this)) v->setTurn(turnType, seconds, false);
}

void MiniGameController::TX_updateView(st_TX_GameInfo info, std::vector<int8_t> dice, bool balanced,
                                       int turnType) {
    if (TX_GameView* v = taiXiuView(*this)) {
        // Copied out first: arguments are evaluated in no fixed order, so reading the field beside
        // std::move(info) could touch a record already moved from.
        const int gameNumber = info.gameNumber;
        v->updateView(std::move(info), std::move(dice), balanced, gameNumber, turnType);
    }
}

void MiniGameController::TX_canKeo(int64_t taiTotal, int64_t xiuTotal, std::vector<int16_t>) {
    if (TX_GameView* v = taiXiuView(*this)) v->canKeo(taiTotal, xiuTotal);
}

void MiniGameController::TX_betFail(const std::string& text) {
    if (taiXiuView(*this)) ScreenPort::get()->showMessageTip(text);
}

void MiniGameController::TX_reloadHistory() {
    if (TX_GameView* v = taiXiuView(*this)) v->reloadHistory();
}

void MiniGameController::receiveMessage(TX_NotifyChatFromServer* packet) {
    if (TX_GameView* v = taiXiuView(*this)) v->onPublicMessageInGameTX(packet->lines);
}

void MiniGameController::receiveChatHistory(TX_ChatHistory* packet) {
    if (TX_GameView* v = taiXiuView(*this)) v->onPublicMessageInGameTX(packet->lines);
}

void MiniGameController::MP_receiveRoll(int32_t spinNumber, int32_t bet, int type, int64_t won,
                                        std::vector<int8_t> cards, std::string text) {
    if (MP_GameView* v = miniPokerView(*this))
        v->rollRecevive(spinNumber, bet, type, won, std::move(cards), std::move(text));
}

void MiniGameController::MP_updateJackpot(std::vector<int64_t> jackpots) {
    // The list belongs to this call, as the handler moved it in, so it can be moved on without a
    // copy. With no window open it is destroyed here.
    if (MP_GameView* v = miniPokerView(*this)) v->updateJackpot(std::move(jackpots));
}

void MiniGameController::MP_receiveConfig(std::vector<st_MP_Config> rows) {
    if (MP_GameView* v = miniPokerView(*this)) v->updateConfig(std::move(rows));
}

void MiniGameController::MP_receiveRollFailed(char code) {
    if (MP_GameView* v = miniPokerView(*this)) v->updateRollFailed(code);
}

void MiniGameController::MP_receiveUpdateRank(std::vector<st_MP_Rank> rows) {
    if (MP_GameView* v = miniPokerView(*this)) v->updateRank(std::move(rows));
}

void MiniGameController::MP_receiveHistory(std::vector<st_MP_History> rows) {
    if (MP_GameView* v = miniPokerView(*this)) v->updateHistory(std::move(rows));
}
