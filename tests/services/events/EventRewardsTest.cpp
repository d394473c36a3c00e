/*
 * Checks the event rewards popup and the gift code popup that can be reached from it.
 * NewsVO::event_rewards records which events are taken and PaymentVO::listEventReward holds their
 * amounts; event 1 belongs to the like button and event 2 to the vote button. A claim marks its
 * event as taken before the answer arrives, and a refusal or a lost answer takes the mark back.
 * The tests call the button handlers directly, then deliver the scripted answer and compare the
 * scene, the stored gold and the calls made to the host.
 */
#include <string>
#include <vector>

#include "com/security/model/NewsVO.h"
#include "com/security/model/PaymentVO.h"
#include "engine/widgets/MenuItemSprite.h"
#include "services/GiftCodeView.h"
#include "services/VoteView.h"
#include "support/SceneChecks.h"
#include "tests/services/payment/PaymentFixture.h"

namespace paymenttest {
namespace {

class EventRewards : public PaymentTest {
public:
    void SetUp() override {
        PaymentTest::SetUp();
        PaymentVO::listEventReward = {{1, 3000}, {2, 5000}};
        NewsVO::event_rewards = {{1, false}, {2, false}};
    }
    // The er value has to be configured before create, since it decides which sections the view
    // builds.
    VoteView* open(int er) {
        configure(R"({"er":)" + std::to_string(er) + "}");
        VoteView* view = VoteView::create(nullptr);
        scene->addChild(view, 100);
        view->show();
        frame();
        return view;
    }
};

TEST_F(EventRewards, SectionsFollowEr) {
    struct Row {
        int er;
        bool like, vote;
        float voteY;  // -1: none
    };
    // The like section appears for er 0, 1 and 2, the vote section for 1 and 3, and er 4 has
    // neither.
    const std::vector<Row> rows = {{0, true, false, -1},
                                   {1, true, true, 0},
                                   {2, true, false, -1},
                                   {3, false, true, 275},
                                   {4, false, false, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.er);
        eng::RefPtr<VoteView> view = open(row.er);
        EXPECT_EQ(view->getLikeButton() != nullptr, row.like);
        EXPECT_EQ(view->getVoteButton() != nullptr, row.vote);
        // The height is compared only where the table gives a positive one. For er 1 the entry is
        // 0, so that row checks just that the button exists.
        if (row.voteY > 0) {
            EXPECT_EQ(view->getVoteButton()->getPositionY(), row.voteY);
        }
        view->removeFromParent();
    }
}

TEST_F(EventRewards, RewardedEventsShowTakenAndMissingAmountsAreNoFailure) {
    // Event 2 is marked before the view is opened, so its vote button comes up disabled while the
    // like button stays usable.
    NewsVO::event_rewards[2] = true;
    eng::RefPtr<VoteView> view = open(1);
    EXPECT_TRUE(view->getLikeButton()->isEnabled());
    EXPECT_FALSE(view->getVoteButton()->isEnabled());
    PaymentVO::listEventReward.clear();
    // With no amount on record the placeholder is replaced by nothing, which turns "+%d gold" into
    // "+ gold" and not into a zero.
    EXPECT_EQ(VoteView::amountText("+%d gold", 1), "+ gold");
    PaymentVO::listEventReward = {{2, 5000}};
    EXPECT_EQ(VoteView::amountText("+%d gold", 2), "+5000 gold");
    eng::RefPtr<VoteView> noAmounts = open(1);
    EXPECT_NE(noAmounts->getVoteButton(), nullptr);
    // An event the login answer did not list is never marked.
    VoteView::updateEventId(9, true);
    // The check uses count because indexing the map with [] would itself insert an entry for 9.
    EXPECT_EQ(NewsVO::event_rewards.count(9), 0u);
}

TEST_F(EventRewards, ClaimAnswers) {
    struct Row {
        const char* what;
        int event;
        int loginType;
        std::string body;
        bool fail;
        bool sent, closed, taken;
        std::string toast, hostCall;
        int64_t gold;
    };
    // Liking with login type 3 is turned down on the spot with the x_m15 toast and sends nothing,
    // whereas voting with the same type goes through. A paid claim closes the view, stores cgold
    // and makes one host call. The two refused rows show the portal's message, and the two
    // unanswered ones show a text of their own, x_m16 for the vote and x_m17 for the like.
    const std::vector<Row> rows = {
        {"vote paid", 2, 3, R"({"ec":0,"msg":"","da":{"cgold":9000}})", false, true, true, true, "",
         "\"functionName\":11", 9000},
        {"like paid", 1, 2, R"({"ec":0,"msg":"","da":{"cgold":8000}})", false, true, true, true, "",
         "\"functionName\":11", 8000},
        {"like by a password player", 1, 3, "", false, false, false, false, "x_m15", "", 1000},
        {"vote refused", 2, 3, R"({"ec":-3,"msg":"taken already"})", false, true, false, false,
         "taken already", "", 1000},
        {"like refused", 1, 2, R"({"ec":-3,"msg":"not yet"})", false, true, false, false, "not yet", "",
         1000},
        {"vote unanswered", 2, 3, "", true, true, false, false, "x_m16", "", 1000},
        {"like unanswered", 1, 2, "", true, true, false, false, "x_m17", "", 1000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        UserVO::gold = 1000;
        UserVO::loginType = row.loginType;
        NewsVO::event_rewards = {{1, false}, {2, false}};
        hostCalls.clear();
        answer(row.body, row.fail);
        // Held by a RefPtr because a paid claim takes the view out of the scene, and its parent is
        // still read afterwards.
        eng::RefPtr<VoteView> view = open(1);
        eng::MenuItemSprite* button = row.event == 1 ? view->getLikeButton() : view->getVoteButton();
        if (row.event == 1) {
            view->onLikeBtnClick(nullptr);
        } else {
            view->onVoteBtnClick(nullptr);
        }
        EXPECT_EQ(fake->requests().size(), row.sent ? 1u : 0u);
        if (row.sent) {
            EXPECT_EQ(queryValue(fake->requests()[0].url, "method"), "event_reward");
            EXPECT_EQ(queryValue(fake->requests()[0].url, "action_id"), std::to_string(row.event));
            // Counted as taken while the claim is out.
            EXPECT_TRUE(NewsVO::event_rewards[row.event]);
            EXPECT_FALSE(button->isEnabled());
            EXPECT_TRUE(WaitingScreen::isDisableTouch);
            // The checks above must come before this call, since the answer may undo the taken
            // mark, the disabled button and the touch block.
            ASSERT_TRUE(deliverAll());
        }
        frame();
        EXPECT_FALSE(WaitingScreen::isDisableTouch);
        EXPECT_EQ(view->getParent() == nullptr, row.closed);
        EXPECT_EQ(NewsVO::event_rewards[row.event], row.taken);
        // A view that stays open must let the player try again, so the button disabled while the
        // claim was out has to be enabled once more.
        if (!row.closed) {
            EXPECT_TRUE(button->isEnabled());
        }
        if (!row.toast.empty()) {
            EXPECT_TRUE(sceneShows(testsupport::messageText(row.toast)));
        }
        // The host hears of a claim only when it was paid; a row with an empty hostCall demands
        // that no call was made at all.
        ASSERT_EQ(hostCalls.size(), row.hostCall.empty() ? 0u : 1u);
        if (!row.hostCall.empty()) {
            EXPECT_NE(hostCalls[0].find(row.hostCall), std::string::npos) << hostCalls[0];
        }
        EXPECT_EQ(UserVO::gold, row.gold);
        if (view->getParent()) view->removeFromParent();
        director()->advance(4.0f, portaltest::kFrame);
    }
}

TEST_F(EventRewards, TheCodeButtonLeadsToTheGiftCodePopup) {
    eng::RefPtr<VoteView> view = open(1);
    view->onCodeGiftClick(nullptr);
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(eng::findAllOfType<GiftCodeView>(scene.get()).size(), 1u);
}

TEST_F(EventRewards, GiftCodeIsSentAsTyped) {
    struct Row {
        std::string code;
        bool sent;
        std::string gcode;
    };
    // Only the empty code is held back. Two spaces are not trimmed: they count as a code and reach
    // the URL as %20%20.
    const std::vector<Row> rows = {{"", false, ""}, {"  ", true, "%20%20"}, {"VIP 2026", true, "VIP%202026"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        DialogManager::getIns()->clearAllDialog();
        answer(R"({"ec":0,"msg":"ok","da":{"cgold":6000}})");
        eng::RefPtr<GiftCodeView> popup = GiftCodeView::create();
        scene->addChild(popup.get(), 100);
        popup->getCodeBox()->setText(row.code);
        popup->sendGiftCode(nullptr);
        frame();
        // A sent code closes the popup before its answer is delivered, while an empty one leaves
        // it open under the x_m27 dialog.
        EXPECT_EQ(popup->getParent() == nullptr, row.sent);
        if (!row.sent) {
            EXPECT_EQ(openDialog(), testsupport::messageText("x_m27"));
            EXPECT_TRUE(fake->requests().empty());
            popup->removeFromParent();
            continue;
        }
        ASSERT_EQ(fake->requests().size(), 1u);
        EXPECT_EQ(queryValue(fake->requests()[0].url, "method"), "use_giftcode");
        EXPECT_EQ(queryValue(fake->requests()[0].url, "gcode"), row.gcode);
        ASSERT_TRUE(deliverAll());
        EXPECT_EQ(openDialog(), "ok");
        EXPECT_EQ(UserVO::gold, 6000);
    }
    // Checked after the loop, once the request for this code has been sent and answered, so both
    // steps are covered by the log search.
    EXPECT_FALSE(logContains("VIP 2026"));
}

}  // namespace
}  // namespace paymenttest
