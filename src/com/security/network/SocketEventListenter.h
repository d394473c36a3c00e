#pragma once

#include <cstdint>
#include <string>

// A lobby screen told of what the lobby dispatcher received. Every notification does nothing
// by default, so an observer overrides only what it needs. An observer that goes away is
// removed from every dispatcher still holding it.
class SocketEventListenter {
public:
    virtual ~SocketEventListenter();

    // The game configuration (1004) is stored.
    virtual void onGetConfig() {}
    // The bet configuration (1015) is stored.
    virtual void onUpdateBet() {}
    // The jackpot total (8612).
    virtual void onUpdateHuTotalMoney(int64_t total) { (void)total; }
    virtual void onMessageNotiText() {}
    // The connection was lost (not in single-game mode).
    virtual void onDisconnected(int code) { (void)code; }
    // The server ends the connection with a reason to show (37 with error 3).
    virtual void onDisconnectWithReason(const std::string& text) { (void)text; }
    // The player's values changed.
    virtual void updatePlayerInfo() {}
    // The connection was made and the hello sent.
    virtual void onConnected() {}
    virtual void onLogedIn() {}
    // The server confirmed leaving the table (3009).
    virtual void leaveRoomSucess() {}
    virtual void kickFromRoom(int reason) { (void)reason; }
    virtual void updateTop() {}
    virtual void onQuickJoinFailed(const std::string& text) { (void)text; }
    // A lobby chat line (8400, each line of 8405).
    virtual void onPublicMessage(const std::string& name, const std::string& text, int value) {
        (void)name;
        (void)text;
        (void)value;
    }
};
