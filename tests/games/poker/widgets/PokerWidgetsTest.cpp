/*
 * Drives the poker table's widgets without a server: cards, seats, chip markers, the winning-hand
 * banner and the buy-in popup. The tests call the widgets' methods directly and read back their
 * visible state, the static PokerData and BetConfigVO values they share with the game, the
 * commands sent, and the events a recording screen port collects. Card ids run from 0 to 51, with
 * the rank in id >> 2 and the suit in the low two bits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "com/security/model/BetConfigVO.h"
#include "com/security/model/UserVO.h"
#include "engine/label/Label.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/Slider.h"
#include "games/poker/PokerBuyChipPopup.h"
#include "games/poker/PokerCard.h"
#include "games/poker/PokerChipBet.h"
#include "games/poker/PokerData.h"
#include "games/poker/PokerDeck.h"
#include "games/poker/PokerDescriptionWin.h"
#include "games/table/GameProfile.h"
#include "games/table/frame/TableFrameSupport.h"
#include "support/RecordingScreenPort.h"
#include "ui/StringUtil.h"

namespace {

using Bytes = std::vector<uint8_t>;

class PokerWidgetsTest : public table_test::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // ScreenPort gets a bare pointer to a member of this fixture, so TearDown has to clear it
        // before the fixture is destroyed.
        ScreenPort::install(&port);
        UserVO::userId = 11;
    }
    void TearDown() override {
        ScreenPort::install(nullptr);
        TableTest::TearDown();
    }
    // Returns the last popup found under the scene, or null when there is none; the lobby test
    // uses the null to see that confirming closed it.
    PokerBuyChipPopup* popup() const {
        auto found = eng::findAllOfType<PokerBuyChipPopup>(scene.get());
        return found.empty() ? nullptr : found.back();
    }
    // gold is what the seat has at the table, totalGold the player's whole balance. They differ so
    // that a test can tell which one a widget used.
    static st_PlayerFull record(int32_t userId, int64_t chips) {
        st_PlayerFull r;
        r.userId = userId;
        r.displayName = "P" + std::to_string(userId);
        r.gold = chips;
        r.totalGold = 900000;
        return r;
    }
    testsupport::RecordingScreenPort port;
};

TEST_F(PokerWidgetsTest, CardIdsFacesAndGlow) {
    struct Row {
        const char* name;
        int created, size, setTo;
        int id;
        bool faceUp;
        const char* face;
    };
    // Each card starts from the id in created, where -1 means face down, and then gets setTo. Id
    // 51 is rank 51 >> 2 = 12 and suit 51 & 3 = 3, the king of hearts. Ids outside 0 to 51 all
    // become -1.
    const Row rows[] = {
        {"an id past 51 turns a face-up card down", 10, 2, 60, -1, false, ""},
        {"a new id keeps a face-down card down", -1, 3, 10, 10, false, "util/card/Cards_diamon_3.png"},
        {"a face-up card keeps its side", 5, 1, 51, 51, true, "util/tinycard/Cards_heart_K.png"},
        {"a negative id is face down", 0, 2, -7, -1, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PokerCard* card = PokerCard::create(row.created, row.size);
        card->setId(row.setTo);
        EXPECT_EQ(card->getId(), row.id);
        EXPECT_EQ(card->isFaceUp(), row.faceUp);
        // The name depends on id and size, not on the side showing: the second row's card is face
        // down yet has a face name.
        EXPECT_EQ(PokerCard::faceName(row.id, row.size), row.face);
        EXPECT_EQ(card->getFace()->isVisible(), row.faceUp);
        EXPECT_EQ(card->getBack()->isVisible(), !row.faceUp);
        EXPECT_EQ(card->getNum(), row.id < 0 ? -1 : row.id >> 2);
        EXPECT_EQ(card->getType(), row.id < 0 ? -1 : row.id & 3);
    }
    // Size 1 ignores the request to glow; size 2 accepts it.
    PokerCard* tiny = PokerCard::create(3, 1);
    tiny->setGlowCard(true);
    EXPECT_FALSE(tiny->isGlowing());
    PokerCard* small = PokerCard::create(3, 2);
    small->setGlowCard(true);
    EXPECT_TRUE(small->isGlowing());
    EXPECT_EQ(small->getContentSize().width, 63);
}

TEST_F(PokerWidgetsTest, CardFlipShowsTheFaceAfterTheBackTurns) {
    PokerCard* card = PokerCard::create(-1, 3);
    scene->addChild(card);
    // A new id does not turn the card over, so openCard still has a back to turn away.
    card->setId(20);
    card->openCard();
    EXPECT_TRUE(card->getBack()->isVisible());
    EXPECT_FALSE(card->getFace()->isVisible());
    advance(0.3f);
    EXPECT_FALSE(card->getBack()->isVisible());
    EXPECT_TRUE(card->getFace()->isVisible());
    // isFaceUp stays false after this flip although the face is on screen, so it can't be used to
    // tell which side is drawn.
    EXPECT_FALSE(card->isFaceUp());
}

TEST_F(PokerWidgetsTest, OwnSeatDealsTurnsAndTracksTheTableGold) {
    PokerDeck* own = PokerDeck::create(true);
    PokerDeck* other = PokerDeck::create(false);
    scene->addChild(own);
    scene->addChild(other);
    own->setInfo(record(11, 3000));
    // The seat created with true writes its table gold to the static PokerData::pokerGold. The
    // value is 3000 from gold, not the 900000 of totalGold, and the other seat must leave it
    // alone.
    EXPECT_EQ(PokerData::pokerGold, 3000);
    other->setInfo(record(12, 7000));
    other->setChipPoker(9000);
    EXPECT_EQ(PokerData::pokerGold, 3000);
    own->setChipPoker(5000);
    EXPECT_EQ(PokerData::pokerGold, 5000);
    own->addChipPoker(250);
    EXPECT_EQ(PokerData::pokerGold, 5250);
    // A lobby score update keeps the gold and leaves the table chips alone.
    own->setChip(123456, true, 0);
    EXPECT_EQ(own->getInfo().totalGold, 123456);
    EXPECT_EQ(own->getChipPoker(), 5250);

    own->setCards(8, 9);
    own->onHideCard();
    // Each call reveals the next hole card, so a seat needs two calls after onHideCard to show
    // both.
    own->openDealCards();
    EXPECT_TRUE(own->getHoleCard(0)->isVisible());
    EXPECT_FALSE(own->getHoleCard(1)->isVisible());
    own->openDealCards();
    EXPECT_TRUE(own->getHoleCard(1)->isVisible());

    // The own seat has no end-of-hand cards; another seat turns its hole cards up there.
    own->showCardsEndGame();
    EXPECT_TRUE(own->getHoleCard(0)->isVisible());
    other->setCards(30, 31);
    other->showCardsEndGame();
    // The other seat swaps its hole cards for separate end cards, which take over the ids: index 1
    // gets 31.
    EXPECT_FALSE(other->getHoleCard(0)->isVisible());
    EXPECT_EQ(other->getEndCard(1)->getId(), 31);

    // The face is untinted in status 2 and grey in status 1.
    own->setStatus(2);
    EXPECT_EQ(own->getHoleCard(0)->getFace()->getColor(), eng::Color3B(255, 255, 255));
    own->setStatus(1);
    EXPECT_EQ(own->getHoleCard(0)->getFace()->getColor(), PokerDeck::kGrey);

    // The winning hole card whitens and glows when its rank is shown.
    other->higlightPokerHand({31, 4, 5, 6, 7}, {7});
    EXPECT_TRUE(other->getEndCard(1)->isGlowing());
    EXPECT_FALSE(other->getEndCard(0)->isGlowing());
    EXPECT_EQ(other->getEndCard(0)->getFace()->getColor(), PokerDeck::kGrey);
    other->hideAllHiglightPokerHand();
    EXPECT_FALSE(other->getEndCard(1)->isGlowing());
}

TEST_F(PokerWidgetsTest, ChipMarkerStatesAndMoney) {
    struct Row {
        int state;
        int64_t money;
        bool label;
    };
    // The amount and its background are shown or hidden together. State 4 shows them only once
    // there is money, while state 2 shows them even at zero.
    const Row rows[] = {{4, 0, false}, {1, 0, false}, {4, 200, true}, {2, 0, true}, {-2, 200, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        PokerChipBet* chip = PokerChipBet::create();
        chip->setMoney(row.money);
        chip->setState(row.state);
        EXPECT_TRUE(chip->isVisible());
        EXPECT_EQ(chip->getState(), row.state);
        EXPECT_EQ(chip->getMoneyLabel()->isVisible(), row.label);
        EXPECT_EQ(chip->getBackground()->isVisible(), row.label);
    }
    PokerChipBet* chip = PokerChipBet::create();
    chip->setState(3);
    // An unknown state is ignored and the previous one kept.
    chip->setState(9);
    EXPECT_EQ(chip->getState(), 3);
    chip->setMoney(2500);
    EXPECT_EQ(chip->getMoneyLabel()->getString(), "$" + StringUtil::cutStringNumber(int64_t{2500}, 3, 3));
    // The low 32 bits of 5 << 32 are zero, so a sum cut to 32 bits would still read 2500. The full
    // result is 21474838980.
    chip->addMoney(int64_t{5} << 32);
    EXPECT_EQ(chip->getMoney(), (int64_t{5} << 32) + 2500);
}

TEST_F(PokerWidgetsTest, BannerDrawsTheKindAndReturnsTheGlowingRanks) {
    PokerDescriptionWin* banner = PokerDescriptionWin::create();
    scene->addChild(banner);
    // The ranks are 48 >> 2 = 12, 49 >> 2 = 12 and 32 >> 2 = 8. The pair comes back as two entries
    // with the 8 after it; ranks 6 and 3, from ids 24 and 12, are left out. Id 33 in the last list
    // also has rank 8.
    const std::vector<int> ranks = banner->setCuocWin(1, {48, 49, 32, 24, 12}, {}, {33});
    EXPECT_EQ(ranks, (std::vector<int>{12, 12, 8}));
    EXPECT_TRUE(banner->isVisible());
    ASSERT_NE(banner->getKindImage(), nullptr);
    // Counts the sprites below the kind image that show the named frame.
    auto frames = [&](const char* name) {
        size_t n = 0;
        for (eng::Node* node : eng::findAllOfType<eng::Sprite>(banner->getKindImage()))
            n += static_cast<eng::Sprite*>(node)->getDisplayName() == name;
        return n;
    };
    EXPECT_EQ(frames("game/poker/id/12.png"), 2u);
    EXPECT_EQ(frames("game/poker/+.png"), 1u);
    EXPECT_EQ(frames("game/poker/kbaicao.png"), 1u);
    // A kind without a banner returns no ranks and hides the one drawn before.
    EXPECT_TRUE(banner->setCuocWin(11, {0, 1}, {}, {}).empty());
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(PokerWidgetsTest, LobbyBuyInOpensFromTheBetListAndJoins) {
    BetConfigVO::bet = {100, 1000};
    BetConfigVO::minbuy = {1000, 5000};
    BetConfigVO::maxbuy = {100000, 500000};
    UserVO::setGold(40000);
    // Level 1 picks the second entry of each list, so the bottom is 5000. The configured maximum
    // is 500000, but the player's 40000 gold caps the top, and the slider starts at half of that.
    PokerBuyChipPopup::openFromLobby(1, scene.get());
    PokerBuyChipPopup* buy = popup();
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->isInTable());
    EXPECT_EQ(buy->getZOrder(), PokerBuyChipPopup::kLobbyZOrder);
    EXPECT_EQ(buy->getRange().bottom, 5000);
    EXPECT_EQ(buy->getRange().top, 40000);
    EXPECT_EQ(buy->getValue(), 20000);
    EXPECT_EQ(buy->getMaxLabel()->getString(), "40.000");
    EXPECT_EQ(buy->getAmountLabel()->getString(), "20.000");
    // Automatic top-up starts on, and the box shows it.
    EXPECT_TRUE(buy->isAutoTopUp());
    EXPECT_TRUE(buy->isAutoBoxTicked());
    // Toggled twice, so the order below goes out with automatic top-up on again.
    buy->selectAutoBtn(nullptr);
    EXPECT_FALSE(buy->isAutoBoxTicked());
    buy->selectAutoBtn(nullptr);
    buy->getSlider()->setValue(39500);
    // Despite their names the two buttons move by steps: the first stops at the top of 40000, and
    // the second then takes off 1000 instead of jumping to the 5000 minimum.
    buy->onClickMaxBtn(nullptr);
    EXPECT_EQ(buy->getValue(), 40000);
    buy->onClickMinBtn(nullptr);
    EXPECT_EQ(buy->getValue(), 39000);

    buy->onConfirmBtnClicked(nullptr);
    frame();
    ASSERT_EQ(sentCommands(), std::vector<int>{2103});
    // The amount takes four bytes, high byte first: 0x98 * 256 + 0x58 = 39000. The leading 1
    // matches the level and the closing 1 the ticked top-up.
    EXPECT_EQ(sent.back().payload, (Bytes{1, 0, 0, 0x98, 0x58, 1}));
    EXPECT_NE(std::find(port.events.begin(), port.events.end(), "cover:start:0"), port.events.end());
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(PokerWidgetsTest, LobbyBuyInRefusesALevelTheConfigurationLacks) {
    struct Row {
        const char* name;
        std::vector<int64_t> minbuy, maxbuy;
        int level;
    };
    // A level is usable only if both lists hold it. In the second row level 1 has a minimum but no
    // maximum, so it is refused like the others.
    const Row rows[] = {
        {"empty lists", {}, {}, 0},
        {"the maximum list is shorter", {1000, 5000}, {100000}, 1},
        {"past both lists", {1000}, {100000}, 3},
        {"a negative level", {1000}, {100000}, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for each row because the comparison below expects exactly one dialog and nothing
        // else.
        port.events.clear();
        BetConfigVO::minbuy = row.minbuy;
        BetConfigVO::maxbuy = row.maxbuy;
        PokerBuyChipPopup* buy = PokerBuyChipPopup::create(false);
        buy->setBetIdx(row.level);
        EXPECT_EQ(port.events,
                  std::vector<std::string>{std::string("dialog:") + PokerBuyChipPopup::kConfigMissing});
        EXPECT_EQ(buy->getBetIdx(), -1);
        EXPECT_EQ(buy->getMaxLabel()->getString(), "0");
    }
}

}  // namespace
