/*
 * Checks the placement arithmetic of the chan table against rows of inputs and expected results:
 * card angles and offsets, plate turns, pile positions, timer colours and seat places. Each test
 * calls a static or free function directly, with no scene, packet or clock, so no test depends on
 * what another one left behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Types.h"
#include "games/chan/ChanHandCard.h"
#include "games/chan/ChanTimerColour.h"
#include "games/chan/ChanView.h"
#include "games/chan/ChiaBaiEffect.h"
#include "games/chan/EatedCardArea.h"
#include "games/chan/ThrowCardArea.h"

namespace {

TEST(ChanLayout, FanAngles) {
    struct Row {
        int n;
        std::vector<int> angles;
    };
    const std::vector<Row> rows = {
        {1, {0}},
        {2, {-7, 6}},
        {10, {-59, -46, -33, -20, -7, 6, 19, 32, 45, 58}},
    };
    for (const Row& r : rows)
        for (int i = 0; i < r.n; ++i)
            EXPECT_EQ(ChanHandCard::getGocMotQuanBai(i, r.n), r.angles[static_cast<size_t>(i)]);
}

TEST(ChanLayout, ThrowRowStepSqueezesPastEightCards) {
    struct Row {
        int count;
        float width;
        int step;
    };
    // The steps fit eight card widths shared among count - 1 gaps and cut to a whole number: 12
    // cards give 256 / 11 = 23.27, so 23, and 20 cards of width 32.5 give 260 / 19 = 13.68, so 13.
    // Nine cards still get 256 / 8 = 32.
    const std::vector<Row> rows = {{1, 32, 32}, {8, 32, 32}, {9, 32, 32}, {12, 32, 23}, {20, 32.5f, 13}};
    for (const Row& r : rows) EXPECT_EQ(ThrowCardArea::stepFor(r.count, r.width), r.step) << r.count;
}

TEST(ChanLayout, EatenRowColumnsPerPairAndNoDivisionBySingleCards) {
    const eng::Size card(32, 96);
    struct Row {
        int count, i, k, direction;
        eng::Vec2 place;
    };
    // Two cards fill a column, so 5 cards give 5 / 2 = 2 columns, x = 64; direction -1 mirrors x.
    // The second card of a pair sits 0.3 of the height up, and k = 1 must still yield y = 0.
    const std::vector<Row> rows = {
        {0, 0, 2, 1, {0, 0}},        {0, 1, 2, 1, {0, 28.8f}}, {2, 0, 2, 1, {32, 0}},
        {2, 1, 2, -1, {-32, 28.8f}}, {5, 0, 2, 1, {64, 0}},    {4, 0, 1, 1, {64, 0}},
    };
    for (const Row& r : rows) {
        const eng::Vec2 p = EatedCardArea::placeFor(r.count, r.i, r.k, r.direction, card);
        EXPECT_FLOAT_EQ(p.x, r.place.x);
        EXPECT_NEAR(p.y, r.place.y, 1e-4);
    }
}

TEST(ChanLayout, PlateTurnsFromThePickerToTheFirstPlayer) {
    struct Row {
        int first, picker, degrees;
    };
    const std::vector<Row> rows = {{1, 0, 90}, {2, 0, 180}, {0, 1, -90}, {3, 0, 90},
                                   {0, 0, 0},  {0, 2, 180}, {0, 3, 90},  {2, 3, -90}};
    for (const Row& r : rows)
        EXPECT_EQ(ChiaBaiEffect::turnDegrees(r.first, r.picker), r.degrees) << r.first << " " << r.picker;
}

TEST(ChanLayout, GatherMapTakesFiveTargetsOncePerSide) {
    const auto& moves = ChiaBaiEffect::gatherMoves();
    // Columns are fromLeft, from, toLeft, to. Sources and targets together name each of the ten
    // piles once, so no pile is moved twice or left out.
    const std::vector<std::vector<int>> expected = {
        {1, 0, 0, 4}, {1, 2, 0, 1}, {1, 3, 0, 2}, {0, 0, 1, 1}, {0, 3, 1, 4}};
    for (size_t i = 0; i < moves.size(); ++i)
        EXPECT_EQ((std::vector<int>{moves[i].fromLeft, moves[i].from, moves[i].toLeft, moves[i].to}),
                  expected[i]);
    const eng::Size win(1280, 720);
    EXPECT_FLOAT_EQ(ChiaBaiEffect::pilePlace(true, 2, win).x, 0.383f * 1280 - 100);
    EXPECT_FLOAT_EQ(ChiaBaiEffect::pilePlace(false, 3, win).x, 0.28f * 1280 + 500);
    EXPECT_FLOAT_EQ(ChiaBaiEffect::pilePlace(false, 3, win).y, 360);
}

TEST(ChanLayout, TimerColourGreenYellowRed) {
    struct Row {
        float percent;
        int r, g;
    };
    const std::vector<Row> rows = {
        {100, 0, 255}, {75, 127, 255}, {50, 255, 255}, {25, 255, 127}, {0, 255, 0}};
    for (const Row& row : rows) {
        const eng::Color3B c = chanTimerColour(row.percent);
        EXPECT_NEAR(c.r, row.r, 1) << row.percent;
        EXPECT_NEAR(c.g, row.g, 1) << row.percent;
        EXPECT_EQ(c.b, 0);
    }
}

TEST(ChanLayout, SeatPlacesAreRelativeToMyChair) {
    struct Row {
        int chair, myChair, place;
    };
    // Chairs wrap around four seats: chair 0 seen from chair 1 is (0 - 1 + 4) % 4 = 3. A chair
    // outside 0 to 3 gives 255, and with no chair of my own (255) the chair number is returned
    // unchanged.
    const std::vector<Row> rows = {{0, 0, 0}, {1, 0, 1},     {3, 0, 3},   {0, 1, 3},  {2, 3, 3},
                                   {3, 2, 1}, {255, 0, 255}, {4, 1, 255}, {2, 255, 2}};
    for (const Row& r : rows) EXPECT_EQ(ChanView::locationOf(r.chair, r.myChair), r.place);
}

}  // namespace
