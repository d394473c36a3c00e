#include <string>
#include <vector>

#include "AccountFixture.h"
#include "com/security/model/ModelLocator.h"
#include "lobby/BannerListScene.h"
#include "ui/AsyncData.h"
#include "ui/PageView.h"

namespace accounttest {
namespace {

constexpr const char* kList =
    R"([{"path":"http://img.test/a.png","url":"http://link.test/a"},)"
    R"({"path":"http://img.test/b.png","url":""},{"path":"http://img.test/c.png","url":"http://link.test/c"}])";

class BannerSliderTest : public AccountTest {
public:
    void SetUp() override {
        AccountTest::SetUp();
        ModelLocator::getInstance()->setRequestObserver(
            [this](const std::string& json) { hostCalls.push_back(json); });
        answerPrefix("http://" + ConfigLoader::getInstance()->getPortalWebHost() + BannerListScene::kPath,
                     kList);
        // The pictures are never answered here: each test hands them over itself.
        Answer held;
        held.hold = true;
        fake->scriptPrefix("http://img.test/", held);
    }
    void TearDown() override {
        ModelLocator::getInstance()->setRequestObserver(nullptr);
        slider.reset();
        AccountTest::TearDown();
    }
    void open() {
        slider = BannerListScene::create();
        scene->addChild(slider.get());
        ASSERT_TRUE(deliverAllButPictures());
    }
    bool deliverAllButPictures() {
        for (int i = 0; i < 10; ++i) frame();
        return true;
    }
    // The picture of the list entry `position` has come.
    void pictureCame(int position) {
        eng::RefPtr<AsyncData> record;
        record.reset(new AsyncData());
        record->release();
        record->tag = std::to_string(position);
        const uint8_t rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        record->texture.reset(eng::Texture2D::createWithPixels(2, 2, rgba));
        slider->onLoadBannerCompleted(record.get());
    }
    void advance(float seconds) { director()->advance(seconds, portaltest::kFrame); }
    int page() const { return slider->getPageView()->getCurrentPage(); }

    eng::RefPtr<BannerListScene> slider;
    std::vector<std::string> hostCalls;
};

TEST_F(BannerSliderTest, PlaceholderStaysUntilEveryPictureHasCome) {
    open();
    ASSERT_EQ(slider->getBanners().size(), 1u);
    EXPECT_EQ(slider->getBanners()[0].kind, bannerdata::kBuiltIn);
    // The list was asked for once, then each picture.
    size_t pictures = 0;
    for (const auto& r : fake->requests()) pictures += r.url.rfind("http://img.test/", 0) == 0;
    EXPECT_EQ(pictures, 3u);
    pictureCame(0);
    pictureCame(2);
    pictureCame(2);  // the same picture again counts once
    EXPECT_EQ(slider->getBanners().size(), 1u);
    pictureCame(1);
    ASSERT_EQ(slider->getBanners().size(), 3u);
    EXPECT_EQ(slider->getDots()->getChildrenCount(), 3u);
    EXPECT_EQ(slider->getSelectedDot(), 0);
}

// One advance timer: the one started on entering is replaced when the pictures complete, so
// pages move 3 s after that and every 3 s on, with the dot following.
TEST_F(BannerSliderTest, AdvancesEveryThreeSecondsWithOneTimer) {
    open();  // entered the stage at about 0 s
    advance(1.0f);
    for (int i = 0; i < 3; ++i) pictureCame(i);  // at about 1.2 s: the advance starts again
    advance(2.5f);                               // past 3 s, where the timer of the entry would have fired
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(slider->getSelectedDot(), 0);
    advance(1.0f);  // past 4.2 s
    for (int expected : {1, 2, 0, 1}) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(page(), expected);
        EXPECT_EQ(slider->getSelectedDot(), expected);
        advance(3.0f);
    }
}

TEST_F(BannerSliderTest, AFingerOnABannerHoldsTheAdvanceAndATapOpensItsLink) {
    open();
    for (int i = 0; i < 3; ++i) pictureCame(i);
    PageView* pages = slider->getPageView();
    eng::TableViewCell* first = pages->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    slider->tableCellHighlight(pages, first);
    advance(7.0f);
    EXPECT_EQ(page(), 0);
    slider->tableCellUnhighlight(pages, first);
    advance(3.5f);
    EXPECT_EQ(page(), 1);

    slider->tableCellTouched(pages, pages->cellAtIndex(1));  // no link
    EXPECT_TRUE(hostCalls.empty());
    slider->tableCellTouched(pages, first);
    ASSERT_EQ(hostCalls.size(), 1u);
    EXPECT_NE(hostCalls[0].find("http://link.test/a"), std::string::npos) << hostCalls[0];
}

}  // namespace
}  // namespace accounttest
