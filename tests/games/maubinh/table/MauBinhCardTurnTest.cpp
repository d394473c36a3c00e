#include <gtest/gtest.h>

#include "engine/sprites/Sprite.h"
#include "games/maubinh/BinhOppDeck.h"
#include "games/maubinh/MBCard.h"
#include "games/table/frame/TableFrameSupport.h"

namespace {

class MauBinhCardTurnTest : public table_test::TableTest {};

// An opened chi turns each card over in two quarter turns and stands at 0.9.
TEST_F(MauBinhCardTurnTest, OpenedChiTurnsEdgeOnThenShowsTheFaceAtNinetenths) {
    BinhOppDeck* deck = BinhOppDeck::create();
    deck->setLocation(2);
    scene->addChild(deck);
    std::vector<int> ids;
    for (int i = 0; i < 13; ++i) ids.push_back(i * 4);
    deck->notiEndCards(ids);
    deck->openChi(1, true);
    MBCard* card = deck->getCard(8);
    ASSERT_NE(card, nullptr);
    struct Step {
        float at;
        bool faceUp;
        bool edgeOn;  // turned away by more than half
    };
    const Step steps[] = {{0.2f, false, true}, {0.3f, true, true}, {0.55f, true, false}};
    float now = 0;
    for (const Step& s : steps) {
        advance(s.at - now);
        now = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_EQ(card->isFaceUp(), s.faceUp);
        EXPECT_EQ(card->getWidthFactor() < 0.5f, s.edgeOn);
    }
    EXPECT_FLOAT_EQ(card->getWidthFactor(), 1.0f);
    EXPECT_FLOAT_EQ(card->getScale(), 0.9f);
    // Cards of the other chi stay closed.
    EXPECT_FALSE(deck->getCard(3)->isFaceUp());
}

}  // namespace
