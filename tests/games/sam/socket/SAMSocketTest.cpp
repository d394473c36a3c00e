#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "SamBot.h"
#include "com/security/model/ConfigLoader.h"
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
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/sam/SAMCard.h"
#include "games/sam/SAMSeatMarks.h"
#include "games/sam/SAMView.h"
#include "games/sam/SamDeclareLayer.h"
#include "games/sam/SocketListenerSAM.h"
#include "games/sam/rules/SAMRule.h"
#include "games/table/CountDownEffect.h"
#include "games/table/GameProfile.h"
#include "games/table/TableInfoView.h"
#include "games/table/socket/SheddingSocketTest.h"
#include "games/tlmn/TLMNHand.h"
#include "games/tlmn/TLMNThrowsCard.h"
#include "support/FrameWait.h"
#include "support/ModuleTest.h"
#include "support/TableSocketTest.h"
#include "support/TestDirector.h"
#include "ui/SocketSend.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;

namespace {

constexpr int kDeclareSeconds = 5;

// Logs in to the dev game server over loopback, joins a Sam table at the first bet level and plays
// a whole seeded hand with touches on the prompt, the hand's cards and its buttons.
class SAMSocketTest : public table_test::SheddingSocketTest<SAMView, SocketListenerSAM> {
protected:
    SAMSocketTest() : SheddingSocketTest("Samloc") {}

    void SetUp() override {
        ModuleTest::SetUp();
        openLobby({"quorbelingame0", "quorbelingame3"});

        devserver::TableOptions options = tableOptions();
        options.sam.declareSeconds = kDeclareSeconds;
        server.openTables(options);
        ASSERT_TRUE(server.start());
    }
    // Once, on a lead: two cards of different numbers, the higher tapped first so that nothing
    // completes them. The client refuses them with a toast and sends nothing.
    void refuseOnce(TLMNHand* hand) {
        const CardSet mine = hand->getCardIds();
        for (int hi : mine)
            for (int lo : mine) {
                if (refused || cardrules::cardNumber(hi) <= cardrules::cardNumber(lo)) continue;
                if (SAMRule::CheckValidCard({}, {hi, lo}, mine) != SAMRule::NOT_VALID) continue;
                tapCard(hand, hand->getCardIndexById(hi));
                tapCard(hand, hand->getCardIndexById(lo));
                if (asSet(hand->getSelectedIds()) != asSet({hi, lo})) {
                    for (int s : hand->getSelectedIds()) tapCard(hand, hand->getCardIndexById(s));
                    continue;
                }
                const size_t plays = server.countReceived(3021);
                press(hand->getPlayButton());
                const std::string why =
                    ConfigLoader::getInstance()->CFS(SAMRule::messageKey(SAMRule::NOT_VALID));
                EXPECT_FALSE(findByText(Director::getInstance()->getRunningScene(), why).empty()) << why;
                for (int i = 0; i < 30; ++i) Director::getInstance()->stepFrame(kFrame);
                EXPECT_EQ(server.countReceived(3021), plays);
                EXPECT_TRUE(hand->getSelection().empty());
                refused = true;
            }
    }

    void myTurn() override {
        SAMView* v = view();
        TLMNHand* hand = v->getMyHand();
        const CardSet mine = hand->getCardIds();
        const CardSet last = v->getThrowsCard()->getLastCardIds();
        if (!refused && last.empty()) refuseOnce(hand);

        const CardSet play = devserver::SamBot::choosePlay(mine, last);
        if (play.empty()) {
            passWithTouch(hand, last, true);
            return;
        }
        playWithTouch(hand, mine, play, true);
    }

    // Joins, lets the hand start and waits for the declare prompt over the dealt hand.
    void loginAndJoin() {
        joinAndDeal(10, [] { return view()->getDeclareLayer()->isVisible(); });
    }
};

TEST_F(SAMSocketTest, DeclaresAndPlaysAWholeSeededHandAndLeaves) {
    ASSERT_NO_FATAL_FAILURE(loginAndJoin());
    SamDeclareLayer* prompt = view()->getDeclareLayer();
    pressOnce(prompt->getDeclareButton());
    ASSERT_TRUE(server.waitForCommand(3032));
    EXPECT_TRUE(framesOf(3032).back().empty());
    // The server's 3032 closes the prompt and marks the declarer; the declarer leads.
    ASSERT_TRUE(stepUntil([&] { return !prompt->isVisible(); }));
    TLMNHand* mine = view()->getMyHand();
    EXPECT_NE(mine->getChildByTag(SAMSeatMarks::kSamTag), nullptr);

    ASSERT_TRUE(playToResults());
    EXPECT_GT(plays, 0);
    EXPECT_TRUE(refused);
    EXPECT_EQ(server.countReceived(3400), 1u);
    // A made or stopped Sam: the cards left are shown without penalty marks.
    EXPECT_TRUE(view()->isNoPenalty());
    EXPECT_NE(mine->getChildByTag(SAMSeatMarks::kSamTag), nullptr);
    EXPECT_FALSE(mine->getPlayButton()->isVisible());

    server.advanceTables(3);
    ASSERT_TRUE(stepUntil([] { return !view()->isGameRunning(); }));
    // The table update after the hand seats everyone for the next deal.
    ASSERT_TRUE(stepUntil([] { return view()->getStatuses() == std::array<int, 4>{1, 1, 1, 1}; }));
    EXPECT_EQ(view()->getPlayerNum(), 4);
    press(view()->getTableInfoView()->getQuitButton());
    ASSERT_TRUE(server.waitForCommand(3008));
    ASSERT_TRUE(stepUntil([&] { return lobby.left && view() == nullptr; }));
    EXPECT_EQ(SocketListenerSAM::gameController, nullptr);
    EXPECT_EQ(Director::getInstance()->getSceneStackDepth(), 2);
}

TEST_F(SAMSocketTest, DropMidHandAndRejoinRestoresTheTable) {
    ASSERT_NO_FATAL_FAILURE(loginAndJoin());
    SamDeclareLayer* prompt = view()->getDeclareLayer();
    pressOnce(prompt->getCancelButton());
    ASSERT_TRUE(server.waitForCommand(3036));
    EXPECT_FALSE(prompt->isVisible());
    ASSERT_TRUE(
        stepUntil([] { return view()->getMyHand()->getChildByTag(SAMSeatMarks::kCancelTag) != nullptr; }));
    // The round ends when its time runs out on the server.
    server.advanceTables(kDeclareSeconds);
    ASSERT_TRUE(playToResults(1));
    ASSERT_NO_FATAL_FAILURE(dropAndRejoin());
    EXPECT_FALSE(view()->getDeclareLayer()->isVisible());
    ASSERT_TRUE(playToResults());
    EXPECT_EQ(server.countReceived(3400), 1u);
}

}  // namespace
