#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DauDitTableSupport.h"
#include "engine/sprites/Sprite.h"
#include "engine/test/SceneDump.h"
#include "games/daudit/DauDitBonusNum.h"

using namespace daudit_test;

namespace {

class DauDitWinMarkTest : public table_test::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        loadTableSheets();
    }
    int chipsInFlight() const {
        int n = 0;
        for (eng::Sprite* s : all<eng::Sprite>())
            n += s->isVisible() && s->getDisplayName().rfind("game/chip", 0) == 0;
        return n;
    }
};

// A win shows the score in plain plus digits with a turning halo behind it, and a second later
// five chips fly in from the top of the table before the money number.
TEST_F(DauDitWinMarkTest, WinScoreHaloAndFlyingChips) {
    DauDitDeck* seat = DauDitDeck::create(true, nullptr);
    seat->setLocation(0);
    scene->addChild(seat);
    seat->setMoneyWin(9000);
    seat->showEndGame(25, DauDitDeck::WIN);

    auto* score = dynamic_cast<DauDitBonusNum*>(seat->getChildByTag(DauDitDeck::kScoreTag));
    ASSERT_NE(score, nullptr);
    std::vector<eng::Sprite*> glyphs;
    for (eng::Node* child : score->getChildren())
        if (auto* g = dynamic_cast<eng::Sprite*>(child); g && child->getTag() != DauDitDeck::kHaloTag)
            glyphs.push_back(g);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0]->getDisplayName(), "game/text/countdownnum/number/plus_2.png");
    EXPECT_EQ(glyphs[1]->getDisplayName(), "game/text/countdownnum/number/plus_5.png");
    // Side by side: the second starts where the first ends.
    EXPECT_FLOAT_EQ(glyphs[1]->boundingBox().getMinX(), glyphs[0]->boundingBox().getMaxX());

    eng::Node* halo = score->getChildByTag(DauDitDeck::kHaloTag);
    ASSERT_NE(halo, nullptr);
    EXPECT_EQ(static_cast<eng::Sprite*>(halo)->getDisplayName(), "game/profile/win1.png");
    EXPECT_LT(halo->getZOrder(), 0);

    advance(0.95f);
    EXPECT_EQ(chipsInFlight(), 0);
    EXPECT_EQ(seat->getChildByTag(DauDitDeck::kMoneyTag), nullptr);
    advance(0.1f);
    EXPECT_NEAR(halo->getRotation(), 180, 12);
    EXPECT_EQ(chipsInFlight(), 5);
    EXPECT_EQ(count("getchip"), 1u);
    EXPECT_NE(seat->getChildByTag(DauDitDeck::kMoneyTag), nullptr);
}

}  // namespace
