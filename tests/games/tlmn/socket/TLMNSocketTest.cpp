#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "TienLenBot.h"
#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModuleState.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketEventListenter.h"
#include "com/security/network/SocketListener.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/table/CountDownEffect.h"
#include "games/table/TableInfoView.h"
#include "games/table/socket/SheddingSocketTest.h"
#include "games/tlmn/SocketListenerTLMN.h"
#include "games/tlmn/TLMNCard.h"
#include "games/tlmn/TLMNHand.h"
#include "games/tlmn/TLMNThrowsCard.h"
#include "games/tlmn/TLMNView.h"
#include "games/tlmn/rules/TLMNRule.h"
#include "support/FrameWait.h"
#include "support/ModuleTest.h"
#include "support/TableSocketTest.h"
#include "support/TestDirector.h"
#include "ui/SocketSend.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;

namespace {

// Logs in to the dev game server over loopback, joins a Tien Len table at the first bet level
// and plays a whole seeded hand with touches on the hand's cards and buttons.
class TLMNSocketTest : public table_test::SheddingSocketTest<TLMNView, SocketListenerTLMN> {
protected:
    TLMNSocketTest() : SheddingSocketTest("TienLenDL") {}

    void SetUp() override {
        ModuleTest::SetUp();
        openLobby({"quorbelingame0", "quorbelingame3"});

        devserver::TableOptions options = tableOptions();
        server.openTables(options);
        ASSERT_TRUE(server.start());
    }
    void myTurn() override {
        TLMNView* v = view();
        TLMNHand* hand = v->getMyHand();
        const CardSet mine = hand->getCardIds();
        const CardSet last = v->getThrowsCard()->getLastCardIds();

        // Once, a play the table cannot take: the client refuses it with a toast and sends nothing.
        if (!refused && !last.empty()) {
            for (int id : mine) {
                const int code = TLMNRule::CheckValidCard(last, {id});
                if (code == TLMNRule::ALLOWED || code == TLMNRule::CUT_TWO) continue;
                tapCard(hand, hand->getCardIndexById(id));
                // A suggestion may have completed it into a play that passes: then it is no refusal.
                if (TLMNRule::CheckValidCard(last, hand->getSelectedIds()) >= TLMNRule::ALLOWED) {
                    for (int s : hand->getSelectedIds()) tapCard(hand, hand->getCardIndexById(s));
                    continue;
                }
                const size_t plays = server.countReceived(3021);
                press(hand->getPlayButton());
                const std::string why = ConfigLoader::getInstance()->CFS(TLMNRule::messageKey(code));
                EXPECT_FALSE(findByText(Director::getInstance()->getRunningScene(), why).empty()) << why;
                // Nothing reaches the server meanwhile.
                for (int i = 0; i < 30; ++i) Director::getInstance()->stepFrame(kFrame);
                EXPECT_EQ(server.countReceived(3021), plays);
                EXPECT_TRUE(hand->getSelection().empty());
                refused = true;
                break;
            }
        }

        const CardSet play = devserver::TienLenBot::choosePlay(mine, last);
        if (play.empty()) {
            passWithTouch(hand, last, false);
            return;
        }
        playWithTouch(hand, mine, play, false);
    }

