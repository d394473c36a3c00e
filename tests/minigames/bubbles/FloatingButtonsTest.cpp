/*
 * Drives the floating mini-game buttons in a hand-stepped scene: touches go in through the
 * Director, and the outcome is read from positions, labels, opacities and the events kept by the
 * recording port. The fixture puts the bubble into a 1280 by 720 lobby with a login token set. The
 * remote configuration decides at which places a game is open, and the game id in SocketEV decides
 * which place applies to a round update. The Mini Poker entry tests build on the same fixture and
 * add their own button to the lobby.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/SocketEV.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/test/SceneDump.h"
#include "minigames/MiniGameButton.h"
#include "minigames/MiniGameButtonListGame.h"
#include "minigames/MiniGameController.h"
#include "minigames/minipoker/MiniPokerButton.h"
#include "minigames/MiniPokerGameList.h"
#include "minigames/TaiXiuButton.h"
#include "minigames/TaixiuButtonGameList.h"
#include "minigames/taixiu/TX_GameView.h"
#include "support/ModuleTest.h"
#include "support/RecordingScreenPort.h"
#include "ui/StringUtil.h"

namespace {

// The remote configuration's mini-game switches: {"TaiXiu": {place: 1, ...}, "Time": [...]}.
std::string config(const std::string& taiXiuPlaces, int betTime = 50, int resultTime = 15) {
    // The places are pasted right in front of "Time", so the argument must be empty or end with a
    // comma. Passing "GameList": 1, with times 50 and 10 gives {"GameList": 1,"Time": [50,10]} for
    // TaiXiu.
    return R"({"info": {"MiniGame": {"TaiXiu": {)" + taiXiuPlaces + R"("Time": [)" + std::to_string(betTime) +
           "," + std::to_string(resultTime) + "]}}}}";
}

class FloatingButtonsTest : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        ScreenPort::install(&port);
        // Only this text is filled in, because the tests look for the finished sentence. A key
        // without a text shows up in the events in brackets, as in "tip:[t_m44]".
        port.texts["t_m61"] = "%s is closed here";
        // Frame and design size are equal, so touch points and node positions share one scale.
        director()->setFrameSize(1280, 720);
        director()->setDesignResolutionSize(1280, 720);
        lobby = eng::Layer::create();
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(lobby);
        director()->runWithScene(scene);
        frame();
        bubble = MiniGameButton::getInstace();
        bubble->addToParent(lobby);
        bubble->setInGame(false);
        frame();
        UserVO::setToken("dev-token");
    }
    static eng::Director* director() { return eng::Director::getInstance(); }
    static void frame() { director()->stepFrame(1.0f / 60); }
    void drag(const eng::Vec2& from, const eng::Vec2& to) {
        // Each step of the touch gets its own frame, so the bubble sees the start, the move and
        // the end one after the other.
        director()->touchBegan(1, from);
        frame();
        director()->touchMoved(1, to);
        frame();
        director()->touchEnded(1, to);
        frame();
    }
    // A failed ASSERT inside a helper leaves only the helper. The calling test runs on, with the
    // configuration it had before.
    void apply(const std::string& json) { ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(json)); }
    TaiXiuButton* content() const { return bubble->getContent(); }

    testsupport::RecordingScreenPort port;
    eng::Layer* lobby = nullptr;
    MiniGameButton* bubble = nullptr;
};

TEST_F(FloatingButtonsTest, PlacedAtTheRightInTheLobbyAndAtTheLeftAtATable) {
    const float w = bubble->getContentSize().width;
    // The bubble sits flush with the edge: for a width of 100 its x would be 1230 in the lobby and
    // 50 at a table, with y at 420 in both.
    EXPECT_EQ(bubble->getPosition(), eng::Vec2(1280 - w / 2, 720 - 300));
    EXPECT_EQ(bubble->getZOrder(), MiniGameButton::kZOrder);
    EXPECT_FLOAT_EQ(bubble->getScale(), 0.95f);
    bubble->setInGame(true);
    EXPECT_EQ(bubble->getPosition(), eng::Vec2(w / 2, 720 - 300));
    EXPECT_EQ(content()->getDice()->getColor(), eng::Color3B(166, 166, 166));
    // Moved onto a table and back: one parent at a time.
    eng::Layer* table = eng::Layer::create();
    director()->getRunningScene()->addChild(table);
    bubble->addToParent(table);
    EXPECT_EQ(bubble->getParent(), table);
    // The move must also take the bubble out of the lobby, or it would hang under two parents.
    EXPECT_EQ(lobby->getChildrenCount(), 0u);
}

TEST_F(FloatingButtonsTest, ATapUnderFiftyPointsOpensAndTheBubbleRestsAtTheNearerSide) {
    apply(config(""));  // Tai Xiu closed in the lobby: a tap shows the toast
    struct Row {
        float dx, dy;
        bool opens;
    };
    // The straight-line distance counts, not the single axes: (30, 39) is about 49.2 points and
    // still a tap, while (30, 40) is exactly 50 and already a drag.
    const Row rows[] = {{49, 0, true}, {50, 0, false}, {30, 39, true}, {30, 40, false}, {0, 0, true}};
    // The events are not cleared between rows, so this is a running total: a drag must leave it as
    // it was.
    size_t toasts = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.dx) + "," + std::to_string(r.dy));
        bubble->setInGame(false);
        // The start point is read back from the bubble, so the touch lands on it wherever the row
        // before left it.
        const eng::Vec2 at = bubble->getPosition() - eng::Vec2(0, 100);
        bubble->setPosition(at);
        drag(at, at + eng::Vec2(-r.dx, r.dy));
        if (r.opens) ++toasts;
        EXPECT_EQ(port.count("tip:TaiXiu is closed here"), toasts);
        // Long enough for the slide back to the edge to finish before the position is read.
        director()->advance(0.3f);
        // Released in the right half: back to the right edge.
        EXPECT_FLOAT_EQ(bubble->getPositionX(), 1280 - bubble->getContentSize().width / 2);
    }
}

TEST_F(FloatingButtonsTest, ReleasedAtTheMiddleSnapsLeftAndStaysInside) {
    const float w = bubble->getContentSize().width;
    const float h = bubble->getContentSize().height;
    struct Row {
        eng::Vec2 to;
        eng::Vec2 rest;
    };
    // x = 640 is exactly half of 1280 and goes left, 641 goes right. The upper limit is half the
    // width below the top, whereas the lower limit is half the height.
    const Row rows[] = {
        {{640, 400}, {w / 2, 400}},
        {{641, 400}, {1280 - w / 2, 400}},
        {{900, 719}, {1280 - w / 2, 720 - w / 2}},
        {{100, 2}, {w / 2, h / 2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.to.x) + "," + std::to_string(r.to.y));
        drag(bubble->getPosition(), r.to);
        director()->advance(0.3f);
        // The rest position is the end of an animated move, so a small tolerance is allowed.
        EXPECT_NEAR(bubble->getPositionX(), r.rest.x, 0.01);
        EXPECT_NEAR(bubble->getPositionY(), r.rest.y, 0.01);
    }
}

TEST_F(FloatingButtonsTest, WhatATapDoes) {
    struct Row {
        const char* name;
        std::string token;
        std::string config;
        bool serverKnown;
        std::string event;
    };
    // The rows follow the order of the checks. The missing token wins although the game is open in
    // the lobby, then the place is tested, and the server address comes last. For a tap in the
    // lobby the place is "GameList", so being open at "Poker" does not help.
    const std::vector<Row> rows = {
        {"no login", "", config(R"("GameList": 1,)"), true, "dialog:[c_m45]"},
        {"closed in the lobby", "t", config(R"("Poker": 1,)"), true, "tip:TaiXiu is closed here"},
        // Open in the lobby: the Tai Xiu connection is asked for; this address is refused.
        {"open, no address", "t", config(R"("GameList": 1,)"), false, "tip:[t_m44]"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        port.events.clear();
        UserVO::setToken(r.token);
        apply(r.config);
        // The first two rows end before an address is needed, so the map stays empty for them. The
        // last row gets a host without a second entry, which ends in the t_m44 toast.
        port.servers.clear();
        if (!r.serverKnown) port.servers["TaiXiu"] = {"127.0.0.1"};
        director()->tapNode(bubble);
        frame();
        // The whole list is compared, so a second toast or dialog would fail the row too.
        EXPECT_EQ(port.events, (std::vector<std::string>{r.event}));
    }
}

TEST_F(FloatingButtonsTest, ResultBadgeFourSecondsLaterThenTheNextCountDown) {
    apply(config(R"("GameList": 1,)", 50, 10));
    SocketEV::getInstance()->setGameId("TaiXiu");  // a mini-game connection asks for "GameList"
    // Phase 1 is betting, here with 30 s left and -1 for no result yet. In phase 2 the last
    // argument is the winning side, 0 for Tai and 1 for Xiu.
    bubble->updateTaiXiuOverView(1, 30, -1);
    EXPECT_EQ(content()->getPhase(), 1);
    EXPECT_TRUE(content()->getTimeLabel()->isVisible());
    // The extra 0.05 s takes the clock clearly past the third second, where the label reads 30 - 3
    // = 27.
    director()->advance(3.05f);
    EXPECT_EQ(content()->getTimeLabel()->getString(), StringUtil::convertTime(27));

    bubble->updateTaiXiuOverView(2, 10, 1);  // Xiu ...
    director()->advance(2);
    bubble->updateTaiXiuOverView(2, 8, 0);  // ... replaced by Tai within the 4 s
    // The 4 s start again with the second update. If the first result had kept its own timer, its
    // badge would appear 2 s into this wait.
    director()->advance(3.9f);
    EXPECT_EQ(content()->getBadge(), nullptr);
    director()->advance(0.2f);
    ASSERT_NE(content()->getBadge(), nullptr);
    EXPECT_NE(eng::describeNode(content()->getBadge()).find("text_tainho"), std::string::npos);
    EXPECT_FALSE(content()->getDice()->isVisible());
    EXPECT_FALSE(content()->getTimeLabel()->isVisible());
    // Result time 10: the next betting phase 6 s after the badge, at the betting time.
    director()->advance(5.8f);
    EXPECT_NE(content()->getBadge(), nullptr);
    // Since the second update 3.9 + 0.2 + 5.8 = 9.9 s have passed, and this step makes it 10.2.
    // The change falls at 10 s, 4 before the badge and 6 with it, so the configured result time
    // counts and not the 8 s in the update.
    director()->advance(0.3f);
    EXPECT_EQ(content()->getBadge(), nullptr);
    EXPECT_EQ(content()->getPhase(), 1);
    EXPECT_EQ(content()->getTimeLabel()->getString(), StringUtil::convertTime(50));
    EXPECT_TRUE(content()->getTimeLabel()->isVisible());
    EXPECT_TRUE(content()->getDice()->isVisible());
}

TEST_F(FloatingButtonsTest, AShortBettingTimeKeepsTheLabelHidden) {
    apply(config(R"("GameList": 1,)", 5, 4));
    SocketEV::getInstance()->setGameId("MiniGame");
    // The result time of 4 s equals the wait before the badge, which leaves the badge 4 - 4 = 0 s.
    // At 4.1 s the bubble is therefore already in the next betting phase, whose 5 s are too short
    // for the label.
    bubble->updateTaiXiuOverView(2, 3, 0);
    director()->advance(4.1f);
    EXPECT_EQ(content()->getPhase(), 1);
    EXPECT_FALSE(content()->getTimeLabel()->isVisible());
}

TEST_F(FloatingButtonsTest, ThePlaceFollowsTheConnection) {
    struct Row {
        const char* gameId;
        std::string places;
        bool follows;
    };
    // The connection's game id picks the place to look up: "TaiXiu" reads the "GameList" switch,
    // while "Minipoker" and "Poker" read the switch of their own name. If only another place is
    // open, the update is ignored.
    const Row rows[] = {{"Minipoker", R"("Minipoker": 1,)", true},
                        {"Minipoker", R"("GameList": 1,)", false},
                        {"TaiXiu", R"("GameList": 1,)", true},
                        {"Poker", R"("GameList": 1,)", false},
                        {"Poker", R"("Poker": 1,)", true}};
    // Every row sends a new number, 21 to 25, so a value left by an earlier row cannot pass for an
    // accepted update.
    int seconds = 20;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.gameId) + " " + r.places);
        apply(config(r.places));
        SocketEV::getInstance()->setGameId(r.gameId);
        const float before = content()->getSeconds();
        bubble->updateTaiXiuOverView(1, ++seconds, -1);
        EXPECT_FLOAT_EQ(content()->getSeconds(), r.follows ? static_cast<float>(seconds) : before);
    }
}

TEST_F(FloatingButtonsTest, TheCountDownPausesWhileAWindowShowsTheGame) {
    apply(config(R"("GameList": 1,)"));
    SocketEV::getInstance()->setGameId("TaiXiu");
    bubble->updateTaiXiuOverView(1, 30, -1);
    // The flag is static and so not tied to one window object; it has to be set back to false for
    // the count to go on.
    TX_GameView::m_isShow = true;
    director()->advance(3.05f);
    EXPECT_FLOAT_EQ(content()->getSeconds(), 30);
    TX_GameView::m_isShow = false;
    director()->advance(2.05f);
    // The paused 3 s are not made up for afterwards: 30 - 2 leaves 28, where catching up would
    // give about 25.
    EXPECT_NEAR(content()->getSeconds(), 28, 0.1);
}

// A layer under the bubbles that counts the touches reaching it.
class CountingLayer : public eng::Layer {
public:
    bool onTouchBegan(eng::Touch*) override {
        ++touches;
        // Returning true claims the touch for this layer.
        return true;
    }
    int touches = 0;
};

TEST_F(FloatingButtonsTest, TheMiniPokerBubbleShowsNothingAndLetsTouchesThrough) {
    eng::RefPtr<CountingLayer> table(new CountingLayer());
    // The RefPtr holds a reference of its own, so the one that came with new is given back here.
    // Without this the layer would never be freed.
    table->release();
    table->init();
    table->setTouchEnabled(true);
    director()->getRunningScene()->addChild(table.get());
    MiniPokerButton* poker = MiniPokerButton::getInstace();
    poker->addToParent(table.get());
    poker->setInGame(true);
    frame();
    EXPECT_EQ(poker->getParent(), table.get());
    EXPECT_EQ(poker->getChildrenCount(), 0u);
    director()->tap(eng::Vec2(20, 20));
    frame();
    // A bubble that took the touch itself would leave this count at 0.
    EXPECT_EQ(table->touches, 1);
}

TEST_F(FloatingButtonsTest, TheGameListTwinOpensOnATapAndIgnoresDrags) {
    apply(config(""));
    MiniGameButtonListGame* twin = MiniGameButtonListGame::getInstace();
    twin->addToParent1(lobby);
    frame();
    EXPECT_EQ(twin->getZOrder(), MiniGameButtonListGame::kZOrder);
    // A point 20 in from the twin's position; the check after the drag subtracts the same offset
    // to show that the twin has not moved.
    const eng::Vec2 at = twin->getPosition() + eng::Vec2(20, 20);
    director()->touchBegan(2, at);
    frame();
    EXPECT_EQ(twin->getContent()->getWord(true)->getOpacity(), 100);
    director()->touchMoved(2, at + eng::Vec2(60, 0));
    director()->touchEnded(2, at + eng::Vec2(60, 0));
    frame();
    EXPECT_EQ(twin->getPosition(), at - eng::Vec2(20, 20));  // no dragging
    // The game is closed everywhere in this configuration, so a drag taken for a tap would have
    // shown the toast.
    EXPECT_EQ(port.count("tip:TaiXiu is closed here"), 0u);
    EXPECT_EQ(twin->getContent()->getWord(true)->getOpacity(), 100);  // a drag leaves it dimmed
    UserVO::setToken("");                                             // no login test for the twin
    director()->touchBegan(3, at);
    director()->touchEnded(3, at);
    frame();
    EXPECT_EQ(port.count("tip:TaiXiu is closed here"), 1u);
    EXPECT_EQ(twin->getContent()->getWord(true)->getOpacity(), 255);
}

}  // namespace

namespace {

// Adds the Mini Poker entry to the lobby of the base fixture, whose bubble, token and port stay in
// use.
class MiniPokerEntryTest : public FloatingButtonsTest {
protected:
    void SetUp() override {
        FloatingButtonsTest::SetUp();
        entry = MiniPokerGameList::getInstace();
        entry->addToParent(lobby);
        frame();
    }
    // No move event is sent, so tap or drag must be told from the distance between the start and
    // the end point.
    void press(const eng::Vec2& move) {
        const eng::Vec2 at = entry->getPosition() + eng::Vec2(40, 40);
        director()->touchBegan(4, at);
        frame();
        director()->touchEnded(4, at + move);
        frame();
    }
    MiniPokerGameList* entry = nullptr;
};

TEST_F(MiniPokerEntryTest, FromTheLobbyATapAsksForTheMiniPokerConnection) {
    struct Row {
        const char* name;
        std::string places;
        std::vector<std::string> address;
        std::vector<std::string> events;
    };
    // The first row has a usable address and still stops at the place check. In the second the
    // place is open, but "x" is no port number, so the address is refused.
    const std::vector<Row> rows = {
        {"closed", R"({"Poker": 1})", {"127.0.0.1", "9"}, {"tip:Minipoker is closed here"}},
        {"open, bad address", R"({"GameList": 1})", {"127.0.0.1", "x"}, {"tip:[t_m44]"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        port.events.clear();
        // Unlike the argument of config(), the places here bring their own braces.
        apply(R"({"info": {"MiniGame": {"Minipoker": )" + r.places + "}}}");
        port.servers["Minipoker"] = r.address;
        press({0, 0});
        EXPECT_EQ(port.events, r.events);
        EXPECT_EQ(entry->getIcon()->getOpacity(), 255);
    }
    // Open with an address: the connection goes to the Mini Poker server.
    apply(R"({"info": {"MiniGame": {"Minipoker": {"GameList": 1}}}})");
    port.servers["Minipoker"] = {"127.0.0.1", "9"};
    // A finger that slips by 10 points still taps. Afterwards both the controller and the socket
    // carry the new game id.
    press({10, 0});
    EXPECT_EQ(MiniGameController::getInstance()->getGameId(), "Minipoker");
    EXPECT_EQ(SocketEV::getInstance()->getGameId(), "Minipoker");
}

TEST_F(MiniPokerEntryTest, ADragLeavesItDimmedAndOpensNothing) {
    apply(R"({"info": {"MiniGame": {"Minipoker": {"Poker": 1}}}})");
    press({50, 0});
    // Mini Poker is closed in the lobby here, so a press taken for a tap would have left a toast
    // in the events.
    EXPECT_TRUE(port.events.empty());
    EXPECT_EQ(entry->getIcon()->getOpacity(), MiniPokerGameList::kDimmed);
}

TEST_F(MiniPokerEntryTest, TheSuitsFallAndComeBackEveryCycle) {
    entry->setEffect();
    const eng::Sprite* first = entry->getSuits()[0];  // (191, 57): falls to 7 in 0.5 s after 2 s
    // The fall runs from 2.0 to 2.5 s, so at 2.6 s the suit rests at 7. The next step ends at 3.8
    // s, after the jump back to 57.
    director()->advance(2.6f);
    EXPECT_NEAR(first->getPositionY(), 7, 0.5);
    director()->advance(1.2f);  // jumped back at 3.6 s
    EXPECT_NEAR(first->getPositionY(), 57, 0.5);
    EXPECT_NEAR(entry->getLever()->getPositionY(), 57, 0.5);
}

}  // namespace
