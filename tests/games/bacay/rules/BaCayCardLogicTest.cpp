/*
 * Checks how BaCayCardLogic derives number, suit and colour from a card id, and that an unset card
 * is 52.
 */
#include <gtest/gtest.h>

#include "games/bacay/rules/BaCayCardLogic.h"

namespace {

TEST(BaCayCardLogic, NumberSuitAndColourOfAnId) {
    struct Row {
        int id, number, suit, colour;
    };
    // Id 10 gives 10 / 4 + 2 = 4 and 10 % 4 + 1 = 3; negatives truncate towards zero.
    const Row rows[] = {
        {0, 2, 1, 1},   {5, 3, 2, 1},  {10, 4, 3, 0},  {51, 14, 4, 0},
        {52, 15, 1, 1}, {-1, 2, 0, 2}, {-6, 1, -1, 2},
    };
    for (const Row& row : rows) {
        BaCayCardLogic card;
        card.SetCard(row.id);
        EXPECT_EQ(card.GetNumber(), row.number) << row.id;
        EXPECT_EQ(card.GetSuit(), row.suit) << row.id;
        EXPECT_EQ(card.GetColor(), row.colour) << row.id;
    }
    EXPECT_EQ(BaCayCardLogic().GetCard(), 52);
}

}  // namespace
