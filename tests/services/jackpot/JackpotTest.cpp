/*
 * Tests the jackpot history view and the button with the running total, using a fake HTTP client
 * whose answer is set before the request goes out. The paging and parsing helpers are checked
 * first on plain data, then through an opened view. History flows from the JSON body to records
 * sorted by idx, and from there to pages of up to eight shown in reverse. The button keeps its
 * last polled total in a static that the tests must reset.
 */
#include <string>
#include <vector>

#include "com/security/model/ModuleSettings.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItemSprite.h"
#include "services/HuDetailButton.h"
#include "services/HuDetailView.h"
#include "tests/services/payment/PaymentFixture.h"
#include "ui/LabelUtil.h"

namespace paymenttest {
namespace {

// Builds n records whose idx equals their position, so an expected page can be written as a list
// of numbers.
std::vector<st_Hu_ResultDetail> records(size_t n) {
    std::vector<st_Hu_ResultDetail> all;
    for (size_t i = 0; i < n; ++i) {
        st_Hu_ResultDetail r;
        r.idx = static_cast<int>(i);
        r.dname = "p" + std::to_string(i);
        all.push_back(r);
    }
    return all;
}

// Builds a successful answer with n rows, idx running from n - 1 down to 0. The money value
// 3000000000 does not fit a signed 32-bit integer, so the reader has to cope with wider numbers.
std::string historyBody(size_t n) {
    std::string rows;
    // Out of order on purpose: the view sorts by idx.
    for (size_t i = n; i-- > 0;) {
        if (!rows.empty()) rows += ",";
        rows += R"({"time":"12:0)" + std::to_string(i % 10) + R"(","dname":"Người chơi may mắn )" +
                std::to_string(i) +
                R"(","bet":1000,"money":3000000000,"totalMoney":12500000,"game":"Poker","idx":)" +
                std::to_string(i) + "}";
    }
    return R"({"ec":0,"da":{"history":[)" + rows + "]}}";
}

TEST(JackpotPages, CountsAndOrderOverListsOfAnyLength) {
    struct Row {
        size_t n, pages;
        size_t page;
        std::vector<int> idx;
    };
    // A page covers eight records in list order and is returned reversed. Nine records therefore
    // make two pages, 7 down to 0 and then 8 alone, and page 2 is past the end and empty. Zero
    // records make zero pages.
    const std::vector<Row> rows = {
        {0, 0, 0, {}},
        {4, 1, 0, {3, 2, 1, 0}},
        {5, 1, 0, {4, 3, 2, 1, 0}},
        {8, 1, 0, {7, 6, 5, 4, 3, 2, 1, 0}},
        {9, 2, 0, {7, 6, 5, 4, 3, 2, 1, 0}},
        {9, 2, 1, {8}},
        {9, 2, 2, {}},
        {17, 3, 2, {16}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.n) + " records, page " + std::to_string(row.page));
        EXPECT_EQ(HuDetailView::pageCount(row.n), row.pages);
        std::vector<int> got;
        for (const st_Hu_ResultDetail& r : HuDetailView::getData(records(row.n), row.page))
            got.push_back(r.idx);
        EXPECT_EQ(got, row.idx);
    }
    EXPECT_EQ(HuDetailView::getPositionTabView(3, 1000), 1000 / 2 - 57);
}

TEST(JackpotHistory, AnswersAreReadWithTypeChecks) {
    std::vector<st_Hu_ResultDetail> out;
    // Fields are read by type: numbers become text for bet and money, and a total sent as text is
    // kept. The bare 7 is no object and is skipped, while the row with a textual idx stays with
    // idx 0, so three entries give two records.
    ASSERT_TRUE(HuDetailView::readHistory(
        R"({"ec":0,"da":{"history":[{"time":"t","dname":"Nguyễn Văn Một Hai","bet":500,"money":3000000000,)"
        R"("totalMoney":"77","game":"Lieng","idx":4},7,{"idx":"x"}]}})",
        out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].bet, "500");
    EXPECT_EQ(out[0].money, "3000000000");
    EXPECT_EQ(out[0].totalMoney, "77");
    EXPECT_EQ(out[0].idx, 4);
    EXPECT_EQ(out[1].idx, 0);
    EXPECT_EQ(Hu_HistoryItem::nameText(out[0]), "Nguyễn Văn...");
    EXPECT_EQ(Hu_HistoryItem::moneyText(out[0].money), "3.000.000.000");
    // Text that is not a number passes through without grouping.
    EXPECT_EQ(Hu_HistoryItem::moneyText("abc"), "abc");
    // A negative ec, text that is not JSON and a body without a history are refused, and the
    // output list stays empty even where the answer carried a row.
    for (const char* bad : {R"({"ec":-1,"da":{"history":[{"idx":1}]}})", "nonsense", R"({"da":{}})"}) {
        std::vector<st_Hu_ResultDetail> none;
        EXPECT_FALSE(HuDetailView::readHistory(bad, none)) << bad;
        EXPECT_TRUE(none.empty());
    }
}

class Jackpot : public PaymentTest {
public:
    // Opening the view sends the history request, so answer() must be called before this. The
    // scene holds the view that is returned.
    HuDetailView* open() {
        HuDetailView* view = HuDetailView::create();
        view->setTouchPriority(-7202);
        scene->addChild(view, 1000);
        return view;
    }
};

