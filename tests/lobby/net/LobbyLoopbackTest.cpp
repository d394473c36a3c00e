#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DevServer.h"
#include "LobbyNetTest.h"
#include "PortalServices.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/SocketEV.h"
#include "engine/test/SceneDump.h"
#include "lobby/BetListLayout.h"
#include "lobby/GameListLayer.h"
#include "lobby/GameListScene.h"
#include "lobby/LoginDelegate.h"
#include "lobby/LoginLogic.h"
#include "lobby/NewGameItem.h"
#include "lobby/NewGameListContain.h"
#include "lobby/NewPageGame.h"
#include "lobby/TapMenu.h"
#include "lobby/gate/GateFixture.h"
#include "platform/NativeApp.h"
#include "services/thuongngayView.h"
#include "ui/WaitingScreen.h"

namespace {

// The whole road on loopback: start-up and the gate against the dev portal, a portal login, the
// game server login through the lobby, the game page, a tap on Tien Len, the bet list, a tap on
// a level and the join request the server receives.
class LobbyLoopbackTest : public lobbynet_test::LobbyNetTest {
protected:
    void SetUp() override {
        devserver::Scenario scenario = devserver::Scenario::lobby();
        scenario.tokens.push_back("*");
        server = std::make_unique<devserver::DevServer>(scenario);
        server->openTables(devserver::TableOptions());
        ASSERT_TRUE(server->start());
        GateTest::SetUp();
        servePortal();
    }
};

TEST_F(LobbyLoopbackTest, FromStartUpToTheJoinRequest) {
    NativeApp::init(1280, 720);
    ASSERT_TRUE(frameUntil(lobbyIsUp));
    GameListLayer* layer = lobby();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->isGameListShown());

    logIn();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(UserVO::getToken().empty());

    NewGameItem* tienLen = nullptr;
    for (eng::Node* child : layer->getIconPage()->getPage()->getMenu()->getChildren())
        if (auto* item = dynamic_cast<NewGameItem*>(child))
            if (item->getGameId() == "TienLenDL") tienLen = item;
    ASSERT_NE(tienLen, nullptr);
    director()->tapNode(tienLen);

    // The server's configuration brings the bet list; its levels come with 1015.
    ASSERT_TRUE(waitFor([&] {
        return !layer->isGameListShown() && layer->getBetList()->getBetMenu()->getChildrenCount() == 3;
    }));
    EXPECT_EQ(SocketEV::getInstance()->getGameId(), "TienLenDL");
    EXPECT_TRUE(SocketEV::getInstance()->isConnecting());
    ASSERT_TRUE(server->waitForCommand(1111));
    // Let the cover go before the tap.
    advance(0.2f);
    ASSERT_FALSE(WaitingScreen::isDisableTouch);

    eng::Node* level = layer->getBetList()->getBetMenu()->getChildByTag(1);
    ASSERT_NE(level, nullptr);
    director()->tapNode(level);
    frame();
    ASSERT_TRUE(server->waitForCommand(2102));
    std::vector<int> commands;
    std::vector<char> joinPayload;
    for (const devserver::ClientFrame& f : server->received()) {
        commands.push_back(f.command);
        if (f.command == 2102) joinPayload = f.payload;
    }
    EXPECT_EQ(joinPayload, std::vector<char>{1});
    // Hello, login, player, configuration, bet levels, then the join.
    const std::vector<int> firsts = {0, 1, 1001, 1004};
    ASSERT_GE(commands.size(), firsts.size());
    EXPECT_EQ(std::vector<int>(commands.begin(), commands.begin() + 4), firsts);
    auto at = [&](int command) {
        return std::find(commands.begin(), commands.end(), command) - commands.begin();
    };
    EXPECT_LT(at(1015), at(2102));
    EXPECT_LT(at(1111), at(2102));
}

}  // namespace
