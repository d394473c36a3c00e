#include <gtest/gtest.h>

#include <vector>

#include "games/lieng/rules/LiengGameRule.h"

namespace {

// Lieng leaves the comparison to the server: its rule entries answer even and nothing.
TEST(LiengGameRuleTest, ComparesNothing) {
    const std::vector<std::vector<int>> hands = {{}, {0, 1, 2}, {51, 50, 49}, {-3, 60}};
    for (const auto& a : hands)
        for (const auto& b : hands) {
            EXPECT_EQ(LiengGameRule::SoSanhChi(a, b), 0);
            EXPECT_TRUE(LiengGameRule::SoSanhBai(a, b).empty());
        }
}

}  // namespace
