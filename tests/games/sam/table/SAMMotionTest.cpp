#include <gtest/gtest.h>

#include <cmath>

#include "SAMTableSupport.h"
#include "com/security/model/UserVO.h"
#include "engine/sprites/Sprite.h"
#include "engine/test/SceneDump.h"
#include "games/table/GameProfile.h"
#include "games/table/frame/OwnHandTest.h"
#include "games/tlmn/TLMNCard.h"
#include "games/tlmn/TLMNHand.h"
#include "games/tlmn/TLMNThrowsCard.h"

using namespace eng;

namespace sam_test {
namespace {

const std::vector<int> kHand = {0, 8, 14, 17, 19, 20, 25, 48, 49, 51};

class SAMMotionTest : public table_test::OwnHandTest<SAMTableTest> {
protected:
    void SetUp() override {
        OwnHandTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(dealMine(kHand));
    }
};

// Sam's own marks and texts stand where Sam puts them, not at the Tien Len places.
TEST_F(SAMMotionTest, PassMarkAndStatusTextsStandAtSamsPlaces) {
    hand->showPassTurn();
    Node* mark = hand->getChildByTag(TLMNHand::kPassTag);
    ASSERT_NE(mark, nullptr);
    const GameProfile* seat = hand->getSeat();
    const Vec2 centre =
        seat->getPosition() + Vec2(seat->getContentSize().width / 2, seat->getContentSize().height / 2);
    EXPECT_EQ(mark->getPosition(), centre + Vec2(0, -20));
    // Shown after 2 s, then it waits another 2 s before its first shake.
    advance(2.15f);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_FLOAT_EQ(mark->getPositionX(), centre.x);
    advance(2.0f);
    EXPECT_NE(mark->getPositionX(), centre.x);

    view()->showStt(0);
    Sprite* table = view()->getTableBackground();
    Sprite* text = nullptr;
    for (Sprite* s : findAllOfType<Sprite>(table))
        if (s->getDisplayName() == "game/text/game_stt_00.png") text = s;
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->getPositionY(), table->getContentSize().height / 2 + 120);
}

// Every step of a played card's flight is eased (sine in-out), not linear.
TEST_F(SAMMotionTest, PlayedCardsFlyWithSineEases) {
    deliver(Body(3021).byte(0).byte(0).byteList({51}).intv(0));
    TLMNThrowsCard* pile = view()->getThrowsCard();
    ASSERT_EQ(pile->getLastCardSize(), 1);
    TLMNCard* card = pile->getLastCardAt(0);
    const Vec2 start = card->getPosition();
    advance(0.05f);
    const Vec2 early = card->getPosition();
    const float earlyRotation = card->getRotation();
    advance(0.3f);
    const Vec2 end = card->getPosition();
    const float part = (early - start).length() / (end - start).length();
    // The flight began one frame before the first look.
    auto ease = [](float t) { return (1 - std::cos(3.14159265f * t / 0.25f)) / 2; };
    const float t0 = toolkit_test::kFrame, t1 = t0 + 0.05f;
    const float eased = (ease(t1) - ease(t0)) / (1 - ease(t0));
    EXPECT_NEAR(part, eased, 0.01f);
    if (std::fabs(card->getRotation()) > 2) {
        EXPECT_NEAR(earlyRotation / card->getRotation(), ease(t1), 0.01f);
    }
    EXPECT_NEAR(card->getScale(), 0.72f, 1e-4f);
}

}  // namespace
}  // namespace sam_test
