#pragma once

#include <string>

#include "com/security/network/DisconnectDetectorDelegate.h"
#include "engine/scene/LayerColor.h"

// Base of the Tai Xiu and Mini Poker windows, laid over the lobby or a table. A window is
// registered with the mini-game controller under its game id while it exists. In mini-game
// mode (the connection goes to the mini-game's own server) closing the window ends the
// connection; at a table the window only asks for and gives up the mini-game's updates.
class BaseMiniGameView : public eng::LayerColor, public DisconnectDetectorDelegate {
public:
    explicit BaseMiniGameView(std::string gameId);
    ~BaseMiniGameView() override;

    int getWaitTime() override { return 15; }
    // The keep-alive ran out: the connection is lost.
    void onDisconnect() override;
    // The close button: in mini-game mode the waiting cover stays until the server closes.
    virtual void onCloseBtnClicked(eng::Ref* sender);

    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "BaseMiniGameView"; }

    const std::string& getGameId() const { return m_gameId; }

protected:
    std::string m_gameId;
};