    void loginAndJoin() { joinAndDeal(13); }
};

TEST_F(TLMNSocketTest, PlaysAWholeSeededHandAndLeaves) {
    ASSERT_NO_FATAL_FAILURE(loginAndJoin());
    ASSERT_TRUE(playToResults());
    EXPECT_GT(plays, 0);
    EXPECT_GT(passesMade, 0);
    EXPECT_TRUE(refused);
    EXPECT_GT(suggestions, 0);
    // The results on screen: every seat of the hand shows its mark; the client answered once.
    EXPECT_EQ(server.countReceived(3400), 1u);
    TLMNView* v = view();
    for (int chair = 0; chair < 4; ++chair)
        if (TLMNHand* hand = v->getHand(chair)) {
            settle(1.2f);
            const bool marked = hand->getChildByTag(TLMNHand::kRankTag) != nullptr;
            EXPECT_TRUE(marked) << "chair " << chair;
        }
    EXPECT_FALSE(v->getMyHand()->getPlayButton()->isVisible());

    server.advanceTables(3);
    ASSERT_TRUE(stepUntil([] { return !view()->isGameRunning(); }));
    press(view()->getTableInfoView()->getQuitButton());
    ASSERT_TRUE(server.waitForCommand(3008));
    ASSERT_TRUE(stepUntil([&] { return lobby.left && view() == nullptr; }));
    EXPECT_EQ(SocketListenerTLMN::gameController, nullptr);
    EXPECT_EQ(Director::getInstance()->getSceneStackDepth(), 2);
}

TEST_F(TLMNSocketTest, DropMidHandAndRejoinRestoresTheTable) {
    ASSERT_NO_FATAL_FAILURE(loginAndJoin());
    ASSERT_TRUE(playToResults(1));
    ASSERT_EQ(plays, 1);
    ASSERT_NO_FATAL_FAILURE(dropAndRejoin());
    ASSERT_TRUE(playToResults());
    EXPECT_EQ(server.countReceived(3400), 1u);
}

// The quit button during a hand asks to leave after it: the client says 3008 to the server right
// after the hand's end (3015), wherever in the hand it was pressed, even with the hand's end
// already on its way; pressed twice the wish is taken back and the player stays.
enum class LeaveAt { MidHand, Results, HandOverUnread };

struct LeaveCase {
    const char* name;
    LeaveAt at;
    int presses;
    bool leaves;
};

class TLMNLeaveTest : public TLMNSocketTest, public ::testing::WithParamInterface<LeaveCase> {
protected:
    void pressQuit() {
        for (int i = 0; i < GetParam().presses; ++i) {
            Director::getInstance()->tapNode(view()->getTableInfoView()->getQuitButton());
            Director::getInstance()->stepFrame(kFrame);
        }
    }
};

TEST_P(TLMNLeaveTest, AskedDuringAHandThePlayerLeavesRightAfterIt) {
    const LeaveCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(loginAndJoin());
    if (c.at == LeaveAt::MidHand) {
        ASSERT_TRUE(playToResults(1));
        pressQuit();
        const char* tip = c.presses % 2 ? "c_m2502_2" : "c_m2502_1";
        EXPECT_FALSE(
            findByText(Director::getInstance()->getRunningScene(), ConfigLoader::getInstance()->CFS(tip))
                .empty());
    }
    ASSERT_TRUE(playToResults());
    if (c.at == LeaveAt::Results) pressQuit();
    // Nothing leaves before the hand's end.
    EXPECT_EQ(server.countReceived(3008), 0u);
    ASSERT_TRUE(view()->isGameRunning());
    server.advanceTables(3);
    // The hand's end is sent; the press comes before the client has read it.
    if (c.at == LeaveAt::HandOverUnread) pressQuit();
    if (!c.leaves) {
        ASSERT_TRUE(stepUntil([] { return !view()->isGameRunning(); }));
        settle(1);
        EXPECT_EQ(server.countReceived(3008), 0u);
        EXPECT_NE(view(), nullptr);
        return;
    }
    ASSERT_TRUE(stepUntil([&] { return server.countReceived(3008) > 0; }));
    ASSERT_TRUE(stepUntil([&] { return lobby.left && view() == nullptr; }));
    EXPECT_EQ(server.countReceived(3008), 1u);
    EXPECT_EQ(SocketListenerTLMN::gameController, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, TLMNLeaveTest,
                         ::testing::Values(LeaveCase{"OnceMidHand", LeaveAt::MidHand, 1, true},
                                           LeaveCase{"TwiceMidHand", LeaveAt::MidHand, 2, false},
                                           LeaveCase{"OnceAtTheResults", LeaveAt::Results, 1, true},
                                           LeaveCase{"OnceWithTheHandsEndUnread", LeaveAt::HandOverUnread, 1,
                                                     true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
