/*
 * Feeds Mini Poker server messages through the dispatcher and checks what the game window and its
 * popups show. A message is a Body that starts with its command number, and its fields must be
 * written in the order in which they are read. A tap on the lever starts the reel and a spin
 * request, a result or a refusal brings the reel to rest, and the next spin is possible after
 * that. There is no connection, so requests are counted by the log lines of dropped sends. Time
 * moves only when a test steps or advances the Director.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "com/security/network/dispatcher/DispatcherSupport.h"
#include "engine/label/Label.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/poker/PokerData.h"
#include "games/tlmn/TLMNCard.h"
#include "minigames/minipoker/CardCol.h"
#include "minigames/minipoker/HistoryCell.h"
#include "minigames/minipoker/MP_CardList.h"
#include "minigames/minipoker/MP_GameView.h"
#include "minigames/minipoker/MP_HistoryView.h"
#include "minigames/minipoker/MP_RankView.h"
#include "minigames/minipoker/MP_Tutorial.h"
#include "minigames/minipoker/RankCell.h"
#include "support/SceneChecks.h"
#include "ui/NumberLabelUtil.h"
#include "ui/StringUtil.h"

namespace disptest {
namespace {

// Larger than any 32-bit integer can hold, so an amount cut to 32 bits anywhere on its way would
// come out different.
constexpr int64_t kBig = 5000000000LL;

// The payout table a server sends: the first row carries the three bet levels.
Body payoutTable() {
    Body b(8723);
    // Four rows follow, each made of a card list, a type, three amounts and a list of bet levels,
    // which is empty from the second row on. An amount of -1 stands for the jackpot, so the last
    // row pays it at the first bet level alone.
    b.shortv(4);
    b.byteList({0, 4, 8, 12, 16}).byte(10).shortv(3).longv(-1).longv(-1).longv(-1);
    b.shortv(3).longv(100).longv(1000).longv(10000);
    b.byteList({}).byte(9).shortv(3).longv(-1).longv(-1).longv(-1).shortv(0);
    b.byteList({51, 3, 7, 11, 15}).byte(8).shortv(3).longv(5000).longv(50000).longv(500000).shortv(0);
    b.byteList({2, 1}).byte(2).shortv(3).longv(-1).longv(250).longv(2500).shortv(0);
    return b;
}

Body spinResult(int spin, int bet, int type, int64_t won, std::vector<int> cards = {48, 49, 50, 51, 0}) {
    // The order in the message differs from the order of the parameters: the bet comes first, and
    // the spin number only after the cards.
    return Body(8720).intv(bet).byte(type).longv(won).byte(0).byteList(cards).intv(spin).str("Tu quy");
}

class MiniPokerReplayTest : public DispatcherFixture {
protected:
    void SetUp() override {
        DispatcherFixture::SetUp();
        eng::Director* d = director();
        d->setFrameSize(1280, 720);
        d->setDesignResolutionSize(1280, 720);
        d->runWithScene(eng::Scene::create());
        // A step of zero length lets the scene start before it is asked for below, without moving
        // the clock.
        d->stepFrame(0);
        // Enough for the highest bet of 10,000, so the spins in most tests cannot fail for lack of
        // gold. Tests about gold set a lower amount.
        UserVO::setGold(100000);
        view = MP_GameView::create();
        d->getRunningScene()->addChild(view, 100);
        frame();
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static void frame() { director()->stepFrame(1.0f / 60); }
    void replay(const std::vector<char>& body) { deliver(dispatcher, body); }
    // Injected touches are handled in the next frame.
    static void tap(const eng::Node* node) {
        director()->tapNode(node);
        frame();
    }
    // Spins the client asked for: not connected, each is dropped with its log line.
    int spinsSent() {
        // The whole log is searched, so the result is a running total and not the number since the
        // last call.
        const auto lines = logLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("send dropped: command 8720") != std::string::npos;
        }));
    }
    int tips(const std::string& key) {
        return static_cast<int>(std::count(events.begin(), events.end(), "tip:" + key));
    }
    void settle() {
        // At most 600 frames of 1/60 s, thus 10 s: a reel that never stops fails the test and does
        // not hang it.
        for (int i = 0; i < 600 && view->getReel()->isRolling(); ++i) frame();
        ASSERT_FALSE(view->getReel()->isRolling());
    }
    std::vector<int> shownCards() const {
        std::vector<int> ids;
        for (int i = 0; i < MP_CardList::kColumns; ++i)
            ids.push_back(view->getReel()->getColumn(i)->getShownId());
        return ids;
    }
    size_t effects() const {
        // Effects are told from the columns by their z-order among the direct children of the
        // reel.
        size_t n = 0;
        for (eng::Node* c : view->getReel()->getChildren())
            if (c->getZOrder() == MP_CardList::kEffectZ) ++n;
        return n;
    }

    SocketListener dispatcher;
    MP_GameView* view = nullptr;
};

TEST_F(MiniPokerReplayTest, PayoutTableNamesTheBetButtonsAndStopsTheCover) {
    EXPECT_TRUE(logContains("send dropped: command 8723"));  // asked for on entering
    auto betText = [&](int i) {
        // The cast is not checked, so the child with this tag has to be a Label.
        return static_cast<eng::Label*>(view->getBetButton(i)->getChildByTag(MP_GameView::kBetLabelTag))
            ->getString();
    };
    // The button has a text of its own until the first payout table arrives.
    EXPECT_EQ(betText(1), "10k");
    replay(payoutTable());
    EXPECT_NE(std::find(events.begin(), events.end(), "cover:stop"), events.end());
    EXPECT_EQ(betText(0), StringUtil::formatMoneyNumber(100));
    EXPECT_EQ(betText(2), StringUtil::formatMoneyNumber(10000));
    // An empty table changes no label.
    replay(Body(8723).shortv(0));
    EXPECT_EQ(betText(2), StringUtil::formatMoneyNumber(10000));
}

TEST_F(MiniPokerReplayTest, ASpinWithItsCoolDownResultAndWin) {
    replay(payoutTable());
    tap(view->getLever());
    frame();
    EXPECT_EQ(spinsSent(), 1);
    EXPECT_TRUE(view->getReel()->isRolling());
    // A second pull within four seconds, and a bet change, do nothing.
    director()->advance(1);
    tap(view->getLever());
    tap(view->getBetButton(2));
    frame();
    EXPECT_EQ(spinsSent(), 1);
    EXPECT_EQ(view->getSelectedLevel(), 0);

    replay(spinResult(321, 100, 8, kBig));
    EXPECT_EQ(view->getSpinLabel()->getString(), "#321");
    // Checked before the reel has come to rest: the row is stored when the message arrives, not
    // when the cards are shown.
    ASSERT_EQ(view->getHistory().size(), 1u);
    EXPECT_EQ(view->getHistory()[0].won, kBig);  // the win keeps its 64 bits
    // Rolling: no spin yet although the cool-down is over.
    frame();
    tap(view->getLever());
    EXPECT_EQ(spinsSent(), 1);
    settle();
    EXPECT_EQ(shownCards(), (std::vector<int>{48, 49, 50, 51, 0}));
    EXPECT_EQ(effects(), 2u);  // the combination and the money won
    // Both effects must remove themselves within this time.
    director()->advance(1.5f);
    EXPECT_EQ(effects(), 0u);
    tap(view->getLever());
    frame();
    EXPECT_EQ(spinsSent(), 2);
}

TEST_F(MiniPokerReplayTest, ResultEffectsByType) {
    struct Row {
        int type;
        int64_t won;
        size_t effects;
    };
    // Type 1 and below show nothing; a type above 10 has no picture; no win, no number.
    const Row rows[] = {{1, 500, 0}, {0, 0, 0}, {2, 0, 1}, {7, 300, 2}, {11, 300, 1}};
    replay(payoutTable());
    int spin = 1;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        director()->advance(0.1f);
        tap(view->getLever());
        frame();
        replay(spinResult(spin++, 100, r.type, r.won));
        settle();
        director()->advance(0.5f);  // the money shows after 0.4 s
        EXPECT_EQ(effects(), r.effects);
        // Leaves time for the effects to go, or the next row would count them as its own.
        director()->advance(1.5f);
    }
}

TEST_F(MiniPokerReplayTest, ARefusedSpinBringsTheReelToRestOnTheLastCards) {
    replay(payoutTable());
    // A history message with one spin, number 77. Its cards and number appear at once, without the
    // reel turning, and the reel returns to these cards after each refusal below.
    replay(Body(8721).shortv(1).intv(77).intv(100).intv(0).str("x").byteList({10, 20, 30, 40, 50}));
    EXPECT_EQ(view->getSpinLabel()->getString(), "#77");
    EXPECT_EQ(shownCards(), (std::vector<int>{10, 20, 30, 40, 50}));
    const std::pair<int, const char*> codes[] = {{1, "mp_12"}, {2, "mp_14"}, {0, "mp_14"}};
    int sent = 0;
    for (const auto& c : codes) {
        SCOPED_TRACE(c.first);
        tap(view->getLever());
        frame();
        // The rows follow each other within a few frames, so a refusal must also lift the
        // four-second cool-down.
        EXPECT_EQ(spinsSent(), ++sent);
        ASSERT_TRUE(view->getReel()->isRolling());
        replay(Body(8724).byte(c.first));
        // The toasts add up over the rows. Codes 2 and 0 share one text, so the last row finds it
        // for the second time.
        EXPECT_EQ(tips(testsupport::messageText(c.second)), c.first == 0 ? 2 : 1);
        EXPECT_FALSE(view->getReel()->isRolling());
        EXPECT_EQ(shownCards(), (std::vector<int>{10, 20, 30, 40, 50}));
        frame();  // spins are possible again
    }
}

TEST_F(MiniPokerReplayTest, NotEnoughGoldShowsTheToastAndSendsNothing) {
    replay(payoutTable());
    // One less than the bet of 1,000. The level can still be chosen, but the pull is stopped in
    // the client before the reel turns.
    UserVO::setGold(999);
    tap(view->getBetButton(1));  // 1,000
    EXPECT_EQ(view->getSelectedLevel(), 1);
    tap(view->getLever());
    EXPECT_EQ(tips(testsupport::messageText("mp_12")), 1);
    EXPECT_EQ(spinsSent(), 0);
    EXPECT_FALSE(view->getReel()->isRolling());
}

TEST_F(MiniPokerReplayTest, ChipsAtAPokerTableAreNoGoldToSpinWith) {
    replay(payoutTable());
    UserVO::setGold(1500);
    // The 1,500 alone would cover the bet, so the toast can only come from taking off the 600 at
    // the table.
    PokerData::pokerGold = 600;
    tap(view->getBetButton(1));  // 1,000 of the 900 left
    tap(view->getLever());
    EXPECT_EQ(tips(testsupport::messageText("mp_12")), 1);
    EXPECT_EQ(spinsSent(), 0);
}

TEST_F(MiniPokerReplayTest, JackpotJumpsOnSmallChangesAndCountsOnRises) {
    struct Row {
        int64_t next;
        bool jumps;
    };
    // Each row is measured against the one before: +3 jumps, +497 counts up, -1,500 jumps, +4
    // jumps and +1,001 counts up. A fall jumps whatever its size.
    const Row rows[] = {
        {1000003, true}, {1000500, false}, {999000, true}, {999004, true}, {999005 + 1000, false}};
    // One amount for each bet level; the first level is selected, so the label takes the first.
    replay(Body(8722).shortv(3).longv(1000000).longv(2).longv(3));
    director()->advance(1);
    NumberLabelUtil* label = view->getJackpotLabel();
    EXPECT_EQ(label->getString(), StringUtil::formatNumber(1000000, 3, false));
    int64_t shown = 1000000;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.next);
        replay(Body(8722).shortv(3).longv(r.next).longv(2).longv(3));
        // Straight after the message a counting label still shows the old amount, while a jumping
        // one already shows the new. A second later both have arrived.
        EXPECT_EQ(label->getString(), StringUtil::formatNumber(r.jumps ? r.next : shown, 3, false));
        director()->advance(1);
        EXPECT_EQ(label->getString(), StringUtil::formatNumber(r.next, 3, false));
        shown = r.next;
    }
    // Another level shows its own jackpot; a list too short for it leaves the label alone.
    tap(view->getBetButton(2));
    director()->advance(1);
    EXPECT_EQ(label->getString(), "3");
    // The selected level needs the third amount and the list has one, so the 3 from the last full
    // list stays.
    replay(Body(8722).shortv(1).longv(42));
    director()->advance(1);
    EXPECT_EQ(label->getString(), "3");
}

TEST_F(MiniPokerReplayTest, TheFiftyFirstSpinDropsTheOldestRow) {
    replay(payoutTable());
    // No lever is pulled, so a result fills the history by itself. With room for 50 rows, newest
    // first, spins 51 to 2 remain.
    for (int spin = 1; spin <= 51; ++spin) replay(spinResult(spin, 100, 0, 0));
    ASSERT_EQ(view->getHistory().size(), MP_GameView::kHistoryRows);
    EXPECT_EQ(view->getHistory().front().spinNumber, 51);
    EXPECT_EQ(view->getHistory().back().spinNumber, 2);
}

TEST_F(MiniPokerReplayTest, AutoSpinRepeatsAfterEachRestUntilSwitchedOff) {
    replay(payoutTable());
    // Switching on sends the first spin at once, without a pull of the lever.
    tap(view->getAutoButton());
    EXPECT_TRUE(view->isAutoRoll());
    EXPECT_EQ(spinsSent(), 1);
    for (int round = 2; round <= 3; ++round) {
        replay(spinResult(round, 100, 0, 0));
        // The pause counts from the moment the reel rests: nothing is sent after 1.0 s, and the
        // next request is out by 1.2 s.
        settle();
        director()->advance(1.0f);
        EXPECT_EQ(spinsSent(), round - 1);  // not before 1.1 s
        director()->advance(0.2f);
        EXPECT_EQ(spinsSent(), round);
    }
    // The third spin is still running here. It ends normally, but no fourth follows, so the total
    // stays at 3.
    tap(view->getAutoButton());
    EXPECT_FALSE(view->isAutoRoll());
    replay(spinResult(9, 100, 0, 0));
    settle();
    director()->advance(3);
    EXPECT_EQ(spinsSent(), 3);
}

TEST_F(MiniPokerReplayTest, RankingArrivingWhileItsPopupIsOpenReplacesItsRows) {
    // The count of 2 stands before the name and the two bytes it counts after it, so the name
    // splits the list in the message.
    auto rank = [](std::vector<std::string> names) {
        Body b(8725);
        b.shortv(static_cast<int>(names.size()));
        for (const auto& n : names)
            b.intv(0).intv(100).longv(kBig).str("Thung").shortv(2).str(n).byte(1).byte(2);
        return b;
    };
    replay(rank({"An", "Bo"}));
    tap(view->getRankButton());
    EXPECT_TRUE(logContains("send dropped: command 8725"));
    auto* popup =
        dynamic_cast<MP_RankView*>(director()->getRunningScene()->getChildByTag(MP_GameView::kRankPopupTag));
    ASSERT_NE(popup, nullptr);
    // Kept newest-last as the server sends them newest-first.
    EXPECT_EQ(popup->getRow(0)->getLabel(0)->getString(), "Bo");
    // The same popup object is read before and after, so its rows must be rebuilt in place.
    replay(rank({"Cuong", "Dung", "Em", "Giang", "Hoa", "Khanh", "Lan"}));
    ASSERT_EQ(popup->getRows().size(), 7u);
    EXPECT_EQ(popup->getRow(0)->getLabel(0)->getString(), "Lan");
    // Seven rows at five to a page make two pages.
    EXPECT_EQ(popup->getPageButtons().size(), 2u);
    EXPECT_EQ(popup->getRow(3)->getLabel(3)->getString(), StringUtil::formatNumber(kBig, 3, false));
}

// Row i gets spin number 100 + i, so the first row of a page tells which part of the list is
// shown.
std::vector<st_MP_History> historyRows(int n) {
    std::vector<st_MP_History> rows;
    for (int i = 0; i < n; ++i) {
        st_MP_History r;
        r.spinNumber = 100 + i;
        r.cards = {1, 2, 3};
        r.bet = 1000;
        r.won = kBig;
        r.text = "row";
        rows.push_back(r);
    }
    return rows;
}

TEST_F(MiniPokerReplayTest, HistoryPages) {
    struct Row {
        int rows;
        int page;
        size_t buttons;
        int visible;
        int firstSpin;
    };
    // Five rows fit a page, so page 2 of 12 rows starts at 100 + 10 = 110 and shows two. An empty
    // list still has one page button. 200 rows would need 40 pages but get 29 buttons, the last of
    // which starts at 100 + 28 * 5 = 240.
    const Row cases[] = {{12, 2, 3, 2, 110}, {12, 0, 3, 5, 100}, {0, 0, 1, 0, -1},
                         {5, 0, 1, 5, 100},  {6, 1, 2, 1, 105},  {200, 28, 29, 5, 240}};
    for (const Row& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, page " + std::to_string(c.page));
        MP_HistoryView* popup = MP_HistoryView::create(historyRows(c.rows));
        // The popup is not added to a scene, so this reference keeps it alive during the checks.
        eng::RefPtr<MP_HistoryView> hold(popup);
        ASSERT_EQ(popup->getPageButtons().size(), c.buttons);
        popup->selectPage(c.page);
        int visible = 0;
        // A page that is not full hides its spare rows and keeps them, so all five can be asked
        // for.
        for (int i = 0; i < MP_Popup::kRowsPerPage; ++i) visible += popup->getRow(i)->isVisible() ? 1 : 0;
        EXPECT_EQ(visible, c.visible);
        if (c.firstSpin >= 0) {
            EXPECT_EQ(popup->getRow(0)->getLabel(0)->getString(), "#" + std::to_string(c.firstSpin));
        }
        // The selected page is marked by its normal image being opaque, while those of the other
        // buttons are fully transparent.
        for (auto* b : popup->getPageButtons())
            EXPECT_EQ(b->getNormalImage()->getOpacity(), b->getTag() == c.page ? 255 : 0);
    }
}

TEST_F(MiniPokerReplayTest, RankRowCutsTheNameToTenCharacters) {
    st_MP_Rank r;
    // The limit counts characters, not bytes. In UTF-8 the first ten characters take 13 bytes, and
    // a cut after ten bytes would leave "Nguyễn V".
    r.name = "Nguyễn Văn Tèo";  // 14 characters
    r.text = "Thung";
    r.bet = 1000;
    r.won = kBig;
    r.cards = {0, 1, 2, 3, 4, 5};
    MP_RankView* popup = MP_RankView::create({r});
    eng::RefPtr<MP_RankView> hold(popup);
    EXPECT_EQ(popup->getRow(0)->getLabel(0)->getString(), "Nguyễn Văn");
    EXPECT_EQ(popup->getRow(0)->getLabel(2)->getString(), "1.000");
    EXPECT_EQ(popup->getRow(0)->getCard(4)->getId(), 4);  // five cards at most
}

TEST_F(MiniPokerReplayTest, PayoutTablePopup) {
    replay(payoutTable());
    tap(view->getTutorialButton());
    auto tutorials = eng::findAllOfType<MP_Tutorial>(director()->getRunningScene());
    ASSERT_EQ(tutorials.size(), 1u);
    MP_Tutorial* t = tutorials[0];
    // The table has four rows, and leaving out the first two gives 4 - 2 = 2. Row 0 of the popup
    // is therefore the third row of the message.
    ASSERT_EQ(t->rowCount(), 2u);  // rows from the third on
    EXPECT_EQ(t->getRowLabels(0)[0]->getString(), testsupport::messageText("mp_4_2"));
    EXPECT_EQ(t->getRowLabels(0)[1]->getString(), StringUtil::formatNumber(5000, 3, false));
    EXPECT_EQ(t->getRowLabels(1)[1]->getString(),
              testsupport::messageText("mp_5"));  // -1 stands for the jackpot
    // Two rows show only the headers.
    std::vector<st_MP_Config> two(2);
    eng::RefPtr<MP_Tutorial> small(MP_Tutorial::create(two));
    EXPECT_EQ(small->rowCount(), 0u);
}

}  // namespace
}  // namespace disptest
