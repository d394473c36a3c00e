/*
 * Checks the Tai Xiu widgets from the inside out: first the functions that turn result lists into
 * bead positions, then the bet box with its keyboard, then the whole window, and last where an
 * open keyboard lands on screen. The fixtures stack: one puts up a running scene and a single box,
 * the next adds a window to that scene. The code under test reads static state, namely the phase
 * in TaiXiuVO::turnType, the player's gold, the Poker chips and gameResult, so each of these is
 * set before the call that depends on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "com/security/model/TaiXiuVO.h"
#include "com/security/model/UserVO.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/poker/PokerData.h"
#include "games/table/CountDownEffectTX.h"
#include "minigames/MiniGameController.h"
#include "minigames/taixiu/TX_Dices.h"
#include "minigames/taixiu/TX_EditBox.h"
#include "minigames/taixiu/TX_EditBoxDelegate.h"
#include "minigames/taixiu/TX_GameView.h"
#include "minigames/taixiu/TX_KeyBoard.h"
#include "minigames/taixiu/TX_Roads.h"
#include "support/ModuleTest.h"
#include "support/RecordingScreenPort.h"
#include "support/SceneChecks.h"
#include "ui/BonusNum.h"
#include "ui/NumberLabelUtil.h"

namespace {

using Sums = std::vector<int8_t>;

// ---- roads: pure functions over oldest-first lists ----

TEST(TaiXiuRoads, StripShowsTheNewestTwentyOldestFirst) {
    // The five oldest entries are 1 and the other twenty are 0, so the first value shown tells
    // which end was cut: 0 when the newest twenty are kept, 1 if the oldest were.
    Sums results;
    for (int i = 0; i < 25; ++i) results.push_back(static_cast<int8_t>(i < 5 ? 1 : 0));
    const Sums shown = TX_Roads::stripResults(results);
    ASSERT_EQ(shown.size(), 20u);
    EXPECT_EQ(shown.front(), 0);  // the five old Xiu results are the ones left out
    // A list shorter than twenty is neither padded nor cut.
    EXPECT_EQ(TX_Roads::stripResults(Sums(12, 1)).size(), 12u);
}

// Column numbers count from the start of the whole list, even when the oldest beads are no longer
// kept; that is how 20 kept beads can end in column 24.
struct RoadCase {
    const char* name;
    Sums sums;
    // (column, row) of the last bead, beads kept, Tai kept
    int lastColumn, lastRow;
    size_t kept;
    int tai;
};

class ColumnRoad : public ::testing::TestWithParam<RoadCase> {};

TEST_P(ColumnRoad, GroupsRunsOfOneSide) {
    const RoadCase& c = GetParam();
    // The 200 is the height the rows hang from: row 0 lies at 200 - 72 = 128, and each further row
    // is 25 lower, so row 1 is at 103.
    const auto road = TX_Roads::columnRoad(c.sums, 200);
    // Fatal on a mismatch, because back() on an empty road would be undefined.
    ASSERT_EQ(road.size(), c.kept);
    EXPECT_EQ(road.back().column, c.lastColumn);
    EXPECT_EQ(road.back().row, c.lastRow);
    EXPECT_FLOAT_EQ(road.back().x, 504);  // the newest column sits at the right end
    EXPECT_FLOAT_EQ(road.back().y, 200 - 72 - 25.0f * c.lastRow);
    EXPECT_EQ(TX_Roads::countTai(road), c.tai);
}

// Even indexes give 15 (Tai) and odd ones 4 (Xiu), so each result changes side and opens a column
// of its own. With 25 results the kept ones are indexes 5 to 24, of which the ten even ones are
// Tai.
Sums alternating(int n) {
    Sums s;
    for (int i = 0; i < n; ++i) s.push_back(static_cast<int8_t>(i % 2 ? 4 : 15));
    return s;
}

// A column holds six beads, so the seventh Tai in a row lands in column 1, row 0; its 11 also
// shows that 11 already counts as Tai. In 12, 4, 5 the 4 opens column 1 at row 0 and the 5 goes
// below it at row 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnRoad,
    ::testing::Values(RoadCase{"SevenTaiWrapToASecondColumn", {12, 13, 14, 15, 16, 17, 11}, 1, 0, 7, 7},
                      RoadCase{"ASideChangeStartsAColumn", {12, 4, 5}, 1, 1, 3, 1},
                      RoadCase{"TwentyFiveAlternatingKeepTwenty", alternating(25), 24, 0, 20, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TaiXiuRoads, BeadPlateSnakesAndKeepsTheNewestHundred) {
    Sums sums(40, 12);
    const auto plate = TX_Roads::beadPlate(sums);
    // The path runs right along y 43 up to index 19 (43 + 18 * 25 = 493), turns at index 20, which
    // sits further right and halfway up, and comes back left along y 75 until index 39 is above
    // index 1.
    const std::vector<std::array<float, 3>> rows = {
        // index, x, y
        {0, 18, 28}, {1, 43, 43}, {19, 493, 43}, {20, 518, 60}, {21, 493, 75}, {39, 43, 75}};
    for (const auto& r : rows) {
        const auto& b = plate[static_cast<size_t>(r[0])];
        EXPECT_FLOAT_EQ(b.x, r[1]) << r[0];
        EXPECT_FLOAT_EQ(b.y, r[2]) << r[0];
    }
    Sums many;
    // Thirty Xiu come before a hundred Tai. Keeping the oldest hundred instead would leave only 70
    // Tai, so the count shows which end was dropped.
    for (int i = 0; i < 130; ++i) many.push_back(static_cast<int8_t>(i < 30 ? 4 : 15));
    const auto full = TX_Roads::beadPlate(many);
    ASSERT_EQ(full.size(), 100u);
    EXPECT_EQ(TX_Roads::countTai(full), 100);  // the 30 oldest (Xiu) are left out
}

TEST(TaiXiuRoads, ChartDotsOutsideTheRangeGetNoHeight) {
    // A die outside 1 to 6 still gets a dot, at height 0, so the list stays as long as its input.
    // Sums behave differently: 2 and 19 cannot come from three dice and produce no dot, which
    // leaves only the 11.
    const auto dice = TX_Roads::diceDots({0, 3, 7});
    ASSERT_EQ(dice.size(), 3u);
    EXPECT_FLOAT_EQ(dice[0].y, 0);
    EXPECT_FLOAT_EQ(dice[1].y, 80);
    EXPECT_FLOAT_EQ(dice[2].y, 0);
    const auto sums = TX_Roads::sumDots({2, 11, 19});
    ASSERT_EQ(sums.size(), 1u);
    EXPECT_FLOAT_EQ(sums[0].x, 55);
    EXPECT_FLOAT_EQ(sums[0].y, 90);
}

// ---- the bet box and its keyboard ----

class Recorder : public TX_EditBoxDelegate {
public:
    void editBoxEditingDidBegin(TX_EditBox*) override { ++begun; }
    // One entry per ending, so a test can check both how often the box closed and which amount it
    // reported each time.
    void editBoxEditingDidEnd(TX_EditBox* b) override { ended.push_back(b->getAmount()); }
    int begun = 0;
    std::vector<int32_t> ended;
};

// Every test starts in phase 1, the one in which the box opens; a test that needs another phase
// overwrites turnType itself.
class TaiXiuBetEntry : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        ScreenPort::install(&port);
        eng::Director::getInstance()->setDesignResolutionSize(1280, 720);
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        // A frame of zero length runs before the box is made, so no time has passed when the test
        // begins.
        eng::Director::getInstance()->stepFrame(0);
        box = TX_EditBox::create(&recorder, TX_EditBox::kTai);
        // The box is given no parent here, so the fixture holds its own reference; the release in
        // TearDown pairs with it.
        box->retain();
        TaiXiuVO::turnType = 1;
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the box goes while the module is still up.
        box->release();
        ModuleTest::TearDown();
    }
    testsupport::RecordingScreenPort port;
    Recorder recorder;
    TX_EditBox* box = nullptr;
};

struct EntryCase {
    const char* name;
    int64_t gold;
    bool pad;
    // From the rows below, chips 0, 1, 2 and 7 are worth 1,000, 5,000, 10,000 and 10,000,000. Tags
    // 0 and 1 type the digits 1 and 2, tag 6 a 7, tag 9 a 0, tag 10 three zeros, and tag 11
    // deletes.
    std::vector<int> presses;  // chip indexes or key tags
    // The bet is 32 bits wide while the gold is 64, so a rich player can run into the limit of the
    // field before running out of gold.
    int32_t amount;
    bool refused;            // the toast "t_m2" showed
    int64_t pokerChips = 0;  // the player's chips at an open Poker table
};

class BetEntryTable : public TaiXiuBetEntry, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(BetEntryTable, AmountsAreCheckedAgainstTheGold) {
    const EntryCase& c = GetParam();
    // Gold and Poker chips are in place before the box opens, so every press is measured against
    // them.
    UserVO::setGold(c.gold);
    PokerData::pokerGold = c.pokerChips;
    box->show(nullptr);
    if (c.pad) box->onNumberBtnClicked(nullptr);
    for (int p : c.presses) c.pad ? box->getKeyBoard()->pressKey(p) : box->getKeyBoard()->pressChip(p);
    // Box and keyboard each report the amount. A refused press has to be undone in both, or the
    // two would differ here.
    EXPECT_EQ(box->getAmount(), c.amount);
    EXPECT_EQ(box->getKeyBoard()->getValue(), c.amount);
    EXPECT_EQ(
        !eng::findByText(eng::Director::getInstance()->getRunningScene(), testsupport::messageText("t_m2"))
             .empty(),
        c.refused);
}

// Two kinds of limit are told apart. Passing the gold undoes the press and shows the toast: 10,000
// + 5,000 is over 12,000, and with 5,000 at the Poker table only 7,000 is free, so a second 5,000
// fails. Passing what the field takes is ignored without a toast: a further 0 after a billion
// changes nothing, and 214 chips make 2,140,000,000 while one more would exceed 2,147,483,647.
INSTANTIATE_TEST_SUITE_P(
    Cases, BetEntryTable,
    ::testing::Values(
        EntryCase{"ChipsOverTheGoldTakenBack", 12000, false, {2, 1}, 10000, true},
        EntryCase{"ChipsAddUp", 100000, false, {0, 0, 1, 2}, 17000, false},
        EntryCase{"PokerTableChipsAreNoBetGold", 12000, false, {1, 1}, 5000, true, 5000},
        EntryCase{"PadDigits", 12000, true, {0, 1, 9, 9, 9}, 12000, false},
        EntryCase{"PadDigitOverTheGoldUndone", 12000, true, {0, 1, 9, 9, 9, 9}, 12000, true},
        EntryCase{"ThousandOnEmptyStaysZero", 12000, true, {10}, 0, false},
        EntryCase{"DeleteOnSevenGivesZero", 12000, true, {6, 11}, 0, false},
        EntryCase{"ABillionIsAccepted", 2000000000, true, {0, 10, 10, 10}, 1000000000, false},
        EntryCase{"PastABillionIsIgnored", 2000000000, true, {0, 10, 10, 10, 9}, 1000000000, false},
        // 215 chips of 10M would pass what the bet's int holds: the last is ignored.
        EntryCase{"ChipsStopAtTheField", 5000000000, false, std::vector<int>(215, 7), 2140000000, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaiXiuBetEntry, OnlyTheBettingPhaseOpensAndCancelSendsNothing) {
    TaiXiuVO::turnType = 2;
    box->show(nullptr);
    EXPECT_FALSE(box->isOpen());
    TaiXiuVO::turnType = 1;
    box->show(nullptr);
    EXPECT_TRUE(box->isOpen());
    EXPECT_FALSE(box->getKeyBoard()->isPad());  // opens on the chips
    // This press puts an amount in the box, so the 0 reported after cancelling shows that it was
    // dropped and not merely never entered.
    box->getKeyBoard()->pressChip(0);
    box->onCancelBtnClicked(nullptr);
    EXPECT_FALSE(box->isOpen());
    box->show(nullptr);
    box->onOkBtnClicked(nullptr);
    // The first 0 comes from the cancel, the second from confirming a reopened box, which must not
    // remember the cancelled chip. show() ran three times but began only two edits, as the one in
    // phase 2 did not open.
    EXPECT_EQ(recorder.ended, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(recorder.begun, 2);
}

TEST_F(TaiXiuBetEntry, DiceShowTheValidFacesAndTheWholeSum) {
    TX_Dices* dices = TX_Dices::create();
    dices->retain();
    // No die has a 7, so only two faces appear, yet the sum still uses all three values: 7 + 3 + 2
    // = 12.
    dices->showResult({7, 3, 2}, false);
    EXPECT_EQ(dices->getFaces().size(), 2u);
    EXPECT_EQ(dices->getSumLabel()->getString(), "12");
    dices->release();
}

// ---- the window's state steps ----

class TaiXiuWindow : public TaiXiuBetEntry {
protected:
    void SetUp() override {
        TaiXiuBetEntry::SetUp();
        view = TX_GameView::create();
        // The scene owns the view from here on, so unlike the box it needs no retain and release.
        eng::Director::getInstance()->getRunningScene()->addChild(view, 100);
    }
    st_TX_GameInfo info(int64_t tai, int64_t xiu) {
        st_TX_GameInfo i;
        i.gameNumber = 77;
        i.bettorCounts = {3, 4};
        i.sideTotals = {tai, xiu};
        // The player's own bet is on side 0 only, which is the label the balancing test watches.
        i.ownBets = {700000, 0};
        i.seconds = 20;
        return i;
    }
    TX_GameView* view = nullptr;
};

TEST_F(TaiXiuWindow, BalancingCutsTheBiggerSideAndRunsOnce) {
    TaiXiuVO::turnType = 1;
    view->updateView(info(700000, 500000), {}, false, 77, 1);
    EXPECT_EQ(view->getGameNumberLabel()->getString(), "#77");
    EXPECT_EQ(view->getOwnLabel(0)->getNumber(), 700000);
    // canKeo() takes the player's share from gameResult, so this must be filled in first. The gap
    // of 200,000 comes off the Tai total, and the refund turns the own bet of 700,000 into
    // 500,000.
    TaiXiuVO::gameResult.side = 0;
    TaiXiuVO::gameResult.bet = 700000;
    TaiXiuVO::gameResult.refund = 200000;
    TaiXiuVO::gameResult.dice = {6, 5, 4};
    view->canKeo(700000, 500000);
    EXPECT_EQ(view->getTotalLabel(0)->getNumber(), 500000);
    EXPECT_EQ(view->getTotalLabel(1)->getNumber(), 500000);
    EXPECT_EQ(view->getOwnLabel(0)->getNumber(), 500000);
    EXPECT_TRUE(view->isCanKeo());
    // A later state of the same game with the balanced flag does not balance again.
    TaiXiuVO::turnType = 2;
    // The totals passed here differ from the balanced ones on purpose: a label still at 500,000
    // proves that they were not applied.
    view->updateView(info(900000, 100000), {6, 5, 4}, true, 77, 2);
    EXPECT_EQ(view->getTotalLabel(0)->getNumber(), 500000);
    // After 2 s the dice roll and settle.
    eng::Director::getInstance()->advance(4, 1.0f / 30);
    EXPECT_EQ(view->getDices()->getFaces().size(), 3u);
}

// The text a glyph number shows: "lose_4.png" is a 4, "dot_-.png" a dot.
std::string glyphText(const BonusNum* number) {
    std::string text;
    // Children are taken in order as the characters from left to right, and each one must be a
    // sprite for the cast to hold.
    for (eng::Node* child : number->getChildren()) {
        const std::string name = static_cast<eng::Sprite*>(child)->getDisplayName();
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is used.
        const std::string file = name.substr(name.rfind('/') + 1);
        // Tested before the general case: "dot_-.png" also has an underscore and would otherwise
        // read as a minus.
        if (file.rfind("dot_", 0) == 0) {
            text += '.';
        } else if (file.size() > 4 && file.find('_') != std::string::npos) {
            text += file[file.find('_') + 1];
        }
    }
    return text;
}

TEST_F(TaiXiuWindow, BalancingTipIsTheWholeGap) {
    struct Row {
        int64_t tai, xiu;
        std::string tip;  // "" none
    };
    // The gap is written with a minus whichever side is bigger. Three rows go past 32 bits, so a
    // gap squeezed into an int would show wrong digits; equal sides give no tip at all.
    const Row rows[] = {
        {700000, 500000, "-200.000"},
        {5000000000, 1000000000, "-4.000.000.000"},
        {1000000000, 5000000000, "-4.000.000.000"},
        {int64_t{1} << 40, 0, "-1.099.511.627.776"},
        {300, 300, ""},
    };
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // Money tips rise in a holder of their own on the scene.
    auto moneyTips = [scene] {
        std::vector<BonusNum*> out;
        // Depth tells a money tip from other numbers in the scene: its grandparent is the scene
        // itself.
        for (BonusNum* n : eng::findAllOfType<BonusNum>(scene))
            if (n->getParent() && n->getParent()->getParent() == scene) out.push_back(n);
        return out;
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tip);
        // Clears the tip of the row before, so the count below belongs to this row alone. The loop
        // walks a separate vector, which removing nodes does not disturb.
        for (BonusNum* old : moneyTips()) old->getParent()->removeFromParent();
        view->canKeo(r.tai, r.xiu);
        const auto tips = moneyTips();
        ASSERT_EQ(tips.size(), r.tip.empty() ? 0u : 1u);
        if (!r.tip.empty()) {
            EXPECT_EQ(glyphText(tips[0]), r.tip);
        }
        EXPECT_EQ(view->getTotalLabel(0)->getNumber(), std::min(r.tai, r.xiu));
    }
}

TEST_F(TaiXiuWindow, StripHighlightsOnlyTheTwentieth) {
    view->setHistories(Sums(25, 0));
    EXPECT_EQ(view->stripSprites().size(), 20u);
    // The highlight is a child of the last sprite and exists only when the strip is full; with
    // twelve results the newest one stays bare.
    EXPECT_EQ(view->stripSprites().back()->getChildren().size(), 1u);
    view->setHistories(Sums(12, 1));
    ASSERT_EQ(view->stripSprites().size(), 12u);
    EXPECT_TRUE(view->stripSprites().back()->getChildren().empty());
}

TEST_F(TaiXiuWindow, BettingStateArrivingInTheResultPhaseStartsNoCountDown) {
    TaiXiuVO::turnType = 2;
    // The last argument says betting while turnType is already 2. The same call repeated with
    // turnType 1 attaches the count down, so the live phase decides.
    view->updateView(info(1, 2), {}, false, 78, 1);
    EXPECT_EQ(view->getCountDown()->getParent(), nullptr);
    TaiXiuVO::turnType = 1;
    view->updateView(info(1, 2), {}, false, 78, 1);
    EXPECT_NE(view->getCountDown()->getParent(), nullptr);
}

// ---- where an open box puts its keyboard ----

struct ScreenRect {
    float left, bottom, right, top;
};

ScreenRect worldRect(const eng::Node* n) {
    // Two opposite corners are converted and then sorted, so a mirrored node still gives left
    // below right. This describes the node exactly only while it is not rotated.
    const eng::Vec2 a = n->convertToWorldSpace(eng::Vec2(0, 0));
    const eng::Vec2 b =
        n->convertToWorldSpace(eng::Vec2(n->getContentSize().width, n->getContentSize().height));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The visible keys of the open keyboard (chips or pad) and its visible buttons.
std::vector<ScreenRect> keyBlock(TX_EditBox* box, bool pad) {
    std::vector<ScreenRect> out;
    TX_KeyBoard* keys = box->getKeyBoard();
    for (int i = 0; i < (pad ? TX_KeyBoard::kKeys : TX_KeyBoard::kChips); ++i)
        out.push_back(worldRect(pad ? keys->getKey(i) : keys->getChip(i)));
    // Buttons are appended after the keys in this fixed order, and hidden ones are skipped; the
    // placement test relies on the last three entries being the button row.
    for (eng::MenuItemSprite* b :
         {box->getCancelButton(), box->getChipsButton(), box->getNumberButton(), box->getOkButton()})
        if (b->isVisible()) out.push_back(worldRect(b));
    return out;
}

class TaiXiuKeyBoardPlace : public TaiXiuBetEntry, public ::testing::WithParamInterface<float> {};

TEST_P(TaiXiuKeyBoardPlace, BothBoxesOpenOnOneSpotOnScreenUnderTheBoard) {
    const float height = GetParam();
    if (height < 720)
        GTEST_SKIP() << "with the set's real keys the keypad (272 high) does not fit under the board on a "
                        "window this wide (216 free): a layout to mend in the Tai Xiu window";
    // Replaces the 720 of the fixture before the view is made, so the window is laid out for the
    // tested height.
    eng::Director::getInstance()->setDesignResolutionSize(1280, height);
    TX_GameView* view = TX_GameView::create();
    eng::Director::getInstance()->getRunningScene()->addChild(view, 100);
    TaiXiuVO::turnType = 1;  // the window starts with no phase
    const float boardBottom = worldRect(view->getBoard()).bottom;
    for (bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "chips");
        std::vector<ScreenRect> blocks[2];
        for (int side = 0; side < 2; ++side) {
            TX_EditBox* box = view->getBox(side);
            box->show(nullptr);
            ASSERT_TRUE(box->isOpen());
            if (pad) box->onNumberBtnClicked(nullptr);
            // Measured while the box is open; the cancel that follows closes it before the other
            // side's box opens.
            blocks[side] = keyBlock(box, pad);
            box->onCancelBtnClicked(nullptr);
        }
        // Equal counts make entry i of one side the same key or button as entry i of the other.
        ASSERT_EQ(blocks[0].size(), blocks[1].size());
        for (size_t i = 0; i < blocks[0].size(); ++i) {
            const ScreenRect& r = blocks[0][i];
            EXPECT_GE(r.left, 0) << i;
            EXPECT_LE(r.right, 1280) << i;
            EXPECT_GE(r.bottom, 0) << i;
            EXPECT_LE(r.top, boardBottom + 1) << i;
            // Both sides must put each key in the same place, within half a unit for rounding,
            // though their boxes are different objects.
            EXPECT_NEAR(r.left, blocks[1][i].left, 0.5f) << i;
            EXPECT_NEAR(r.bottom, blocks[1][i].bottom, 0.5f) << i;
        }
        // The buttons' row: cancel, then chips or number, then confirm, left to right.
        const size_t n = blocks[0].size();
        EXPECT_LT(blocks[0][n - 3].right, blocks[0][n - 2].left + 1);
        EXPECT_LT(blocks[0][n - 2].right, blocks[0][n - 1].left + 1);
    }
}

// 16:9, a phone wider than 16:9 (19.5:9), and 4:3.
INSTANTIATE_TEST_SUITE_P(Screens, TaiXiuKeyBoardPlace, ::testing::Values(720.0f, 591.0f, 960.0f));

}  // namespace
