/*
 * Checks the history list and its rows, and that a set of service popups can be built and added to
 * a running scene. The fixture starts a new scene and fills the static PaymentVO tables, from
 * which a row turns its vendor and item ids into text. The list takes its rows from the shared
 * vector HistoryVO::data, so the tests write that vector first and then call reloadData. Frames
 * are advanced by hand with stepFrame.
 */
#include <gtest/gtest.h>

#include <string>

#include "com/security/model/HistoryVO.h"
#include "com/security/model/PaymentVO.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/EmailView.h"
#include "services/GiftCard.h"
#include "services/HistoryView.h"
#include "services/IapHelp.h"
#include "services/NewsView.h"
#include "services/PaymentPopupView.h"
#include "services/VendorPayment.h"
#include "services/VoteView.h"
#include "services/thuongngayView.h"
#include "support/DevAssets.h"
#include "support/LogCapture.h"
#include "support/ModuleTest.h"
#include "support/TestDirector.h"

namespace {

st_History row(int id, int vendor, int item, int status, const std::string& created) {
    st_History h;
    h.id = id;
    h.vendor_id = vendor;
    h.item_id = item;
    h.status = status;
    h.created_time = created;
    return h;
}

class HistoryList : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        testsupport::ModuleTest::SetUp();
        // The list is sized by its panel picture.
        static bool loaded = false;
        // The flag is static, so the asset group is loaded once per test process, before the first
        // scene is built, and later tests reuse it.
        if (!loaded) {
            loaded = true;
            testsupport::loadDevAssets({"quorbellogin"});
        }
        eng::Label::setDeterministicMetrics(true);
        testsupport::resetDirector();
        scene = eng::Scene::create();
        director()->runWithScene(scene.get());
        director()->stepFrame(0);
        // Vendor 1 and award 7 are the ids that rows can resolve here; a row with other ids gets
        // the fallback text, as RowTexts shows.
        PaymentVO::vendor_reward = {{1, "Viettel"}};
        st_Payment award;
        award.id = 7;
        award.p = 50000;
        award.g = 60000;
        PaymentVO::listAward.push_back(award);
    }
    void TearDown() override {
        // The fixture's own reference to the scene is dropped before the base class tears down
        // what it set up.
        scene.reset();
        testsupport::ModuleTest::TearDown();
        eng::Label::setDeterministicMetrics(false);
    }
    static eng::Director* director() { return eng::Director::getInstance(); }

    // Gives null when the table has no cell at that index or the cell is of another type, so
    // callers assert on it before use.
    HistoryItem* cell(HistoryView* view, unsigned idx) {
        return dynamic_cast<HistoryItem*>(view->getTable()->cellAtIndex(idx));
    }

    eng::RefPtr<eng::Scene> scene;
};

TEST_F(HistoryList, ReloadShowsEveryNewRowFromTheTop) {
    // A list opened over the rows of an earlier answer, then reloaded with the new answer's.
    HistoryVO::data = {row(1, 1, 7, 0, "old")};
    HistoryView* view = HistoryView::create();
    scene->addChild(view, 998, HistoryView::kTag);
    director()->stepFrame(0);
    ASSERT_NE(cell(view, 0), nullptr);

    // The new answer has more rows than the old one and puts id 3 first. Index 0 must therefore
    // show "t3" and not the "old" text of the cell that stood there before.
    HistoryVO::data = {row(3, 1, 7, 1, "t3"), row(2, 9, 8, 2, "t2"), row(1, 1, 7, 0, "t1")};
    view->reloadData();
    director()->stepFrame(0);
    ASSERT_EQ(view->getTable()->getUsedCells().size(), 3u);
    for (unsigned i = 0; i < 3; ++i) ASSERT_NE(cell(view, i), nullptr) << i;
    // The y axis points up, so a greater y means that row 0 lies above row 1.
    EXPECT_GT(cell(view, 0)->getPosition().y, cell(view, 1)->getPosition().y);
    EXPECT_EQ(cell(view, 0)->getCreatedLabel()->getString(), "t3");

    HistoryVO::data.clear();
    view->reloadData();
    EXPECT_TRUE(view->getTable()->getUsedCells().empty());
}

TEST_F(HistoryList, RowTexts) {
    struct Case {
        st_History input;
        std::string prize;
        std::string status;
        bool detail;
    };
    using testsupport::messageText;
    const std::string vnd = messageText("c_vnd");
    // A status the table has no text for shows its key (and logs it once).
    testsupport::LogCapture log;
    // Award 7 has p = 50000, printed with dots as 50.000. Row 3 uses vendor 5 and item 99, which
    // the tables lack, and so reads "Unknow 0". Of the four statuses tried, 1 is the one that
    // offers details.
    const Case cases[] = {
        {row(1, 1, 7, 1, "a"), "Viettel 50.000" + vnd, messageText("t_m_stt_1"), true},
        {row(2, 1, 7, 2, "b"), "Viettel 50.000" + vnd, messageText("t_m_stt_2"), false},
        {row(3, 5, 99, 0, "c"), "Unknow 0" + vnd, messageText("t_m_stt_0"), false},
        {row(4, 1, 7, -1, "d"), "Viettel 50.000" + vnd, "t_m_stt_-1", false},
    };
    // One item serves all cases in turn, so setData must overwrite what the previous case left,
    // including the detail flag that the first case turned on.
    HistoryItem* item = HistoryItem::create(eng::Size(1180, 60));
    for (const Case& c : cases) {
        item->setData(c.input);
        EXPECT_EQ(item->getCreatedLabel()->getString(), c.input.created_time);
        EXPECT_EQ(item->getPrizeLabel()->getString(), c.prize);
        EXPECT_EQ(item->getStatusLabel()->getString(), c.status);
        EXPECT_EQ(item->hasDetail(), c.detail);
    }
}

TEST_F(HistoryList, PopupsCanBeCreatedAndAdded) {
    eng::Node* popups[] = {EmailView::create(nullptr),
                           NewsView::create(nullptr),
                           VoteView::create(nullptr),
                           GiftCard::create(),
                           PaymentPopupView::create(),
                           VendorPayment::create(),
                           IapHelp::create("http://127.0.0.1/x.png", 1),
                           thuongngayView::create()};
    for (eng::Node* popup : popups) {
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
    }
    director()->stepFrame(0);
    // Counted after a frame has run, so a popup that removed itself while starting up would make
    // this fall short of 8.
    EXPECT_EQ(scene->getChildrenCount(), 8u);
}

}  // namespace
