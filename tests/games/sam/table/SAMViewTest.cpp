/*
 * Tests the Sam table from the server's frames to what the player sees and hears. The helpers
 * build the join, start and result bodies, the listener turns them into view calls, and the tests
 * read seats, marks, tints, sounds and sent packets. A table has to be joined before any hand
 * frame, since the view doesn't exist until then. Table-driven tests either walk one table through
 * a chain of steps or join a new table for each row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SAMTableSupport.h"
#include "com/security/model/UserVO.h"
#include "engine/sprites/Sprite.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/sam/SAMSeatMarks.h"
#include "games/table/GameProfile.h"
#include "games/table/Hu_TrungHuPopup.h"
#include "games/table/StartButton.h"
#include "games/table/TableInfoView.h"
#include "games/tlmn/TLMNCard.h"
#include "games/tlmn/TLMNHand.h"
#include "games/tlmn/TLMNOpponentHand.h"
#include "games/tlmn/TLMNThrowsCard.h"
#include "support/SceneChecks.h"

using namespace eng;

namespace sam_test {
namespace {

// The Sam table as a player sees it, driven by the server's frames through the listener.
class SAMViewTest : public SAMTableTest {
protected:
    // User 11 is the one joinAs puts in chair 0, so the name and id here must stay equal to that
    // seat's.
    void SetUp() override {
        SAMTableTest::SetUp();
        UserVO::name = "Me";
        UserVO::userId = 11;
    }
    // Takes one status per chair and needs all four, because the loop indexes statuses by seat. A
    // status of 0 empties the chair: its user becomes -1 with no name. The owner is given as a
    // user id, not as a chair, so 11 makes me the owner.
    void joinAs(int myChair, const std::vector<int>& statuses, int32_t owner) {
        std::vector<Seat> seats = {{11, "Me"}, {12, "Binh"}, {13, "Chi"}, {14, "Dung"}};
        for (size_t c = 0; c < seats.size(); ++c)
            if (statuses[c] == 0) seats[c] = {-1, ""};
        deliver(joinBody(myChair, statuses, seats, owner));
        ASSERT_NE(view(), nullptr);
    }
    static std::vector<char> start(bool noPenalty) {
        return Body(3014).shortv(0).byte(0).boolean(noPenalty).intv(20).boolean(false).boolean(false);
    }
    // Code i belongs to chair i. The amounts are fixed at 300 for chair 0 and -100 for the others
    // whatever the codes say, so tests should judge by marks and sounds. Without frozen flags the
    // second list is sent with a count of 0.
    static std::vector<char> results(const std::vector<int>& codes, const std::vector<bool>& frozen = {}) {
        Body b(3016);
        b.shortv(static_cast<int>(codes.size()));
        for (size_t i = 0; i < codes.size(); ++i) b.longv(i == 0 ? 300 : -100);
        b.byteList(codes);
        b.shortv(static_cast<int>(frozen.size()));
        for (bool f : frozen) b.boolean(f);
        return b;
    }
    // Gives an empty string both when the seat has no mark and when the child under the tag isn't
    // a sprite.
    static std::string seatMark(TLMNHand* hand) {
        auto* mark = dynamic_cast<Sprite*>(hand->getSeat()->getChildByTag(GameProfile::kMarkTag));
        return mark ? mark->getDisplayName() : "";
    }
    // Highlighted (tinted) cards among the visible ones of a seat.
    static int tinted(TLMNHand* hand) {
        int n = 0;
        // Each card adds 1 when it is visible and highlighted at once; a hidden card counts as 0
        // even if it is tinted.
        for (const auto& card : hand->getCards()) n += card->isVisible() && card->isHighLight();
        return n;
    }
    bool startEnabled() const { return view()->getStartButton()->isVisible(); }
};

TEST_F(SAMViewTest, SeatsSitAtTheirLocationsRoundThePlayer) {
    struct Row {
        int myChair;
        int chair;
        int location;
    };
    // Locations count round from the player's own chair: from chair 2, chair 0 is (0 - 2 + 4) % 4
    // = 2. With 255 the view behaves as if the player sat in chair 0, so chair 1 is at location 1.
    const Row rows[] = {{2, 2, 0}, {2, 3, 1}, {2, 0, 2}, {2, 1, 3}, {0, 3, 3}, {3, 0, 1}, {255, 1, 1}};
    joinAs(0, {1, 1, 1, 1}, 11);
    for (const Row& row : rows) {
        view()->setPlayer(row.myChair);
        EXPECT_EQ(view()->getLocation(row.chair), row.location) << row.myChair << " " << row.chair;
    }
    // The last row left the view at 255. With the player in chair 0, chair and location numbers
    // are the same, so the positions below can be read either way.
    view()->setPlayer(0);
    const Size t = view()->getTableBackground()->getContentSize();
    EXPECT_EQ(view()->getHand(0)->getPosition(), Vec2(80, t.height / 4 + 30));
    EXPECT_EQ(view()->getHand(1)->getPosition(), Vec2(300, t.height - 280));
    EXPECT_EQ(view()->getHand(2)->getPosition(), Vec2(830, t.height - 280));
    EXPECT_EQ(view()->getHand(3)->getPosition(), Vec2(t.width - 190, t.height / 3 + 50));
}

// One hand from the join to leaving after it, step by step: what each frame or touch leaves on the
// table.
TEST_F(SAMViewTest, TransitionsThroughAHand) {
    joinAs(0, {1, 1, 1, 0}, 11);
    // The steps share one table and run in order, each building on what the earlier ones left.
    // Moving or dropping one changes what the later checks see.
    struct Step {
        const char* name;
        std::function<void()> act;
        std::function<void()> check;
    };
    const std::vector<int> binhLeft = {48, 49, 20, 21, 22, 23};  // 2S 2C, four 8s
    const Step steps[] = {
        {"seated owner with company", [] {}, [&] { EXPECT_TRUE(startEnabled()); }},
        {"a hand starts with the no-penalty flag", [&] { deliver(start(true)); },
         [&] {
             EXPECT_TRUE(view()->isGameRunning());
             EXPECT_FALSE(startEnabled());
             EXPECT_TRUE(view()->isNoPenalty());
             EXPECT_EQ(view()->getHand(1)->getCards().size(), 10u);
         }},
        {"any play clears the flag",
         [&] {
             // Gives Binh in chair 1 the turn, then lets him play one card, which takes his count
             // from 10 to 9.
             deliver(Body(3018).byte(1).byte(20).boolean(true));
             deliver(Body(3021).byte(0).byte(0).byteList({4}).intv(1));
         },
         [&] {
             EXPECT_FALSE(view()->isNoPenalty());
             EXPECT_EQ(static_cast<TLMNOpponentHand*>(view()->getHand(1))->getCardCount(), 9);
         }},
        {"leaving during the hand only arms it",
         [&] {
             director()->tapNode(view()->getTableInfoView()->getQuitButton());
             frame();
         },
         [&] {
             // The single packet so far is 3002. The leave command, 3008, goes out only in the
             // last step, when the hand ends.
             EXPECT_EQ(sentCommands(), std::vector<int>({3002}));
             EXPECT_FALSE(
                 findByText(director()->getRunningScene(), testsupport::messageText("c_m2502_2")).empty());
         }},
        {"Binh's cards are shown with the penalty cards picked out",
         [&] { deliver(Body(3028).intv(1).intv(6).byteList(binhLeft)); },
         [&] {
             // The flag is already cleared, so the penalty marking is in force here, and the count
             // is 0 because all six cards are 2s or part of the four 8s.
             EXPECT_EQ(tinted(view()->getHand(1)), 0) << "the penalty cards untinted, the others tinted";
         }},
        {"results: win sound, my win mark, Binh's loss",
         [&] {
             deliver(results({1, 2, 3}));
         },
         [&] {
             EXPECT_EQ(count("win"), 1u);
             EXPECT_EQ(seatMark(view()->getHand(0)), "game/win.png");
             EXPECT_EQ(seatMark(view()->getHand(1)), "game/lose.png");
             EXPECT_EQ(seatMark(view()->getHand(2)), "game/lose.png");
             EXPECT_FALSE(view()->getMyHand()->getPlayButton()->isVisible());
         }},
        {"the hand is over and the armed leave goes out", [&] { deliver(Body(3015).shortv(0)); },
         [&] {
             EXPECT_FALSE(view()->isGameRunning());
             EXPECT_EQ(sentCommands().back(), 3008);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        step.check();
    }
}

TEST_F(SAMViewTest, PenaltyCardsAreMarkedOnlyWithoutTheNoPenaltyFlag) {
    struct Row {
        const char* name;
        std::vector<std::vector<char>> before;
        int tinted;
    };
    // 2S 2C, four 8s and a 9: all but the 2s and the 8s are tinted.
    const std::vector<int> left = {48, 49, 20, 21, 22, 23, 24};
    // Every row starts with the flag off, so what is sent before 3028 makes the difference. In the
    // plain row just card 24, the 9, is tinted; after any of the other three frames nothing is.
    const Row rows[] = {
        {"a plain end", {}, 1},
        {"a Sam made", {Body(3033).byte(0)}, 0},
        {"a Sam stopped", {Body(3034).byte(0).byte(2)}, 0},
        {"an instant win", {Body(3019).intv(2).byte(3)}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row resets the module and joins again, so a flag raised by one row can't decide the
        // result of the next.
        resetModule();
        useRecordingView();
        joinAs(0, {1, 1, 1, 0}, 11);
        deliver(start(false));
        for (const auto& body : row.before) deliver(body);
        deliver(Body(3028).intv(1).intv(7).byteList(left));
        EXPECT_EQ(tinted(view()->getHand(1)), row.tinted);
    }
}

TEST_F(SAMViewTest, ResultSoundsAndMarks) {
    struct Row {
        const char* name;
        std::vector<int> codes;
        std::vector<bool> frozen;
        const char* sound;
        const char* mine;
        const char* binh;
    };
    // The first code is mine and the second Binh's. Code 0 in any chair brings the instant win
    // sound, even though my own code is 2. A frozen flag turns my 2 into the frozen mark but plays
    // "endgame", while code 5 itself plays "mom". An empty mark means the seat shows none.
    const Row rows[] = {
        {"an instant win elsewhere sounds for everyone",
         {2, 0, 2},
         {},
         "u",
         "game/lose.png",
         "game/sam_tlmn/text_toi_tramg.png"},
        {"my win", {1, 2, 4}, {}, "win", "game/win.png", "game/lose.png"},
        {"frozen", {5, 1, 2}, {}, "mom", "game/sam_tlmn/text_cong.png", "game/win.png"},
        {"a frozen flag makes a loss frozen",
         {2, 1, 2},
         {true, false, false},
         "endgame",
         "game/sam_tlmn/text_cong.png",
         "game/win.png"},
        {"a frozen flag keeps code 10", {10, 1, 2}, {true, false, false}, "endgame", "", "game/win.png"},
        {"codes 6 to 9 show nothing", {1, 7, 2}, {}, "win", "game/win.png", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetModule();
        useRecordingView();
        sounds.clear();
        joinAs(0, {1, 1, 1, 0}, 11);
        deliver(start(false));
        // Joining and starting may make sounds of their own, so the record is emptied again and
        // the count covers the result frame alone.
        sounds.clear();
        deliver(results(row.codes, row.frozen));
        EXPECT_EQ(count(row.sound), 1u);
        EXPECT_EQ(seatMark(view()->getHand(0)), row.mine);
        EXPECT_EQ(seatMark(view()->getHand(1)), row.binh);
    }
}

TEST_F(SAMViewTest, OwnerLosesTheStartButtonWhenLeftAlone) {
    joinAs(0, {1, 1, 0, 0}, 11);
    EXPECT_TRUE(startEnabled());
    deliver(Body(3008).byte(0).byte(1).str(""));
    EXPECT_FALSE(startEnabled());
    EXPECT_EQ(view()->getHand(1), nullptr);
}

TEST_F(SAMViewTest, PlaysShowTheOneCardMarkAndSpecialEffects) {
    joinAs(0, {1, 1, 0, 0}, 11);
    deliver(start(false));
    // Binh plays nine of his ten cards: one left.
    deliver(Body(3021).byte(0).byte(0).byteList({0, 4, 8, 12, 16, 20, 24, 28, 32}).intv(1));
    EXPECT_NE(view()->getHand(1)->getChildByTag(SAMSeatMarks::kOneCardTag), nullptr);
    // My own cards, and a play of two 2s from them.
    deliver(Body(3020).byte(0).byteList({1, 5, 9, 13, 17, 21, 25, 29, 48, 49}));
    // Leaves out the sounds of Binh's play and of the deal, so the one "eat" below belongs to my
    // two 2s.
    sounds.clear();
    deliver(Body(3021).byte(0).byte(0).byteList({48, 49}).intv(0));
    EXPECT_EQ(count("eat"), 1u);
    // Ten cards were dealt and two played, which leaves 8. The pile's last play is now mine and no
    // longer Binh's nine cards.
    EXPECT_EQ(view()->getMyHand()->getCards().size(), 8u);
    EXPECT_EQ(view()->getThrowsCard()->getLastCardIds(), std::vector<int>({48, 49}));
}

TEST_F(SAMViewTest, OwnCardsWithARepeatedIdAreRefused) {
    joinAs(0, {1, 1, 0, 0}, 11);
    deliver(start(false));
    const std::vector<int> dealt = {1, 5, 9, 13, 17, 21, 25, 29, 48, 49};
    deliver(Body(3020).byte(0).byteList(dealt));
    // Id 5 comes twice. The whole frame is refused, so the valid new id 20 isn't taken either and
    // the first deal stays as it was.
    deliver(Body(3020).byte(0).byteList({5, 5, 9, 20}));
    EXPECT_EQ(view()->getMyHand()->getCardIds(), dealt);
    // Counts the card nodes under the hand as well, because the id list alone wouldn't show a
    // sprite left behind by the refused frame.
    EXPECT_EQ(findAllOfType<TLMNCard>(view()->getMyHand()).size(), dealt.size());
}

TEST_F(SAMViewTest, TheAutoStartNoticeRemovesTheJackpotPopup) {
    joinAs(0, {1, 1, 0, 0}, 11);
    Body won(8611);
    won.intv(0).str("").intv(1).intv(2).intv(0).str("H").shortv(0).str("S").longv(9);
    deliver(won);
    // Proves the popup is really there first; otherwise the empty check after 3012 would pass
    // without showing anything.
    EXPECT_EQ(findAllOfType<Hu_TrungHuPopup>(director()->getRunningScene()).size(), 1u);
    deliver(Body(3012).intv(5).byte(0));
    EXPECT_TRUE(findAllOfType<Hu_TrungHuPopup>(director()->getRunningScene()).empty());
}

}  // namespace
}  // namespace sam_test