TEST_F(Jackpot, HistoryPagesAndTabs) {
    answer(historyBody(9));
    eng::RefPtr<HuDetailView> view = open();
    ASSERT_EQ(fake->requests().size(), 1u);
    EXPECT_EQ(fake->requests()[0].url,
              std::string("http://") + ModuleSettings::kJackpotHistoryHost + "/api/top_hu_bai.php");
    ASSERT_TRUE(deliverAll());
    frame();
    ASSERT_EQ(view->getRecords().size(), 9u);
    // The body arrives with idx 8 first, so a front record of 0 proves the sort.
    EXPECT_EQ(view->getRecords().front().idx, 0);
    EXPECT_EQ(view->getPageButtons(), 2u);
    ASSERT_EQ(view->getPage().size(), 8u);
    // The first page holds 0 to 7 and is reversed for display, which puts 7 at the front.
    EXPECT_EQ(view->getPage().front().idx, 7);
    EXPECT_NE(view->getPageBar(), nullptr);
    // The second page button leads to the one record left over, idx 8.
    view->onTabSelected(view->getPageButton(1));
    ASSERT_EQ(view->getPage().size(), 1u);
    EXPECT_EQ(view->getPage().front().idx, 8);

    // The help tab hides the list and header and removes the page bar, so getPageBar() returns
    // null. Going back to the list has to build the bar again.
    view->onClickTab(view->getTabButton(HuDetailView::kHelpTab));
    EXPECT_TRUE(view->isHelpShown());
    EXPECT_FALSE(view->isListShown());
    EXPECT_EQ(view->getPageBar(), nullptr);
    EXPECT_FALSE(view->getHeader()->isVisible());
    view->onClickTab(view->getTabButton(HuDetailView::kListTab));
    EXPECT_TRUE(view->isListShown());
    EXPECT_NE(view->getPageBar(), nullptr);
    EXPECT_TRUE(view->getHeader()->isVisible());
    EXPECT_FALSE(view->getEmptyLabel()->isVisible());
}

TEST_F(Jackpot, EmptyOrFailedHistories) {
    struct Row {
        const char* what;
        std::string body;
        bool fail;
        bool empty;
    };
    // A refused or missing answer looks the same as an empty history. The row with eight records
    // is the largest list that still fits one page.
    const std::vector<Row> rows = {{"empty", R"({"ec":0,"da":{"history":[]}})", false, true},
                                   {"refused", R"({"ec":-1})", false, true},
                                   {"no answer", "", true, true},
                                   {"eight", historyBody(8), false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        DialogManager::getIns()->clearAllDialog();
        answer(row.body, row.fail);
        eng::RefPtr<HuDetailView> view = open();
        ASSERT_TRUE(deliverAll());
        frame();
        // Failures stay silent here: the view shows its empty label and opens no dialog.
        EXPECT_EQ(openDialog(), "");
        EXPECT_EQ(view->getEmptyLabel()->isVisible(), row.empty);
        EXPECT_EQ(view->getPageButtons(), row.empty ? 0u : 1u);
        // The empty label belongs to the list tab, so it must vanish on the help tab and return
        // afterwards if there are still no records.
        view->onClickTab(view->getTabButton(HuDetailView::kHelpTab));
        EXPECT_FALSE(view->getEmptyLabel()->isVisible());
        view->onClickTab(view->getTabButton(HuDetailView::kListTab));
        EXPECT_EQ(view->getEmptyLabel()->isVisible(), row.empty);
        EXPECT_EQ(view->getPageBar() != nullptr, !row.empty);
        view->removeFromParent();
    }
}

TEST_F(Jackpot, ButtonTotalPollingAndTheNotification) {
    ApiPortal::domain = "md.test";
    // The blank in the token has to be escaped as %20 in the query.
    UserVO::setToken("t k");
    EXPECT_EQ(HuDetailButton::totalUrl(), "http://md.test/uFsLrOzldo?method=hu_detail&sk=t%20k");
    HuDetailButton::lastTotal = 0;
    answer(R"({"ec":0,"msg":"123456789"})");
    eng::RefPtr<HuDetailButton> button = HuDetailButton::create();
    // With lastTotal at 0 there is nothing to show yet, so the label holds the loading text until
    // an answer arrives.
    EXPECT_EQ(button->getTotalLabel()->getString(), "Loading...");
    scene->addChild(button.get(), 10);
    ASSERT_EQ(fake->requests().size(), 1u);
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(button->getTotalLabel()->getString(), "123.456.789");
    EXPECT_EQ(HuDetailButton::lastTotal, 123456789.0);
    // Stepping 5.1 seconds is enough for the button to ask again by itself, making the second
    // request.
    director()->advance(5.1f, portaltest::kFrame);
    EXPECT_EQ(fake->requests().size(), 2u);
    // A pushed total changes this button's label but not lastTotal, which still holds the polled
    // 123456789.
    button->onUpdateHuTotalMoney(5000000000LL);
    EXPECT_EQ(button->getTotalLabel()->getString(), "5.000.000.000");
    EXPECT_EQ(HuDetailButton::lastTotal, 123456789.0);
    // A refused answer changes nothing.
    answer(R"({"ec":-2,"msg":"99"})");
    button->getNewDetail();
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(button->getTotalLabel()->getString(), "5.000.000.000");
    // A new button starts from the static lastTotal, so it shows the polled total and not the
    // pushed 5.000.000.000.
    eng::RefPtr<HuDetailButton> next = HuDetailButton::create();
    EXPECT_EQ(next->getTotalLabel()->getString(), "123.456.789");
    button->onClickBtn(nullptr);
    EXPECT_EQ(eng::findAllOfType<HuDetailView>(scene.get()).size(), 1u);
    // Reset so that the total does not leak into a later test in the same process.
    HuDetailButton::lastTotal = 0;
}

}  // namespace
}  // namespace paymenttest
