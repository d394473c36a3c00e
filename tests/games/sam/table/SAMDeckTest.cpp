/*
 * Builds the player's own card deck and an opponent's deck through one shared factory, then checks
 * where cards land, what is selected and what the seat shows. The decks are called directly, with
 * no server packets in between. The own deck is added to the running scene because its menu takes
 * touches only while on stage, whereas the opponent's deck is checked without a scene.
 */
#include <gtest/gtest.h>

#include "SAMTableSupport.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/Menu.h"
#include "games/sam/OpposerSAMDeck.h"
#include "games/sam/OwnerSAMDeck.h"
#include "games/sam/SAMCard.h"
#include "games/table/GameProfile.h"

using namespace eng;

namespace sam_test {
namespace {

// The older seat decks, which no table opens, driven directly.
class SAMDeckTest : public SAMTableTest {
protected:
    // The base set-up has to come first: the scene is read from the director, which must already
    // be running one.
    void SetUp() override {
        SAMTableTest::SetUp();
        scene = director()->getRunningScene();
    }
    Scene* scene = nullptr;
};

TEST_F(SAMDeckTest, FactoryMakesTheOwnOrTheOpponentsDeck) {
    SAMDeck* own = SAMDeck::create(nullptr, true);
    SAMDeck* other = SAMDeck::create(nullptr, false);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(dynamic_cast<OwnerSAMDeck*>(own), nullptr);
    EXPECT_NE(dynamic_cast<OpposerSAMDeck*>(other), nullptr);
    EXPECT_FALSE(own->isIgnoreAnchorPointForPosition());
    const Size win = director()->getWinSize();
    EXPECT_EQ(own->getContentSize(), Size(win.width, 120));

    struct Row {
        int status;
        std::string shown;
    };
    own->setUserInfo("Lan", 5000000000LL, nullptr);
    // Status 0 and 1 each put a text on the seat and -1 shows the player's name. The -1 row runs
    // last, so the name must be found even after two status texts.
    for (const Row& row : {Row{0, "Bo luot"}, Row{1, "Dang chat"}, Row{-1, "Lan"}}) {
        own->setStatus(row.status);
        EXPECT_EQ(own->getStatus(), row.status);
        EXPECT_FALSE(findByText(own->getSeat(), row.shown).empty()) << row.shown;
    }
}

TEST_F(SAMDeckTest, OwnDeckPlacesSelectsAndRemovesCards) {
    auto* deck = static_cast<OwnerSAMDeck*>(SAMDeck::create(nullptr, true));
    scene->addChild(deck);
    EXPECT_TRUE(deck->getMenu()->isTouchEnabled()) << "on stage";
    for (int id : {0, 5, 10, 15}) deck->addCard(SAMCard::create(id));
    struct Place {
        int index;
        Vec2 at;
        int z;
        int priority;
    };
    // Cards stand 50 apart from x = 100, so index 3 is at 100 + 3 * 50 = 250. Its z order is 2 *
    // (3 + 1) = 8 and its touch priority is -100 - 3 = -103.
    for (const Place& p : {Place{0, Vec2(100, 0), 2, -100}, Place{1, Vec2(150, 0), 4, -101},
                           Place{3, Vec2(250, 0), 8, -103}}) {
        TLMNCard* card = deck->getCards()[static_cast<size_t>(p.index)].get();
        EXPECT_EQ(card->getPosition(), p.at);
        EXPECT_EQ(card->getZOrder(), p.z);
        EXPECT_EQ(card->getTouchPriority(), p.priority);
        EXPECT_TRUE(card->isFaceUp());
        EXPECT_EQ(deck->getIndexByLocation(p.at + Vec2(10, 0)), p.index);
    }
    // The next slot follows the four cards at 100 + 4 * 50 = 300, given in world coordinates.
    EXPECT_EQ(deck->nextCardPos(), deck->convertToWorldSpace(Vec2(300, 0)));

    // Selecting index 1 twice neither toggles nor duplicates it, and index 9 is ignored because
    // there are four cards. Id 15 sits at index 3, so the selection becomes {1, 3}.
    deck->selectCard(1, true);
    deck->selectCard(1, true);
    deck->selectCard(9, true);
    deck->selectCardById(15);
    EXPECT_EQ(deck->getSelection(), std::vector<int>({1, 3}));
    deck->reloadGui();
    EXPECT_EQ(deck->getCards()[1]->getPositionY(), 15);
    EXPECT_EQ(deck->getCardSpr(10), deck->getCards()[2].get());
    EXPECT_EQ(deck->getCardSpr(11), nullptr);

    // Removing a card shifts the later indexes, so the whole selection is dropped. Id 10 moves
    // from index 2 to 1 and closes the gap at x = 150.
    deck->removeCard(deck->getCardSpr(5));
    EXPECT_TRUE(deck->getSelection().empty());
    ASSERT_EQ(deck->getCards().size(), 3u);
    EXPECT_EQ(deck->getCards()[1]->getId(), 10);
    EXPECT_EQ(deck->getCards()[1]->getPosition(), Vec2(150, 0));
    deck->removeFromParent();
    EXPECT_FALSE(deck->getMenu()->isTouchEnabled()) << "off stage";
}

TEST_F(SAMDeckTest, OpponentDeckLaysOutByLocationAndShowsItsBack) {
    auto* deck = static_cast<OpposerSAMDeck*>(SAMDeck::create(nullptr, false));
    struct Row {
        int location;
        Vec2 seat;
        Vec2 back;
        Size size;
    };
    // Locations 0 and 2 share the wide layout, 1 and 3 the tall one with the seat raised by 80.
    const Row rows[] = {{0, Vec2(0, 0), Vec2(70, 0), Size(200, 120)},
                        {1, Vec2(0, 80), Vec2(0, 0), Size(50, 200)},
                        {2, Vec2(0, 0), Vec2(70, 0), Size(200, 120)},
                        {3, Vec2(0, 80), Vec2(0, 0), Size(50, 200)}};
    for (const Row& row : rows) {
        deck->setLocation(row.location);
        EXPECT_EQ(deck->getSeat()->getPosition(), row.seat) << row.location;
        EXPECT_EQ(deck->getBack()->getPosition(), row.back) << row.location;
        EXPECT_EQ(deck->getContentSize(), row.size) << row.location;
    }
    EXPECT_FALSE(deck->getBack()->isVisible());
    SAMCard* card = SAMCard::create();
    deck->addCard(card);
    EXPECT_TRUE(deck->getBack()->isVisible());
    EXPECT_EQ(card->getParent(), deck);
    // The card is a child of the deck only until this call detaches it; the back shown by addCard
    // goes away on reload.
    deck->onAddCardDone(card);
    EXPECT_EQ(card->getParent(), nullptr);
    deck->reload();
    EXPECT_FALSE(deck->getBack()->isVisible());
}

}  // namespace
}  // namespace sam_test
