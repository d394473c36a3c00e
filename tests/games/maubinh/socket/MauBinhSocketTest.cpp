/*
 * Plays Mau Binh through the real socket path: the client connects to a local game server, joins a
 * table with three bots and arranges its hand by simulated touches. The checks look both at the
 * client's view and controller and at the frames the server received. Joining comes first, then
 * arranging, then the press on Done, and each stage waits for the state the next one relies on.
 * Game time on the server is moved on by the test where a countdown must run out, and one test
 * also drops the connection in the middle of arranging.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "MauBinhRoom.h"
#include "com/security/model/ModuleState.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketEventListenter.h"
#include "com/security/network/SocketListener.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/maubinh/BinhController.h"
#include "games/maubinh/BinhEffect.h"
#include "games/maubinh/BinhGameView.h"
#include "games/maubinh/BinhOwnerDeck.h"
#include "games/maubinh/MBCard.h"
#include "games/maubinh/SocketListenerMB.h"
#include "games/maubinh/rules/MBPlayerCardLogic.h"
#include "games/table/StartButton.h"
#include "games/table/TableInfoView.h"
#include "support/FrameWait.h"
#include "support/ModuleTest.h"
#include "support/TableSocketTest.h"
#include "support/TestDirector.h"
#include "ui/SocketSend.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;

namespace {

// Adds the cards one by one in slot order, so the answer is for exactly the arrangement given.
int handKind(const std::vector<int>& ids) {
    MBPlayerCardLogic hand;
    for (int id : ids) {
        MBGroupCardLogic one;
        one.AddCardByID(id);
        hand.AddGroupCard(one);
    }
    return hand.GetPlayerCardsKind();
}

// Logs in to the dev game server over loopback, joins a Mau Binh table at the first bet level and
// plays a seeded hand against three bots, arranging the thirteen cards with touches.
class MauBinhSocketTest : public testsupport::TableSocketTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        openLobby({"quorbelingame0", "quorbelingame3"});

        // The seed fixes the deal. The two durations are matched by the advanceTables() calls
        // below, 2 to start the hand and 4 to end the result display, so they must change
        // together.
        devserver::TableOptions options;
        options.game = "Binh";
        options.maubinh.seed = 7;
        options.maubinh.bots = 3;
        options.maubinh.autoStartSeconds = 2;
        options.maubinh.resultSeconds = 4;
        server.openTables(options);
        ASSERT_TRUE(server.start());
    }
    devserver::DevServer& devServer() override { return server; }

    void connect() { TableSocketTest::connect("Binh", new SocketListenerMB()); }

    // Null while no Mau Binh table is on screen, which the tests use to see the table open and
    // close.
    static BinhGameView* view() { return runningView<BinhGameView>(); }
    static BinhOwnerDeck* own() { return view() ? view()->getOwnDeck() : nullptr; }
    static BinhController* controller() { return SocketListenerMB::controller(); }

    // The offset moves the point from the slot's origin onto the card, and the sum is turned into
    // the world coordinates that touches use. The own deck must exist.
    static Vec2 at(int slot) {
        return own()->convertToWorldSpace(own()->getCardLocationUnready(slot) + Vec2(20, 60));
    }
    static void tap(int slot) {
        Director::getInstance()->tap(at(slot));
        settle(0.3f);
    }
    // The move passes through the midpoint and a frame runs after every step before the release,
    // so the table sees a gradual drag instead of a jump.
    static void drag(int from, int to) {
        Director* d = Director::getInstance();
        const Vec2 a = at(from);
        const Vec2 b = at(to);
        d->touchBegan(1, a);
        d->stepFrame(kFrame);
        d->touchMoved(1, (a + b) / 2);
        d->stepFrame(kFrame);
        d->touchMoved(1, b);
        d->stepFrame(kFrame);
        d->touchEnded(1, b);
        settle(0.3f);
    }
    static void press(MenuItemSprite* button) {
        Director::getInstance()->tapNode(button);
        settle(0.1f);
    }

    // Brings the own seat to `target` slot by slot, by taps and drags in turn.
    void arrange(const std::vector<int>& target) {
        for (size_t i = 0; i < target.size(); ++i) {
            // Read afresh for each slot, because the previous exchange moved a card.
            const std::vector<int> ids = own()->getnCards();
            if (ids[i] == target[i]) continue;
            const int j = static_cast<int>(std::find(ids.begin(), ids.end(), target[i]) - ids.begin());
            // A card missing from the hand makes find() return the end, which is index 13.
            ASSERT_LT(j, 13);
            // The counter is a member, so the alternation carries on over several calls within one
            // test. Slots that are already right use up no turn.
            if (gestures++ % 2 == 0) {
                tap(static_cast<int>(i));
                tap(j);
                ++taps;
            } else {
                drag(j, static_cast<int>(i));
                ++drags;
            }
            ASSERT_EQ(own()->getnCards()[i], target[i])
                << "slot " << i << " from " << j << " gesture " << gestures;
        }
        ASSERT_EQ(own()->getnCards(), target);
    }

    // A valid arrangement of the seat's cards, and the same with chi 1 and chi 2 exchanged.
    std::vector<int> validTarget() {
        // A fixed seed makes the bot's choice repeatable for the same cards.
        std::mt19937 random(3);
        std::vector<int> target = devserver::MauBinhRoom::botArrangement(own()->getnCards(), random);
        EXPECT_EQ(handKind(target), MBPlayerCardLogic::ORDINARY);
        return target;
    }
    // Exchanges slots 3..7 with 8..12 and leaves chi 3 alone. From a valid ordinary hand this puts
    // the stronger chi in the middle, which makes the order invalid, and doing it twice restores
    // the hand.
    static std::vector<int> chiSwapped(std::vector<int> ids) {
        std::swap_ranges(ids.begin() + 3, ids.begin() + 8, ids.begin() + 8);
        return ids;
    }

    void loginAndJoin() {
        connect();
        ASSERT_TRUE(stepUntil([&] { return lobby.config; }));
        sendJoin();
        ASSERT_TRUE(
            stepUntil([] { return view() != nullptr && own() != nullptr && view()->playerCount() == 4; }));
        EXPECT_EQ(controller()->getGameState(), BinhController::AUTO_START);
        EXPECT_TRUE(view()->getStartButton()->isVisible()) << "the owner may start at once";
        // Lets the two-second start countdown run out, after which the deal must reach the client.
        server.advanceTables(2);
        ASSERT_TRUE(stepUntil([] {
            return own()->cardCount() == 13 && own()->isArranging() && view()->getDoneButton()->isVisible();
        }));
        settle(0.5f);
        EXPECT_EQ(controller()->getGameState(), BinhController::ARRANGING);
    }

    // Done with a valid arrangement: the slot order goes out and the hand is compared.
    void sendValid(const std::vector<int>& target) {
        ASSERT_NO_FATAL_FAILURE(arrange(target));
        // Counted before the press, since an earlier invalid attempt may already have sent this
        // command and waiting for just one would return at once.
        const size_t readies = server.countReceived(3016);
        press(view()->getDoneButton());
        ASSERT_TRUE(server.waitForCommand(3016, readies + 1));
        // After the bytes 13, 0, 13 come the card ids, one byte each in slot order; ids up to 51
        // fit easily.
        std::vector<uint8_t> expected{13, 0, 13};
        for (int id : target) expected.push_back(static_cast<uint8_t>(id));
        EXPECT_EQ(framesOf(3016).back(), expected);
        ASSERT_TRUE(stepUntil([] { return view()->getChildByTag(BinhEffect::kEndGameTag) != nullptr; }));
        settle(1.0f);
    }

    // Once the hand is over, all four seats show thirteen open cards with real ids, and the
    // buttons for arranging are gone.
    void expectResults() {
        for (int chair = 0; chair < 4; ++chair) {
            BinhDeck* deck = view()->getDeck(chair);
            ASSERT_NE(deck, nullptr);
            ASSERT_EQ(deck->cardCount(), 13) << chair;
            for (const auto& card : deck->getCards()) {
                EXPECT_TRUE(card->isFaceUp()) << "chair " << chair << " card " << card->getId();
                EXPECT_GE(card->getId(), 0);
            }
        }
        EXPECT_FALSE(view()->getDoneButton()->isVisible());
        EXPECT_FALSE(view()->getSwapButton()->isVisible());
    }

    devserver::DevServer server;
    int gestures = 0;
    int taps = 0;
    int drags = 0;
};

TEST_F(MauBinhSocketTest, PlaysAWholeSeededHandAndLeaves) {
    ASSERT_NO_FATAL_FAILURE(loginAndJoin());
    const std::vector<int> target = validTarget();

    // Invalid order first: the badge says so and the server sends the arrangement back.
    ASSERT_NO_FATAL_FAILURE(arrange(chiSwapped(target)));
    // Shown before anything is sent, so the client judges the order by itself.
    EXPECT_EQ(own()->getBadgeName(), "game/binh/cuoc_mb/mb_em_7.png");
    const size_t readies = server.countReceived(3016);
    press(view()->getDoneButton());
    ASSERT_TRUE(server.waitForCommand(3016, readies + 1));
    settle(0.6f);
    // After the server's answer the seat must be back in the arranging state, or the corrected
    // hand could not be sent.
    EXPECT_EQ(controller()->getGameState(), BinhController::ARRANGING);
    EXPECT_TRUE(own()->isArranging());
    EXPECT_TRUE(view()->getDoneButton()->isVisible());

    // The swap button puts chi 1 and chi 2 right.
    press(view()->getSwapButton());
    settle(0.6f);
    EXPECT_EQ(own()->getnCards(), target);
    EXPECT_NE(own()->getBadgeName(), "game/binh/cuoc_mb/mb_em_7.png");
    ASSERT_NO_FATAL_FAILURE(sendValid(target));
    // Both kinds of gesture must have been used, otherwise the hand would prove only one of them.
    EXPECT_GT(taps, 0);
    EXPECT_GT(drags, 0);
    ASSERT_NO_FATAL_FAILURE(expectResults());

    // Matches the four seconds set for showing results.
    server.advanceTables(4);
    ASSERT_TRUE(stepUntil([] { return controller()->getGameState() == BinhController::OVER; }));
    settle(0.2f);
    EXPECT_EQ(own()->cardCount(), 0);
    press(view()->getTableInfoView()->getQuitButton());
    ASSERT_TRUE(server.waitForCommand(3008));
    ASSERT_TRUE(stepUntil([&] { return lobby.left && view() == nullptr; }));
    EXPECT_EQ(SocketListenerMB::gameController, nullptr);
    EXPECT_EQ(Director::getInstance()->getSceneStackDepth(), 2);
}

TEST_F(MauBinhSocketTest, DropWhileArrangingAndRejoinRestoresTheHand) {
    ASSERT_NO_FATAL_FAILURE(loginAndJoin());
    const std::vector<int> dealt = own()->getnCards();
    // Two taps exchange the first and last slot, so the seat has already been changed when the
    // connection drops.
    tap(0);
    tap(12);
    server.run("drop");
    ASSERT_TRUE(stepUntil([] { return view() == nullptr; }));
    EXPECT_EQ(SocketListenerMB::gameController, nullptr);

    // No join request follows this time: the table has to come back from connecting alone.
    connect();
    ASSERT_TRUE(stepUntil([] { return view() != nullptr && own() != nullptr && own()->cardCount() == 13; }));
    settle(0.6f);
    std::vector<int> restored = own()->getnCards();
    std::vector<int> sortedDealt = dealt;
    // Both lists are sorted because the check is about the same thirteen cards, not the slots they
    // return to.
    std::sort(restored.begin(), restored.end());
    std::sort(sortedDealt.begin(), sortedDealt.end());
    EXPECT_EQ(restored, sortedDealt);
    EXPECT_TRUE(own()->isArranging());
    EXPECT_TRUE(view()->getDoneButton()->isVisible());
    EXPECT_EQ(view()->playerCount(), 4);
    EXPECT_TRUE(server.waitForCommand(3107)) << "the restored table says so";

    // The target is worked out from the restored hand, and playing on shows that the seat is fully
    // usable again.
    ASSERT_NO_FATAL_FAILURE(sendValid(validTarget()));
    ASSERT_NO_FATAL_FAILURE(expectResults());
}

}  // namespace
