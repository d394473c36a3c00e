/*
 * Replays server packets and touches against the DauDit table and checks, after each step, the
 * controller's state, what the view shows and which commands were sent. Most of the cases use the
 * fixture's listener through deliver; those that loop over several joins reset the module and feed
 * a fresh listener by hand. The recorded list of sent commands is shared and grows, so a test
 * clears it before the step whose output it compares.
 */
#include <gtest/gtest.h>

#include "DauDitTableSupport.h"
#include "com/security/model/RoomVO.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/daudit/DauDitBetView.h"
#include "games/daudit/DauDitNumber.h"
#include "games/daudit/DauDitShowNumLayer.h"
#include "games/daudit/DauDitTableSelect.h"
#include "games/table/StartButton.h"
#include "ui/NumberLabelUtil.h"

using namespace daudit_test;

namespace {

// Seven digits with the sum 25; the 1 stands at two positions, 1 and 3.
const Ints kRow{3, 1, 4, 1, 5, 9, 2};
const std::vector<bool> kFourPlay{true, true, true, true, false, false, false};

// Returns how many options are lit and reports through anyEnabled whether at least one can be
// tapped. The flag is reset first, so the caller's old value does not matter.
int litOptions(DauDitBetView* panel, bool* anyEnabled) {
    int lit = 0;
    *anyEnabled = false;
    for (int i = 0; i < DauDitBetView::kOptions; ++i) {
        lit += panel->getItem(i)->isLit();
        *anyEnabled |= panel->getItem(i)->isEnabled();
    }
    return lit;
}

// Builds the 3900 restore packet. A chair with a nonzero status gets user 11 plus its chair
// number, which puts me, user 11, in chair 0; an empty chair gets -1. The 7000 is the pot the
// restore test looks for, and kRow at the end is my own row.
Body reconnect(int error, int phase, int stage, const Ints& statuses) {
    Body b(3900, error);
    b.byteList(statuses).shortv(static_cast<int>(statuses.size()));
    for (size_t i = 0; i < statuses.size(); ++i)
        record(b, {statuses[i] ? 11 + static_cast<int>(i) : -1, "p" + std::to_string(i), 1000});
    b.byte(0).longv(5000).intv(4).byte(phase).byte(0).byte(0).byte(0).byte(0).byte(1);
    b.shortv(2).longv(7000).boolean(false).byte(stage).intv(9);
    b.byte(1).byte(1).boolean(false);  // chair 1 has not opened
    b.boolean(false);
    return b.byteList(kRow);
}

class DauDitTableReplay : public DauDitTableTest {};

TEST_F(DauDitTableReplay, TablePacketsWaitForTheJoinAndTheGateOpensOneScene) {
    // Neither a start nor a chosen option may build a table by itself, so the view stays null
    // until the join.
    deliver(startBody(3, 10, kFourPlay, {}));
    deliver(Body(3323).shortv(2));
    EXPECT_EQ(view(), nullptr);
    EXPECT_FALSE(listener.isInRoom());

    sitFour();
    DauDitGameView* first = view();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(listener.isInRoom());
    // A second join re-reads the room on the same table.
    deliver(joinBody(0, {1, 1, 0, 0, 0, 0, 0}, {{11, "Me", 1}, {12, "Binh", 2}}));
    EXPECT_EQ(view(), first);
    EXPECT_EQ(controller()->numPlayerSit(), 2);

    // A broken body is dropped and changes nothing.
    deliver(Body(3014).shortv(1));
    // Two seated players put the table in AUTO_START; had the cut-off 3014 been applied, the state
    // would now be RUNNING.
    EXPECT_EQ(controller()->getGameState(), DauDitController::AUTO_START);
}

TEST_F(DauDitTableReplay, RestoreWithAnErrorCodeOpensTheTableAndLeaves) {
    // Chair 1 has status 3 in this body, yet its seat stays empty: with error 3 the table opens,
    // 3008 goes out and the players are not seated.
    deliver(reconnect(3, 1, 3, {1, 3, 0, 0, 0, 0, 0}));
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(sentCommands(), (Ints{3008}));
    EXPECT_EQ(seat(1), nullptr);
}

TEST_F(DauDitTableReplay, JoinSetsTheStateFromTheSeats) {
    // One player waits and two start the countdown state. My status 5 beside two chairs with
    // status 3 makes me a watcher, and then 3100 is sent ahead of 3002.
    const struct {
        const char* name;
        Ints statuses;
        int state;
        Ints sent;
        bool watching;
    } rows[] = {
        {"alone", {1, 0, 0, 0, 0, 0, 0}, DauDitController::WAITING, {3002}, false},
        {"two seated", {1, 1, 0, 0, 0, 0, 0}, DauDitController::AUTO_START, {3002}, false},
        {"watching a hand", {5, 3, 3, 0, 0, 0, 0}, DauDitController::HAND_OVER, {3100, 3002}, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // State from the row before would leak into this one, so the module is reset, and the sent
        // list is cleared after that to hold this join's commands alone.
        resetModule();
        sent.clear();
        SocketListenerDauDit fresh;
        std::vector<Seat> seats;
        for (size_t i = 0; i < r.statuses.size(); ++i)
            seats.push_back({r.statuses[i] ? 11 + static_cast<int>(i) : -1, "p", 1000});
        const std::vector<char> join = joinBody(0, r.statuses, seats);
        // The deliver helper is tied to the fixture's own listener, so the packet for the fresh
        // one is parsed and handed over here.
        CPacket p(join.data(), static_cast<int>(join.size()));
        p.parseHeader();
        fresh.onReceived(&p);
        frame();
        ASSERT_NE(controller(), nullptr);
        EXPECT_EQ(controller()->getGameState(), r.state);
        EXPECT_EQ(sentCommands(), r.sent);
        EXPECT_EQ(seat(0)->isWatching(), r.watching);
        // The status shown is the state's own number up to 1, and -1 for a higher state.
        EXPECT_EQ(view()->getShownStt(), r.state <= 1 ? r.state : -1);
    }
}

// One recorded hand fed frame by frame: after every packet or touch the table's state, what it
// shows and the bytes it sent.
TEST_F(DauDitTableReplay, AWholeHandPlaysFromReplay) {
    sitFour(0);  // I am the banker
    ASSERT_NE(view(), nullptr);
    DauDitGameView* v = view();
    DauDitShowNumLayer* peek = v->getShowNumLayer();
    DauDitBetView* panel = v->getBetView();
    EXPECT_TRUE(seat(0)->isDealerShown());

    deliver(Body(3012).boolean(false).intv(5));
    EXPECT_EQ(controller()->getGameState(), DauDitController::AUTO_START);
    EXPECT_TRUE(v->getStartButton()->isVisible());
    EXPECT_TRUE(v->isCountingDown());

    sent.clear();
    v->btnStartOnClick(nullptr);
    EXPECT_EQ(sentCommands(), (Ints{3013}));

    // Stakes arrive as negative amounts when they are paid in; the last one is positive and too
    // large for 32 bits.
    deliver(startBody(0, 12, kFourPlay, {-1000, -2000, -3000, (int64_t{1} << 33)}));
    EXPECT_EQ(controller()->getGameState(), DauDitController::RUNNING);
    EXPECT_EQ(controller()->getStatus(3), DauDitController::PLAYING);
    EXPECT_EQ(controller()->getStatus(4), DauDitController::EMPTY);
    // The pot is the negated sum of the stakes: 1000 + 2000 + 3000 - 2^33. Cut to 32 bits, the
    // last stake would be 0 and the pot would read 6000.
    EXPECT_EQ(v->getPotTotal(), 6000 - (int64_t{1} << 33));
    EXPECT_TRUE(v->getTitle(DauDitGameView::OPTION)->isVisible());
    EXPECT_FALSE(v->getTitle(DauDitGameView::STAKE)->isVisible());
    EXPECT_FALSE(v->getStartButton()->isVisible());
    EXPECT_EQ(seat(2)->getBet(), -3000);
    bool enabled = false;
    EXPECT_EQ(litOptions(panel, &enabled), 6);
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(panel->isVisible());
    advance(2.1f);
    EXPECT_TRUE(panel->isVisible());

    // The banker's tap sends the option; the panel waits for the server to show it.
    sent.clear();
    panel->getItem(3)->activate();
    ASSERT_EQ(sentCommands(), (Ints{3323}));
    // The option goes out as a two-byte short with the high byte first, so 3 is {0, 3}.
    EXPECT_EQ(sent[0].payload, (std::vector<uint8_t>{0, 3}));
    EXPECT_EQ(panel->getSelected(), -1);
    deliver(Body(3323).shortv(3));
    EXPECT_EQ(litOptions(panel, &enabled), 1);
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(panel->getItem(3)->isLit());

    deliver(Body(3325).intv(8));
    EXPECT_TRUE(v->isCountingDown());
    EXPECT_TRUE(v->getTimerRing()->isVisible());

    Body own(3304);
    deliver(shorts(own, kRow));
    EXPECT_TRUE(peek->isVisible());
    EXPECT_EQ(peek->coversShown(), 7);
    EXPECT_TRUE(v->getTitle(DauDitGameView::PEEK)->isVisible());
    EXPECT_EQ(seat(0)->getnNumbers(), kRow);
    peek->onBtnShowLeftClicked(nullptr);
    peek->onBtnShowRightClicked(nullptr);
    // Seven covers less one from each side leaves five.
    EXPECT_EQ(peek->coversShown(), 5);

    sent.clear();
    peek->onBtnShowCardClicked(nullptr);
    EXPECT_EQ(sentCommands(), (Ints{3324}));
    EXPECT_FALSE(peek->isVisible());
    peek->onBtnShowCardClicked(nullptr);  // hidden: nothing more
    EXPECT_EQ(sentCommands(), (Ints{3324}));

    Body opened(3324);
    // The opened chairs come first and then one row for each in the same order, so kRow belongs to
    // chair 0 and the sevens to chair 2.
    shorts(opened, {0, 2});
    shorts(opened, kRow);
    shorts(opened, {7, 7, 7, 7, 7, 7, 7});
    deliver(opened);
    EXPECT_EQ(seat(2)->getnNumbers(), (Ints{7, 7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(seat(2)->getResultTiles().size(), 7u);
    EXPECT_EQ(seat(2)->getResultTiles()[0]->getStyle(), DauDitNumber::PLAIN);

    // The totals are the row sums, 25 for kRow and 7 times 7 = 49 for chair 2. This packet also
    // takes away the covers that were still on the peek layer.
    deliver(showNumBody({{0, kRow, 25, 1, {0, 1}, {2}}, {2, {7, 7, 7, 7, 7, 7, 7}, 49, 0, {}, {3}}}, false,
                        9000));
    EXPECT_TRUE(v->getTitle(DauDitGameView::RESULT)->isVisible());
    EXPECT_FALSE(v->getTitle(DauDitGameView::PEEK)->isVisible());
    EXPECT_EQ(peek->coversShown(), 0);
    EXPECT_NE(seat(0)->getChildByTag(DauDitDeck::kScoreTag), nullptr);
    EXPECT_NE(seat(0)->getChildByTag(DauDitDeck::kOutcomeTag), nullptr);
    EXPECT_EQ(seat(0)->getRowTiles().size(), 7u);
    // The two seats have different outcomes, and each of the two sounds is played once.
    EXPECT_EQ(count("u"), 1u);
    EXPECT_EQ(count("mom"), 1u);
    advance(1.6f);
    // Without a tie the pot label has run down to 0 by now; in the tie test it keeps its 400.
    EXPECT_EQ(v->getPotLabel()->getNumber(), 0);

    deliver(resultBody());
    EXPECT_TRUE(v->getTitle(DauDitGameView::RESULT)->isVisible());
    EXPECT_TRUE(peek->getTiles().empty());

    // Quit during the hand toggles leaving after it; the end of the hand sends 3008 once.
    sent.clear();
    // Three presses end with the wish to leave switched on: on, off, on. An even number would
    // cancel it, and the 3015 below would then send nothing.
    v->onQuitButtonClick(nullptr);
    v->onQuitButtonClick(nullptr);
    v->onQuitButtonClick(nullptr);
    EXPECT_TRUE(sent.empty());
    deliver(Body(3015));
    EXPECT_EQ(controller()->getGameState(), DauDitController::HAND_OVER);
    EXPECT_EQ(sentCommands(), (Ints{3008}));
    EXPECT_EQ(seat(0)->getChildByTag(DauDitDeck::kScoreTag), nullptr);
    EXPECT_TRUE(seat(0)->getRowTiles().empty());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(v->getShownStt(), -1);
    // The first 3015 used up the wish to leave, so a repeated one must not send 3008 again.
    deliver(Body(3015));
    EXPECT_EQ(sentCommands(), (Ints{3008}));
    // Outside a hand quit leaves at once.
    v->onQuitButtonClick(nullptr);
    EXPECT_EQ(sentCommands(), (Ints{3008, 3008}));
}

TEST_F(DauDitTableReplay, TieKeepsThePotAndShowsTheTieTitles) {
    sitFour(3);
    deliver(startBody(3, 10, kFourPlay, {-100, -100, -100, -100}));
    // One seat is enough for a tie, since the flag after the seats decides it and not the outcomes
    // listed.
    deliver(showNumBody({{1, kRow, 5, 2, {}, {}}}, true, 0));
    DauDitGameView* v = view();
    EXPECT_TRUE(v->getTitle(DauDitGameView::TIE)->isVisible());
    EXPECT_FALSE(v->getTitle(DauDitGameView::RESULT)->isVisible());
    // The tie title gives way to the tie pot title within about five seconds, and the pot is still
    // 4 times 100 = 400.
    advance(5.1f);
    EXPECT_FALSE(v->getTitle(DauDitGameView::TIE)->isVisible());
    EXPECT_TRUE(v->getTitle(DauDitGameView::TIE_POT)->isVisible());
    EXPECT_EQ(v->getPotLabel()->getNumber(), 400);
}

TEST_F(DauDitTableReplay, OnlyTheBankerGetsLitOptions) {
    sitFour(3);
    deliver(startBody(3, 10, kFourPlay, {}));
    bool enabled = true;
    EXPECT_EQ(litOptions(view()->getBetView(), &enabled), 0);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(controller()->getBankerChair(), 3);
}

TEST_F(DauDitTableReplay, PeekingUncoversFromBothSides) {
    // Left presses uncover positions 0, 1, 2 and so on, right presses 6, 5, 4 and so on. Three
    // left and four right therefore meet with no cover left. With four on each side both reach
    // position 3, and the second press there finds nothing to remove.
    const struct {
        const char* name;
        Ints presses;  // -1 left, 1 right
        int covers;
        bool leftEnabled;
        bool rightEnabled;
    } rows[] = {
        {"seven from the left", {-1, -1, -1, -1, -1, -1, -1}, 0, true, true},
        {"an eighth left press disables left", {-1, -1, -1, -1, -1, -1, -1, -1}, 0, false, true},
        {"three left and four right", {-1, -1, -1, 1, 1, 1, 1}, 0, true, true},
        {"the two sides overlap without effect", {-1, -1, -1, -1, 1, 1, 1, 1}, 0, true, true},
        {"one each side", {-1, 1}, 5, true, true},
    };
    sitFour();
    DauDitShowNumLayer* peek = view()->getShowNumLayer();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // A new row leaves no cover of the one before.
        view()->showNanBai(kRow);
        // Showing a row puts back all seven covers and enables both buttons; otherwise the left
        // button disabled by the eighth press would fail the row after it.
        EXPECT_EQ(peek->coversShown(), 7);
        for (int p : r.presses) {
            if (p < 0)
                peek->onBtnShowLeftClicked(nullptr);
            else
                peek->onBtnShowRightClicked(nullptr);
        }
        EXPECT_EQ(peek->coversShown(), r.covers);
        // The seventh press removes the last cover but leaves the button enabled; it takes an
        // eighth to disable it.
        EXPECT_EQ(peek->getLeftButton()->isEnabled(), r.leftEnabled);
        EXPECT_EQ(peek->getRightButton()->isEnabled(), r.rightEnabled);
    }
    // A short row: peeks at missing positions remove nothing.
    view()->showNanBai({1, 2});
    // The right index starts at 6, and four presses step over 6, 5, 4 and 3. A row of two has
    // covers at 0 and 1 only, so both stay while the index still moves to 2.
    for (int i = 0; i < 4; ++i) peek->onBtnShowRightClicked(nullptr);
    EXPECT_EQ(peek->coversShown(), 2);
    EXPECT_EQ(peek->getRightIndex(), 2);
    // The digits flip into view under the covers after a quarter second.
    EXPECT_FALSE(peek->getTiles()[0]->getDigit()->isVisible());
    advance(0.3f);
    EXPECT_TRUE(peek->getTiles()[0]->getDigit()->isVisible());
}

TEST_F(DauDitTableReplay, TilesAndResultStyles) {
    // Values 0 and 9 are the ends of the digit range, -1 and 10 the first values outside it.
    // Outside the range there is no digit, the image name is empty and the id is kNone.
    const struct {
        int value;
        int style;
        bool digit;
        std::string image;
    } tiles[] = {
        {0, DauDitNumber::RETURNED, true, "game/text/countdownnum/number/plus_0.png"},
        {9, DauDitNumber::NOT_RETURNED, true, "game/text/countdownnum/number/lose_9.png"},
        {4, DauDitNumber::ROW_DIGIT, true, "game/text/countdownnum/number/dd_4.png"},
        {-1, DauDitNumber::PLAIN, false, ""},
        {10, DauDitNumber::ROW_DIGIT, false, ""},
    };
    for (const auto& t : tiles) {
        SCOPED_TRACE(t.value);
        DauDitNumber* tile = DauDitNumber::create(t.value, t.style);
        EXPECT_EQ(DauDitNumber::digitImage(t.value, t.style), t.image);
        EXPECT_EQ(tile->getDigit() != nullptr, t.digit);
        EXPECT_EQ(tile->isShown(), t.digit);
        EXPECT_EQ(tile->getId(), t.digit ? t.value : DauDitNumber::kNone);
        // Opening a tile cannot make it count as shown when it has no digit.
        tile->openCard();
        tile->setCardStatus(true);
        EXPECT_EQ(tile->isShown(), t.digit);
    }

    sitFour();
    DauDitDeck* s = seat(1);
    s->setReturnNum({2, 5});
    // Position 5 is in both lists and counts as returned, because that list wins. The -1 ends the
    // second list, so the 4 behind it is ignored and gives -1, like position 6, which is in
    // neither.
    s->setNotReturnNum({1, 5, -1, 4});
    const struct {
        int position;
        int style;
    } styles[] = {{2, 1}, {5, 1}, {1, 0}, {4, -1}, {6, -1}, {0, -1}};
    for (const auto& r : styles) EXPECT_EQ(s->isReturnNum(r.position), r.style) << r.position;
    // With this shorter list position 0, which gave -1 above, gives 2.
    s->setNotReturnNum({3});
    EXPECT_EQ(s->isReturnNum(0), 2);
}

TEST_F(DauDitTableReplay, TheBankerLeavingTakesTheMarkAndLateJoinersWatch) {
    sitFour(3);
    EXPECT_TRUE(seat(3)->isDealerShown());
    deliver(Body(3008).byte(3));
    EXPECT_EQ(controller()->getBankerChair(), DauDitTable::kNoChair);
    EXPECT_EQ(seat(3), nullptr);
    // The empty chairs are skipped because seat returns null for them, chair 3 now among them.
    for (int chair = 0; chair < 7; ++chair)
        if (seat(chair)) {
            EXPECT_FALSE(seat(chair)->isDealerShown());
        }
    deliver(Body(3008).byte(9));  // outside the table: skipped

    // A new hand with chair 1 as the banker; it must be running before the newcomer below arrives,
    // since that is what makes chair 5 a viewer.
    deliver(startBody(1, 10, {true, true, true, false, false, false, false}, {}));
    deliver(Body(3004)
                .intv(20)
                .str("")
                .str("Late")
                .longv(5)
                .longv(5)
                .intv(0)
                .intv(0)
                .byte(5)
                .intv(0)
                .str("")
                .byte(0));
    EXPECT_EQ(controller()->getStatus(5), DauDitController::VIEWER);
    ASSERT_NE(seat(5), nullptr);
    EXPECT_TRUE(seat(5)->isWatching());
    // 3012 during a hand changes nothing.
    deliver(Body(3012).boolean(false).intv(5));
    EXPECT_EQ(controller()->getGameState(), DauDitController::RUNNING);

    deliver(Body(3010).byte(0).byte(4));
    EXPECT_EQ(RoomVO::outRoomReason, 4);
    // The gold is 2^40, so it keeps its value only if it stays 64 bits wide all the way to the
    // player record.
    deliver(Body(3306).byte(2).longv(int64_t{1} << 40));
    EXPECT_EQ(controller()->getPlayer(2)->gold, int64_t{1} << 40);
}

// 3100 answering a watcher (answer 1): chair 1 opened kRow, chair 2 still peeks; results when asked.
Body viewInfo(bool withResults) {
    Body b(3100);
    b.byte(1).byteList({});
    // Two seats follow. The flag after each chair says whether a row comes with it, so chair 2,
    // still closed, has none.
    b.byte(2).byte(1).boolean(true);
    shorts(b, kRow);
    b.byte(2).boolean(false);
    b.boolean(withResults);
    if (withResults) {
        b.shortv(17).shortv(9).shortv(1).shortv(0);
        shorts(b, {0, 1});
        shorts(b, {});
        shorts(b, {2});
        shorts(b, {-1});
    }
    // The test finds three of these values again: option 4, banker chair 1 and a pot of 7000.
    return b.intv(12).byte(3).shortv(4).byte(1).boolean(true).longv(7000);
}

TEST_F(DauDitTableReplay, AWatchersAnswerShowsTheRunningHand) {
    for (bool withResults : {false, true}) {
        SCOPED_TRACE(withResults ? "with results" : "peeking");
        resetModule();
        loadTableSheets();
        SocketListenerDauDit fresh;
        // The join has to be first: it opens the table and, through my status 5, makes me a
        // watcher whom the second packet answers.
        const std::vector<char> bodies[] = {
            joinBody(0, {5, 3, 3, 0, 0, 0, 0}, {{11, "Me", 1000}, {12, "Binh", 1000}, {13, "Chi", 1000}}),
            viewInfo(withResults)};
        for (const std::vector<char>& body : bodies) {
            CPacket p(body.data(), static_cast<int>(body.size()));
            p.parseHeader();
            fresh.onReceived(&p);
            frame();
        }
        ASSERT_NE(view(), nullptr);
        EXPECT_TRUE(seat(1)->isDealerShown());
        EXPECT_EQ(view()->getPotTotal(), 7000);
        EXPECT_EQ(view()->getBetView()->getSelected(), 4);
        EXPECT_TRUE(view()->getBetView()->isVisible());
        // One tile per number of the row, never the row twice.
        EXPECT_EQ(seat(1)->getRowTiles().size(), kRow.size());
        EXPECT_EQ(seat(1)->getResultTiles().size(), withResults ? 0u : kRow.size());
        EXPECT_TRUE(seat(2)->getRowTiles().empty());
        advance(DauDitDeck::kResultSeconds + 0.5f);
        const size_t left = eng::findAllOfType<DauDitNumber>(seat(1)).size();
        // The seven row tiles remain in both cases. While others still peek, the seven result
        // tiles remain too, 14 in all; with results shown they are gone.
        EXPECT_EQ(left, withResults ? kRow.size() : 2 * kRow.size());
    }
}

TEST_F(DauDitTableReplay, RestoreRebuildsTheHand) {
    // Phase 1 restores a running hand with my row on the peek layer, whatever the stage; phases 0
    // and 2 lead to WAITING with the layer hidden.
    const struct {
        const char* name;
        int phase;
        int stage;
        int state;
        bool peekShown;
    } rows[] = {
        {"peeking", 1, 3, DauDitController::RESTORED, true},
        {"tie stage", 1, 11, DauDitController::RESTORED, true},
        {"between hands", 0, 5, DauDitController::WAITING, false},
        {"just ended", 2, 4, DauDitController::WAITING, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        resetModule();
        sent.clear();
        SocketListenerDauDit fresh;
        const std::vector<char> body = reconnect(0, r.phase, r.stage, {1, 3, 0, 0, 3, 0, 0});
        CPacket p(body.data(), static_cast<int>(body.size()));
        p.parseHeader();
        fresh.onReceived(&p);
        frame();
        ASSERT_NE(view(), nullptr);
        EXPECT_EQ(controller()->getGameState(), r.state);
        EXPECT_EQ(controller()->getMyChair(), 0);
        EXPECT_EQ(controller()->getBankerChair(), 1);
        // The packet carries 7000 in each case, but the pot is shown as 0 when the phase is 2 or
        // the stage is 5.
        EXPECT_EQ(view()->getPotTotal(), r.phase == 2 || r.stage == 5 ? 0 : 7000);
        EXPECT_EQ(view()->getShowNumLayer()->isVisible(), r.peekShown);
        EXPECT_TRUE(seat(1)->isDealerShown());
        EXPECT_EQ(seat(2), nullptr);
        // A good restore sends 3002 and stays, unlike the one with an error code, which sends
        // 3008.
        EXPECT_EQ(sentCommands(), (Ints{3002}));
    }
}

}  // namespace
