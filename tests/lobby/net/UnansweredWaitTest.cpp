#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "DevServer.h"
#include "LobbyNetTest.h"
#include "PortalServices.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/test/SceneDump.h"
#include "lobby/BetListLayout.h"
#include "lobby/GameListLayer.h"
#include "lobby/GameListScene.h"
#include "lobby/HeaderLayout.h"
#include "lobby/LoginDelegate.h"
#include "lobby/LoginLogic.h"
#include "lobby/gate/GateFixture.h"
#include "minigames/BaseMiniGameView.h"
#include "minigames/MiniGameController.h"
#include "platform/NativeApp.h"
#include "services/thuongngayView.h"
#include "support/ParamName.h"
#include "ui/WaitingScreen.h"

namespace {

// The lobby's and Tai Xiu's server sides, less the answers to `unanswered`.
devserver::Scenario serverWithout(const std::set<int>& unanswered) {
    devserver::Scenario s = devserver::Scenario::lobby();
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/tools/devserver/scenarios/minigame.scn");
    std::stringstream text;
    text << in.rdbuf();
    devserver::Scenario mini;
    EXPECT_TRUE(mini.add(text.str()));
    for (const devserver::Rule& r : mini.rules)
        if (r.trigger == devserver::Rule::Trigger::Command && r.command >= 8500 && r.command < 8600)
            s.rules.push_back(r);
    s.rules.erase(std::remove_if(s.rules.begin(), s.rules.end(),
                                 [&](const devserver::Rule& r) {
                                     return r.trigger == devserver::Rule::Trigger::Command &&
                                            unanswered.count(r.command);
                                 }),
                  s.rules.end());
    s.tokens.push_back("*");
    return s;
}

// The running module against a game server that leaves one request unanswered: every wait under
// the cover ends, the way a lost connection ends.
class UnansweredWaitTest : public lobbynet_test::LobbyNetTest {
protected:
    // Up to the logged-in game page, the server leaving `unanswered` without an answer.
    void startWithout(const std::set<int>& unanswered) {
        server = std::make_unique<devserver::DevServer>(serverWithout(unanswered));
        ASSERT_TRUE(server->start());
        servePortal();
        NativeApp::init(1280, 720);
        ASSERT_TRUE(frameUntil(lobbyIsUp));
        ASSERT_NE(lobby(), nullptr);
        logIn();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(lobby()->isGameListShown());
    }

    // `seconds` of virtual time; whenever the keep-alive has pinged, the server's answer comes in
    // before the clock goes on, as a live server's does.
    void advanceServed(float seconds) {
        DisconnectDetector* detector = DisconnectDetector::getInstance();
        for (float done = 0; done < seconds; done += 0.25f) {
            frame(0.25f);
            if (detector->isRunning() && detector->getTimeLeft() < detector->getTimeout() / 3) {
                ASSERT_TRUE(waitFor([&] { return detector->getTimeLeft() == detector->getTimeout(); }));
            }
        }
    }

    // Connects to Tien Len and waits for its bet list with the cover gone.
    void openBetList() {
        lobby()->connectToGame("TienLenDL");
        ASSERT_TRUE(waitFor([&] {
            return !lobby()->isGameListShown() &&
                   lobby()->getBetList()->getBetMenu()->getChildrenCount() == 3;
        }));
        advance(0.2f);
        ASSERT_FALSE(WaitingScreen::isDisableTouch);
    }
};

enum class Ask { BackButton, JoinLevel, GameConfig, CloseTaiXiu };

struct WaitRow {
    const char* name;
    Ask ask;
    int unanswered;
    bool lostMessage;  // the lost-connection dialog follows
};

void PrintTo(const WaitRow& r, std::ostream* os) {
    *os << r.name;
}

class UnansweredWaitRows : public UnansweredWaitTest, public ::testing::WithParamInterface<WaitRow> {
protected:
    // Raises the cover the row is about.
    void ask(Ask what) {
        switch (what) {
            case Ask::BackButton:
                openBetList();
                lobby()->onQuit();
                break;
            case Ask::JoinLevel: {
                openBetList();
                eng::Node* level = lobby()->getBetList()->getBetMenu()->getChildByTag(0);
                ASSERT_NE(level, nullptr);
                director()->tapNode(level);
                frame();
                ASSERT_TRUE(waitFor([&] { return server->countReceived(2102) == 1; }));
                break;
            }
            case Ask::GameConfig:
                lobby()->connectToGame("TienLenDL");
                ASSERT_TRUE(waitFor([&] { return server->countReceived(1004) == 1; }));
                break;
            case Ask::CloseTaiXiu: {
                MiniGameController* mini = MiniGameController::getInstance();
                mini->connectToServer("TaiXiu");
                ASSERT_TRUE(waitFor([&] { return mini->getView("TaiXiu") != nullptr; }));
                ASSERT_TRUE(waitFor([&] { return server->countReceived(8502) == 1; }));
                mini->getView("TaiXiu")->onCloseBtnClicked(nullptr);
                frame();
                break;
            }
        }
    }
};

TEST_P(UnansweredWaitRows, TheCoverEndsAsALostConnection) {
    const WaitRow& r = GetParam();
    startWithout({r.unanswered});
    if (HasFatalFailure()) return;
    ask(r.ask);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitingScreen::isDisableTouch);
    ASSERT_TRUE(SocketEV::getInstance()->isConnecting());

    // Under the cover the back key does nothing.
    advanceServed(1);
    director()->getKeyDispatcher()->dispatchBackClicked();
    frame();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(WaitingScreen::isDisableTouch);

    // Within the keep-alive's wait the answer may still come; after it the connection counts as
    // lost.
    advanceServed(DisconnectDetector::getInstance()->getTimeout() - 2);
    EXPECT_TRUE(WaitingScreen::isDisableTouch);
    EXPECT_TRUE(SocketEV::getInstance()->isConnecting());
    advanceServed(2);
    EXPECT_FALSE(WaitingScreen::isDisableTouch);
    EXPECT_FALSE(SocketEV::getInstance()->isConnecting());
    EXPECT_TRUE(server->waitForNoConnection());
    frame();
    EXPECT_TRUE(lobbyIsUp());
    ASSERT_NE(lobby(), nullptr);
    EXPECT_TRUE(lobby()->isGameListShown());
    EXPECT_TRUE(eng::findAllOfType<WaitingScreen>(director()->getRunningScene()).empty());
    if (r.lostMessage) {
        ASSERT_TRUE(waitForDialog());
        EXPECT_EQ(dialog()->getText(), text("c_m1015"));
        tapDialogButton(0);
    } else {
        frame();
    }
    EXPECT_EQ(dialog(), nullptr);

    // The back key works again: on the game page it asks whether to quit.
    director()->getKeyDispatcher()->dispatchBackClicked();
    ASSERT_TRUE(waitForDialog());
    tapDialogButton(1);
    EXPECT_EQ(dialog(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Waits, UnansweredWaitRows,
                         ::testing::Values(WaitRow{"the bet list back button", Ask::BackButton, 1000, false},
                                           WaitRow{"joining a bet level", Ask::JoinLevel, 2102, true},
                                           WaitRow{"the game configuration after the login", Ask::GameConfig,
                                                   1004, true},
                                           WaitRow{"closing Tai Xiu", Ask::CloseTaiXiu, 1000, false}),
                         testsupport::PrintedName());

}  // namespace
