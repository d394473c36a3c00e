/*
 * Drives the gift-code and event-rating screens against the dev portal over loopback HTTP and
 * checks that a reward is paid a single time. Both tests put a view in the scene, call its handler
 * directly, let deliverAll() bring the answer in, and then compare the shown text and
 * UserVO::gold. The last check reads the account on the portal, so client and server balances have
 * to agree.
 */
#include <string>
#include <vector>

#include "ServicesLoopbackFixture.h"
#include "com/security/model/NewsVO.h"
#include "services/GiftCodeView.h"
#include "services/VoteView.h"

namespace servicestest {
namespace {

using devportal::PortalServices;

TEST_F(ServicesLoopback, RedeemingAGiftCodeTwice) {
    struct Row {
        std::string code;
        std::string dialog;
        int64_t gold;
    };
    // The rows depend on their order: the second redeems the code, so the third must find it used
    // and leave the gold where the second put it.
    const std::vector<Row> rows = {
        {"NOPE", "Mã quà tặng không đúng.", kStartGold},
        {PortalServices::kGiftCode, "Nhận quà thành công.", kStartGold + PortalServices::kGiftGold},
        {PortalServices::kGiftCode, "Mã quà tặng đã được dùng.", kStartGold + PortalServices::kGiftGold},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        DialogManager::getIns()->clearAllDialog();
        eng::RefPtr<GiftCodeView> popup = GiftCodeView::create();
        scene->addChild(popup.get(), 100);
        popup->getCodeBox()->setText(row.code);
        popup->sendGiftCode(nullptr);
        // The popup closes on sending, before an answer has been delivered.
        EXPECT_EQ(popup->getParent(), nullptr);
        ASSERT_TRUE(deliverAll());
        EXPECT_TRUE(dialogShows(row.dialog)) << openDialog();
        EXPECT_EQ(UserVO::gold, row.gold);
    }
    EXPECT_EQ(services.account(lan).gold, kStartGold + PortalServices::kGiftGold);
}

TEST_F(ServicesLoopback, RatingRewardIsPaidOnce) {
    configure(R"({"er":1})");
    NewsVO::event_rewards = {{1, false}, {2, false}};
    for (bool first : {true, false}) {
        SCOPED_TRACE(first);
        // With the client's flag cleared, the second round's refusal cannot come from that flag;
        // it has to come from what the portal remembers.
        NewsVO::event_rewards[2] = false;
        eng::RefPtr<VoteView> view = VoteView::create(nullptr);
        scene->addChild(view.get(), 100);
        view->onVoteBtnClick(nullptr);
        ASSERT_TRUE(deliverAll());
        frame();
        EXPECT_EQ(view->getParent() == nullptr, first);
        EXPECT_EQ(NewsVO::event_rewards[2], first);
        EXPECT_EQ(UserVO::gold, first ? kStartGold + PortalServices::kEventGold : UserVO::gold);
        if (!first) {
            EXPECT_TRUE(sceneShows("Bạn đã nhận thưởng sự kiện này."));
        }
        if (view->getParent()) view->removeFromParent();
    }
    EXPECT_EQ(services.account(lan).gold, kStartGold + PortalServices::kEventGold);
}

}  // namespace
}  // namespace servicestest
