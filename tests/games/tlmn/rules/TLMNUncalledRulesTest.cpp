#include <gtest/gtest.h>

#include "CardNames.h"
#include "games/sam/rules/SAMLogic.h"
#include "games/tlmn/rules/TLMNLogic.h"

using cardnames::cards;
using cardnames::sorted;

namespace {

// Pieces of the rules no play or hand asks for, shared by Tien Len and Sam.
TEST(TLMNUncalledRulesTest, StubChecksAndSuggestionAnswerTheirFixedValues) {
    for (const char* set : {"", "3s", "2s 2c 2d 2h", "3s 3c 3d 3h"}) {
        EXPECT_TRUE(TLMNLogic::HasFour2(cards(set))) << set;
        EXPECT_TRUE(TLMNLogic::HasFour3(cards(set))) << set;
        EXPECT_TRUE(SAMLogic::HasFour2(cards(set))) << set;
        EXPECT_TRUE(SAMLogic::HasFour3(cards(set))) << set;
    }
    const auto hand = cards("3s 4s 5s 6s 6c 9h");
    EXPECT_TRUE(TLMNLogic::SuggestCard(cards("3c"), cards("4s"), hand).empty());
    EXPECT_TRUE(SAMLogic::SuggestCard({}, cards("4s 5s"), hand).empty());
}

TEST(TLMNUncalledRulesTest, FivePairRunThroughTheSelection) {
    const auto hand = cards("3s 4s 4c 5s 5c 6d 6h 7s 7c 8c 8h Js");
    EXPECT_EQ(sorted(TLMNLogic::Has5DoiThongType2({}, cards("6d"), hand)),
              sorted(cards("4s 4c 5s 5c 6d 6h 7s 7c 8c 8h")));
    // Four pairs are not five; a play on the table takes no run from here.
    EXPECT_TRUE(TLMNLogic::Has5DoiThongType2({}, cards("6d"), cards("4s 4c 5s 5c 6d 6h 7s 7c 9h")).empty());
    EXPECT_TRUE(TLMNLogic::Has5DoiThongType2(cards("3c"), cards("6d"), hand).empty());
}

}  // namespace
