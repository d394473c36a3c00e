/*
 * Brings a Lieng table into a dealt hand by packets, then calls the view's count-down and hand
 * kind entries directly and checks what the seats and the count-down node show.
 */
#include <gtest/gtest.h>

#include "LiengTableSupport.h"
#include "com/security/model/UserVO.h"
#include "games/lieng/LiengCard.h"
#include "games/lieng/LiengCountDownEffect.h"
#include "games/lieng/LiengDeck.h"

using namespace eng;

namespace lieng_test {
namespace {

class LiengSpareViewTest : public LiengTableTest {
protected:
    void SetUp() override {
        LiengTableTest::SetUp();
        UserVO::name = "Me";
        UserVO::userId = 11;
    }
};

// The Mau Binh entries the Lieng view carries: the count-down starts with the seconds given,
// and a hand kind other than 6 shows that playing seat's cards.
TEST_F(LiengSpareViewTest, CountDownAndHandKindsFromMauBinh) {
    deliver(joinBody(2, {0, 0, 1, 1, 0, 1},
                     {{-1, ""}, {-1, ""}, {11, "Me", 5000}, {12, "Binh", 8000}, {-1, ""}, {13, "Chi", 9000}},
                     11));
    ASSERT_NE(view(), nullptr);
    Body b(3014);
    cards(b, {{1, 1}, {13, 3}, {10, 4}});
    b.longv(100).intv(0).intv(0);
    b.shortv(6).boolean(false).boolean(false).boolean(true).boolean(true).boolean(false).boolean(true);
    deliver(b);
    // The deal runs over time; waiting it out means the statuses set below act on settled cards.
    advance(2.5f);

    view()->showCountdown(7);
    EXPECT_NE(view()->getCountDown()->getParent(), nullptr);
    EXPECT_EQ(view()->getCountDown()->getValue(), 7);

    // Both opponents start hidden, so a shown card further down can come from updateMaubinh alone.
    for (int chair : {3, 5})
        for (const auto& card : view()->getDeckByChair(chair)->getCards()) card->setCardStatus(false);
    // The list goes by chair: entry 3 is 2, so chair 3 opens, while entry 5 is 6, so chair 5 stays
    // hidden.
    view()->updateMaubinh({6, 6, 6, 2, 6, 6});
    for (const auto& card : view()->getDeckByChair(3)->getCards()) EXPECT_TRUE(card->isShown());
    for (const auto& card : view()->getDeckByChair(5)->getCards()) EXPECT_FALSE(card->isShown());
}

}  // namespace
}  // namespace lieng_test
