/*
 * Plays a whole hand for three seated players as a list of named steps that share one table. The
 * checks count on the rows, hand and turn left by earlier steps, so moving or dropping a step
 * changes what later ones must expect. Taps make the table send packets, which are recorded, and
 * the answer then comes from a fed packet. The recorded packets are compared as a whole after the
 * last step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ChanTestSupport.h"
#include "com/security/network/SocketListener.h"
#include "engine/base/Random.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/chan/ChanCard.h"
#include "games/chan/ChanCardPool.h"
#include "games/chan/ChanHandCard.h"
#include "games/chan/ChiaBaiEffect.h"
#include "games/chan/EatedCardArea.h"
#include "games/chan/MyPlayerArea.h"
#include "games/chan/ThrowCardArea.h"
#include "games/table/GameProfile.h"

using namespace chan_test;

namespace {

// 3 << 32 has its low 32 bits clear, so money cut to 32 bits on its way to the profile would read
// 0 and fail the join step.
const Seat kMe{10, "Toi", int64_t{3} << 32};
const Seat kBa{11, "Ba", 7000};
const Seat kCo{12, "Co", 9000};
const Seat kNobody{-1, "", 0};
// Eleven entries, but ten cards reach the hand: 100 lies outside the deck's 0 to 99, and the card
// rules read it as the back. Later steps eat with the 46 and throw the 88, which must stand last
// for back() to find it.
const std::vector<int> kHand = {4, 9, 13, 20, 100, 33, 46, 50, 61, 70, 88};

// One recorded hand, fed to the listener frame by frame: each step is a packet from the server
// or a touch of the player, then the time that passes before the next one, then what the
// table must show.
class ChanReplayTest : public ChanTest {
protected:
    struct Step {
        const char* name;
        std::function<void()> act;
        float wait;
        std::function<void()> check;
    };

    void run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            s.act();
            // A frame passes even when the wait is 0, so a check runs at least one frame after its
            // packet or tap.
            frame();
            advance(s.wait);
            s.check();
            // An ASSERT inside a check returns from that lambda alone, so the loop has to stop
            // here. Going on would run later steps against a view that may be null.
            if (HasFatalFailure()) return;
        }
    }
    auto server(const std::vector<char>& body) {
        // Captures the body by value, because the vector built in the step list is a temporary
        // that is gone before run() starts. It calls feed() and not deliver(), as run() passes the
        // frame itself.
        return [this, body]() { feed(body); };
    }
    MyPlayerArea* mine() const { return view()->getMyArea(); }
    // The chair must be seated: getArea() gives null for an empty one, as it does once Co has
    // left.
    size_t throwRow(int chair) const { return view()->getArea(chair)->getThrowRow()->getCards().size(); }
    size_t eatenRow(int chair) const { return view()->getArea(chair)->getEatenRow()->getCards().size(); }
    size_t hand() const { return mine()->getHand()->getCards().size(); }
};

TEST_F(ChanReplayTest, AWholeHandFromJoinToLeaving) {
    eng::random().seed(3);
    // The time allowed for the deal, 4.3 s in all; the pick menu is looked for after it.
    const float dealt = 16 * 0.2f + 0.2f + 0.8f + 0.1f;
    const std::vector<Step> steps = {
        {"join", server(join(0, 0, {1, 1, 1, 0}, {kMe, kBa, kCo, kNobody})), 0.6f,
         [&] {
             ASSERT_NE(view(), nullptr);
             EXPECT_EQ(view()->getLogic().getPlayerNum(), 3);
             EXPECT_EQ(view()->getArea(0)->getProfile()->getShownMoney(), kMe.money);
             EXPECT_TRUE(view()->getStartButton()->isVisible());
         }},
        {"start tapped", [&] { director()->tapNode(view()->getStartButton()); }, 0,
         [&] { EXPECT_EQ(sentCommands(), (std::vector<int>{id::kReady})); }},
        {"hand starts, I pick", server(gameStart(0, 15)), 0,
         [&] {
             EXPECT_TRUE(view()->isPlaying());
             EXPECT_FALSE(view()->getStartButton()->isVisible());
             EXPECT_EQ(view()->getLogic().getStatus(1), 3);
         }},
        {"my cards", server(myCards(kHand)), dealt,
         [&] {
             EXPECT_EQ(hand(), 10u);
             // The fan stands about the hand's place, on screen.
             for (const auto& card : mine()->getHand()->getCards()) {
                 const eng::Vec2 at = card->convertToWorldSpace(eng::Vec2(0, 0));
                 EXPECT_GT(at.y, 0);
                 // Allows x from 440 to 840.
                 EXPECT_NEAR(at.x, 640, 200);
                 EXPECT_TRUE(card->isVisible());
             }
             EXPECT_TRUE(view()->getPool()->isVisible());
             EXPECT_FALSE(view()->getPool()->canBoc());
             ASSERT_NE(view()->getDealEffect()->getPickMenu(), nullptr);
         }},
        {"pick tapped",
         [&] {
             // The first child stands for pile 0, the byte the check then finds in the packet.
             auto* pick = view()->getDealEffect()->getPickMenu()->getChildren().front();
             director()->tapNode(pick);
         },
         0, [&] { EXPECT_EQ(payloadOf(id::kBocCai), (std::vector<uint8_t>{0})); }},
        {"first pile picked, Ba plays first", server(bocCai(30, 1)), 2.5f,
         [&] { EXPECT_EQ(view()->getDealEffect()->getChildrenCount(), 0u); }},
        {"Ba's turn", server(turn(1, 20, true, false)), 0,
         [&] {
             EXPECT_EQ(view()->getLogic().turnChair, 1);
             EXPECT_FALSE(view()->getPool()->canBoc());
         }},
        {"Ba draws 44", server(draw(1, 44, 20)), 0.5f,
         [&] {
             // A drawn card lies in the drawer's own row. A thrown one lands in the receiver's, so
             // the next step looks at row 2.
             EXPECT_EQ(throwRow(1), 1u);
             EXPECT_EQ(view()->getLogic().lastCard, 44);
             EXPECT_TRUE(view()->getArea(1)->getThrowRow()->getLastCard()->isCardOnLoc());
         }},
        {"Ba throws 45 to Co", server(throwCard(1, 2, 45, 0)), 0.5f,
         [&] {
             EXPECT_EQ(throwRow(2), 1u);
             EXPECT_EQ(view()->getLogic().lastCard, 45);
         }},
        {"my turn, may take", server(turn(0, 20, true, false)), 0,
         [&] { EXPECT_TRUE(view()->getPool()->canBoc()); }},
        {"draw tapped", [&] { director()->tapNode(view()->getPool()->getDrawButton()); }, 0,
         [&] {
             EXPECT_EQ(sentCount(id::kBocLoc), 1u);
             // The button goes off with the tap, before the server has answered with a draw.
             EXPECT_FALSE(view()->getPool()->canBoc());
         }},
        {"I draw 52", server(draw(0, 52, 20)), 0.5f, [&] { EXPECT_EQ(throwRow(0), 1u); }},
        {"I eat Co's 45 with my 46", server(eat(2, 0, 45, 46, 20, 0)), 0.9f,
         [&] {
             // The 45 and the 46 go down together, so this row gains two cards, Co's row falls
             // from 1 to 0 and the hand from 10 to 9. Both have face 11, since 45 / 4 and 46 / 4
             // give 11.
             EXPECT_EQ(eatenRow(0), 2u);
             EXPECT_EQ(throwRow(2), 0u);
             EXPECT_EQ(hand(), 9u);
             EXPECT_EQ(mine()->getHand()->getCard(46), nullptr);
         }},
        {"Co eats with a violation", server(eat(1, 2, 44, 47, 20, 4)), 0.9f,
         [&] {
             // The violation code does not stop the eat: the 44 Ba drew still leaves row 1 and
             // lies with the 47 in Co's row.
             EXPECT_EQ(eatenRow(2), 2u);
             EXPECT_EQ(throwRow(1), 0u);
             EXPECT_EQ(view()->getArea(2)->getProfile()->getNameLabel()->getString(), "Bỏ chắn ăn cạ");
         }},
        {"I tap 88", [&] { director()->tapNode(mine()->getHand()->getCards().back().get()); }, 0,
         [&] {
             ChanCard* selected = mine()->getHand()->getSelectedCard();
             ASSERT_NE(selected, nullptr);
             EXPECT_EQ(selected->getIdentity(), 88);
             EXPECT_TRUE(selected->isSelected());
         }},
        {"and throw it", [&] { mine()->onToolClick(5); }, 0,
         [&] { EXPECT_EQ(payloadOf(id::kThrowCard), (std::vector<uint8_t>{88})); }},
        {"the server confirms my throw", server(throwCard(0, 1, 88, 0)), 0.5f,
         [&] {
             // The hand falls from 9 to 8, and the card is the only one in row 1, which Co emptied
             // by taking the 44.
             EXPECT_EQ(hand(), 8u);
             EXPECT_EQ(throwRow(1), 1u);
             EXPECT_EQ(view()->getArea(1)->getThrowRow()->getLastCard()->getIdentity(), 88);
         }},
        {"Ba calls U", server(Body(id::kNotifyU).byte(1).byte(10).boolean(false)), 0,
         [&] { EXPECT_EQ(view()->getLogic().turnChair, 1); }},
        {"the hand ends", server(empty(id::kNotifyGameEnd)), 0,
         [&] {
             EXPECT_FALSE(view()->isPlaying());
             EXPECT_EQ(hand(), 0u);
             EXPECT_EQ(eatenRow(0), 0u);
             EXPECT_EQ(throwRow(1), 0u);
             EXPECT_FALSE(view()->getPool()->isVisible());
             // 2 is the status between hands, against 3 while one is played.
             EXPECT_EQ(view()->getLogic().getStatus(2), 2);
             EXPECT_TRUE(view()->getStartButton()->isVisible());
         }},
        {"Co leaves", server(userExit(2)), 0, [&] { EXPECT_EQ(view()->getArea(2), nullptr); }},
        {"quit tapped", [&] { director()->tapNode(view()->getQuitButton()); }, 0,
         [&] { EXPECT_EQ(sentCount(id::kUserExitRoom), 1u); }},
        {"the server confirms leaving",
         [&] {
             // The table is freed first and its scene popped after, and the controller must be
             // gone 0.1 s later.
             SocketListener::freeOpenTable("");
             director()->popScene();
         },
         0.1f, [&] { EXPECT_EQ(SocketListenerChan::controller(), nullptr); }},
    };
    run(steps);

    // Everything the table sent, in order, byte for byte.
    const std::vector<std::pair<int, std::vector<uint8_t>>> expected = {{id::kReady, {}},
                                                                        {id::kBocCai, {0}},
                                                                        {id::kBocLoc, {}},
                                                                        {id::kThrowCard, {88}},
                                                                        {id::kUserExitRoom, {}}};
    // Fatal on a mismatch, because the loop indexes expected by the length of sent.
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].command, expected[i].first) << i;
        EXPECT_EQ(sent[i].payload, expected[i].second) << i;
    }
}

}  // namespace
