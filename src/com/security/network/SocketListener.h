#pragma once

#include <functional>
#include <string>
#include <vector>

#include "com/security/network/ClientListener.h"
#include "com/security/network/CommandRouter.h"
#include "com/security/network/SocketEventListenter.h"

// The lobby dispatcher: the first listener of every game-server connection. It answers the
// server's hello with the login, starts and stops the keep-alive, frees the open table's
// controller and remembers its game for a rejoin when the connection is lost, handles the
// lobby-level commands (player, configuration, bet levels, chat, notices, leaving, money-action
// answers) and tells the lobby screens through its observers, in registration order.
// What other features handle (the mini-games) they register in `commands()` at start-up; the
// table games register how their open table is freed with `addTableGame`.
// One lives for one connection; the socket manager owns it.
namespace eng {
class Node;
}

class SocketListener : public ClientListener {
public:
    SocketListener();
    ~SocketListener() override;
    SocketListener(const SocketListener&) = delete;
    SocketListener& operator=(const SocketListener&) = delete;

    // The dispatcher the socket manager holds now, or null.
    static SocketListener* getCurrent();
    // An observer that goes away leaves every dispatcher.
    static void forgetObserver(SocketEventListenter* observer);

    // Appends o; an observer added twice is told twice.
    void addListener(SocketEventListenter* o);
    // Removes the first occurrence of o.
    void removeEventListener(SocketEventListenter* o);
    // Observers registered now.
    std::vector<SocketEventListenter*> getObservers() const;

    // Handlers of the commands features other than the lobby register at start-up; asked for
    // every command the dispatcher does not handle itself.
    static CommandRouter& commands();
    // The dispatcher delivering a packet now, or null; for handlers registered in commands().
    static SocketListener* delivering();
    // Tells the observers the player's values changed (updatePlayerInfo).
    void notifyPlayerInfo();

    // Frees a game's open table controller; answers the game key the next connection goes to,
    // "" when the game had no table open.
    using TableCloser = std::function<std::string(const std::string& socketGameKey)>;
    static void addTableGame(TableCloser closer);
    static void clearTableGames();
    // Frees the open table's controller, whatever its game; the key of its game, "" when none.
    static std::string freeOpenTable(const std::string& socketGameKey);

    void onFinishConnect(bool connected) override;
    void onDisconnected(int code) override;
    void onReceived(CPacket* packet) override;

    // The child with that tag of the running scene's interface layer when the running scene is
    // a SceneCommon, else null. Nothing calls it.
    eng::Node* getLayerInRunningScene(int tag) const;

private:
    // Calls a notification on every observer in registration order. An observer removed while
    // the notification runs is not called afterwards.
    template <typename Fn>
    void fireEvent(Fn notify);
    void clearObservers();
    void compactObservers();

    void registerLobbyCommands();
    void onHello();
    void onLoginResult(const CPacket& packet);
    void onPlayerInfo(CPacket& packet);
    void onGameConfig(CPacket& packet);
    void onUserScore(CPacket& packet);
    void onBetConfig(CPacket& packet);
    void onGoldFromMiniGame(CPacket& packet);
    void onServerClosing(const CPacket& packet);
    void onServerNotice(CPacket& packet);
    void onLeftTable();
    void onPlayingElsewhere();
    void onLobbyChat(CPacket& packet);
    void onLobbyChatHistory(CPacket& packet);
    void onJackpotTotal(CPacket& packet);
    void onNotices(CPacket& packet);
    void onPing(CPacket& packet);
    void onDailyGift(CPacket& packet);
    void onTopUsers(CPacket& packet);
    // Money-action answers.
    void onMoneyAnswer(CPacket& packet);
    void onCashAction(CPacket& packet);
    void applyGameConfig(const std::string& json);

    CommandRouter m_commands{"SocketListener"};
    std::vector<SocketEventListenter*> m_observers;
    int m_firing = 0;
    // The socket's game key while connected: the socket forgets it before a loss is told.
    std::string m_gameKey;
};
