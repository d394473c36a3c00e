/*
 * Checks the daily login gift from the pure calculation of the seven days up to the claim dialog.
 * The ladder test needs no scene, while the others open a thuongngayView over a configuration and
 * a login day. A claim is followed through its whole path: the view closes, one request goes out,
 * the scripted answer updates UserVO and opens a dialog, and tapping that dialog may bring up a
 * banner or the news. UserVO, NewsVO, the dialogs and the fake network are shared, so each row of
 * the claim test sets them again before it starts.
 */
#include <string>
#include <vector>

#include "com/security/model/NewsVO.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "services/IapHelp.h"
#include "services/NewsView.h"
#include "services/PortalSpinner.h"
#include "services/thuongngayView.h"
#include "services/thuongngayitem.h"
#include "support/SceneChecks.h"
#include "tests/services/payment/PaymentFixture.h"

namespace paymenttest {
namespace {

using Day = thuongngayView::Day;

// The login day alone decides the states: indexes below dlogin are 3, the index equal to it is 2
// and later ones are 1. With dlogin 3 this gives 3,3,3,2,1,1,1, and from 7 on each day is 3. The
// length of the gift array affects only the amounts: days past its end get 0, and entries past the
// seventh are dropped.
TEST(DailyLadder, StatesAndAmountsOverArraysOfAnyLength) {
    struct Row {
        size_t entries;
        int dlogin;
        std::vector<int> states;
    };
    const std::vector<Row> rows = {
        {0, 0, {2, 1, 1, 1, 1, 1, 1}}, {4, 3, {3, 3, 3, 2, 1, 1, 1}}, {5, 7, {3, 3, 3, 3, 3, 3, 3}},
        {9, 9, {3, 3, 3, 3, 3, 3, 3}}, {9, 6, {3, 3, 3, 3, 3, 3, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.entries) + " entries, day " + std::to_string(row.dlogin));
        std::vector<int> gifts;
        for (size_t i = 0; i < row.entries; ++i) gifts.push_back(static_cast<int>(1000 * (i + 1)));
        const std::vector<Day> days = thuongngayView::ladder(gifts, row.dlogin);
        ASSERT_EQ(days.size(), 7u);
        for (size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(days[i].state, row.states[i]) << i;
            EXPECT_EQ(days[i].gold, i < row.entries ? static_cast<int64_t>(1000 * (i + 1)) : 0) << i;
        }
    }
}

class DailyGift : public PaymentTest {
public:
    // The configuration and login day are set before create, because the view builds its cells
    // from them. The default gifts are 1000 to 7000, so the cell at index i is worth 1000 * (i +
    // 1).
    thuongngayView* open(
        int dlogin, const std::string& config = R"({"daily_gift":[1000,2000,3000,4000,5000,6000,7000]})") {
        configure(config);
        UserVO::setDLogin(dlogin);
        thuongngayView* view = thuongngayView::create();
        scene->addChild(view, 10001);
        frame();
        return view;
    }
};

TEST_F(DailyGift, CellLooks) {
    eng::RefPtr<thuongngayView> view = open(3);
    const auto& days = view->getDays();
    ASSERT_EQ(days.size(), 7u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(days[i]->getState(), thuongngayitem::kTaken);
        EXPECT_TRUE(days[i]->getTakenMark()->isVisible());
        EXPECT_FALSE(days[i]->getGoldLabel()->isVisible());
    }
    // With dlogin 3, indexes 0 to 2 are taken and index 3 is today, worth 4000.
    EXPECT_EQ(days[3]->getState(), thuongngayitem::kToday);
    EXPECT_TRUE(days[3]->getTodayBackground()->isVisible());
    // Created to come, today's cell keeps the dimmed gold; only day 1 starts as today.
    EXPECT_EQ(days[3]->getGoldLabel()->getOpacity(), 100);
    EXPECT_EQ(days[3]->getGold(), 4000);
    EXPECT_EQ(days[6]->getState(), thuongngayitem::kToCome);
    eng::RefPtr<thuongngayView> first = open(0);
    EXPECT_EQ(first->getDays()[0]->getGoldLabel()->getOpacity(), 255);
    EXPECT_EQ(first->getDays()[0]->getGoldLabel()->getString(), "1K");
}

// Each row scripts one portal answer and names the dialog, the stored values and the popup
// expected after it. An accepted claim leads to IapHelp when off_hd is 1, to NewsView when off_hd
// is 0 and notice ids exist, and to nothing when neither holds. The failing rows have off_hd 1 and
// notice ids too, which shows that a failed claim brings up neither popup.
TEST_F(DailyGift, ClaimAnswersAndWhatFollows) {
    struct Row {
        const char* what;
        std::string body;
        bool fail;
        std::string dialog;
        bool taken;
        int64_t gold;
        int offHd;
        bool notices;  // notice ids exist
        const char* follows;
    };
    const std::vector<Row> rows = {
        {"banner", R"({"ec":0,"msg":"got it","da":{"cgold":77000}})", false, "got it", true, 77000, 1, true,
         "IapHelp"},
        {"notices", R"({"ec":0,"msg":"got it","da":{"cgold":77000}})", false, "got it", true, 77000, 0, true,
         "NewsView"},
        {"nothing", R"({"ec":0,"msg":"got it","da":{"cgold":77000}})", false, "got it", true, 77000, 0, false,
         ""},
        {"refused", R"({"ec":-3,"msg":"taken today"})", false, "taken today", false, 1000, 1, true, ""},
        {"session over", R"({"ec":-7,"msg":"x"})", false, "c_m1012", false, 1000, 1, true, ""},
        {"no answer", "", true, "c_m12a", false, 1000, 1, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        UserVO::gold = 1000;
        UserVO::setDreceive(false);
        // The space in the token makes the request prove its escaping: the URL expected below
        // carries it as t%20k.
        UserVO::setToken("t k");
        NewsVO::notifyIds.clear();
        if (row.notices) NewsVO::notifyIds.insert(11);
        NewsVO::isRequestListNotify = true;
        DialogManager::getIns()->clearAllDialog();
        fake->reset();
        fake->scriptPrefix("http://", portalAnswer(row.body, row.fail));
        // The RefPtr keeps the view alive after it has left the scene, so getParent can still be
        // asked after the claim.
        eng::RefPtr<thuongngayView> view =
            open(0, R"({"daily_gift":[1,2,3,4,5,6,7],"off_hd":)" + std::to_string(row.offHd) +
                        R"(,"sims":"http://127.0.0.1/"})");
        ApiPortal::domain = "md.test";
        view->onClickNhan(nullptr);
        // The view closes and touch is blocked as soon as the claim is sent, before deliverAll
        // hands over the answer.
        EXPECT_EQ(view->getParent(), nullptr);
        EXPECT_TRUE(WaitingScreen::isDisableTouch);
        ASSERT_EQ(fake->requests().size(), 1u);
        EXPECT_EQ(fake->requests()[0].url,
                  "http://md.test/uFsLrOzldo?method=take_daily_gift&sk=t%20k&os=1&v=");
        EXPECT_EQ(fake->requests()[0].tag, "news_list");
        ASSERT_TRUE(deliverAll());
        frame();
        EXPECT_FALSE(WaitingScreen::isDisableTouch);
        // The column holds either a message key or the portal's own text. For ec -7 the dialog
        // shows the message of key c_m1012 and not the "x" that came with the answer.
        EXPECT_EQ(openDialog(), testsupport::messageText(row.dialog));
        EXPECT_EQ(UserVO::getDreceive(), row.taken);
        EXPECT_EQ(UserVO::gold, row.gold);
        const auto& dialogs = DialogManager::getIns()->getDialogs();
        ASSERT_FALSE(dialogs.empty());
        // What follows a claim waits for the dialog to be answered, so its first button is tapped
        // before the popups are counted.
        director()->tapNode(dialogs.back()->getMenu()->getChildren().at(0));
        frame();
        EXPECT_EQ(eng::findAllOfType<IapHelp>(scene.get()).size(),
                  std::string(row.follows) == "IapHelp" ? 1u : 0u);
        EXPECT_EQ(eng::findAllOfType<NewsView>(scene.get()).size(),
                  std::string(row.follows) == "NewsView" ? 1u : 0u);
        // The scene lives on through the loop, so a popup left here would be counted again in the
        // next row.
        for (IapHelp* banner : eng::findAllOfType<IapHelp>(scene.get())) banner->removeFromParent();
        for (NewsView* news : eng::findAllOfType<NewsView>(scene.get())) news->removeFromParent();
    }
}

}  // namespace
}  // namespace paymenttest
