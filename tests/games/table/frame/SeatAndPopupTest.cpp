/*
 * Drives the seat widget, the seat registry and the jackpot popup through scripted time and taps,
 * and reads the results back from the live nodes. Tests put seats or a popup into the fixture's
 * scene, call a method and step the clock with frame or advance, because turn timers, delayed
 * money and the popup's entrance need time to pass. Sounds are checked by how often they were
 * played. The jackpot tests build a message body, let the command object parse it and hand that
 * object to the popup, so parsing has to succeed before there is anything to show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TableFrameSupport.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/dispatcher/BodyBuilder.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Scale9Sprite.h"
#include "games/table/GameProfile.h"
#include "games/table/GameProfileManager.h"
#include "games/table/Hu_CmdReceiveTrungHu.h"
#include "games/table/Hu_TrungHuPopup.h"
#include "games/table/TableCommandIds.h"
#include "games/table/st_PlayerFull.h"
#include "ui/AsyncData.h"
#include "ui/ImageSync.h"
#include "ui/NumberLabelUtil.h"

using namespace eng;

namespace {

class SeatAndPopupTest : public table_test::TableTest {
protected:
    void TearDown() override {
        // The game id sits in a singleton that outlives the test, and it decides whether setChip
        // waits, so it is set back before the next test creates seats.
        SocketEV::getInstance()->setGameId("");
        TableTest::TearDown();
    }
    // The scene keeps the seat alive; the returned pointer is only good until the seat is removed
    // from it.
    GameProfile* seat() {
        GameProfile* s = GameProfile::create();
        s->setPosition(300, 200);
        scene->addChild(s);
        return s;
    }
};

TEST_F(SeatAndPopupTest, TurnTimerStartsLateFillsAndSoundsOnce) {
    struct Row {
        float seconds, total, start;
    };
    // The start is the share of the turn already gone: (20 - 15) / 20 gives 25 percent and (40 -
    // 10) / 40 gives 75. A total of 0 has to give 0 instead of dividing by it.
    for (const Row& r : {Row{15, 20, 25}, Row{20, 20, 0}, Row{5, 0, 0}, Row{10, 40, 75}})
        EXPECT_FLOAT_EQ(GameProfile::timerStartPercent(r.seconds, r.total), r.start);

    GameProfile* s = seat();
    s->runTimer(15, true, 20);
    frame();
    // The remaining 75 percent take 15 s, which is 5 percent a second, so the tolerance leaves
    // room for the frame that has already run.
    EXPECT_NEAR(s->getTimer()->getPercentage(), 25, 0.2);
    // 85 % of the ring is 12 s of the 15 s run.
    advance(11.5f);
    EXPECT_EQ(count("timeup"), 0u);
    advance(1.0f);
    EXPECT_EQ(count("timeup"), 1u);
    // Running past the end has to leave the ring full and must not play the sound again.
    advance(3.0f);
    EXPECT_FLOAT_EQ(s->getTimer()->getPercentage(), 100);
    EXPECT_EQ(count("timeup"), 1u);

    // A short turn does not re-arm the sound; a long one with the reset flag does.
    s->runTimer(2, true, 20);
    advance(2.5f);
    EXPECT_EQ(count("timeup"), 1u);
    // This run starts at 0 and passes 85 percent after 2.55 s, yet stays silent because the flag
    // is false; the same run with true is heard below.
    s->runTimer(3, false, 3);
    advance(3.5f);
    EXPECT_EQ(count("timeup"), 1u);
    s->runTimer(3, true, 3);
    advance(3.5f);
    EXPECT_EQ(count("timeup"), 2u);

    // Ended early: the ring empties and no sound follows until a timer re-arms it.
    s->runTimer(10, true, 10);
    advance(1.0f);
    s->endTimer();
    EXPECT_FLOAT_EQ(s->getTimer()->getPercentage(), 0);
    // Twelve seconds reach well past the 8.5 s mark at which the ten-second run would have
    // sounded.
    advance(12.0f);
    EXPECT_EQ(count("timeup"), 2u);
}

TEST_F(SeatAndPopupTest, TimerColourRampsGreenYellowRed) {
    struct Row {
        float percent;
        Color3B colour;
    };
    // Red rises over the first half and green falls over the second, with fractions cut off: at 25
    // percent red is 255 * 0.5 = 127.5, which becomes 127.
    const Row rows[] = {
        {0, Color3B(0, 255, 0)},    {25, Color3B(127, 255, 0)}, {50, Color3B(255, 255, 0)},
        {75, Color3B(255, 127, 0)}, {100, Color3B(255, 0, 0)},
    };
    for (const Row& r : rows) EXPECT_EQ(GameProfile::timerColour(r.percent), r.colour) << r.percent;

    GameProfile* s = seat();
    s->getTimer()->setPercentage(50);
    // No turn is started here, so the colour has to reach the sprite without runTimer.
    advance(0.15f);
    EXPECT_EQ(s->getTimer()->getSprite()->getColor(), Color3B(255, 255, 0));
}

TEST_F(SeatAndPopupTest, MoneyShowsAtOnceOrAfterTheDelayOfTheDoorGames) {
    struct Row {
        const char* game;
        bool deferred;
    };
    // The id has to be set before setChip. With a delay of 2 s a deferring game still shows 0 at
    // 1.9 s and 5000 at 2.1 s, while the other ignores the delay. A new seat for each row makes
    // the shown amount start from 0 again.
    for (const Row& r : {Row{"TienLenDL", false}, Row{"XocXoc", true}, Row{"BaCayNguHanh", true}}) {
        SocketEV::getInstance()->setGameId(r.game);
        GameProfile* s = seat();
        s->setChip(5000, true, 2);
        EXPECT_EQ(s->getShownMoney(), r.deferred ? 0 : 5000) << r.game;
        advance(1.9f);
        EXPECT_EQ(s->getShownMoney(), r.deferred ? 0 : 5000) << r.game;
        advance(0.2f);
        EXPECT_EQ(s->getShownMoney(), 5000) << r.game;
        EXPECT_EQ(s->getMoneyLabel()->getNumber(), 5000);
    }

    // A seat freed before its deferred update runs is not touched.
    SocketEV::getInstance()->setGameId("XocXoc");
    GameProfile* gone = seat();
    gone->setChip(7000, false, 1);
    gone->removeFromParent();
    // This steps past the delay of 1 s. Nothing is left to read, so the test passes if the step
    // itself completes.
    advance(1.5f);
}

TEST_F(SeatAndPopupTest, ScoreUpdateReachesEverySeatOfTheUser) {
    st_PlayerFull table, second, poker, other;
    table.userId = second.userId = poker.userId = 55;
    other.userId = 56;
    GameProfile* a = seat();
    GameProfile* b = seat();
    GameProfile* p = seat();
    GameProfile* o = seat();
    // A seat without a player record is present too, so the update has to cope with a seat that
    // has no user to compare.
    GameProfile* none = seat();
    (void)none;
    a->setPlayerInfo(&table);
    b->setPlayerInfo(&second);
    p->setPlayerInfo(&poker);
    // A poker seat displays the new amount but leaves its record's gold alone, which is why the 10
    // has to survive the update.
    p->setIsPoker(true);
    poker.gold = 10;
    o->setPlayerInfo(&other);
    // This is 8589934593; cut to 32 bits it would be 1, so the checks below show that the amount
    // keeps its full width into the records and the seats.
    const int64_t big = (int64_t{1} << 33) + 1;
    GameProfileManager::getInstance()->setChipUser(55, big, 0);
    EXPECT_EQ(table.gold, big);
    EXPECT_EQ(second.gold, big);
    EXPECT_EQ(a->getShownMoney(), big);
    EXPECT_EQ(b->getShownMoney(), big);
    EXPECT_EQ(p->getShownMoney(), big);
    EXPECT_EQ(poker.gold, 10);
    EXPECT_EQ(o->getShownMoney(), 0);

    // Seats leave the registry when they go.
    const size_t before = GameProfileManager::getInstance()->getSeats().size();
    o->removeFromParent();
    frame();
    EXPECT_EQ(GameProfileManager::getInstance()->getSeats().size(), before - 1);
    // User 56 had only the seat just removed, so the update has to find no match and must not
    // reach the old pointer.
    GameProfileManager::getInstance()->setChipUser(56, 1, 0);
}

TEST_F(SeatAndPopupTest, NameAvatarAndMarks) {
    GameProfile* s = seat();
    // Twelve letters are cut to the first eight plus three dots.
    s->setName("abcdefghijkl");
    EXPECT_EQ(s->getNameLabel()->getString(), "abcdefgh...");
    s->showStatus("Ready");
    // A name set while a status is up is stored but not displayed; showName brings it back.
    s->setName("Lan");
    EXPECT_EQ(s->getNameLabel()->getString(), "Ready");
    s->showName();
    EXPECT_EQ(s->getNameLabel()->getString(), "Lan");

    s->setAvatar(0, "");
    Node* avatar = s->getAvatar();
    ASSERT_NE(avatar, nullptr);
    // Neither 7 nor -1 selects a picture, so the very same node has to stay; 3 replaces it.
    s->setAvatar(7);
    s->setAvatar(-1);
    EXPECT_EQ(s->getAvatar(), avatar);
    s->setAvatar(3);
    EXPECT_NE(s->getAvatar(), avatar);
    // A downloaded picture is shown only while it is the one the seat asked for last and no
    // built-in avatar was chosen since.
    RefPtr<AsyncData> record(new AsyncData());
    // The RefPtr holds a reference of its own, so the one that came with new is given back and the
    // RefPtr alone keeps the record alive.
    record->release();
    record->url = "http://127.0.0.1:9/a.png";
    // A bundled picture stands in for the downloaded pixels, and the completion call is made by
    // hand, so the outcome does not depend on a network.
    record->texture = Sprite::create("game/profile/avatar/noava.jpg")->getTexture();
    struct Download {
        const char* name;
        std::function<void()> before;
        bool shown;
    };
    const std::vector<Download> downloads = {
        {"built-in chosen since",
         [&] {
             s->setAvatar(record->url);
             s->setAvatar(3);
         },
         false},
        {"another url asked since",
         [&] {
             s->setAvatar(record->url);
             s->setAvatar("http://127.0.0.1:9/b.png");
         },
         false},
        {"the default chosen since",
         [&] {
             s->setAvatar(record->url);
             s->setAvatar(0, "");
         },
         false},
        {"still the one asked", [&] { s->setAvatar(record->url); }, true},
    };
    for (const Download& d : downloads) {
        SCOPED_TRACE(d.name);
        d.before();
        // The node is read again after the setup step, which may itself swap the picture, so only
        // a change made by the completion call counts.
        avatar = s->getAvatar();
        s->onLoadAvatarComplete(record.get());
        EXPECT_EQ(s->getAvatar() != avatar, d.shown);
    }
    // Nothing decoded: the picture stays.
    s->setAvatar(record->url);
    avatar = s->getAvatar();
    // The url still matches the last request, which leaves the empty texture as the only reason to
    // refuse the record.
    record->texture.reset();
    s->onLoadAvatarComplete(record.get());
    EXPECT_EQ(s->getAvatar(), avatar);

    struct Row {
        bool win;
        int type;
        bool glow;
        const char* mark;
    };
    // Wins of type 1 and 2 glow, a win of type 3 has a mark but no glow, and the unlisted type 9
    // has neither. The overlay follows the loss alone, whatever the type.
    const Row rows[] = {
        {true, 1, true, "game/win.png"},
        {false, 1, false, "game/lose.png"},
        {true, 2, true, "game/sam_tlmn/text_toi_tramg.png"},
        {false, 2, false, "game/sam_tlmn/text_cong.png"},
        {true, 3, false, "game/win1.png"},
        {false, 3, false, "game/sam_tlmn/text_den.png"},
        {true, 9, false, nullptr},
    };
    for (const Row& r : rows) {
        s->setWin(r.win, r.type);
        EXPECT_EQ(s->getChildByTag(GameProfile::kGlowTag) != nullptr, r.glow) << r.type;
        auto* mark = static_cast<Sprite*>(s->getChildByTag(GameProfile::kMarkTag));
        // A missing mark compares as an empty name, which is what the row with a null path
        // expects.
        EXPECT_EQ(mark ? mark->getDisplayName() : std::string(), r.mark ? r.mark : "") << r.type;
        EXPECT_EQ(s->getLoseOverlay()->isVisible(), !r.win);
        s->removeWin();
        EXPECT_EQ(s->getChildByTag(GameProfile::kMarkTag), nullptr);
        EXPECT_FALSE(s->getLoseOverlay()->isVisible());
    }

    // One bubble and one emoticon at a time.
    for (int i = 0; i < 2; ++i) {
        s->showChatText(Node::create());
        s->showEmoticon(Node::create());
    }
    size_t bubbles = 0, emoticons = 0;
    // Children are counted by tag because a lookup by tag returns a single node and would hide a
    // leftover second bubble.
    for (Node* c : s->getChildren()) {
        bubbles += c->getTag() == GameProfile::kChatTag;
        emoticons += c->getTag() == GameProfile::kEmoticonTag;
    }
    EXPECT_EQ(bubbles, 1u);
    EXPECT_EQ(emoticons, 1u);
}

std::vector<char> jackpotBody(const std::vector<int32_t>& cards) {
    disptest::Body b(TableCommandIds::kJackpotWon);
    // Fields are appended in call order and have to match the order in which readData takes them.
    // The card count goes ahead of the cards, and the amount is written 64 bits wide.
    b.intv(1).str("x").intv(4).intv(12).intv(0).str("NO HU").shortv(static_cast<int>(cards.size()));
    for (int32_t c : cards) b.intv(c);
    return b.str("Lan").longv(1234567);
}

TEST_F(SeatAndPopupTest, JackpotPopupCardsAmountAndOutsideTap) {
    struct Row {
        int id;
        const char* path;
    };
    // The rows fit id / 4 as rank and id % 4 as suit: 6 gives rank 1, the 2, and suit 2, hearts.
    // Ids outside 0 to 51 fall back to one shared picture.
    const Row rows[] = {
        {0, "util/card/Cards_spade_A.png"}, {51, "util/card/Cards_diamon_K.png"},
        {6, "util/card/Cards_heart_2.png"}, {52, "util/card/baiup2.png"},
        {-1, "util/card/baiup2.png"},       {1000, "util/card/baiup2.png"},
    };
    for (const Row& r : rows) EXPECT_EQ(Hu_TrungHuPopup::getPathCard(r.id), r.path) << r.id;

    const auto body = jackpotBody({0, 51, 6, 52, 13});
    Hu_CmdReceiveTrungHu record(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(record.readData());
    Hu_TrungHuPopup* popup = Hu_TrungHuPopup::create(&record);
    scene->addChild(popup, 10002);
    popup->show();
    popup->setTouchPriority(-3001);
    EXPECT_EQ(count("show"), 1u);

    std::vector<float> xs;
    for (Node* c : popup->getPanel()->getChildren())
        if (auto* card = dynamic_cast<Sprite*>(c))
            if (card->getDisplayName().rfind("util/card/", 0) == 0) xs.push_back(card->getPositionX());
    // Five cards stand 50 apart around 388.5, and the one with the fallback picture (id 52) takes
    // a place like the others.
    EXPECT_EQ(xs, (std::vector<float>{288.5f, 338.5f, 388.5f, 438.5f, 488.5f}));

    EXPECT_EQ(popup->getAmount()->getString(), "1.234.567");
    EXPECT_FLOAT_EQ(popup->getAmountCaption()->getPositionX(), popup->getAmount()->getPositionX());

    // The entrance has to be over before the taps, so that the panel has its final size when
    // inside and outside are told apart.
    advance(1.1f);
    director()->tap(Vec2(640, 350));
    frame();
    EXPECT_EQ(popup->getParent(), scene.get());
    director()->tap(Vec2(20, 20));
    frame();
    EXPECT_TRUE(all<Hu_TrungHuPopup>().empty());
}

TEST_F(SeatAndPopupTest, JackpotPopupHoldsOneRowAndKeepsTheWideScreenScale) {
    std::vector<int32_t> many(40);
    for (size_t i = 0; i < many.size(); ++i) many[i] = static_cast<int32_t>(i);
    const auto body = jackpotBody(many);
    Hu_CmdReceiveTrungHu record(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(record.readData());
    // 2:1 is wider than 16:9: the panel stands at (16/9) / 2 of its size, before and after the entrance.
    director()->setDesignResolutionSize(1440, 720);
    // The popup is created after the resolution change because its panel already has the reduced
    // scale before show is called.
    Hu_TrungHuPopup* popup = Hu_TrungHuPopup::create(&record);
    scene->addChild(popup, 10002);
    const float wide = (16.0f / 9.0f) / 2.0f;
    EXPECT_FLOAT_EQ(popup->getPanel()->getScale(), wide);
    popup->show();
    // The entrance starts at half of the fitted scale, 0.444 of 0.889, and has to end at the
    // fitted scale, not at 1.
    EXPECT_FLOAT_EQ(popup->getPanel()->getScale(), wide * 0.5f);
    advance(1.1f);
    EXPECT_NEAR(popup->getPanel()->getScale(), wide, 1e-3);
    // The director is shared between tests, so the size is put back before the assertion below,
    // which could leave the test early.
    director()->setDesignResolutionSize(1280, 720);

    std::vector<float> xs;
    for (Node* c : popup->getPanel()->getChildren())
        if (auto* card = dynamic_cast<Sprite*>(c))
            if (card->getDisplayName().rfind("util/card/", 0) == 0) xs.push_back(card->getPositionX());
    // Forty cards were sent, so the row has to stop at the limit and drop the rest.
    ASSERT_EQ(xs.size(), Hu_TrungHuPopup::kMaxCards);
    // The whole row lies on the panel.
    EXPECT_GE(xs.front() - 125 * 0.7f / 2, 0);
    // Positions are card centres and half a card is 125 * 0.7 / 2 = 43.75, so the last centre has
    // to stay at least that far from the right edge.
    EXPECT_LE(xs.back() + 125 * 0.7f / 2, Hu_TrungHuPopup::kPanelWidth);
}

}  // namespace
