#include <gtest/gtest.h>

#include "games/daudit/rules/DauDitCardLogic.h"

namespace {

// DauDit reads a card's number, suit and colour as Ba Cay does.
TEST(DauDitCardLogicTest, NumberSuitAndColourOfAnId) {
    struct Row {
        int id, number, suit, colour;
    };
    const Row rows[] = {{0, 2, 1, 1}, {5, 3, 2, 1}, {10, 4, 3, 0}, {51, 14, 4, 0}};
    for (const Row& r : rows) {
        DauDitCardLogic card(r.id);
        EXPECT_EQ(card.GetNumber(), r.number) << r.id;
        EXPECT_EQ(card.GetSuit(), r.suit) << r.id;
        EXPECT_EQ(card.GetColor(), r.colour) << r.id;
    }
    DauDitCardLogic unset;
    EXPECT_EQ(unset.GetCard(), 52);
    unset.SetCard(7);
    EXPECT_EQ(unset.GetCard(), 7);
}

}  // namespace
