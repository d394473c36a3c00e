/*
 * Plays a Lieng table through incoming packets and taps, and checks what the seats, labels and
 * buttons show and which commands go out. The state is built in a fixed order: joinTable seats
 * three players, startHand deals to them, myTurn offers the buttons and press taps one, with
 * advance in between where the deal must have ended. SetUp runs once for a test, so loops that
 * need a new table for each row call resetModule and loadTableSheets themselves. Other tests work
 * directly on the slider, the bet ruler, the cards and a single seat.
 */
#include <gtest/gtest.h>

#include "LiengTableSupport.h"
#include "com/security/model/ConfigLoader.h"
#include "com/security/model/UserVO.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Slider.h"
#include "games/lieng/LiengBetRuler.h"
#include "games/lieng/LiengBonusNum.h"
#include "games/lieng/LiengCard.h"
#include "games/lieng/LiengController.h"
#include "games/lieng/LiengDeck.h"
#include "games/lieng/LiengOppDeck.h"
#include "games/lieng/LiengToPopup.h"
#include "games/lieng/MakeToSlider.h"
#include "games/table/GameProfile.h"
#include "games/table/StartButton.h"
#include "games/table/TableInfoView.h"
#include "ui/ChatButton.h"
#include "ui/NumberLabelUtil.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace lieng_test {
namespace {

// The expected payload of a 3019: two big-endian ints, the type and the value. Each fills just its
// lowest byte, so both must stay within 0 to 255; action(3, 4) is 0 0 0 3 0 0 0 4.
std::vector<uint8_t> action(int type, int value) {
    return {0, 0, 0, static_cast<uint8_t>(type), 0, 0, 0, static_cast<uint8_t>(value)};
}

class LiengViewTest : public LiengTableTest {
protected:
    void SetUp() override {
        LiengTableTest::SetUp();
        UserVO::name = "Me";
        UserVO::userId = 11;
    }
    // Me in chair 2 (the owner) with Binh in 3 and Chi in 5: positions 0, 1 and 3.
    void joinTable() {
        deliver(joinBody(
            2, {0, 0, 1, 1, 0, 1},
            {{-1, ""}, {-1, ""}, {11, "Me", 5000}, {12, "Binh", 8000}, {-1, ""}, {13, "Chi", 9000}}, 11));
        ASSERT_NE(view(), nullptr);
    }
    // Deals with an ante of 100. The six flags go by chair and put 2, 3 and 5 in the hand, so the
    // pot opens at 3 x 100 = 300. The three cards are mine; the other seats get backs.
    void startHand() {
        Body b(3014);
        cards(b, {{1, 1}, {13, 3}, {10, 4}});
        b.longv(100).intv(0).intv(0);
        b.shortv(6).boolean(false).boolean(false).boolean(true).boolean(true).boolean(false).boolean(true);
        deliver(b);
    }
    // Gives the turn to chair 2. The first flag offers fold and the second raise; the last two
    // cover raise x20 and follow. The list may be shorter than four.
    void myTurn(const std::vector<int>& flags) {
        Body b(3024);
        b.intv(2).intv(20).shortv(static_cast<int>(flags.size()));
        for (int f : flags) b.intv(f);
        deliver(b);
    }
    LiengDeck* deck(int chair) const { return view()->getDeckByChair(chair); }
    // The first raise popup in the running scene, or null when there is none, which is how the
    // tests see that it has closed.
    LiengToPopup* popup() const {
        auto found = findAllOfType<LiengToPopup>(director()->getRunningScene());
        return found.empty() ? nullptr : found.front();
    }
    // Runs a frame after the tap, so that what the button set going has happened before the test
    // looks.
    void press(MenuItemSprite* button) {
        director()->tapNode(button);
        frame();
    }
};

TEST_F(LiengViewTest, SeatsFollowTheChairsFromMyOwn) {
    joinTable();
    EXPECT_EQ(view()->getLocation(2), 0);
    EXPECT_EQ(view()->getLocation(3), 1);
    // Positions count on from my chair and wrap round the six seats: (1 - 2 + 6) % 6 = 5.
    EXPECT_EQ(view()->getLocation(1), 5);
    EXPECT_TRUE(deck(2)->isOwn());
    EXPECT_TRUE(deck(2)->isVisible());
    EXPECT_TRUE(deck(5)->isVisible());
    EXPECT_FALSE(deck(0)->isVisible());
    EXPECT_TRUE(deck(2)->getProfile()->getOwnerIcon()->isVisible());
    EXPECT_EQ(deck(3)->getProfile()->getShownMoney(), 8000);
    // The table number as sent, 7.
    const std::string table = view()->getTableInfoView()->getTableLabel()->getString();
    // The label may hold words before the number, so its last character is compared; an 8 would
    // mean the number is shown one too high.
    EXPECT_EQ(table.substr(table.size() - 1), "7");
    EXPECT_EQ(table.find('8'), std::string::npos);
}

// The money put in stands beside each opponent's seat, clear of its frame as drawn (scaled).
TEST_F(LiengViewTest, BetPlatesStandClearOfTheOpponentFrames) {
    joinTable();
    // Starts at 1 because position 0 is my own seat.
    for (int position = 1; position < 6; ++position) {
        LiengDeck* seat = view()->getDeck(position);
        ASSERT_NE(seat, nullptr);
        ASSERT_FALSE(seat->isOwn());
        const Rect frame = seat->getFrame()->boundingBox();
        const Rect plate = seat->getBetPlate()->boundingBox();
        EXPECT_FALSE(frame.intersectsRect(plate)) << "position " << position;
    }
}

// The felt is taller than the window; the seats and the turn buttons still stand inside it.
TEST_F(LiengViewTest, SeatsAndButtonsStandInsideTheWindow) {
    joinTable();
    const Size window = director()->getWinSize();
    // Without this the test would pass on a small felt and prove nothing about seats placed near
    // its edges.
    ASSERT_GT(view()->getBackground()->getContentSize().height, window.height);
    const Rect inside(0, 0, window.width, window.height);
    // Takes the node's own rectangle through its full transform, so the offsets and scales of its
    // parents count and the result can be compared with the window.
    auto worldBox = [](Node* node) {
        const Size size = node->getContentSize();
        return node->nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
    };
    auto within = [&](const Rect& box) {
        // A box that touches the window's edge still counts as inside.
        return box.getMinX() >= inside.getMinX() && box.getMinY() >= inside.getMinY() &&
               box.getMaxX() <= inside.getMaxX() && box.getMaxY() <= inside.getMaxY();
    };
    for (int position = 0; position < 6; ++position)
        EXPECT_TRUE(within(worldBox(view()->getDeck(position)))) << "seat at position " << position;
    for (int button = 0; button < LiengGameView::kButtons; ++button)
        EXPECT_TRUE(within(worldBox(view()->getButton(button)))) << "button " << button;
}

TEST_F(LiengViewTest, TheDealTakesTheAnteAndShowsOnlyMyFaces) {
    joinTable();
    startHand();
    EXPECT_EQ(view()->getPot(), 300);
    for (int chair : {2, 3, 5}) {
        SCOPED_TRACE(chair);
        EXPECT_EQ(deck(chair)->getBet(), 100);
        EXPECT_EQ(deck(chair)->getCards().size(), 3u);
    }
    // 8000 less the ante of 100.
    EXPECT_EQ(deck(3)->getProfile()->getShownMoney(), 7900);
    EXPECT_TRUE(view()->getPile()->isVisible());
    // Bets and card counts hold as soon as the packet is read; the pile and the faces are checked
    // once the deal has run its time.
    advance(2.5f);
    EXPECT_FALSE(view()->getPile()->isVisible());
    for (const auto& card : deck(2)->getCards()) EXPECT_TRUE(card->isFaceShown());
    for (const auto& card : deck(3)->getCards()) EXPECT_FALSE(card->isFaceShown());
    EXPECT_EQ(deck(2)->getCards()[1]->getLiengCardLogic().id, 13);
    EXPECT_FLOAT_EQ(deck(2)->getCards()[0]->getScale(), 0.75f);
    EXPECT_FLOAT_EQ(deck(3)->getCards()[0]->getScale(), 0.5f);
    EXPECT_TRUE(deck(3)->getBetPlate()->isVisible());
}

TEST_F(LiengViewTest, TurnButtonsSendTheirActions) {
    struct Row {
        const char* name;
        int button;
        std::vector<uint8_t> payload;
    };
    // Fold and follow carry a value of 0. Raise x20 goes out as a raise, type 3, with the value 4,
    // one past the popup's stops 0 to 3.
    const Row rows[] = {
        {"fold", LiengGameView::FOLD, action(1, 0)},
        {"follow", LiengGameView::FOLLOW, action(2, 0)},
        {"raise x20", LiengGameView::RAISE_X20, action(3, 4)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetModule();
        loadTableSheets();
        joinTable();
        startHand();
        advance(2.5f);
        // Raise alone is held back, so each button in the rows is on offer and one hidden button
        // can be checked beside them.
        myTurn({1, 0, 1, 1});
        EXPECT_TRUE(view()->getButton(LiengGameView::FOLD)->isVisible());
        EXPECT_FALSE(view()->getButton(LiengGameView::RAISE)->isVisible());
        if (row.button == LiengGameView::RAISE) continue;
        sent.clear();
        press(view()->getButton(row.button));
        ASSERT_EQ(sentCommands(), std::vector<int>{3019});
        EXPECT_EQ(sent[0].payload, row.payload);
    }
    // Another chair's turn shows nothing here.
    resetModule();
    loadTableSheets();
    joinTable();
    startHand();
    // All four flags are on, so the buttons can stay hidden only because the turn belongs to chair
    // 3.
    deliver(Body(3024).intv(3).intv(20).shortv(4).intv(1).intv(1).intv(1).intv(1));
    for (int b = 0; b < LiengGameView::kButtons; ++b) EXPECT_FALSE(view()->getButton(b)->isVisible());
}

TEST_F(LiengViewTest, ShortListsReadAsFarAsTheyGo) {
    joinTable();
    startHand();
    // Two flags: fold and raise; the missing ones are off.
    myTurn({1, 1});
    EXPECT_TRUE(view()->getButton(LiengGameView::FOLD)->isVisible());
    EXPECT_TRUE(view()->getButton(LiengGameView::RAISE)->isVisible());
    EXPECT_FALSE(view()->getButton(LiengGameView::RAISE_X20)->isVisible());
    EXPECT_FALSE(view()->getButton(LiengGameView::FOLLOW)->isVisible());
    // A summary of two chairs changes only those it names.
    const int64_t chi = deck(5)->getProfile()->getShownMoney();
    // The list holds three totals, for chairs 0, 1 and 2. Chair 2 takes 7000; chair 5 lies past
    // the end and keeps its money.
    deliver(Body(3021).shortv(3).longv(1).longv(2).longv(7000));
    EXPECT_EQ(deck(2)->getProfile()->getShownMoney(), 7000);
    EXPECT_EQ(deck(5)->getProfile()->getShownMoney(), chi);

    // A watcher's table with lists shorter than the table: chairs past them are out of the hand.
    resetModule();
    loadTableSheets();
    sent.clear();
    // My chair 1 comes in with status 5 while chairs 0 and 2 have status 3. The view answers the
    // join with a 3100 before any other command, and the 3101 below is the reply.
    deliver(joinBody(1, {3, 5, 3, 0, 0, 0}, {{12, "Binh"}, {11, "Me"}, {13, "Chi"}}, 12));
    ASSERT_EQ(sentCommands().front(), 3100);
    Body info(3101);
    // The lists reach no further than chair 0: it is in the hand, its state 2 gives the follow
    // image, and it has one card. The list after the states is empty, and the pot is 900.
    info.byte(2).intv(0).shortv(1).boolean(true);
    info.shortv(1).intv(2);
    info.shortv(0);
    info.longv(900).intv(-1);
    info.shortv(1);
    cards(info, {{9, 1}});
    deliver(info);
    EXPECT_EQ(view()->getPot(), 900);
    // One card was sent, yet the seat holds three: the card sent shows its face and backs make up
    // the rest.
    ASSERT_EQ(deck(0)->getCards().size(), 3u);
    EXPECT_TRUE(deck(0)->getCards()[0]->isFaceShown());
    EXPECT_FALSE(deck(0)->getCards()[1]->isFaceShown());
    EXPECT_EQ(deck(0)->getStateImage()->getDisplayName(), LiengDeck::kFollowImage);
    EXPECT_EQ(deck(2)->getCards().size(), 3u) << "status 3 without a list: three backs";
    EXPECT_TRUE(deck(1)->isViewer());
}

TEST_F(LiengViewTest, RaisePopupSendsTheStopUnderTheThumb) {
    struct Row {
        double value;
        int stop;
        const char* label;
    };
    // At a table bet of 1000 the stops are worth 1, 2, 5 and 10 times the bet.
    const Row rows[] = {{0, 0, "1K"}, {1, 1, "2K"}, {2, 2, "5K"}, {3, 3, "10K"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stop);
        resetModule();
        loadTableSheets();
        joinTable();
        startHand();
        advance(2.5f);
        myTurn({1, 1, 1, 1});
        press(view()->getButton(LiengGameView::RAISE));
        LiengToPopup* p = popup();
        ASSERT_NE(p, nullptr);
        // The chat button is hidden while the popup is open and must be back once it has closed.
        EXPECT_FALSE(view()->getTableInfoView()->getChatButton()->isVisible());
        p->getSlider()->setValue(row.value);
        EXPECT_EQ(p->getStop(), row.stop);
        EXPECT_EQ(p->getSlider()->getValueLabel()->getString(), row.label);
        sent.clear();
        press(p->getConfirmButton());
        ASSERT_EQ(sentCommands(), std::vector<int>{3019});
        // The packet carries the number of the stop and not the amount, so 5K goes out as 2.
        EXPECT_EQ(sent[0].payload, action(3, row.stop));
        EXPECT_EQ(popup(), nullptr);
        // The turn buttons go as soon as the raise is sent; no answer has been delivered at this
        // point.
        EXPECT_FALSE(view()->getButton(LiengGameView::FOLLOW)->isVisible());
        EXPECT_TRUE(view()->getTableInfoView()->getChatButton()->isVisible());
    }
}

TEST_F(LiengViewTest, RaisePopupClosesOnCancelOrATouchOutside) {
    joinTable();
    startHand();
    myTurn({1, 1, 1, 1});
    press(view()->getButton(LiengGameView::RAISE));
    ASSERT_NE(popup(), nullptr);
    // A touch inside the panel keeps it open; one outside closes it.
    director()->tap(popup()->getPanel()->convertToWorldSpace(Vec2(150, 300)));
    frame();
    ASSERT_NE(popup(), nullptr);
    director()->tap(Vec2(100, 600));
    frame();
    EXPECT_EQ(popup(), nullptr);
    // The touch outside closed the popup but left the turn open, so raise can be pressed again.
    press(view()->getButton(LiengGameView::RAISE));
    sent.clear();
    press(popup()->getCancelButton());
    EXPECT_EQ(popup(), nullptr);
    // Cancelling is no action: nothing goes out and the other choices remain.
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(view()->getButton(LiengGameView::FOLLOW)->isVisible());
}

TEST_F(LiengViewTest, SliderSnapsToTheNearestStop) {
    struct Row {
        double value;
        int stop;
    };
    // A value halfway between two stops goes to the lower one, so 0.5 gives 0 and 0.51 gives 1.
    // Values off either end are held to it: -1 gives 0 and 7 gives 3.
    const Row rows[] = {{0, 0}, {0.5, 0}, {0.51, 1}, {1.49, 1}, {2.7, 3}, {-1, 0}, {7, 3}};
    for (const Row& row : rows) EXPECT_EQ(MakeToSlider::stopFor(row.value), row.stop) << row.value;
    // Stop 2 is five times the bet: 5 x 3000000000 = 15000000000, which needs 64 bits.
    EXPECT_EQ(MakeToSlider::amountAt(2, 3000000000LL), 15000000000LL);
    // Stops end at 3, and a number past them is worth 0.
    EXPECT_EQ(MakeToSlider::amountAt(4, 1000), 0);
}

TEST_F(LiengViewTest, ActionsMoveMoneyAndShowTheirImage) {
    struct Row {
        const char* name;
        int chair;
        int type;
        int64_t amount;
        bool image;
        const char* frame;
        size_t chipSounds;
    };
    // A fold shows its image on any seat, a follow only on an opponent's, and a raise on none. The
    // chip sound goes with money put in, so a fold is silent.
    const Row rows[] = {
        {"my fold", 2, 1, 0, true, LiengDeck::kFoldImage, 0},
        {"my follow", 2, 2, 100, false, nullptr, 1},
        {"my raise", 2, 3, 500, false, nullptr, 1},
        {"another's follow", 3, 2, 100, true, LiengDeck::kFollowImage, 1},
        {"another's raise", 3, 3, 200, false, nullptr, 1},
        {"another's fold", 5, 1, 0, true, LiengDeck::kFoldImage, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetModule();
        loadTableSheets();
        joinTable();
        startHand();
        myTurn({1, 1, 1, 1});
        // Read after the ante, so my money is 4900 here. My raise of 500 then leaves 4400, with a
        // bet of 100 + 500 = 600 and a pot of 800.
        const int64_t money = deck(row.chair)->getProfile()->getShownMoney();
        sounds.clear();
        // Coming in, a 3019 names the chair and has the amount as a long, unlike the two ints sent
        // under the same number.
        deliver(Body(3019).intv(row.chair).intv(row.type).longv(row.amount));
        EXPECT_EQ(view()->getPot(), 300 + row.amount);
        EXPECT_EQ(deck(row.chair)->getBet(), 100 + row.amount);
        EXPECT_EQ(deck(row.chair)->getProfile()->getShownMoney(), money - row.amount);
        EXPECT_EQ(count("getchip"), row.chipSounds);
        EXPECT_EQ(deck(row.chair)->getStateImage()->isVisible(), row.image);
        if (row.frame) {
            EXPECT_EQ(deck(row.chair)->getStateImage()->getDisplayName(), row.frame);
        }
        if (row.chair == 2) {
            EXPECT_FALSE(view()->getButton(LiengGameView::FOLD)->isVisible());
        }
    }
}

TEST_F(LiengViewTest, ShowdownSummaryAndEnd) {
    joinTable();
    startHand();
    advance(2.5f);
    deliver(Body(3019).intv(3).intv(1).longv(0));
    Body ends(3028);
    // Two hands, each a chair followed by its cards. Chair 1 has no player, and its cards must not
    // bring the seat up.
    ends.shortv(2).intv(5);
    cards(ends, {{12, 2}, {12, 3}, {12, 4}});
    ends.intv(1);
    cards(ends, {{2, 2}, {3, 2}, {4, 2}});
    deliver(ends);
    advance(0.6f);
    for (const auto& card : deck(5)->getCards()) EXPECT_TRUE(card->isFaceShown());
    EXPECT_EQ(deck(5)->getCards()[2]->getLiengCardLogic().suit, 4);
    EXPECT_FALSE(deck(1)->isVisible()) << "a chair out of the hand shows nothing";

    // The winner's chair, then two pairs of chair and hand kind: 5 has kind 2 and 2 has kind 4.
    // The image shows on the winner's seat alone, and the kind picks it.
    deliver(Body(3023).intv(5).shortv(2).intv(5).intv(2).intv(2).intv(4));
    EXPECT_TRUE(deck(5)->getHoldImage()->isVisible());
    EXPECT_EQ(deck(5)->getHoldImage()->getDisplayName(), "game/lieng/hold_2.png");
    EXPECT_FALSE(deck(2)->getHoldImage()->isVisible());

    // Chi wins the pot; my total is below my money, Binh's the same: no gain number for us.
    Body total(3021);
    total.shortv(6).longv(0).longv(0).longv(4000).longv(7900).longv(0).longv(9200);
    deliver(total);
    const auto numbers = findAllOfType<LiengBonusNum>(director()->getRunningScene());
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(deck(5)->getProfile()->getShownMoney(), 9200);
    EXPECT_EQ(deck(2)->getProfile()->getShownMoney(), 4000);
    EXPECT_EQ(view()->getPot(), 0);

    // The end packet has no fields; cards and bets are cleared and the controller stops playing on
    // its arrival.
    deliver(Body(3015));
    for (int chair : {2, 3, 5}) {
        EXPECT_TRUE(deck(chair)->getCards().empty());
        EXPECT_EQ(deck(chair)->getBet(), 0);
    }
    EXPECT_FALSE(view()->getController()->isPlaying());
}

TEST_F(LiengViewTest, LeavingDuringAHandWaitsForItsEnd) {
    joinTable();
    press(view()->getTableInfoView()->getQuitButton());
    EXPECT_EQ(sentCommands(), (std::vector<int>{3002, 3008}));
    sent.clear();
    // Between hands the quit button sends 3008 at once. During a hand it sets the leave flag and
    // shows a notice, and the 3008 goes out when 3015 ends the hand.
    startHand();
    press(view()->getTableInfoView()->getQuitButton());
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(view()->getController()->isLeaveAfterHand());
    EXPECT_FALSE(
        findByText(director()->getRunningScene(), ConfigLoader::getInstance()->CFS("c_m1036")).empty());
    deliver(Body(3015));
    EXPECT_EQ(sentCommands(), std::vector<int>{3008});
}

TEST_F(LiengViewTest, WaitingImageWhenAloneAgain) {
    joinTable();
    // Coming in, 3008 names the chair that has left. Chi is still there after Binh goes, so the
    // waiting image has to wait for the second one.
    deliver(Body(3008).byte(3));
    EXPECT_FALSE(view()->getStatusImage(0)->isVisible());
    EXPECT_FALSE(deck(3)->isVisible());
    deliver(Body(3008).byte(5));
    EXPECT_TRUE(view()->getStatusImage(0)->isVisible());
    EXPECT_FALSE(view()->getStartButton()->isVisible());
}

// A callback target that counts its calls. It stands on the test's stack and must live until the
// confirm button has been tapped.
struct Called : Ref {
    int calls = 0;
    void onRuler() { ++calls; }
};

TEST_F(LiengViewTest, BetRulerSendsTheLevelUnderTheThumb) {
    LiengBetRuler* ruler = LiengBetRuler::create();
    director()->getRunningScene()->addChild(ruler);
    ruler->setBets({1000, 5000, 3000000000LL});
    // The slider runs over level numbers and not amounts: three levels give 0 to 2.
    EXPECT_EQ(ruler->getSlider()->getMaximumValue(), 2);
    ruler->gotoIdx(7);
    EXPECT_EQ(ruler->getIndex(), 2) << "held to the last level";
    EXPECT_EQ(ruler->getMoneyLabel()->getString(), StringUtil::formatMoneyNumber(3000000000LL, 3));
    // 1.4 is nearest to level 1, which is 5000.
    ruler->getSlider()->setValue(1.4);
    EXPECT_EQ(ruler->getMoneyLabel()->getString(), StringUtil::formatMoneyNumber(5000, 3));
    Called target;
    ruler->setCallBack(&target, static_cast<SEL_CallFunc>(&Called::onRuler));
    sent.clear();
    director()->tapNode(ruler->getConfirmButton());
    frame();
    EXPECT_EQ(target.calls, 1);
    ASSERT_EQ(sentCommands(), std::vector<int>{3019});
    // Like the popup, the ruler sends the level number, here 1, and not the 5000 it stands for; it
    // then takes itself off the scene.
    EXPECT_EQ(sent[0].payload, action(3, 1));
    EXPECT_TRUE(findAllOfType<LiengBetRuler>(director()->getRunningScene()).empty());

    // With no levels the label keeps its first text.
    LiengBetRuler* empty = LiengBetRuler::create();
    empty->setBets({});
    empty->getSlider()->setValue(0);
    EXPECT_EQ(empty->getMoneyLabel()->getString(), "30000K");
}

TEST_F(LiengViewTest, CardsAndBetLabels) {
    LiengCard* back = LiengCard::create(nullptr);
    EXPECT_FALSE(back->isFaceShown());
    // A card logic left at its defaults gives a back, just as a null pointer does.
    const LiengCardLogic none{};
    EXPECT_FALSE(LiengCard::create(&none)->isFaceShown());
    LiengCardLogic bad;
    // Ids end at 13, so 14 is not taken over and the card reports id 0.
    bad.id = 14;
    bad.suit = 2;
    EXPECT_EQ(LiengCard::create(&bad)->getLiengCardLogic().id, 0);
    LiengCardLogic queen;
    queen.id = 12;
    queen.value = 12;
    queen.suit = 3;
    // Giving a logic to an existing back turns it face up and picks the picture from suit and id.
    back->setCardLogic(&queen);
    EXPECT_TRUE(back->isFaceShown());
    EXPECT_EQ(back->getImage()->getDisplayName(), "util/card/Cards_heart_Q.png");

    // Passing false asks for an opponent's seat, which the cast to LiengOppDeck further down
    // relies on.
    LiengDeck* seat = LiengDeck::create(false);
    struct Row {
        int64_t add;
        bool counts;
    };
    // Steps of 1 and 2 set the label at once; from 3 up it counts. The last row takes the bet to
    // 5000000006, past 32 bits.
    const Row rows[] = {{1, false}, {2, false}, {3, true}, {5000000000LL, true}};
    int64_t expected = 0;
    for (const Row& row : rows) {
        seat->addBetInfo(row.add, true);
        expected += row.add;
        EXPECT_EQ(seat->getBetLabel()->isEnabledAnimation(), row.counts) << row.add;
        EXPECT_EQ(seat->getBet(), expected);
    }
    // A reveal on a seat without cards changes nothing.
    auto* opp = static_cast<LiengOppDeck*>(seat);
    opp->notiEndCards({});
    EXPECT_TRUE(opp->getCards().empty());
}

}  // namespace
}  // namespace lieng_test
