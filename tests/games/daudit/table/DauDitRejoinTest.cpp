#include <gtest/gtest.h>

#include "DauDitTableSupport.h"
#include "minigames/MiniGameButton.h"

using namespace daudit_test;

namespace {

class DauDitRejoinTest : public DauDitTableTest {};

// A second join at the open table drops the seats of chairs that are empty now and keeps the
// others; the table carries the floating mini-game button in its table form.
TEST_F(DauDitRejoinTest, ASecondJoinDropsTheSeatsOfEmptiedChairs) {
    sitFour();
    ASSERT_NE(seat(2), nullptr);
    EXPECT_EQ(MiniGameButton::getInstace()->getParent(), view());
    EXPECT_TRUE(MiniGameButton::getInstace()->isInGame());

    deliver(joinBody(0, {1, 1, 0, 1, 0, 0, 0},
                     {{11, "Me", 1000000}, {12, "Binh", 500000}, {-1, "", 0}, {14, "Dung", 900000}}));
    EXPECT_EQ(seat(2), nullptr);
    for (int chair : {0, 1, 3}) EXPECT_NE(seat(chair), nullptr) << chair;
    EXPECT_EQ(controller()->numPlayerSit(), 3);
}

}  // namespace
