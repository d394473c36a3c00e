#include <gtest/gtest.h>

#include <vector>

#include "ChanTestSupport.h"
#include "engine/base/Random.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/chan/ChanCard.h"
#include "games/chan/ChanPlayerArea.h"
#include "games/chan/ChiaBaiEffect.h"
#include "games/chan/CircleProgressbar.h"
#include "games/chan/GroupBaiEffect.h"
#include "games/chan/HorizonProgressbar.h"
#include "games/table/GameProfile.h"

using namespace chan_test;

namespace {

const Seat kMe{10, "Me", 5000};
const Seat kOther{11, "Ba", 7000};

// The deal takes 16 visits of 0.2 s per side, 0.2 s back to the plate, then 0.8 s of gathering.
constexpr float kDealDone = 16 * 0.2f + 0.2f;
constexpr float kGathered = kDealDone + 0.8f;

class ChanDealTest : public ChanTest {
protected:
    void startHand(int picker, int seconds) {
        deliver(join(0, 0, {1, 1}, {kMe, kOther}));
        advance(0.6f);
        deliver(gameStart(picker, seconds));
    }
    ChiaBaiEffect* deal() const { return view()->getDealEffect(); }
    void tapPick() {
        eng::Menu* menu = deal()->getPickMenu();
        ASSERT_NE(menu, nullptr);
        auto* item = dynamic_cast<eng::MenuItem*>(menu->getChildren().front());
        ASSERT_NE(item, nullptr);
        item->activate();
    }
};

TEST_F(ChanDealTest, DealersLayTwoBacksPerPileThenFivePilesGather) {
    startHand(0, 10);
    advance(kDealDone - 0.05f);
    // Pile 0 of each side was visited four times, the others three; only two visits lay a back.
    for (bool left : {true, false}) {
        EXPECT_EQ(deal()->getPile(left, 0)->getStateCount(), 4);
        for (int i = 1; i < ChiaBaiEffect::kPiles; ++i) {
            EXPECT_EQ(deal()->getPile(left, i)->getStateCount(), 3);
            EXPECT_EQ(deal()->getPile(left, i)->getCards().size(), 2u);
        }
    }
    EXPECT_TRUE(deal()->getGathered().empty());
    advance(kGathered - kDealDone + 0.1f);
    ASSERT_EQ(deal()->getGathered().size(), 5u);
    for (GroupBaiEffect* pile : deal()->getGathered()) EXPECT_EQ(pile->getCards().size(), 4u);
    // The picker is me: the pick button is up, and my seat's timer runs the seconds left.
    ASSERT_NE(deal()->getPickMenu(), nullptr);
    EXPECT_GT(view()->getArea(0)->getProfile()->getNumberOfRunningActions() +
                  view()->getArea(0)->getProfile()->getTimer()->getNumberOfRunningActions(),
              0u);
    EXPECT_EQ(view()->getWaitSecondsLeft(), 10 - 4);
    advance(3);
    EXPECT_EQ(view()->getWaitSecondsLeft(), 10 - 4);  // the count stopped when the timer took over
}

TEST_F(ChanDealTest, OnlyThePickerGetsThePickButtonAndItSendsOnce) {
    startHand(1, 10);
    advance(kGathered + 0.1f);
    EXPECT_EQ(deal()->getPickMenu(), nullptr);

    sent.clear();
    deliver(gameStart(0, 10));
    advance(kGathered + 0.1f);
    tapPick();
    tapPick();
    ASSERT_EQ(sentCount(id::kBocCai), 1u);
    EXPECT_EQ(payloadOf(id::kBocCai), (std::vector<uint8_t>{0}));
}

TEST_F(ChanDealTest, APickBeforeTheGatheringChangesNothing) {
    startHand(0, 10);
    advance(1);
    deliver(bocCai(50, 1));
    EXPECT_TRUE(deal()->getGathered().empty());
    advance(kGathered);
    EXPECT_EQ(deal()->getGathered().size(), 5u);
}

TEST_F(ChanDealTest, ThePickSlotsFourPilesTurnsThePlateAndClears) {
    eng::random().seed(7);
    startHand(0, 10);
    advance(kGathered + 0.1f);
    deliver(bocCai(50, 1));
    EXPECT_EQ(deal()->getPickMenu(), nullptr);
    EXPECT_EQ(deal()->getGathered().size(), 4u);
    advance(0.55f);  // the card lands on a pile: four piles take the slots
    for (GroupBaiEffect* slot : deal()->getSlots()) EXPECT_NE(slot, nullptr);
    // The slots are reached 0.5 s later, then the plate turns in 0.5 s: picker at place 0 and
    // the first player at place 1 make 90 degrees.
    advance(1.05f);
    EXPECT_NEAR(deal()->getTurningLayer()->getRotation(), 90, 1);
    // A pause of 0.5 s, a slide of 0.2 s, and the effect is cleared.
    advance(0.8f);
    EXPECT_EQ(deal()->getChildrenCount(), 0u);
    EXPECT_EQ(deal()->getPickerChair(), ChiaBaiEffect::kNoChair);
}

TEST_F(ChanDealTest, TheWaitCountStopsAtZero) {
    startHand(1, 2);
    advance(3.5f);
    EXPECT_EQ(view()->getWaitSecondsLeft(), 0);
}

TEST_F(ChanDealTest, TimerBarsRunOutAndChangeColour) {
    ChanCard* card = ChanCard::create(12, false);
    scene->addChild(card);
    card->setTimer(2);
    EXPECT_TRUE(card->getTurnBar()->isVisible());
    advance(1.0f);
    const float half = card->getTurnBar()->getTimer()->getPercentage();
    EXPECT_NEAR(half, 50, 3);
    EXPECT_NEAR(card->getTurnBar()->getTimer()->getColor().r, 255, 20);
    advance(1.1f);
    EXPECT_FALSE(card->getTurnBar()->isVisible());
    EXPECT_EQ(card->getTurnBar()->getTimer()->getPercentage(), 0);

    struct Done : eng::Ref {
        void hit() { ++count; }
        int count = 0;
    };
    eng::RefPtr<Done> done(new Done());
    done->release();
    CircleProgressbar* ring = CircleProgressbar::create();
    scene->addChild(ring);
    ring->addCompleteListener(done.get(), callfunc_selector(Done::hit));
    ring->runTime(1);
    frame();
    EXPECT_NEAR(ring->getTimer()->getPercentage(), CircleProgressbar::kStartPercent, 2);
    advance(1.1f);
    EXPECT_EQ(done->count, 1);
    ring->runTime(1);
    ring->endTime();
    advance(1.1f);
    EXPECT_EQ(done->count, 1);
    EXPECT_EQ(ring->getTimer()->getPercentage(), 0);
}

}  // namespace
