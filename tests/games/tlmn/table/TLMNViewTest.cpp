/*
 * Whole stretches of play are run through the listener, and the tests then look at what the table
 * shows: buttons, marks, cards, toasts, sounds and popups. A hand follows a fixed course: joinAs
 * opens the table, startHand begins play, results brings the ranks, and endHand clears up, with
 * the seats' statuses changing along the way. Tests that loop over table settings reset the module
 * first, since an open table takes no second join. Many marks and cards appear with a delay, so
 * time is advanced before they are read.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TLMNTableSupport.h"
#include "com/security/model/UserVO.h"
#include "engine/sprites/Sprite.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/table/GameProfile.h"
#include "games/table/Hu_TrungHuPopup.h"
#include "games/table/StartButton.h"
#include "games/table/TableInfoView.h"
#include "games/tlmn/TLMNCard.h"
#include "games/tlmn/TLMNController.h"
#include "games/tlmn/TLMNHand.h"
#include "games/tlmn/TLMNOpponentHand.h"
#include "games/tlmn/TLMNThrowsCard.h"
#include "lobby/ProfileView.h"
#include "support/SceneChecks.h"

using namespace eng;

namespace tlmn_test {
namespace {

// The table as a player sees it, driven by the server's frames through the listener.
class TLMNViewTest : public TLMNTableTest {
protected:
    // User id 11 is the one joinAs puts in chair 0.
    void SetUp() override {
        TLMNTableTest::SetUp();
        UserVO::name = "Me";
        UserVO::userId = 11;
    }

    // A status of 0 empties the chair, so {1, 1, 0, 0} keeps Me and Binh and blanks the other two.
    // The list must have four entries, because it is read at every chair's index.
    void joinAs(int myChair, const std::vector<int>& statuses, int32_t owner, bool winLose = true) {
        std::vector<Seat> seats = {{11, "Me"}, {12, "Binh"}, {13, "Chi"}, {14, "Dung"}};
        for (size_t c = 0; c < seats.size(); ++c)
            if (statuses[c] == 0) seats[c] = {-1, ""};
        deliver(joinBody(myChair, statuses, seats, owner, winLose));
        ASSERT_NE(view(), nullptr);
    }
    // This works only after a join, since table commands are dropped while no table is open.
    void startHand() {
        deliver(Body(3014).shortv(0).byte(0).boolean(false).intv(20).boolean(false).boolean(false));
    }
    // The first chair gets 300 and each other one -100, so {1, 2, 3} sends 300, -100, -100.
    // Without flags a count of zero is sent. The amounts do not follow the ranks: chair 0 gets the
    // 300 even when it has lost.
    void results(const std::vector<int>& ranks, const std::vector<bool>& flags = {}) {
        Body b(3016);
        b.shortv(static_cast<int>(ranks.size()));
        for (size_t i = 0; i < ranks.size(); ++i) b.longv(i == 0 ? 300 : -100);
        b.byteList(ranks);
        b.shortv(static_cast<int>(flags.size()));
        for (bool f : flags) b.boolean(f);
        deliver(b);
    }
    // Separate from the results on purpose of order: the ranks arrive while the hand still counts
    // as running, and only this packet ends it.
    void endHand() { deliver(Body(3015).shortv(0)); }
    void tap(const Node* node) {
        director()->tapNode(node);
        frame();
    }
    bool startShown() const { return view()->getStartButton()->isVisible(); }
    // The argument is the text as it stands on screen, so callers turn a message key into its text
    // before they ask.
    size_t toasts(const std::string& key) const {
        return findByText(director()->getRunningScene(), key).size();
    }
    // The picture of the seat's win or lose mark, "" when it shows none.
    static std::string seatMark(TLMNHand* hand) {
        // A missing mark gives a null child, and dynamic_cast passes null through, so no separate
        // check is needed.
        auto* mark = dynamic_cast<Sprite*>(hand->getSeat()->getChildByTag(GameProfile::kMarkTag));
        return mark ? mark->getDisplayName() : "";
    }
    // The first picture of the seat's rank mark, "" when it has none.
    static std::string rankPicture(TLMNHand* hand) {
        Node* layer = hand->getChildByTag(TLMNHand::kRankTag);
        if (!layer) return "";
        // The layer may hold other sprites too, so the number is picked out by "num_" in its name.
        for (Node* child : layer->getChildren())
            if (auto* s = dynamic_cast<Sprite*>(child);
                s && s->getDisplayName().find("num_") != std::string::npos)
                return s->getDisplayName();
        return "";
    }
};

// For a seated player the location is (chair - myChair + 4) % 4: from chair 2, chair 0 is at (0 -
// 2 + 4) % 4 = 2. With 255, for no chair, the numbers stay as they are, so chair 1 is at 1.
// Putting 255 into the formula would give 2.
TEST_F(TLMNViewTest, LocationsTurnTheTableSoThePlayerSitsAtZero) {
    struct Row {
        int myChair;
        int chair;
        int location;
    };
    const Row rows[] = {{2, 2, 0}, {2, 3, 1}, {2, 0, 2},   {2, 1, 3},
                        {0, 3, 3}, {3, 0, 1}, {255, 1, 1}, {255, 3, 3}};
    for (const Row& row : rows) {
        // Only the first row joins; the others turn the same table by setting my chair anew.
        view() ? (void)0 : joinAs(0, {1, 1, 0, 0}, 11);
        view()->setPlayer(row.myChair);
        EXPECT_EQ(view()->getLocation(row.chair), row.location)
            << "my chair " << row.myChair << ", chair " << row.chair;
    }
}

TEST_F(TLMNViewTest, StartButtonOnlyForAnOwnerWithCompanyBetweenHands) {
    joinAs(0, {1, 0, 0, 0}, 11);
    EXPECT_FALSE(startShown()) << "alone at the table";
    Body sit(3004);
    sit.intv(12).str("").str("Binh").longv(700).longv(700).intv(0).intv(0).byte(1).intv(2).str("").byte(0);
    deliver(sit);
    EXPECT_TRUE(startShown()) << "a second player sat down";
    startHand();
    EXPECT_FALSE(startShown()) << "during the hand";
    results({1, 2});
    endHand();
    EXPECT_FALSE(startShown()) << "after the hand the owner waits for the auto-start";
    // The integer is the new owner's chair. Handing the table to chair 1 and back is what brings
    // the button out again after the hand.
    deliver(Body(3011).byte(0).intv(1));
    EXPECT_FALSE(startShown()) << "another owner";
    EXPECT_EQ(view()->getOwnerChair(), 1);
    deliver(Body(3011).byte(0).intv(0));
    EXPECT_TRUE(startShown()) << "the owner again, between hands";
    tap(view()->getStartButton());
    EXPECT_EQ(sentCommands().back(), 3013);
}

// Seated players go from 1 to 3 when the hand starts and to 2 when it ends. One who leaves in
// between goes to 13 and keeps the seat, so the hand can be finished with all its places; the end
// then turns 13 into 0 and removes the seat.
TEST_F(TLMNViewTest, StatusesThroughAHandWithAPlayerLeavingDuringIt) {
    joinAs(0, {1, 1, 1, 0}, 11);
    using S = std::array<int, 4>;
    EXPECT_EQ(view()->getStatuses(), (S{1, 1, 1, 0}));
    startHand();
    EXPECT_EQ(view()->getStatuses(), (S{3, 3, 3, 0}));
    EXPECT_TRUE(view()->isGameRunning());
    deliver(Body(3008).byte(0).byte(2).str(""));
    EXPECT_EQ(view()->getStatuses(), (S{3, 3, 13, 0}));
    EXPECT_NE(view()->getHand(2), nullptr) << "the seat stays until the hand is over";
    results({1, 2, 3});
    endHand();
    EXPECT_EQ(view()->getStatuses(), (S{2, 2, 0, 0}));
    EXPECT_EQ(view()->getHand(2), nullptr);
    EXPECT_FALSE(view()->isGameRunning());
    EXPECT_EQ(view()->getThrowsCard()->getChildrenCount(), 0u);
}

// The flag wins over the rank: second place with the flag shows the text_cong picture instead of a
// number. Rank 0 has a picture of its own. Otherwise the table's setting decides: win or lose
// knows only rank 1 as a win, while counting by places shows a number and leaves the seat's mark
// empty.
TEST_F(TLMNViewTest, RanksFollowTheWinLoseFlagAndTheLostAllFlag) {
    struct Row {
        const char* name;
        bool winLose;
        int rank;
        bool flag;
        std::string mark;  // on the seat
        std::string number;
    };
    const Row rows[] = {
        {"first, counted by places", false, 1, false, "", "game/sam_tlmn/num_one_icon.png"},
        {"third, counted by places", false, 3, false, "", "game/sam_tlmn/num_three_icon.png"},
        {"first, win or lose", true, 1, false, "game/win.png", ""},
        {"second is a loss", true, 2, false, "game/lose.png", ""},
        {"third is a loss", true, 3, false, "game/lose.png", ""},
        {"flagged whatever the rank", false, 2, true, "game/sam_tlmn/text_cong.png", ""},
        {"instant win", false, 0, false, "game/sam_tlmn/text_toi_tramg.png", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The win or lose setting comes with the join, so each row needs a new table.
        resetModule();
        joinAs(0, {1, 1, 0, 0}, 11, row.winLose);
        startHand();
        results({row.rank, 1}, {row.flag, false});
        advance(1.2f);
        // The hand is fetched anew in each row, because the reset replaced the table that the last
        // one belonged to.
        TLMNHand* mine = view()->getMyHand();
        EXPECT_EQ(seatMark(mine), row.mark);
        EXPECT_EQ(rankPicture(mine), row.number);
    }
}

TEST_F(TLMNViewTest, ResultSoundComesFromTheRanksAsReceived) {
    struct Row {
        std::vector<int> ranks;
        std::string sound;
    };
    const Row rows[] = {
        {{1, 2}, "win"}, {{5, 1}, "mom"}, {{2, 1}, "endgame"}, {{2, 0}, "u"}, {{1, 0}, "u"},
    };
    for (const Row& row : rows) {
        resetModule();
        joinAs(0, {1, 1, 0, 0}, 11, false);
        startHand();
        // The start of the hand may play sounds of its own, and the check below takes the first
        // one in the list.
        sounds.clear();
        results(row.ranks);
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.front(), row.sound) << join(row.ranks);
    }
}

// During a hand the button only switches a wish to leave on and off, with a toast for each state
// and nothing sent. The first tap sets it, the second takes it back and the third sets it again,
// so the hand ends with it on.
TEST_F(TLMNViewTest, QuitDuringAHandTogglesAndLeavesRightAfterIt) {
    joinAs(0, {1, 1, 0, 0}, 11);
    startHand();
    const size_t before = sent.size();
    MenuItemSprite* quit = view()->getTableInfoView()->getQuitButton();
    tap(quit);
    EXPECT_EQ(toasts(testsupport::messageText("c_m2502_2")), 1u);
    tap(quit);
    EXPECT_EQ(toasts(testsupport::messageText("c_m2502_1")), 1u);
    EXPECT_EQ(sentSince(before), std::vector<int>{});
    tap(quit);
    results({1, 2});
    // The results bring only the usual 3400. The 3008 has to wait for the end of the hand.
    EXPECT_EQ(sentSince(before), (std::vector<int>{3400}));
    endHand();
    EXPECT_EQ(sentSince(before), (std::vector<int>{3400, 3008}));
    tap(quit);
    EXPECT_EQ(sentSince(before), (std::vector<int>{3400, 3008, 3008})) << "outside a hand quit sends at once";
}

// The opponent starts with 13 face-down cards, and a play of three leaves 10. Its cards are known
// only when the end packet lists them.
TEST_F(TLMNViewTest, OpponentCountsDownAndShowsWhatItHeldWithPenaltyCards) {
    joinAs(0, {1, 1, 0, 0}, 11);
    startHand();
    // The deal is given time to finish before the cards are counted.
    advance(1.5f);
    auto* binh = dynamic_cast<TLMNOpponentHand*>(view()->getHand(1));
    ASSERT_NE(binh, nullptr);
    EXPECT_EQ(binh->getCardCount(), 13);
    EXPECT_TRUE(binh->getCountTag()->isVisible());
    deliver(Body(3018).byte(1).byte(20).boolean(true));
    deliver(Body(3021).byte(0).byte(0).byteList({0, 1, 2}).intv(1));  // three 3s
    EXPECT_EQ(binh->getCardCount(), 10);
    EXPECT_EQ(view()->getThrowsCard()->getLastCardIds(), (std::vector<int>{0, 1, 2}));
    // Holding a 2 (id 51) and two cards above 51: those are face-down cards, never pictures.
    deliver(Body(3028).intv(1).intv(3).shortv(0).byte(51).byte(60).byte(255));
    ASSERT_GE(binh->getCards().size(), 3u);
    EXPECT_EQ(binh->getCards()[0]->getId(), 51);
    EXPECT_FALSE(binh->getCards()[0]->isHighLight()) << "the penalty card stays bright";
    // Ids run from 0 to 51, so 60 and 255 are no cards. They become -1 with no face, and are
    // greyed, while the two beside them is not.
    EXPECT_EQ(binh->getCards()[1]->getId(), -1);
    EXPECT_EQ(binh->getCards()[1]->getFace(), nullptr);
    EXPECT_TRUE(binh->getCards()[1]->isHighLight());
    EXPECT_FALSE(binh->getCountTag()->isVisible());
}

// The kinds include 255, so a value without a title of its own must still show one.
TEST_F(TLMNViewTest, InstantWinOfAnyKindShowsATitle) {
    joinAs(0, {1, 1, 0, 0}, 11);
    for (int kind : {0, 3, 5, 6, 11, 255}) {
        deliver(Body(3019).intv(1).byte(kind));
        advance(0.1f);
        EXPECT_TRUE(view()->isSuddenWinAnnounced());
        auto titles = findAllOfType<Sprite>(director()->getRunningScene());
        // A missing picture is replaced by a placeholder, so the name alone would not prove that a
        // real title is shown.
        const bool titled = std::any_of(titles.begin(), titles.end(), [](Sprite* s) {
            return s->getDisplayName().rfind("game/sam_tlmn/tex", 0) == 0 && !s->isPlaceholder();
        });
        EXPECT_TRUE(titled) << "kind " << kind;
        // Without the wait, a title left over from one kind could satisfy the search for the next.
        advance(5.0f);
    }
}

// The last flag of 3018 marks a new round. With false, the player to move may play or pass. With
// true, the last play is greyed and turned over and no longer counts as cards to beat, and the
// leader gets the play button alone.
TEST_F(TLMNViewTest, NewRoundGreysThePileAndTheLeaderCannotPass) {
    joinAs(0, {1, 1, 0, 0}, 11);
    startHand();
    deliver(Body(3020).byte(0).byteList({0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48}));
    deliver(Body(3018).byte(1).byte(20).boolean(false));
    deliver(Body(3021).byte(0).byte(0).byteList({5}).intv(1));
    deliver(Body(3018).byte(0).byte(20).boolean(false));
    TLMNHand* mine = view()->getMyHand();
    EXPECT_TRUE(mine->getPlayButton()->isVisible());
    EXPECT_TRUE(mine->getPassButton()->isVisible());
    TLMNCard* played = view()->getThrowsCard()->getLastCardAt(0);
    ASSERT_NE(played, nullptr);
    // The reference keeps the card alive, so it can still be examined after the pile has let go of
    // it.
    RefPtr<TLMNCard> keep(played);
    deliver(Body(3022).intv(0).boolean(false));
    deliver(Body(3018).byte(1).byte(20).boolean(true));
    EXPECT_TRUE(keep->isHighLight());
    EXPECT_FALSE(keep->isFaceUp());
    EXPECT_EQ(view()->getThrowsCard()->getLastCardSize(), 0);
    deliver(Body(3021).byte(0).byte(0).byteList({6}).intv(1));
    deliver(Body(3018).byte(0).byte(20).boolean(true));
    EXPECT_TRUE(mine->getPlayButton()->isVisible());
    EXPECT_FALSE(mine->getPassButton()->isVisible()) << "the leader of a new round";
    deliver(Body(3023).shortv(4).boolean(true).boolean(false).boolean(false).boolean(false));
    // The pass flag for chair 0 disables the button, which is a separate state from its being
    // hidden above.
    EXPECT_FALSE(mine->getPassButton()->isEnabled());
}

// One bad id rejects the whole list, not just that card: the first list repeats 5, and 52 is one
// past the last id, 51. The hand dealt before stays, in its order.
TEST_F(TLMNViewTest, OwnCardsWithARepeatedOrUnknownIdAreRefused) {
    joinAs(0, {1, 1, 0, 0}, 11);
    startHand();
    const std::vector<int> dealt = {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48};
    deliver(Body(3020).byte(0).byteList(dealt));
    TLMNHand* mine = view()->getMyHand();
    for (const std::vector<int>& bad : {std::vector<int>{5, 5, 9, 20}, std::vector<int>{5, 9, 52}}) {
        SCOPED_TRACE(bad.back());
        deliver(Body(3020).byte(0).byteList(bad));
        EXPECT_EQ(mine->getCardIds(), dealt);
        // Counting the card nodes as well catches sprites left behind by a refused list, which the
        // ids alone would not show.
        EXPECT_EQ(findAllOfType<TLMNCard>(mine).size(), dealt.size());
    }
    // The next good hand is all the hand holds.
    deliver(Body(3020).byte(0).byteList({1, 2, 3}));
    EXPECT_EQ(mine->getCardIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(findAllOfType<TLMNCard>(mine).size(), 3u);
}

// The cards are the run 3S 4S 5S 6S, pairs of nines and kings, a jack and a two. Grouping them
// gives an order other than plain rising ids, so a press that did nothing would be noticed.
TEST_F(TLMNViewTest, TheSortButtonSwitchesBetweenTheTwoArrangements) {
    joinAs(0, {1, 1, 0, 0}, 11);
    startHand();
    // A run, two pairs and singles: the grouped and the plain order differ.
    deliver(Body(3020).byte(0).byteList({43, 0, 25, 4, 48, 8, 34, 12, 40, 27}));
    advance(0.3f);
    TLMNHand* mine = view()->getMyHand();
    const std::vector<int> first = mine->getCardIds();
    std::vector<int> plain = first;
    std::sort(plain.begin(), plain.end());
    std::vector<int> orders[2];
    for (std::vector<int>& order : orders) {
        // A card is selected before each press, to show that sorting clears the selection.
        mine->selectCard(2, true);
        sounds.clear();
        tap(mine->getSortButton());
        EXPECT_EQ(count("click"), 1u);
        EXPECT_EQ(count("arrange"), 1u);
        EXPECT_TRUE(mine->getSelectedIds().empty());
        advance(0.3f);
        order = mine->getCardIds();
        std::vector<int> same = order;
        std::sort(same.begin(), same.end());
        EXPECT_EQ(same, plain) << "the same cards";
        for (size_t i = 0; i < order.size(); ++i) {
            TLMNCard* card = mine->getCards()[i].get();
            EXPECT_EQ(card->getPosition(), mine->getLocByIndex(static_cast<int>(i))) << i;
        }
        EXPECT_TRUE(mine->getSortButton()->isEnabled());
    }
    // One press gives the other arrangement, the next one the first again.
    EXPECT_NE(orders[0], first);
    EXPECT_EQ(orders[1], first);
    // One of the two arrangements must be plain rising ids, but the test leaves open which of them
    // a new hand starts with.
    EXPECT_TRUE(orders[0] == plain || first == plain);
}

TEST_F(TLMNViewTest, TappingASeatOpensThatPlayersCard) {
    joinAs(0, {1, 1, 0, 0}, 11);
    TLMNHand* binh = view()->getHand(1);
    tap(binh->getSeat()->getAvatar());
    advance(1.0f);
    auto cards = findAllOfType<ProfileView>(director()->getRunningScene());
    ASSERT_EQ(cards.size(), 1u);
    // The search is limited to the opened card, because the name also stands at the seat on the
    // table.
    EXPECT_FALSE(findByText(cards[0], "Binh").empty());
}

TEST_F(TLMNViewTest, TheAutoStartNoticeRemovesTheJackpotPopup) {
    joinAs(0, {1, 1, 0, 0}, 11);
    Body won(8611);
    won.intv(0).str("").intv(1).intv(2).intv(0).str("H").shortv(0).str("S").longv(9);
    deliver(won);
    // The popup has to be there first, or finding none after the notice would prove nothing.
    EXPECT_EQ(findAllOfType<Hu_TrungHuPopup>(director()->getRunningScene()).size(), 1u);
    deliver(Body(3012).intv(5).byte(0));
    EXPECT_TRUE(findAllOfType<Hu_TrungHuPopup>(director()->getRunningScene()).empty());
}

}  // namespace
}  // namespace tlmn_test
