/*
 * Checks the exchange of gold for phone cards: the order form, the list of earlier exchanges, the
 * detail popup of one card and its use as a top-up. GiftCard sends the order or asks for the
 * history, HistoryView shows the rows held in HistoryVO, and a row opens HistoryDetail, which can
 * send the card on as a payment. These classes share the static PaymentVO tables for names and
 * prices, which the fixture fills before each test. Requests go to a fake that records them and
 * answers when deliverAll is called.
 */
#include <string>
#include <vector>

#include "com/security/model/HistoryVO.h"
#include "com/security/model/PaymentVO.h"
#include "engine/views/EditBox.h"
#include "engine/widgets/MenuItemSprite.h"
#include "services/GiftCard.h"
#include "services/HistoryDetail.h"
#include "services/HistoryView.h"
#include "services/TitleView2.h"
#include "support/SceneChecks.h"
#include "tests/services/payment/PaymentFixture.h"

namespace paymenttest {
namespace {

class Exchange : public PaymentTest {
public:
    void SetUp() override {
        PaymentTest::SetUp();
        PaymentVO::vendor_reward = {{4, "Viettel"}, {5, "Vina"}};
        // The detail text takes its vendor name from this table, in capitals, so vendor 4 reads
        // "VIETTEL CARD" there and not "Viettel".
        PaymentVO::listVendor = {{4, "viettel card"}};
        PaymentVO::listAwardSelect = {{7, "50K"}, {8, "100K"}};
        st_Payment a;
        a.id = 7;
        a.p = 50000;
        a.g = 60000;
        st_Payment b;
        b.id = 8;
        b.p = 100000;
        // This cost lies above the largest 32-bit signed value, 2147483647, so a narrower type
        // anywhere on the way to the label would spoil the text 2.500.000.000.
        b.g = 2500000000LL;
        PaymentVO::listAward = {a, b};
    }
    GiftCard* open(const std::string& config = "{}") {
        configure(config);
        GiftCard* form = GiftCard::create();
        scene->addChild(form, 100);
        frame();
        return form;
    }
    // Vendor 4 and item 7 both exist in the tables above, so the card resolves to a full name and
    // to 50.000.
    static st_History card(int status) {
        st_History h;
        h.id = 3;
        h.vendor_id = 4;
        h.item_id = 7;
        h.pin = "PIN123";
        h.serial = "SER9";
        h.status = status;
        h.created_time = "2026-12-01 10:00";
        return h;
    }
};

TEST_F(Exchange, ChecksAndThePortalRequest) {
    struct Row {
        int vendor, prize;
        std::string dialog;
        std::string award, vendorId;
    };
    // vendor and prize are positions in the boxes, with -1 for nothing picked, while the request
    // carries ids: position 1 in both boxes must send award 8 and vendor 5. The vendor is checked
    // first, so with both missing the dialog is c_ca_5, and c_ca_6 appears only once a vendor is
    // chosen.
    const std::vector<Row> rows = {
        {-1, -1, "c_ca_5", "", ""}, {-1, 1, "c_ca_5", "", ""}, {0, -1, "c_ca_6", "", ""},
        {1, 1, "", "8", "5"},       {0, 0, "", "7", "4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.vendor) + "/" + std::to_string(row.prize));
        fake->reset();
        DialogManager::getIns()->clearAllDialog();
        answerAll(R"({"ec":0,"msg":"doi ok","da":{"g":777}})");
        eng::RefPtr<GiftCard> form = open();
        if (row.vendor >= 0) pick(form->getVendorBox(), row.vendor);
        if (row.prize >= 0) pick(form->getPrizeBox(), row.prize);
        form->onBtnClicked(nullptr);
        frame();
        if (!row.dialog.empty()) {
            EXPECT_TRUE(fake->requests().empty());
            EXPECT_EQ(openDialog(), testsupport::messageText(row.dialog));
        } else {
            ASSERT_EQ(fake->requests().size(), 1u);
            const std::string url = fake->requests()[0].url;
            EXPECT_EQ(queryValue(url, "method"), "change_award");
            EXPECT_EQ(queryValue(url, "award_id"), row.award);
            EXPECT_EQ(queryValue(url, "vendor_id"), row.vendorId);
            ASSERT_TRUE(deliverAll());
            EXPECT_EQ(openDialog(), "doi ok");
            EXPECT_EQ(UserVO::gold, 777);
        }
        // The form stays open whether the order was sent or turned down, so the test has to remove
        // it before the next row.
        EXPECT_NE(form->getParent(), nullptr);
        form->removeFromParent();
    }
}

TEST_F(Exchange, PickingAPrizeShowsItsCostOnly) {
    eng::RefPtr<GiftCard> form = open();
    EXPECT_EQ(form->getCostBox()->getPlaceHolder(), testsupport::messageText("t_m17"));
    pick(form->getPrizeBox(), 1);
    EXPECT_EQ(form->getCostBox()->getPlaceHolder(),
              testsupport::messageText("t_m17") + std::string("2.500.000.000"));
    // Picking a prize must not choose a vendor as a side effect, so sending now still asks for
    // one.
    form->onBtnClicked(nullptr);
    frame();
    EXPECT_EQ(openDialog(), testsupport::messageText("c_ca_5"));
    EXPECT_EQ(form->getPriceTable()->getRows().size(), 2u);
}

TEST_F(Exchange, ImagesFollowOffDt) {
    struct Row {
        int offDt;
        const char* title;
        const char* button;
    };
    // Values 0, 1 and 5 share one pair of images. 2 and 4 share the shop title, and 3 has a title
    // of its own but the same button as those two.
    const std::vector<Row> rows = {
        {0, "napthe/titel_doithuong.png", "napthe/btn_muaThe.png"},
        {1, "napthe/titel_doithuong.png", "napthe/btn_muaThe.png"},
        {2, "napthe/title_shop.png", "napthe/btn_muaThe_1.png"},
        {3, "napthe/titel_muathe.png", "napthe/btn_muaThe_1.png"},
        {4, "napthe/title_shop.png", "napthe/btn_muaThe_1.png"},
        {5, "napthe/titel_doithuong.png", "napthe/btn_muaThe.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.offDt);
        EXPECT_STREQ(GiftCard::titleImage(row.offDt), row.title);
        EXPECT_STREQ(GiftCard::buttonImage(row.offDt), row.button);
    }
}

TEST_F(Exchange, HistoryOpensTaggedAndAsksThroughOneRequestObject) {
    answerAll(R"({"ec":0,"msg":"","da":[{"id":3,"item_id":7,"vendor_id":4,"pin":"P","serial":"S","status":1,)"
              R"("created_time":"t1"},{"id":2,"item_id":8,"vendor_id":5,"status":2,"created_time":"t2"}]})");
    eng::RefPtr<GiftCard> form = open();
    form->onBtnHistoryClick(nullptr);
    ApiPayment* api = form->getHistoryApi();
    ASSERT_NE(api, nullptr);
    auto* list = dynamic_cast<HistoryView*>(scene->getChildByTag(HistoryView::kTag));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getZOrder(), 998);
    // The list opens at once and stays empty until the answer has been delivered.
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 0u);
    ASSERT_TRUE(deliverAll());
    frame();
    ASSERT_EQ(list->numberOfCellsInTableView(list->getTable()), 2u);
    auto* first = dynamic_cast<HistoryItem*>(list->getTable()->cellAtIndex(0));
    auto* second = dynamic_cast<HistoryItem*>(list->getTable()->cellAtIndex(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The scripted rows have status 1 and status 2, and only the first may lead to the card's
    // details.
    EXPECT_TRUE(first->getDetailButton()->isVisible());
    EXPECT_FALSE(second->getDetailButton()->isVisible());
    // The second click must use the same request object again, yet still send a request of its
    // own, which is why two are counted below.
    form->onBtnHistoryClick(nullptr);
    EXPECT_EQ(form->getHistoryApi(), api);
    ASSERT_TRUE(deliverAll());
    ASSERT_EQ(fake->requests().size(), 2u);
    for (const auto& request : fake->requests()) EXPECT_EQ(queryValue(request.url, "method"), "history");
    // The form goes; the lists stay.
    form->removeFromParent();
    EXPECT_NE(scene->getChildByTag(HistoryView::kTag), nullptr);
}

TEST_F(Exchange, CardDetailTextAndButtons) {
    struct Row {
        std::string tmpl;
        st_History input;
        std::string text;
    };
    st_History unknown = card(1);
    unknown.vendor_id = 99;
    unknown.item_id = 99;
    // Placeholders are filled in order with vendor name, amount, serial and pin, so the serial
    // comes before the pin. A fifth one, %d, has no value left and becomes empty, which leaves two
    // spaces before %x; %x is not a placeholder here and stays as written. Ids missing from the
    // tables give "UNKNOW 0".
    const std::vector<Row> rows = {
        {"%s %s VND / %s / %s", card(1), "VIETTEL CARD 50.000 VND / SER9 / PIN123"},
        {"%s %s %s %s %d %x", card(1), "VIETTEL CARD 50.000 SER9 PIN123  %x"},
        {"%s %s", unknown, "UNKNOW 0"},
        {"no placeholders", card(1), "no placeholders"},
    };
    for (const Row& row : rows) EXPECT_EQ(HistoryDetail::contentText(row.tmpl, row.input), row.text);

    for (bool payNew : {false, true}) {
        SCOPED_TRACE(payNew);
        configure(payNew ? R"({"pay_new":1})" : "{}");
        eng::RefPtr<HistoryDetail> detail = HistoryDetail::create();
        scene->addChild(detail.get(), 999);
        detail->setContent(card(1));
        EXPECT_EQ(detail->getTopUpButton() == nullptr, payNew);
        const float centre = detail->getPanel()->getContentSize().width / 2;
        // Without the top-up button the OK button sits exactly in the middle of the panel; with
        // it, OK must be somewhere else.
        EXPECT_EQ(detail->getOkButton()->getPositionX() == centre, payNew);
        detail->removeFromParent();
    }
}

TEST_F(Exchange, TopUpFromAnExchangedCard) {
    answerAll(R"({"ec":1,"msg":"nap ok","da":{"g":90000}})");
    // The row has to be in HistoryVO before reloadData, and it needs status 1 to offer its
    // details.
    HistoryVO::data = {card(1)};
    HistoryView* list = HistoryView::create();
    scene->addChild(list, 998, HistoryView::kTag);
    list->reloadData();
    frame();
    auto* row = dynamic_cast<HistoryItem*>(list->getTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    row->detailOnClick(nullptr);
    auto* detail = dynamic_cast<HistoryDetail*>(scene->getChildByTag(HistoryDetail::kTag));
    ASSERT_NE(detail, nullptr);
    // One above the list's 998, so the popup is drawn over the list it was opened from.
    EXPECT_EQ(detail->getZOrder(), 999);
    detail->onCopyClicked(nullptr);
    // The popup closes as soon as the card is sent. The test holds no reference to it, so the
    // detail pointer must not be used from here on.
    EXPECT_EQ(scene->getChildByTag(HistoryDetail::kTag), nullptr);
    ASSERT_EQ(fake->requests().size(), 1u);
    const std::string url = fake->requests()[0].url;
    EXPECT_EQ(queryValue(url, "method"), "pay_card");
    EXPECT_EQ(queryValue(url, "card_type"), "4");
    EXPECT_EQ(queryValue(url, "pin"), "PIN123");
    EXPECT_EQ(queryValue(url, "seri"), "SER9");
    ASSERT_TRUE(deliverAll());
    // The answer carries ec 1 together with the new gold in da.g, and the payment counts as
    // accepted: 90000 is stored.
    EXPECT_EQ(UserVO::gold, 90000);
    // Nothing secret reaches the log.
    EXPECT_FALSE(logContains("PIN123"));
    EXPECT_FALSE(logContains("SER9"));

    // In the new payment mode the card stays where it is.
    configure(R"({"pay_new":1})");
    // Clears the recorded pay_card request, so that the empty list checked at the end proves this
    // second popup sent nothing.
    fake->reset();
    HistoryDetail* again = HistoryDetail::create();
    scene->addChild(again, 999, HistoryDetail::kTag);
    again->setContent(card(1));
    // With pay_new set there is no top-up button to press, so the handler is called directly; it
    // must answer with the x_m42 dialog and leave the popup open.
    again->onCopyClicked(nullptr);
    frame();
    EXPECT_EQ(openDialog(), testsupport::messageText("x_m42"));
    EXPECT_NE(scene->getChildByTag(HistoryDetail::kTag), nullptr);
    EXPECT_TRUE(fake->requests().empty());
}

}  // namespace
}  // namespace paymenttest
