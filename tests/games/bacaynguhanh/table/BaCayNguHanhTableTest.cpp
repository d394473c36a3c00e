/*
 * Plays the Ba Cay table through its socket listener: helper functions build packet bodies,
 * deliver() hands them over, and the tests read the resulting view, the commands sent, the sounds
 * and the static balance. A room info opens the table, and bet, result, payout, jackpot and
 * round-start packets then move it through a round. Because dealing is animated, many checks
 * depend on how far advance() has moved the clock since the result arrived. Further fixtures save
 * pictures of the table, try the popup, plate and history panel alone, and open the rules picture
 * over a fake HTTP transport.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/security/model/UserVO.h"
#include "engine/base/FakeHttpTransport.h"
#include "engine/base/HttpClient.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/bacaynguhanh/BCNH_BatDia.h"
#include "games/bacaynguhanh/BCNH_BetView.h"
#include "games/bacaynguhanh/BCNH_Controller.h"
#include "games/bacaynguhanh/BCNH_GameView.h"
#include "games/bacaynguhanh/BCNH_HistoryView.h"
#include "games/bacaynguhanh/BCNH_SlotItem.h"
#include "games/bacaynguhanh/BaCayNguHanhCard.h"
#include "games/bacaynguhanh/BaCayNguHanhCommandIds.h"
#include "games/bacaynguhanh/Hu_PopupTrunghu.h"
#include "games/bacaynguhanh/SocketListenerBaCayNguHanh.h"
#include "games/bacaynguhanh/st_BCNHHistory.h"
#include "games/baucua/table/DoorTableSupport.h"
#include "games/table/TableCommandIds.h"
#include "minigames/taixiu/TX_HelpPopup.h"
#include "minigames/taixiu/TX_HistoryItemTK.h"
#include "support/SceneChecks.h"
#include "ui/ImageSync.h"
#include "ui/NumberLabelUtil.h"

using namespace doortable;
using gamepackets::boolList;
namespace ids = BaCayNguHanhCommandIds;

namespace {

using Cards = std::vector<std::vector<int32_t>>;
// Six hands of three cards, one per door, with index 5 being the house. Ids follow num * 4 + type,
// so 0, 1, 2 share num 0 and differ in type, and 51 is the highest valid id.
const Cards kCards = {{0, 1, 2}, {4, 5, 6}, {8, 9, 10}, {12, 13, 14}, {16, 17, 18}, {48, 49, 51}};

// Writes the block shared by the room info and the result: card lists, then a short and a win flag
// per door, then the win histories, each group led by its count. The short is i + 3, so door 0
// carries 3 and door 5 carries 8, and no two doors look alike. The body passed in is changed and
// returned for chaining.
Body& doorLists(Body& b, const Cards& cards, const std::vector<bool>& wins,
                const std::vector<std::vector<bool>>& histories) {
    b.shortv(static_cast<int>(cards.size()));
    for (const auto& door : cards) intList(b, door);
    b.shortv(static_cast<int>(wins.size()));
    for (size_t i = 0; i < wins.size(); ++i) b.shortv(static_cast<int>(i) + 3).boolean(wins[i]);
    b.shortv(static_cast<int>(histories.size()));
    for (const auto& h : histories) boolList(b, h);
    return b;
}

const std::vector<bool> kWins = {true, false, true, false, false, false};
// Five histories for six doors, since the house at index 5 has none. Door 3 is left empty on
// purpose as the case without beads, and door 2 has two entries so that stacking can be checked.
const std::vector<std::vector<bool>> kHistories = {{true}, {false}, {true, true}, {}, {false}};

// In phase 0 the card and win groups are sent with a count of zero, while any other phase carries
// full hands. The histories go out in both cases, so a player joining during betting still gets
// them.
Body roomInfo(int32_t seconds, int32_t phase, int64_t jackpot = 5000) {
    Body b(ids::kRoomInfo);
    b.intv(kMe).intv(90000).intv(2).str("").str("Hoa").intv(seconds).intv(phase);
    intList(b, {1000, 5000, 10000, 50000, 100000});
    b.longv(jackpot);
    doorLists(b, phase == 0 ? Cards{} : kCards, phase == 0 ? std::vector<bool>{} : kWins, kHistories);
    b.shortv(2);
    return b;
}

// Carries exactly one door entry. The bettor id is written as 64 bits although kMe also travels as
// a 32-bit value in the room info.
Body betEcho(int64_t who, int32_t gold, int32_t amount, int door, int32_t total, int32_t own) {
    Body b(ids::kBet);
    b.longv(who).intv(gold).intv(amount).intv(3).shortv(1).intv(door).intv(total).intv(own);
    return b;
}

class BaCayNguHanhTableTest : public DoorTableTest {
protected:
    // Looks the table up afresh on each call, and gives null when no scene runs or the running
    // scene has no child of this type under the tag. Tests use that null as the sign that no table
    // is open.
    BCNH_GameView* view() const {
        eng::Scene* running = director()->getRunningScene();
        return running ? dynamic_cast<BCNH_GameView*>(running->getChildByTag(BCNH_GameView::kViewTag))
                       : nullptr;
    }
    void join(int32_t seconds = 20, int32_t phase = 0) { deliver(listener, roomInfo(seconds, phase)); }

    SocketListenerBaCayNguHanh listener;
};

TEST_F(BaCayNguHanhTableTest, ReplayedRound) {
    // Before the room info nothing opens.
    deliver(listener, betEcho(kMe, 1, 1, 0, 1, 1));
    ASSERT_EQ(view(), nullptr);

    // The fields after act are the full state expected once the step has run. Each step starts
    // from what the one before it left, so moving or dropping a row changes what the later rows
    // should expect.
    struct Step {
        const char* name;
        std::function<void()> act;
        bool betsOpen;
        bool houseShown;
        size_t door0Cards;
        bool door0Marked;
        std::vector<int> ownDoors;
        std::vector<int> sentCommands;
    };
    const Step steps[] = {
        {"join while betting",
         [this] { join(); },
         true,
         false,
         0,
         false,
         {},
         {TableCommandIds::kRoomHistoryChat}},
        {"own bets on two doors and another's",
         [this] {
             view()->onSlotClicked(0);
             view()->onSlotClicked(5);  // the house takes no bets
             // The server's echoes, not the clicks, are what is expected to fill ownDoors: door 3
             // appears there although it was not clicked. The click on door 0 accounts for the
             // single kBet in sentCommands.
             deliver(listener, betEcho(kMe, 89000, 1000, 0, 1000, 1000));
             deliver(listener, betEcho(kMe, 88000, 1000, 3, 3000, 1000));
             deliver(listener, betEcho(7, 1000, 2000, 3, 5000, 2000));
         },
         true,
         false,
         0,
         false,
         {0, 3},
         {ids::kBet}},
        {"result deals",
         [this] {
             Body r(ids::kGameResult);
             doorLists(r, kCards, kWins, kHistories);
             intList(r, {}).intv(0);
             deliver(listener, r);
         },
         false,
         true,
         3,
         false,
         {0, 3},
         {}},
        {"cards and marks after the deal", [] { advance(14); }, false, true, 3, true, {0, 3}, {}},
        {"payout",
         [this] {
             Body p(ids::kGameResultDetail);
             // The closing 64-bit value, 1 << 33, does not fit in 32 bits, so reading it as an int
             // would misread the packet.
             p.intv(2000).intv(92000).shortv(1).intv(0).intv(0).intv(2000).longv(int64_t{1} << 33);
             deliver(listener, p);
         },
         false,
         true,
         3,
         true,
         {0, 3},
         {}},
        {"jackpot",
         [this] { deliver(listener, Body(ids::kJackPot).shortv(2).intv(70000).intv(100).intv(162000)); },
         false,
         true,
         3,
         true,
         {0, 3},
         {}},
        {"next round",
         [this] {
             Body s(ids::kGameStart);
             s.intv(12).intv(20);
             intList(s, {1000, 5000});
             deliver(listener, s);
             frame();
         },
         true,
         false,
         0,
         false,
         {},
         {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Emptied before every step, so sentCommands() holds what this step alone sent, and an
        // empty list proves that it sent nothing.
        sent.clear();
        step.act();
        BCNH_GameView* table = view();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->isBetAllowed(), step.betsOpen);
        EXPECT_EQ(table->getSlot(5)->isVisible(), step.houseShown);
        EXPECT_EQ(table->getSlot(0)->getCards().size(), step.door0Cards);
        EXPECT_EQ(table->getSlot(0)->getResultMark()->isVisible(), step.door0Marked);
        EXPECT_EQ(table->getOwnBetDoors(), step.ownDoors);
        EXPECT_EQ(sentCommands(), step.sentCommands);
    }
    BCNH_GameView* table = view();
    // The payout set the balance, the jackpot popup showed and then went by itself.
    EXPECT_EQ(UserVO::getGold(), 162000);
    EXPECT_EQ(count("wining"), 1u);
    // The popup stays about 10 s, so 10.5 s is enough for it to remove itself and for the table to
    // drop its pointer to it.
    advance(10.5f);
    EXPECT_EQ(table->getPopup(), nullptr);
    EXPECT_EQ(table->getJackpotLabel()->getNumber(), 100);
}

TEST_F(BaCayNguHanhTableTest, DealTimingAndScores) {
    join();
    Body r(ids::kGameResult);
    doorLists(r, kCards, kWins, kHistories);
    intList(r, {}).intv(0);
    deliver(listener, r);
    BCNH_GameView* table = view();
    // Six doors with three cards each make eighteen, and the house's third card is the last one
    // dealt.
    BaCayNguHanhCard* last = table->getSlot(5)->getCards().back();
    advance(12.55f);
    EXPECT_EQ(last->getScale(), 0.0f);  // the eighteenth card waits 12.6 s
    // Now at 12.9 s: the last card has grown to its resting scale of 0.5, but the result marks are
    // still held back. They must have appeared by 13.9 s.
    advance(0.35f);
    EXPECT_FLOAT_EQ(last->getScale(), 0.5f);
    EXPECT_FALSE(table->getSlot(0)->getResultMark()->isVisible());
    advance(1.0f);
    EXPECT_TRUE(table->getSlot(0)->getResultMark()->isVisible());
    EXPECT_EQ(table->getSlot(0)->getMarkPictureName(), "game/win.png");
    EXPECT_EQ(table->getSlot(1)->getMarkPictureName(), "game/lose.png");
    EXPECT_EQ(table->getSlot(0)->getHistoryColumn()->getChildrenCount(), 1u);
    EXPECT_EQ(table->getSlot(3)->getHistoryColumn()->getChildrenCount(), 0u);

    struct Row {
        int score;
        std::string picture;
    };
    // Scores 1 to 10 are the ones with a number picture. 0 and 11 lie on either side of that range
    // and share the fallback picture.
    const Row rows[] = {{0, "game/lieng/hold_1.png"},
                        {11, "game/lieng/hold_1.png"},
                        {10, "game/text/countdownnum/number/plus_10.png"},
                        {7, "game/text/countdownnum/number/plus_7.png"}};
    for (const Row& row : rows) EXPECT_EQ(BCNH_SlotItem::scorePicture(row.score), row.picture) << row.score;

    struct CardRow {
        int id, outId, num, type;
    };
    // Ids outside 0 to 51 collapse to -1 in all three values. For id 10, 10 / 4 gives num 2 and 10
    // % 4 gives type 2.
    const CardRow cards[] = {{52, -1, -1, -1}, {-5, -1, -1, -1}, {0, 0, 0, 0}, {10, 10, 2, 2}};
    for (const CardRow& c : cards) {
        BaCayNguHanhCard* card = BaCayNguHanhCard::create(c.id);
        EXPECT_EQ(card->getId(), c.outId) << c.id;
        EXPECT_EQ(card->getNum(), c.num) << c.id;
        EXPECT_EQ(card->getType(), c.type) << c.id;
    }
}

TEST_F(BaCayNguHanhTableTest, JoiningMidRoundRestoresOrReplays) {
    struct Row {
        int32_t seconds, phase;
        size_t cardsAtOnce;
        bool wait;
        std::string status;
    };
    // In phase 1 the seconds left decide the route: 8 still leaves time to replay the deal, 7 does
    // not. Phase 3 shows no cards at all, even though roomInfo() puts them in the packet.
    const Row rows[] = {
        {8, 1, 3, true, "t_m86"},  // replayed: cards are given to the doors, dealt later
        {7, 1, 3, true, "t_m86"},  // at once
        {5, 2, 3, true, "t_m75"},
        {5, 3, 0, false, "t_m75"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.seconds) + "/" + std::to_string(row.phase));
        // Tears down the previous row's table and puts an empty scene in its place, so that each
        // row tests a first join and not a second room info for an open table.
        SocketListenerBaCayNguHanh::closeTable("");
        director()->popScene();
        frame();
        director()->pushScene(eng::Scene::create());
        frame();
        join(row.seconds, row.phase);
        BCNH_GameView* table = view();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getSlot(0)->getCards().size(), row.cardsAtOnce);
        EXPECT_EQ(table->isWaitShown(), row.wait);
        EXPECT_EQ(table->getStatusLabel()->getString(), testsupport::messageText(row.status));
        const bool faceUp = row.cardsAtOnce && table->getSlot(0)->getCards()[0]->getScale() > 0;
        // The scale tells cards that are shown from cards that merely belong to the door. For 8/1
        // the door has three cards at scale 0, giving false; for 7/1 and 5/2 they are visible; for
        // 5/3 there are none.
        EXPECT_EQ(faceUp, row.cardsAtOnce > 0 && (row.phase != 1 || row.seconds <= 7));
    }
}

TEST_F(BaCayNguHanhTableTest, RefusalStayAndJackpotOfZero) {
    join();
    BCNH_GameView* table = view();
    deliver(listener, Body(ids::kBetFail).str("Het tien").boolean(false));
    EXPECT_TRUE(shows("Het tien"));
    // A jackpot amount of 0 opens no popup, yet door 1 still gets its mark and the sound still
    // plays.
    deliver(listener, Body(ids::kJackPot).shortv(1).intv(0).intv(777).intv(1));
    EXPECT_EQ(table->getPopup(), nullptr);
    EXPECT_EQ(table->getSlot(1)->getMarkPictureName(), "game/bacaynguhanh/text_winga.png");
    EXPECT_EQ(count("wining"), 1u);
    table->onQuitBtnClicked(nullptr);
    // Byte 0 means the player stays, so the lobby's quit flag raised by the button goes back to 0
    // in the events below. The later kLeftRoom is what takes the table down.
    deliver(listener, Body(ids::kLeaveGame).byte(0));
    EXPECT_EQ(port.events,
              (testsupport::RecordingScreenPort::Events{"cover:stop", "lobbyQuit:1", "lobbyQuit:0"}));
    deliver(listener, Body(ids::kLeftRoom));
    frame();
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(SocketListenerBaCayNguHanh::gameController, nullptr);
}

}  // namespace

namespace {

class BaCayNguHanhRenderTest : public DoorRenderTest {
protected:
    SocketListenerBaCayNguHanh listener;
};

// Saves one picture per stage and makes no checks of its own. The waits pick the moments: 6 s
// falls in the middle of the deal, 8 more seconds pass its end and the marks, and 1.6 s after the
// payout the coins have just left.
TEST_F(BaCayNguHanhRenderTest, BettingDealAndResult) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("quorbelingame0");  // the cards
    deliver(listener, roomInfo(20, 0));
    deliver(listener, betEcho(kMe, 89000, 1000, 0, 1000, 1000));
    deliver(listener, betEcho(7, 1000, 5000, 3, 5000, 0));
    advance(1);
    save("bacaynguhanh_betting.png");
    Body r(ids::kGameResult);
    doorLists(r, kCards, kWins, kHistories);
    intList(r, {}).intv(0);
    deliver(listener, r);
    advance(6);
    save("bacaynguhanh_deal.png");
    advance(8);
    Body p(ids::kGameResultDetail);
    p.intv(2000).intv(92000).shortv(1).intv(0).intv(0).intv(2000).longv(9000);
    deliver(listener, p);
    advance(1.6f);
    save("bacaynguhanh_result.png");
    deliver(listener, Body(ids::kJackPot).shortv(2).intv(70000).intv(100).intv(162000));
    advance(1.2f);
    save("bacaynguhanh_jackpot.png");
}

}  // namespace

namespace {

class BaCayNguHanhSpareTest : public DoorTableTest {};

TEST_F(BaCayNguHanhSpareTest, PopupPlateAndHistoryPanel) {
    eng::Scene* running = director()->getRunningScene();
    Hu_PopupTrunghu* popup = Hu_PopupTrunghu::create();
    popup->setGoldGa(1234567);
    EXPECT_EQ(popup->getAmountLabel()->getString(), "1.234.567");
    running->addChild(popup);
    eng::WeakRef<Hu_PopupTrunghu> weak(popup);
    popup->show();
    // Brackets the popup's lifetime of 10 s: it is alive at 9.9 s and destroyed by 10.1 s.
    advance(9.9f);
    EXPECT_NE(weak.get(), nullptr);
    advance(0.2f);
    EXPECT_EQ(weak.get(), nullptr);

    BCNH_BatDia* plate = BCNH_BatDia::create();
    // Four faces are given, but the plate has room for three dice, so the holder must end up with
    // three children.
    plate->animShowResult({1, 4, 4, 2});
    EXPECT_EQ(plate->getHolder()->getChildrenCount(), 3u);
    EXPECT_FLOAT_EQ(plate->animXocXocStart(), 2.0f);

    st_BCNHHistory round;
    // The middle slot names 7, which has no die face, so it is left out and the other slots still
    // give 2, 2, 5.
    round.slots = {{0, 2, 2, 0, 0}, {0, 7, 1, 0, 0}, {0, 5, 1, 0, 0}};
    EXPECT_EQ(round.getSlotResult(), (std::vector<int>{2, 2, 5}));
    BCNH_HistoryView* panel = BCNH_HistoryView::create();
    running->addChild(panel);
    panel->setData({round, round});
    EXPECT_EQ(panel->getRounds().size(), 2u);
    // Closing hides the panel and leaves it in the scene, which is why it can still be asked for
    // its visibility.
    panel->onCloseBtnClicked(nullptr);
    EXPECT_FALSE(panel->isVisible());
}

}  // namespace

namespace {

class BaCayNguHanhRulesTest : public BaCayNguHanhTableTest {
protected:
    void SetUp() override {
        BaCayNguHanhTableTest::SetUp();
        auto transport = std::make_unique<eng::FakeHttpTransport>();
        // HttpClient takes ownership of the transport, so the raw pointer is fetched before the
        // move. It is valid until HttpClient is destroyed in TearDown.
        http = transport.get();
        eng::HttpClient::getInstance()->setTransport(std::move(transport));
    }
    void TearDown() override {
        // Undone in reverse order of use: ImageSync goes before the HTTP client, and the base
        // fixture is torn down last.
        ImageSync::destroyInstance();
        eng::HttpClient::destroyInstance();
        BaCayNguHanhTableTest::TearDown();
    }
    eng::FakeHttpTransport* http = nullptr;
};

TEST_F(BaCayNguHanhRulesTest, JackpotButtonOpensTheRulesPicture) {
    join();
    BCNH_GameView* table = view();
    ASSERT_NE(table, nullptr);
    director()->tapNode(table->getJackpotButton());
    frame();
    auto popups = eng::findAllOfType<TX_HelpPopup>(table);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->getParent(), table);
    EXPECT_EQ(popups[0]->getZOrder(), BCNH_GameView::kRulesZ);
    EXPECT_EQ(popups[0]->getTouchPriority(), table->getTouchPriority() - 10000);
    // Another frame passes before the request list is read, giving the popup time to ask for its
    // picture.
    frame();
    std::vector<std::string> urls;
    for (const auto& r : http->requests()) urls.push_back(r.url);
    EXPECT_NE(std::find(urls.begin(), urls.end(), TX_HelpPopup::pictureUrl("nguhanh_thele.png")), urls.end());
}

TEST_F(BaCayNguHanhTableTest, HistoryBeadsAndCardFaces) {
    join();
    Body r(ids::kGameResult);
    doorLists(r, kCards, kWins, kHistories);
    intList(r, {}).intv(0);
    deliver(listener, r);
    advance(14);
    BCNH_GameView* table = view();
    struct Row {
        int door;
        std::vector<int> beads;
    };
    // A win becomes a bead of value -1 and a loss one of -2, so these rows restate kHistories.
    // Later beads sit higher in the column, and the last one is the newest.
    for (const Row& row : {Row{0, {-1}}, Row{1, {-2}}, Row{2, {-1, -1}}, Row{3, {}}, Row{4, {-2}}}) {
        SCOPED_TRACE(row.door);
        auto beads = eng::findAllOfType<TX_HistoryItemTK>(table->getSlot(row.door)->getHistoryColumn());
        ASSERT_EQ(beads.size(), row.beads.size());
        for (size_t i = 0; i < beads.size(); ++i) {
            EXPECT_EQ(beads[i]->getValue(), row.beads[i]);
            EXPECT_FLOAT_EQ(beads[i]->getScale(), 2);
            EXPECT_FALSE(beads[i]->getNumber()->isVisible());
            if (i > 0) {
                EXPECT_GT(beads[i]->getPositionY(), beads[i - 1]->getPositionY());
            }
        }
        if (!beads.empty()) {
            EXPECT_GT(beads.back()->getNumberOfRunningActions(), 0u);  // the newest bobs
        }
    }

    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("quorbelingame0");
    struct Face {
        int id;
        std::string picture;
    };
    // The faces confirm the id layout: 43 is 10 * 4 + 3, so num 10 is the jack and type 3 is
    // diamonds, and 10 is num 2 and type 2, the three of hearts.
    for (const Face& f : {Face{0, "util/card/Cards_spade_A.png"}, Face{10, "util/card/Cards_heart_3.png"},
                          Face{43, "util/card/Cards_diamon_J.png"}}) {
        BaCayNguHanhCard* card = BaCayNguHanhCard::create(f.id);
        ASSERT_NE(card->getFace(), nullptr);
        EXPECT_EQ(card->getFace()->getDisplayName(), f.picture) << f.id;
        EXPECT_TRUE(card->isFaceUp());  // made open; the deal turns it over again
    }
}

}  // namespace
