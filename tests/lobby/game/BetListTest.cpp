/*
 * Checks the list of bet levels from the outside. A test fills the static vectors of BetConfigVO,
 * has a BetListLayout redraw itself, and then reads sprites, labels and positions or hands a
 * tapped node to onBetSelected. The outcome of a tap lands in recorders: events and
 * connection.frames from the base fixture, and buyIns from the poker hook installed in SetUp.
 * Since redrawing also records a request, the recorders have to be emptied between the redraw and
 * the tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "com/security/model/BetConfigVO.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "lobby/BetListLayout.h"
#include "lobby/CmdSendJoinPokerBet.h"
#include "lobby/Q47_BetItem.h"
#include "support/LogCapture.h"
#include "ui/LabelUtil.h"
#include "ui/StringUtil.h"

using namespace lobbytest;

namespace {

// Takes ints because a value such as 0x90 does not fit a signed char, and listing it directly in a
// braced vector<char> would be a narrowing error.
std::vector<char> bytes(std::initializer_list<int> list) {
    std::vector<char> out;
    for (int b : list) out.push_back(static_cast<char>(b));
    return out;
}

class BetListTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // The hook belongs to the class, not to one list, and captures this test object. Each
        // SetUp replaces it, so the lambda in place refers to the running test.
        BetListLayout::setPokerBuyIn([this](int idx, eng::Node* lobbyScene) {
            buyIns.push_back(idx);
            buyInScene = lobbyScene;
        });
    }
    // Levels from the bet configuration, with the list redrawn for `game`.
    BetListLayout* levels(const std::string& game, std::vector<int64_t> bets, std::vector<bool> open,
                          std::vector<int64_t> minbuy = {}) {
        // The game id has to be in place before the redraw, since sprites, labels and title depend
        // on it.
        connection.gameId = game;
        BetConfigVO::bet = std::move(bets);
        BetConfigVO::status = std::move(open);
        BetConfigVO::minbuy = std::move(minbuy);
        list.reset(BetListLayout::create());
        list->onUpdateBet();
        // Drops what creating and redrawing recorded, so a test sees only what its own tap causes.
        events.clear();
        connection.frames.clear();
        return list.get();
    }
    // A button's tag is its level, counted from 0; onBetSelected reads the same tag from its
    // sender.
    eng::MenuItemSprite* button(int level) const {
        return dynamic_cast<eng::MenuItemSprite*>(list->getBetMenu()->getChildByTag(level));
    }

    eng::RefPtr<BetListLayout> list;
    std::vector<int> buyIns;
    eng::Node* buyInScene = nullptr;
};

// One tap: game, level states, gold and minimum buy-ins go in, and the last three fields are what
// the recorders must hold. The bets are the same for each row, 100, 500 and 1000, so levels 0 to 2
// exist.
struct TapRow {
    const char* name;
    const char* game;
    std::vector<bool> open;
    int64_t gold;
    std::vector<int64_t> minbuy;
    int tapped;
    std::vector<std::string> events;
    std::vector<std::vector<char>> frames;
    std::vector<int> buyIns;
};

// Edge cases the rows pin down: 999 gold against a minimum of 1000 gives a dialog, while 5000
// against 5000 opens the buy-in, so the limit is inclusive. With a single minimum stored, level 2
// has none and opens even at 0 gold. With a single status stored, level 2 counts as closed.
TEST_F(BetListTest, TapDecision) {
    const std::vector<TapRow> rows = {
        {"open level joins",
         "TienLenDL",
         {true, true, true},
         0,
         {},
         1,
         {"send:2102", "cover:start:0"},
         {bytes({0x90, 0x00, 0x04, 0x01, 0x08, 0x36, 0x01})},
         {}},
        {"first level",
         "Samloc",
         {true, false, true},
         0,
         {},
         0,
         {"send:2102", "cover:start:0"},
         {bytes({0x90, 0x00, 0x04, 0x01, 0x08, 0x36, 0x00})},
         {}},
        {"closed level is inert", "TienLenDL", {true, false, true}, 0, {}, 1, {}, {}, {}},
        {"level past the list", "TienLenDL", {true, true, true}, 0, {}, 3, {}, {}, {}},
        {"negative level", "TienLenDL", {true, true, true}, 0, {}, -1, {}, {}, {}},
        {"status shorter than the bets", "TienLenDL", {true}, 0, {}, 2, {}, {}, {}},
        {"poker without the buy-in",
         "Poker",
         {true, true, true},
         999,
         {1000, 5000, 10000},
         0,
         {"dialog:[c_m1022]"},
         {},
         {}},
        {"poker buy-in opens", "Poker", {true, true, true}, 5000, {1000, 5000, 10000}, 1, {}, {}, {1}},
        {"poker closed level", "Poker", {true, false, true}, 1000000, {1000, 5000, 10000}, 1, {}, {}, {}},
        {"poker level without a minimum", "Poker", {true, true, true}, 0, {1000}, 2, {}, {}, {2}},
    };
    for (const TapRow& row : rows) {
        SCOPED_TRACE(row.name);
        levels(row.game, {100, 500, 1000}, row.open, row.minbuy);
        // Set after the redraw on purpose of order: the 5000 row follows the 999 row, so it passes
        // only if gold is read at the tap and not remembered from drawing.
        UserVO::setGold(row.gold);
        // levels() empties events and frames but not this vector.
        buyIns.clear();
        // A bare tagged node takes the place of a button, so that levels -1 and 3, which have no
        // button, can be tapped too.
        eng::RefPtr<eng::Node> sender(eng::Node::create());
        sender->setTag(row.tapped);
        list->onBetSelected(sender.get());
        EXPECT_EQ(events, row.events);
        EXPECT_EQ(connection.frames, row.frames);
        EXPECT_EQ(buyIns, row.buyIns);
    }
}

TEST_F(BetListTest, PokerBuyInGoesToTheLobbyScene) {
    // Panel -> bet-list node -> lobby layer -> lobby scene.
    levels("Poker", {100}, {true}, {10});
    UserVO::setGold(100);
    eng::Node* node = eng::Node::create();
    eng::Node* lobbyLayer = eng::Node::create();
    scene->addChild(lobbyLayer);
    lobbyLayer->addChild(node);
    node->addChild(list.get());
    list->onBetSelected(button(0));
    // Stops here if the hook did not run, as buyInScene would then still be null.
    ASSERT_EQ(buyIns, std::vector<int>{0});
    EXPECT_EQ(buyInScene, scene.get());
}

// The amount takes four bytes, high byte first: 150000 is 0x249F0 and goes out as 00 02 49 F0.
// 2147483647 is the largest value that still goes out unchanged here.
TEST_F(BetListTest, PokerJoinBytes) {
    struct Row {
        int level;
        int64_t amount;
        bool topUp;
        std::vector<char> frame;
    };
    const std::vector<Row> rows = {
        {2, 150000, true, bytes({0x90, 0x00, 0x09, 0x01, 0x08, 0x37, 0x02, 0x00, 0x02, 0x49, 0xF0, 0x01})},
        {0, 2147483647, false,
         bytes({0x90, 0x00, 0x09, 0x01, 0x08, 0x37, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0x00})},
        // An amount that does not fit the field goes out as 0, which the server refuses.
        {1, 5000000000, true,
         bytes({0x90, 0x00, 0x09, 0x01, 0x08, 0x37, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.amount);
        CmdSendJoinPokerBet join(row.level, row.amount, row.topUp);
        // Fills in the fields, so it has to come before packPacket.
        join.putData();
        EXPECT_EQ(PacketFactory::packPacket(join), row.frame);
    }
}

TEST_F(BetListTest, GridLooksAndRedraw) {
    levels("TienLenDL", {100, 200, 300, 400, 500, 600, 700}, {true, true, true, true, true, true, false});
    ASSERT_EQ(list->getBetMenu()->getChildrenCount(), 7u);
    // Three columns, rows 110 apart downwards: level 6 starts the third row.
    EXPECT_NEAR(button(6)->getPositionX(), 228.33, 0.01);
    // Level 6 is in row 6 / 3 = 2 and column 0, level 5 in row 1 and column 2, hence 160 - 110 =
    // 50.
    EXPECT_NEAR(button(6)->getPositionY(), 50, 0.01);
    EXPECT_NEAR(button(5)->getPositionX(), 625.0, 0.01);
    EXPECT_NEAR(button(5)->getPositionY(), 160, 0.01);
    auto look = [&](int level) {
        return dynamic_cast<eng::Sprite*>(button(level)->getNormalImage())->getDisplayName();
    };
    auto label = [&](int level) {
        return dynamic_cast<LabelUtil*>(button(level)->getChildByTag(Q47_BetItem::kLabelTag));
    };
    EXPECT_EQ(look(0), "lobby/bt_listcuoc.png");
    EXPECT_EQ(look(6), "lobby/bt_listcuoc_invi.png");
    EXPECT_EQ(label(0)->getColor(), eng::Color3B(255, 255, 0));
    EXPECT_EQ(label(6)->getColor(), eng::Color3B(255, 255, 255));
    // Tien Len shows its title without the ornaments.
    ASSERT_NE(list->getTitle(), nullptr);
    EXPECT_EQ(list->getTitle()->getDisplayName(), "lobby/text_tldl.png");
    // The ornaments are hidden by opacity; their nodes stay and can still be queried.
    EXPECT_EQ(list->getLeftOrnament()->getOpacity(), 0);
    EXPECT_EQ(list->getRightOrnament()->getOpacity(), 0);

    // Poker labels show the blinds; an odd bet halves downwards.
    levels("Poker", {1001, 20000}, {true, false});
    EXPECT_EQ(look(0), "lobby/bt_listcuoc_1.png");
    EXPECT_EQ(look(1), "lobby/bt_listcuoc_invi_1.png");
    EXPECT_EQ(label(0)->getString(),
              StringUtil::formatMoneyNumber(500) + "/" + StringUtil::formatMoneyNumber(1001));
    EXPECT_EQ(list->getLeftOrnament()->getOpacity(), 255);

    // A game with no title shows none; every redraw sends 1111 before drawing.
    connection.gameId = "Tala";
    // Redraws the same layout instead of making a new one, so a title left from the previous game
    // would show up here.
    list->onUpdateBet();
    EXPECT_EQ(list->getTitle(), nullptr);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "send:1111");

    // A 1015 that closes a level redraws it closed; tapping it then does nothing.
    connection.gameId = "TienLenDL";
    BetConfigVO::status = {true, false};
    BetConfigVO::bet = {100, 500};
    list->onUpdateBet();
    EXPECT_EQ(look(1), "lobby/bt_listcuoc_invi.png");
    // The redraw has just recorded its own request, which would hide whether the tap did nothing.
    events.clear();
    list->onBetSelected(button(1));
    EXPECT_TRUE(events.empty());
}

TEST_F(BetListTest, RedrawWithoutAConnectionDropsTheRequestWithALogLine) {
    // Through the real socket manager, which has no connection open.
    LobbyConnection::install(nullptr);
    // Capturing starts before the layout is created, because the two expected lines cover create()
    // and onUpdateBet() together.
    testsupport::LogCapture log;
    eng::RefPtr<BetListLayout> real(BetListLayout::create());
    real->onUpdateBet();
    EXPECT_EQ(log.count("send dropped: command 1111: no connection"), 2u) << log.text();
}

}  // namespace
