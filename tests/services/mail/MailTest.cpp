/*
 * Tests the mailbox with a fake HTTP client: fetching the list, opening a mail's text and topping
 * up from a card sent by mail. EmailVO holds the shared state, namely the stored mails and a flag
 * saying that the list has been fetched; it is static, so tests set it before opening a box. A
 * touched row either opens its stored text at once or asks the portal and opens when the answer
 * comes. The detail view then decides from mail type and configuration whether the card can be
 * used.
 */
#include <string>
#include <vector>

#include "com/security/model/EmailVO.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "services/EmailDetailView.h"
#include "services/EmailItem.h"
#include "services/EmailView.h"
#include "services/PortalSpinner.h"
#include "support/SceneChecks.h"
#include "tests/services/payment/PaymentFixture.h"
#include "ui/LabelUtil.h"

namespace paymenttest {
namespace {

class Mail : public PaymentTest {
public:
    // Opens the box and runs one frame so that the table has its rows. The list is requested on
    // creation unless isRequestListEmail is set, so the flag and the fake answer must be in place
    // first.
    EmailView* open() {
        EmailView* box = EmailView::create(nullptr);
        scene->addChild(box, 1000);
        box->show();
        frame();
        return box;
    }
    // Returns null while no detail view is open, which lets tests check both that one opened and
    // that none did.
    static EmailDetailView* detailOf(EmailView* box) {
        const auto found = eng::findAllOfType<EmailDetailView>(box);
        return found.empty() ? nullptr : found[0];
    }
    // Derives the texts from the id, so mail 3 carries PIN MP3 and serial MS3. The text counts as
    // loaded; a test that wants a detail request has to clear isLoadDetail.
    static st_emaildata mail(int id, int type, int status) {
        st_emaildata m;
        m.id = id;
        m.type = type;
        m.status = status;
        m.title = "mail " + std::to_string(id);
        m.desc = "text";
        m.pin = "MP" + std::to_string(id);
        m.seri = "MS" + std::to_string(id);
        m.vendor = 2;
        m.isLoadDetail = true;
        return m;
    }
};

TEST_F(Mail, ListAnswers) {
    struct Row {
        const char* what;
        std::string body;
        bool fail;
        std::string dialog;
        size_t records;
        bool empty, fetched;
    };
    // The two successful answers set the fetched flag, even with no mails in the list. The four
    // failures leave it clear and open a dialog, either with the portal's own message or with one
    // looked up by key.
    const std::vector<Row> rows = {
        {"titles", R"({"ec":0,"da":[{"id":5,"title":"a","status":0},{"id":6,"title":"b","status":-1}]})",
         false, "", 2, false, true},
        {"empty", R"({"ec":0,"da":[]})", false, "", 0, true, true},
        {"refused", R"({"ec":-3,"msg":"the box is closed"})", false, "the box is closed", 0, false, false},
        {"session over", R"({"ec":-7,"msg":"x"})", false, "c_m1012", 0, false, false},
        {"no answer", "", true, "c_m12a", 0, false, false},
        {"not an object", "[1]", false, "c_m12a", 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EmailVO::emailData.clear();
        EmailVO::isRequestListEmail = false;
        DialogManager::getIns()->clearAllDialog();
        answer(row.body, row.fail);
        eng::RefPtr<EmailView> box = EmailView::create(nullptr);
        scene->addChild(box.get(), 1000);
        // The request starts on creation, before show() is called, and the table ignores touches
        // until it is answered.
        EXPECT_TRUE(PortalSpinner::isShown(box.get()));
        EXPECT_FALSE(box->getTable()->isTouchEnabled());
        ASSERT_EQ(fake->requests().size(), 1u);
        EXPECT_EQ(queryValue(fake->requests()[0].url, "method"), "get_news");
        ASSERT_TRUE(deliverAll());
        frame();
        EXPECT_FALSE(PortalSpinner::isShown(box.get()));
        // messageText() lets the rows mix both forms: keys such as c_m1012 become their message,
        // and plain text stays as it is.
        EXPECT_EQ(openDialog(), testsupport::messageText(row.dialog));
        EXPECT_EQ(EmailVO::emailData.size(), row.records);
        EXPECT_EQ(box->numberOfCellsInTableView(box->getTable()), row.records);
        // The empty label means a fetched list without mails; after a failure it stays hidden and
        // the dialog explains instead.
        EXPECT_EQ(box->getEmptyLabel()->isVisible(), row.empty);
        EXPECT_EQ(EmailVO::isRequestListEmail, row.fetched);
        box->removeFromParent();
    }
    // Fetched once: the next box asks nothing.
    answer("{}");
    EmailVO::isRequestListEmail = true;
    eng::RefPtr<EmailView> again = open();
    EXPECT_TRUE(fake->requests().empty());
}

TEST_F(Mail, AStoredIdTakesOnlyTheNewTitle) {
    EmailVO::emailData = {mail(5, 1, 0)};
    // Mail 5 is already stored with status 0, so the answer's title is taken and its status of -1
    // ignored. Mail 7 is unknown and is appended.
    answer(R"({"ec":0,"da":[{"id":5,"title":"renamed","status":-1},{"id":7,"title":"new","status":0}]})");
    eng::RefPtr<EmailView> box = open();
    ASSERT_TRUE(deliverAll());
    ASSERT_EQ(EmailVO::emailData.size(), 2u);
    EXPECT_EQ(EmailVO::emailData[0].title, "renamed");
    EXPECT_EQ(EmailVO::emailData[0].status, 0);
    EXPECT_EQ(EmailVO::emailData[1].status, 0);
}

// Opening a mail fetches its text once, turns the row read whatever the portal says, and a
// stored text opens without a request.
TEST_F(Mail, ReadStateAndStoredTexts) {
    EmailVO::isRequestListEmail = true;
    st_emaildata unread = mail(4, 1, 0);
    unread.isLoadDetail = false;
    // Status 0 is drawn as unread with a white title, and -1 as read with a grey one.
    EmailVO::emailData = {unread, mail(3, 2, -1)};
    answer(R"({"ec":0,"da":{"id":4,"desc":"hello","type":1,"status":0}})");
    eng::RefPtr<EmailView> box = open();
    auto* row = dynamic_cast<EmailItem*>(box->getTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getTitleLabel()->getColor(), eng::Color3B(255, 255, 255));
    auto* readRow = dynamic_cast<EmailItem*>(box->getTable()->cellAtIndex(1));
    ASSERT_NE(readRow, nullptr);
    EXPECT_EQ(readRow->getTitleLabel()->getColor(), eng::Color3B(166, 166, 166));
    EXPECT_EQ(readRow->getIcon()->getColor(), eng::Color3B(0, 0, 0));

    box->tableCellTouched(box->getTable(), row);
    ASSERT_EQ(fake->requests().size(), 1u);
    EXPECT_EQ(queryValue(fake->requests()[0].url, "method"), "get_news_detail");
    EXPECT_EQ(queryValue(fake->requests()[0].url, "new_id"), "4");
    // The detail view does not exist until the answer has arrived, so nothing is shown half
    // filled.
    EXPECT_EQ(detailOf(box.get()), nullptr);
    ASSERT_TRUE(deliverAll());
    EmailDetailView* detail = detailOf(box.get());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getTextLabel()->getString(), "hello");
    EXPECT_EQ(row->getTitleLabel()->getColor(), eng::Color3B(166, 166, 166));
    // The stored text is now marked as loaded, which is what lets the next touch skip the request.
    EXPECT_TRUE(EmailVO::emailData[0].isLoadDetail);
    EXPECT_EQ(EmailVO::emailData[0].status, 0);
    EXPECT_TRUE(box->getTable()->isTouchEnabled());
    detail->closeOnClick(nullptr);

    // Clears the recorded requests, so an empty list afterwards proves that the second touch sent
    // none.
    fake->reset();
    box->tableCellTouched(box->getTable(), row);
    EXPECT_TRUE(fake->requests().empty());
    EXPECT_NE(detailOf(box.get()), nullptr);
    EXPECT_TRUE(box->getTable()->isTouchEnabled());

    // An answer for a mail no longer stored is dropped.
    detailOf(box.get())->closeOnClick(nullptr);
    // The store holds mails 4 and 3, so neither the requested id 98 nor the answered id 99 has a
    // place to put its text.
    answer(R"({"ec":0,"da":{"id":99,"desc":"gone"}})");
    box->requestDetail(98);
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(detailOf(box.get()), nullptr);
}

// The player chose the mail: every way its detail request can fail says so, and the table is
// usable again.
TEST_F(Mail, DetailAnswers) {
    struct Row {
        const char* what;
        std::string body;
        bool fail;
        std::string dialog;
        bool opened;
    };
    // The refused row shows the portal's message, while an ended session and a missing answer use
    // messages looked up by key.
    const std::vector<Row> rows = {
        {"text", R"({"ec":0,"da":{"id":4,"desc":"hello","type":1,"status":0}})", false, "", true},
        {"refused", R"({"ec":-3,"msg":"the mail is gone"})", false, "the mail is gone", false},
        {"session over", R"({"ec":-7,"msg":"x"})", false, "c_m1012", false},
        {"no answer", "", true, "c_m12a", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EmailVO::isRequestListEmail = true;
        st_emaildata unread = mail(4, 1, 0);
        unread.isLoadDetail = false;
        EmailVO::emailData = {unread};
        DialogManager::getIns()->clearAllDialog();
        answer(row.body, row.fail);
        eng::RefPtr<EmailView> box = open();
        // Called directly instead of through a row touch, so the cases test the request and its
        // answer alone.
        box->requestDetail(4);
        ASSERT_EQ(fake->requests().size(), 1u);
        ASSERT_TRUE(deliverAll());
        frame();
        EXPECT_EQ(openDialog(), testsupport::messageText(row.dialog));
        EXPECT_EQ(detailOf(box.get()) != nullptr, row.opened);
        // A failed request must leave the text marked as not loaded, or the next touch would open
        // a mail without its content.
        EXPECT_EQ(EmailVO::emailData[0].isLoadDetail, row.opened);
        EXPECT_TRUE(box->getTable()->isTouchEnabled());
        box->removeFromParent();
    }
}

TEST_F(Mail, CardMailTopUpButton) {
    struct Row {
        const char* what;
        int type;
        std::string config;
        bool topUp;
    };
    // The button needs three things together: a mail of type 2, p set to 1 and no pay_new. Each
    // later row breaks one of them.
    const std::vector<Row> rows = {
        {"card", 2, R"({"p":1})", true},
        {"no card", 1, R"({"p":1})", false},
        {"payment off", 2, R"({"p":0})", false},
        {"new payment mode", 2, R"({"p":1,"pay_new":1})", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        configure(row.config);
        eng::RefPtr<EmailDetailView> detail = EmailDetailView::create();
        scene->addChild(detail.get(), 10);
        detail->setContent(mail(1, row.type, 0));
        EXPECT_EQ(detail->getTopUpButton()->isVisible(), row.topUp);
        EXPECT_EQ(detail->getTopUpButton()->isEnabled(), row.topUp);
        const float centre = detail->getPanel()->getContentSize().width / 2;
        // When the top-up button is hidden, the OK button moves to the middle of the panel;
        // otherwise it stands off centre to leave room.
        EXPECT_EQ(detail->getOkButton()->getPositionX() == centre, !row.topUp);
        detail->removeFromParent();
    }
}

TEST_F(Mail, TopUpFromAMailedCard) {
    configure(R"({"p":1})");
    answer(R"({"ec":1,"msg":"nap ok","da":{"g":4321}})");
    eng::RefPtr<EmailDetailView> detail = EmailDetailView::create();
    scene->addChild(detail.get(), 10);
    detail->setContent(mail(3, 2, -1));
    detail->onCopyClicked(nullptr);
    // The detail closes as soon as the top-up is sent, before the answer, so the same card cannot
    // be sent twice from it.
    EXPECT_EQ(detail->getParent(), nullptr);
    ASSERT_EQ(fake->requests().size(), 1u);
    const std::string url = fake->requests()[0].url;
    EXPECT_EQ(queryValue(url, "method"), "pay_card");
    EXPECT_EQ(queryValue(url, "card_type"), "2");
    EXPECT_EQ(queryValue(url, "pin"), "MP3");
    EXPECT_EQ(queryValue(url, "seri"), "MS3");
    // The mail's vendor, PIN and serial go out as they are, and no price is sent with them.
    EXPECT_EQ(url.find("card_price"), std::string::npos);
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(openDialog(), "nap ok");
    // Gold ends at exactly the g of the answer, 4321.
    EXPECT_EQ(UserVO::gold, 4321);
    // The PIN was part of the request address but must not show up in the log.
    EXPECT_FALSE(logContains("MP3"));
}

}  // namespace
}  // namespace paymenttest
