/*
 * Checks how a player rearranges a hand of three cards: where the grid slots lie, which card a
 * point hits, and how taps choose and swap. setSortDoneUI(false) turns arranging on and
 * setSortDoneUI(true) turns it off. The single test runs as one sequence, each step starting from
 * the card order the previous one left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "games/lieng/LiengBonusNum.h"
#include "games/lieng/LiengCard.h"
#include "games/lieng/LiengOwnerDeck.h"
#include "games/table/frame/TableFrameSupport.h"

using namespace eng;

namespace {

class LiengArrangeTest : public table_test::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        deck = LiengOwnerDeck::create();
        deck->setPosition(400, 100);
        scene->addChild(deck);
        // Three different ranks, so that ranks() alone shows the order of the cards.
        for (int rank : {2, 7, 12}) {
            LiengCardLogic logic;
            logic.id = rank;
            logic.suit = 1;
            LiengCard* card = LiengCard::create(&logic);
            deck->addCard(card);
            // After addCard, nextCardPos() - 1 is the index of the card just added.
            card->setPosition(deck->getLocationByIndex(deck->nextCardPos() - 1));
        }
    }
    std::vector<int> ranks() const {
        std::vector<int> r;
        for (const auto& c : deck->getCards()) r.push_back(c->getLiengCardLogic().id);
        return r;
    }
    // A point on the part of the card no neighbour covers.
    Vec2 on(int index) const {
        const LiengCard* card = deck->getCards()[static_cast<size_t>(index)].get();
        // Converted from the card's own space, so the point follows the card when it moves or is
        // raised.
        return card->convertToWorldSpace(Vec2(20, 80));
    }
    void tap(int index) {
        const Vec2 at = on(index);
        director()->touchBegan(1, at);
        director()->touchEnded(1, at);
        frame();
    }
    LiengOwnerDeck* deck = nullptr;
};

TEST_F(LiengArrangeTest, GridPlacesTapsSwapAndTheModeTurnsOff) {
    struct Place {
        int slot;
        Vec2 at;
    };
    // Columns lie 90 apart and rows 85 apart, in rows of 3, 5 and 5. Slot 12 is the fifth of the
    // third row: x = -5 + 4 * 90 = 355, y = 167 - 2 * 85 = -3.
    for (const Place& p :
         {Place{0, {-5, 167}}, Place{2, {175, 167}}, Place{3, {-5, 82}}, Place{12, {355, -3}}})
        EXPECT_EQ(deck->getCardLocationUnready(p.slot), p.at) << p.slot;
    struct Probe {
        Vec2 point;
        int index;
    };
    // The last three points miss: right of the third card, in the row below where no card lies,
    // and left of the first card.
    for (const Probe& p : {Probe{{0, 170}, 0}, Probe{{100, 200}, 1}, Probe{{200, 170}, 2},
                           Probe{{300, 170}, -1}, Probe{{0, 90}, -1}, Probe{{-20, 170}, -1}})
        EXPECT_EQ(deck->getCardIndexByLocation(p.point), p.index) << p.point.x << "," << p.point.y;

    deck->setSortDoneUI(false);
    advance(0.3f);
    EXPECT_EQ(deck->getCards()[1]->getPosition(), deck->getCardLocationUnready(1));
    // A tap chooses and raises a card, a tap on another swaps the two.
    tap(0);
    EXPECT_EQ(deck->getChosenIndex(), 0);
    EXPECT_FLOAT_EQ(deck->getCards()[0]->getPositionY(), deck->getCardLocationUnready(0).y + 15);
    tap(2);
    advance(0.3f);
    EXPECT_EQ(ranks(), (std::vector<int>{12, 7, 2}));
    EXPECT_EQ(deck->getChosenIndex(), -1);
    EXPECT_EQ(deck->getCards()[0]->getPosition(), deck->getCardLocationUnready(0));
    // Two taps on one card only put it back.
    tap(1);
    tap(1);
    EXPECT_EQ(deck->getChosenIndex(), -1);
    EXPECT_EQ(ranks(), (std::vector<int>{12, 7, 2}));

    // The second argument picks the picture, the first is the money shown as a bonus number.
    deck->showEffectCompareChi(2500, 3);
    auto* kind = dynamic_cast<Sprite*>(deck->getChildByTag(LiengOwnerDeck::kCompareKindTag));
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->getDisplayName(), "game/binh/cuoc_sochi/mb_cuoc_sochi_3.png");
    EXPECT_NE(dynamic_cast<LiengBonusNum*>(deck->getChildByTag(LiengOwnerDeck::kCompareMoneyTag)), nullptr);

    deck->setSortDoneUI(true);
    advance(0.3f);
    EXPECT_EQ(deck->getCards()[2]->getPosition(), deck->getLocationByIndex(2));
    // With arranging off, a tap must choose nothing.
    tap(0);
    EXPECT_EQ(deck->getChosenIndex(), -1);
}

}  // namespace
