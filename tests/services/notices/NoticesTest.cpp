/*
 * Puts the notice view on the payment fixture's scene and checks it against scripted portal
 * answers: the addresses it asks, what each list answer leaves behind, read marks, scroll locks
 * and link clicks. The records and the fetched flag are static in NewsVO and outlive a view, so
 * each test that opens one sets them first. Opening with the flag down queues a list request,
 * deliverAll() hands over the answer, and handling a filled list queues a second request for the
 * first notice's text. With the flag up the view draws from the stored records.
 */
#include <string>
#include <vector>

#include "com/security/model/NewsVO.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"
#include "services/NewsItem.h"
#include "services/NewsView.h"
#include "services/PortalSpinner.h"
#include "support/SceneChecks.h"
#include "tests/services/payment/PaymentFixture.h"
#include "ui/LabelUtil.h"

namespace paymenttest {
namespace {

class Notices : public PaymentTest {
public:
    void SetUp() override {
        PaymentTest::SetUp();
        UserVO::userId = 77;
    }
    // The scene holds the view once it is added; tests keep the result in a RefPtr so that
    // removeFromParent() does not end it while they still use it.
    NewsView* open() {
        NewsView* view = NewsView::create(nullptr);
        scene->addChild(view, 1000, 46322);
        view->show(true);
        return view;
    }
    // An answer for the texts only; the list keeps its own.
    void answerDetail(const std::string& body) {
        fake->scriptPrefix("http://" + ApiPortal::domain + "/kAqVEVyRuf?method=get_notify_detail",
                           portalAnswer(body));
    }
    // A text given here counts as already loaded: notice(1, "short") has isLoadDetail true,
    // notice(2) has it false.
    static st_newsdata notice(int id, const std::string& desc = "") {
        st_newsdata n;
        n.id = id;
        n.title = "notice " + std::to_string(id);
        n.desc = desc;
        n.isLoadDetail = !desc.empty();
        return n;
    }
};

// The token must be escaped, because a raw "&" would end the sk parameter early: "t k&=" goes out
// as t%20k%26%3D. Whole addresses are compared, so the order of the parameters is fixed too, and
// it differs between the two calls.
TEST_F(Notices, PlainGetsCarryEscapedTokenAndVersion) {
    ApiPortal::domain = "md.test";
    UserVO::setToken("t k&=");
    EXPECT_EQ(NewsView::listUrl(),
              "http://md.test/kAqVEVyRuf?method=get_notify&deviceId=custome&os=1&sk=t%20k%26%3D&v=");
    EXPECT_EQ(NewsView::detailUrl(12),
              "http://md.test/"
              "kAqVEVyRuf?method=get_notify_detail&deviceId=custome&sk=t%20k%26%3D&notify_id=12&os=1&v=");
    UserVO::setToken("plain");
    EXPECT_EQ(queryValue(NewsView::listUrl(), "sk"), "plain");
}

TEST_F(Notices, ListAnswers) {
    // The body and fail fields make up the scripted answer; the fields after them are what the
    // view must show and store.
    struct Row {
        const char* what;
        std::string body;
        bool fail;
        std::string dialog;
        size_t records;
        bool empty, fetched, detailAsked;
    };
    // Three titles with id 11 twice leave two records. An empty list still counts as fetched,
    // while a refusal, a lost answer or broken JSON leaves the flag down, so that the next opening
    // asks again. For ec -7 a fixed message replaces the portal's own text.
    const std::vector<Row> rows = {
        {"titles", R"({"ec":0,"da":[{"id":11,"title":"a"},{"id":12,"title":"b"},{"id":11,"title":"again"}]})",
         false, "", 2, false, true, true},
        {"empty", R"({"ec":0,"da":[]})", false, "", 0, true, true, false},
        {"refused", R"({"ec":-2,"msg":"no notices today"})", false, "no notices today", 0, false, false,
         false},
        {"session over", R"({"ec":-7,"msg":"x"})", false, "c_m1012", 0, false, false, false},
        {"no answer", "", true, "c_m12a", 0, false, false, false},
        {"broken", "{\"ec\":0,", false, "c_m12a", 0, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Without this reset the flag raised by the first row would keep the later rows from
        // sending a list request.
        NewsVO::notifyData.clear();
        NewsVO::isRequestListNotify = false;
        DialogManager::getIns()->clearAllDialog();
        answer(row.body, row.fail);
        eng::RefPtr<NewsView> view = open();
        // The spinner is checked before delivery, while the list request is still open.
        EXPECT_TRUE(PortalSpinner::isShown(view->getPanel()));
        ASSERT_EQ(fake->requests().size(), 1u);
        EXPECT_EQ(fake->requests()[0].tag, "news_list");
        ASSERT_TRUE(deliverAll());
        frame();
        // The dialog column holds either a message key or plain portal text, and both go through
        // messageText().
        EXPECT_EQ(openDialog(), testsupport::messageText(row.dialog));
        EXPECT_EQ(NewsVO::notifyData.size(), row.records);
        EXPECT_EQ(view->getEmptyLabel()->isVisible(), row.empty);
        EXPECT_EQ(NewsVO::isRequestListNotify, row.fetched);
        const auto requests = fake->requests();
        // The size is tested first, so that a row with a single request never indexes a second
        // one.
        EXPECT_EQ(requests.size() > 1 && queryValue(requests[1].url, "notify_id") == "11", row.detailAsked);
        view->removeFromParent();
    }
}

TEST_F(Notices, ReadMarksAndTheSecondOpening) {
    NewsVO::notifyData.clear();
    NewsVO::isRequestListNotify = false;
    answer(R"({"ec":0,"da":[{"id":11,"title":"a"},{"id":12,"title":"b"}]})");
    // Added after answer(), which resets the transport and would wipe this narrower prefix.
    answerDetail(R"({"ec":0,"da":{"id":11,"desc":"first text","link":"","fid":""}})");
    eng::RefPtr<NewsView> view = open();
    ASSERT_TRUE(deliverAll());
    // A second delivery is needed because the text request is only sent while the list answer is
    // being handled.
    ASSERT_TRUE(deliverAll());
    frame();
    // Showing the first row's text marks 11 as read; 12 stays unread until it is touched.
    EXPECT_TRUE(NewsVO::isReadNewsId(11));
    EXPECT_FALSE(NewsVO::isReadNewsId(12));
    EXPECT_EQ(view->getTextLabel()->getString(), "first text");
    EXPECT_EQ(view->getSelectedRow(), 0);
    // The selected row takes the read colour at once; another row only when rebuilt.
    auto* second = dynamic_cast<NewsItem*>(view->getTable()->cellAtIndex(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getTitleLabel()->getColor(), eng::Color3B(255, 255, 255));
    fake->reset();
    answerDetail(R"({"ec":0,"da":{"id":12,"desc":"second","link":"http://x/y","fid":"-1"}})");
    view->tableCellTouched(view->getTable(), second);
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(second->getTitleLabel()->getColor(), eng::Color3B(10, 255, 171));
    EXPECT_TRUE(NewsVO::isReadNewsId(12));
    EXPECT_NE(view->getTextLabel()->getChildByTag(NewsView::kLinkMenuTag), nullptr);
    hostCalls.clear();
    view->onClickLink(nullptr);
    ASSERT_EQ(hostCalls.size(), 1u);
    // A fid of "-1" counts as no page, so the link goes out with function 13 like a plain address.
    EXPECT_NE(hostCalls[0].find("\"functionName\":13"), std::string::npos);
    // A text answer for a notice no longer listed is dropped.
    fake->reset();
    answerDetail(R"({"ec":0,"da":{"id":99,"desc":"gone"}})");
    view->requestDetail(99);
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(view->getTextLabel()->getString(), "");
    view->removeFromParent();

    // The second opening asks nothing: both texts are stored.
    fake->reset();
    // NewsVO still has the fetched flag up and both records, and row 0 is selected again, hence
    // "first text".
    eng::RefPtr<NewsView> again = open();
    frame();
    EXPECT_TRUE(fake->requests().empty());
    EXPECT_EQ(again->getTextLabel()->getString(), "first text");
}

TEST_F(Notices, ScrollLocks) {
    // The list stays locked up to and including four rows; five is the first count that scrolls.
    for (size_t n : {0u, 4u, 5u, 9u}) EXPECT_EQ(NewsView::listLocked(n), n <= 4) << n;
    NewsVO::isRequestListNotify = true;
    NewsVO::notifyData = {notice(1, "short")};
    eng::RefPtr<NewsView> view = open();
    EXPECT_FALSE(view->getTextScroll()->isDragEnabled());
    EXPECT_FALSE(view->getTable()->isDragEnabled());
    std::string longText;
    for (int i = 0; i < 60; ++i) longText += "line " + std::to_string(i) + "\n";
    // Five notices are one more than the locked count, and sixty lines overflow the text area. The
    // first notice has its text, so opening the view needs no portal answer.
    NewsVO::notifyData = {notice(1, longText), notice(2), notice(3), notice(4), notice(5)};
    eng::RefPtr<NewsView> tall = open();
    EXPECT_TRUE(tall->getTextScroll()->isDragEnabled());
    EXPECT_TRUE(tall->getTable()->isDragEnabled());
}

TEST_F(Notices, LinksOpenAsPageOrAddress) {
    struct Row {
        std::string fid;
        std::string call;
    };
    // An empty fid and "-1" both open the bare address through function 13; a real one such as
    // "4242" switches to function 11.
    for (const Row& row : std::vector<Row>{
             {"", "\"functionName\":13"}, {"-1", "\"functionName\":13"}, {"4242", "\"functionName\":11"}}) {
        SCOPED_TRACE(row.fid);
        st_newsdata n = notice(1, "text");
        n.link = "http://127.0.0.1/page";
        n.fid = row.fid;
        NewsVO::isRequestListNotify = true;
        NewsVO::notifyData = {n};
        eng::RefPtr<NewsView> view = open();
        // Cleared after opening, so that the count below covers the click alone.
        hostCalls.clear();
        view->onClickLink(nullptr);
        ASSERT_EQ(hostCalls.size(), 1u);
        EXPECT_NE(hostCalls[0].find(row.call), std::string::npos) << hostCalls[0];
        view->removeFromParent();
    }
}

}  // namespace
}  // namespace paymenttest
