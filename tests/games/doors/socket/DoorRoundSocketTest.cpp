/*
 * Plays whole betting rounds of two door games over a local socket, against a DevServer started
 * inside the test with a seeded table. Each test starts the server, connects the client, taps
 * buttons and steps frames until the screen or the player's gold shows the server's answer. The
 * games differ only in a Game record, whose closures find the current view, so one test body
 * serves both. The sent commands are compared with a fixed list, and the payout with a second room
 * fed the same frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DevServer.h"
#include "DoorRoom.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/MessageBuffer.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListener.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/baucua/BC_BetView.h"
#include "games/baucua/BC_ChipBtn.h"
#include "games/baucua/BC_GameView.h"
#include "games/baucua/BC_SlotItem.h"
#include "games/baucua/SocketListenerBauCua.h"
#include "games/table/GameProfile.h"
#include "games/xocxoc/SocketListenerXocDiaNew.h"
#include "games/xocxoc/XD_BetView.h"
#include "games/xocxoc/XD_GameView.h"
#include "games/xocxoc/XD_SlotItem.h"
#include "support/FrameWait.h"
#include "support/ModuleTest.h"
#include "support/RecordingScreenPort.h"
#include "support/SceneChecks.h"
#include "ui/NumberLabelUtil.h"

namespace {

using devserver::DevServer;

constexpr const char* kToken = "dev-token";
// The server's table and the replica both start from this amount. It covers the largest stake of
// the round, 12000 after doubling, yet stays below the 100000 chip that has to be refused.
constexpr int32_t kGold = 20000;

// What a round needs of either table: its doors, chips and buttons, whatever the game.
struct Table {
    // The closures look the view up anew on every call, since a table goes away and comes back
    // within a test and a stored pointer would not follow it.
    std::function<eng::Node*()> view;
    std::function<eng::Node*(int door)> doorButton;
    std::function<int64_t(int door)> ownTotal;
    std::function<eng::Node*(int chip)> chip;
    std::function<eng::Node*()> x2;
    std::function<eng::Node*()> cancel;
    std::function<int64_t()> seatMoney;
    std::function<void()> quit;
};

// Null when no scene runs, the running scene has no child with this tag, or that child is of
// another class. The tests read null as the table being gone.
template <class View>
View* runningView(int tag) {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    return running ? dynamic_cast<View*>(running->getChildByTag(tag)) : nullptr;
}

template <class View>
Table tableOf(int tag) {
    Table t;
    t.view = [tag] { return runningView<View>(tag); };
    t.doorButton = [tag](int door) -> eng::Node* {
        View* v = runningView<View>(tag);
        return v && v->getSlot(door) ? v->getSlot(door)->getButton() : nullptr;
    };
    t.ownTotal = [tag](int door) -> int64_t {
        View* v = runningView<View>(tag);
        // -1 stands for a missing view or slot. No wait expects that number, so a poll made too
        // early simply goes on.
        return v && v->getSlot(door) ? v->getSlot(door)->getOwnLabel()->getNumber() : -1;
    };
    // From here on the closures use the view unchecked, so they may be called only while the table
    // is on screen.
    t.chip = [tag](int i) -> eng::Node* { return runningView<View>(tag)->getBetView()->getChip(i); };
    t.x2 = [tag]() -> eng::Node* { return runningView<View>(tag)->getBetView()->getX2Button(); };
    t.cancel = [tag]() -> eng::Node* { return runningView<View>(tag)->getBetView()->getReBetButton(); };
    t.quit = [tag] { runningView<View>(tag)->onQuitBtnClicked(nullptr); };
    t.seatMoney = [tag] { return runningView<View>(tag)->getSeat()->getShownMoney(); };
    return t;
}

struct Game {
    std::string key;
    // A factory rather than an object, because each connect hands the socket a new listener and
    // the rejoin test connects twice.
    std::function<ClientListener*()> listener;
    Table table;
    int doorA, doorB;
};

// The position in this list is the test parameter: 0 picks BauCua with doors 2 and 9, 1 picks
// XocXoc with doors 5 and 0.
std::vector<Game> games() {
    return {
        {"BauCua", [] { return new SocketListenerBauCua(); }, tableOf<BC_GameView>(BC_GameView::kViewTag), 2,
         9},
        {"XocXoc", [] { return new SocketListenerXocDiaNew(); }, tableOf<XD_GameView>(XD_GameView::kViewTag),
         5, 0},
    };
}

class DoorRoundSocketTest : public testsupport::ModuleTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        ScreenPort::install(&port);
        eng::Director* director = eng::Director::getInstance();
        director->setFrameSize(1280, 720);
        director->setDesignResolutionSize(1280, 720);
        director->runWithScene(eng::Scene::create());
        director->pushScene(eng::Scene::create());  // the lobby
        director->stepFrame(0);
        UserVO::setToken(kToken);
    }

    void startServer(const std::string& game) {
        devserver::TableOptions options;
        options.doorGame = game;
        options.door.gold = kGold;
        // Must equal the seed in replayedGold, or the replica could reach another result and
        // expect the wrong gold.
        options.door.seed = 11;
        server = std::make_unique<DevServer>();
        server->openTables(options);
        ASSERT_TRUE(server->start());
    }

    void connect(const Game& g) {
        SocketEV* socket = SocketEV::getInstance();
        socket->setGameId(g.key);
        socket->setListener(new SocketListener(), g.listener());
        socket->connect("127.0.0.1", server->port());
    }

    // The callers assert on the result, so an answer that does not come within 3000 ms fails the
    // test.
    static bool stepUntil(const std::function<bool()>& done, float dt = 0) {
        return testsupport::stepUntil(done, std::chrono::milliseconds(3000), dt);
    }
    static void tap(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        eng::Director::getInstance()->tapNode(node);
        eng::Director::getInstance()->stepFrame(0);
    }
    static bool shows(const std::string& text) {
        return !eng::findByText(eng::Director::getInstance()->getRunningScene(), text).empty();
    }

    // The table commands the client sent, with their payloads as ints.
    std::vector<std::pair<int, std::vector<int32_t>>> tableFrames() const {
        std::vector<std::pair<int, std::vector<int32_t>>> out;
        for (const auto& f : server->received()) {
            // Drops other traffic, such as the 3002 chat history request, but keeps 1000, which
            // the client sends as it leaves.
            if (f.command < 30000 && f.command != 1000) continue;
            MessageBuffer b(f.payload.data(), static_cast<int>(f.payload.size()));
            // Only whole four-byte ints are read, so an eight-byte bet gives {door, amount} and an
            // empty payload gives {}.
            std::vector<int32_t> ints;
            while (b.getPosition() + 4 <= static_cast<int>(f.payload.size())) ints.push_back(b.getInt());
            out.push_back({f.command, ints});
        }
        return out;
    }

    // The gold the server's table holds after the round: the same table replayed with the
    // frames the client sent.
    int32_t replayedGold(const std::string& game) const {
        devserver::DoorRoomOptions o;
        o.game = game;
        o.gold = kGold;
        o.seed = 11;
        devserver::DoorRoom replica(o);
        // Same order as on the server: join, the client's frames, then the 20.5 that ends the
        // betting there. Call this once the bets have been received, or the replica pays out on
        // fewer of them.
        replica.join();
        for (const auto& f : server->received())
            if (f.command >= 30000) replica.onClientFrame(f.command, f.payload);
        replica.tick(20.5);
        return replica.gold();
    }

    testsupport::RecordingScreenPort port;
    std::unique_ptr<DevServer> server;
};

TEST_P(DoorRoundSocketTest, AWholeRoundWithTouchesThroughToLeaving) {
    {
        const Game g = games()[static_cast<size_t>(GetParam())];
        startServer(g.key);
        connect(g);
        const Table& t = g.table;
        ASSERT_TRUE(stepUntil([&] { return t.view() != nullptr; }));
        ASSERT_TRUE(server->waitForCommand(3002));  // the room chat history asked for

        tap(t.chip(1));  // 5000
        tap(t.doorButton(g.doorA));
        ASSERT_TRUE(stepUntil([&] { return t.ownTotal(g.doorA) == 5000; }));
        tap(t.chip(0));  // 1000
        tap(t.doorButton(g.doorB));
        ASSERT_TRUE(stepUntil([&] { return t.ownTotal(g.doorB) == 1000; }));
        tap(t.x2());
        ASSERT_TRUE(stepUntil([&] { return t.ownTotal(g.doorA) == 10000; }));
        EXPECT_EQ(t.ownTotal(g.doorB), 2000);
        // 5000 and 1000 doubled are 10000 and 2000, so 20000 - 12000 leaves 8000.
        EXPECT_EQ(UserVO::getGold(), kGold - 12000);
        tap(t.cancel());
        ASSERT_TRUE(stepUntil([&] { return UserVO::getGold() == kGold; }));
        EXPECT_EQ(t.ownTotal(g.doorA), 0);
        // 100000 is more than the gold: the server's refusal shows as it comes.
        tap(t.chip(4));
        tap(t.doorButton(g.doorB));
        ASSERT_TRUE(stepUntil([&] { return shows("Không đủ tiền đặt cược"); }));
        EXPECT_EQ(UserVO::getGold(), kGold);
        tap(t.chip(2));  // 10000
        tap(t.doorButton(g.doorA));
        ASSERT_TRUE(stepUntil([&] { return t.ownTotal(g.doorA) == 10000; }));
        // Quitting with a bet down shows a message and leaves the view in place until the round is
        // over.
        t.quit();
        ASSERT_TRUE(stepUntil([&] { return shows(testsupport::messageText("c_m1036")); }));

        // The betting time runs out on the server: the result, the payout and the gold.
        server->advanceTables(20.5);
        ASSERT_TRUE(stepUntil([&] { return shows(testsupport::messageText("t_m92")); }));
        const int32_t expectedGold = replayedGold(g.key);
        ASSERT_TRUE(stepUntil([&] { return UserVO::getGold() == expectedGold; }));
        eng::Director::getInstance()->advance(6, 1.0f / 60);
        EXPECT_EQ(t.seatMoney(), expectedGold);

        // The round's end lets the player out: the table goes and the screen's exit says so.
        server->advanceTables(8.5);
        ASSERT_TRUE(stepUntil([&] { return t.view() == nullptr; }));
        // The view can vanish before the server has read the last frame, so wait for 1000 before
        // comparing the list.
        ASSERT_TRUE(server->waitForCommand(1000));
        const auto frames = tableFrames();
        // Doubling and cancelling are single commands without a payload, the refused 100000 is
        // still sent, and the quit's 30010 comes before the final 1000.
        const std::vector<std::pair<int, std::vector<int32_t>>> expected = {
            {30001, {g.doorA, 5000}},   {30001, {g.doorB, 1000}},  {30007, {}}, {30006, {}},
            {30001, {g.doorB, 100000}}, {30001, {g.doorA, 10000}}, {30010, {}}, {1000, {}}};
        EXPECT_EQ(frames, expected);
        EXPECT_EQ(port.count("lobbyQuit:1"), 1u);
    }
}

TEST_P(DoorRoundSocketTest, ADropMidRoundAndARejoinRestoreTheOwnBets) {
    {
        const Game g = games()[static_cast<size_t>(GetParam())];
        startServer(g.key);
        connect(g);
        const Table& t = g.table;
        ASSERT_TRUE(stepUntil([&] { return t.view() != nullptr; }));
        tap(t.chip(1));
        tap(t.doorButton(g.doorA));
        ASSERT_TRUE(stepUntil([&] { return t.ownTotal(g.doorA) == 5000; }));

        server->run("drop");
        // The lost connection frees the table and goes back to the lobby.
        ASSERT_TRUE(stepUntil([&] { return t.view() == nullptr; }));
        EXPECT_EQ(SocketEV::getInstance()->lastGameKey, g.key);
        // Less than the 20.5 that ends the betting in the test above, so the rejoin lands in the
        // same round.
        server->advanceTables(3);
        connect(g);
        // Nothing is tapped after the reconnect, so the 5000 has to come from the server's memory
        // of the bet.
        ASSERT_TRUE(stepUntil([&] { return t.view() != nullptr && t.ownTotal(g.doorA) == 5000; }));
        EXPECT_EQ(UserVO::getGold(), kGold - 5000);
    }
}

// Bau Cua, then the house-banked xoc dia.
INSTANTIATE_TEST_SUITE_P(BothRooms, DoorRoundSocketTest, ::testing::Values(0, 1));

}  // namespace
