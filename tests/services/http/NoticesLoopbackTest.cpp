/*
 * Runs the daily gift, the notice list and the picture banner against the dev portal. The gift
 * test compares the client's state with the portal's account, the notice test checks which ids
 * count as read, and the banner test waits for a real download. Answers need frames to arrive, so
 * each test steps the scene before it looks at the result.
 */
#include <string>
#include <vector>

#include "ServicesLoopbackFixture.h"
#include "com/security/model/NewsVO.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"
#include "services/IapHelp.h"
#include "services/NewsView.h"
#include "services/thuongngayView.h"
#include "ui/ImageSync.h"
#include "ui/LabelUtil.h"

namespace servicestest {
namespace {

using devportal::PortalServices;

TEST_F(ServicesLoopback, ClaimingTheDailyGiftOnce) {
    configure(R"({"daily_gift":[1000,2000,3000,4000,5000,6000,7000],"off_sk":1})");
    for (bool first : {true, false}) {
        SCOPED_TRACE(first);
        // Cleared in both rounds, so the client looks as if nothing was claimed and the second
        // refusal rests on the portal's record. The flag then ends true after the first claim and
        // stays false after the refused one.
        UserVO::setDreceive(false);
        DialogManager::getIns()->clearAllDialog();
        eng::RefPtr<thuongngayView> view = thuongngayView::create();
        scene->addChild(view.get(), 10001);
        view->onClickNhan(nullptr);
        ASSERT_TRUE(deliverAll());
        EXPECT_TRUE(dialogShows(first ? "Nhận quà hằng ngày thành công." : "Hôm nay bạn đã nhận quà."))
            << openDialog();
        EXPECT_EQ(UserVO::getDreceive(), first);
    }
    // Two claims, one payment: both balances rise by kDailyGold once.
    EXPECT_EQ(UserVO::gold, kStartGold + PortalServices::kDailyGold);
    EXPECT_EQ(services.account(lan).gold, kStartGold + PortalServices::kDailyGold);
}

TEST_F(ServicesLoopback, NoticesLoadAndMarkTheFirstRead) {
    UserVO::userId = lan;
    eng::RefPtr<NewsView> view = NewsView::create(nullptr);
    scene->addChild(view.get(), 1000, 46322);
    view->show(false);
    ASSERT_TRUE(deliverAll());
    ASSERT_TRUE(testsupport::stepUntil([&] { return !view->getTextLabel()->getString().empty(); }));
    ASSERT_EQ(NewsVO::notifyData.size(), static_cast<size_t>(PortalServices::kNotices));
    EXPECT_EQ(view->getTextLabel()->getString(), "Nội dung thông báo số 1.");
    // Showing the list opens its first notice, which marks id 11 as read and leaves 12 unread.
    EXPECT_TRUE(NewsVO::isReadNewsId(11));
    EXPECT_FALSE(NewsVO::isReadNewsId(12));
    EXPECT_TRUE(view->getTable()->isDragEnabled());
    // The session token must not appear in the log as a request parameter.
    EXPECT_FALSE(logContains("sk=" + UserVO::getToken()));
}

TEST_F(ServicesLoopback, BannerShowsTheDownloadedPicture) {
    // The picture address is put together from the configuration: sims becomes the portal's
    // /static/ folder, and the file name is appended below.
    configure(R"({"off_hd":1,"sims":"http://)" + portal.host() + R"(/static/"})");
    eng::RefPtr<IapHelp> banner =
        IapHelp::create(ConfigLoader::getInstance()->getRemoteConfig().sims + "banner.jpg", 1);
    ASSERT_TRUE(banner);
    scene->addChild(banner.get(), 1000);
    ASSERT_TRUE(testsupport::stepUntil([&] { return banner->getPicture() != nullptr; }));
    EXPECT_EQ(banner->getPicture()->getContentSize().width, PortalServices::kBannerWidth);
    EXPECT_EQ(banner->getPicture()->getContentSize().height, PortalServices::kBannerHeight);
    ASSERT_NE(banner->getScroll(), nullptr);
    EXPECT_TRUE(banner->getScroll()->isDragEnabled());
    // The picture's top edge sits at the view's top.
    EXPECT_EQ(banner->getScroll()->getContentOffset().y, 510 - PortalServices::kBannerHeight);
    // The banner is taken off the scene and released before the image singleton goes, so neither
    // outlives this test.
    banner->removeFromParent();
    banner.reset();
    ImageSync::destroyInstance();
}

}  // namespace
}  // namespace servicestest
