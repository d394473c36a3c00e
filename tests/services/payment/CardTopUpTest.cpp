/*
 * Exercises the card top-up form from its input check to the portal's answer, then the price table
 * and the in-app packages. CardEntry::check() is tested alone first; the CardTopUp tests then
 * build a VendorPayment on the fixture's scene, fill it through pick() and type(), and press its
 * button. An accepted form sends one pay_card request, whose scripted answer sets the dialog and
 * the gold. Configuration, vendor list, gold and dialogs are shared statics or singletons, so the
 * loops put back what a former row could leave behind.
 */
#include <string>
#include <vector>

#include "PaymentFixture.h"
#include "com/security/model/PaymentVO.h"
#include "engine/label/Label.h"
#include "engine/widgets/MenuItemSprite.h"
#include "services/CardEntry.h"
#include "services/PaymentPopupView.h"
#include "services/TitleItem2.h"
#include "services/TitleView2.h"
#include "services/VendorPayment.h"
#include "support/SceneChecks.h"

namespace paymenttest {
namespace {

// One string right at the length limit of 20 and one just over it.
const std::string k20(20, '7');
const std::string k21(21, '7');

// Checks run in a fixed order: vendor, empty pin, empty serial, then length, and only the first
// failure is reported. Trimming comes before them, so blanks alone count as empty, and a pin of 24
// characters with two blanks on each side passes as 20.
TEST(CardEntryCheck, FirstFailingCheckAndTrimmedFields) {
    struct Row {
        bool vendor;
        std::string pin, serial;
        std::string key, pinSent, serialSent;
    };
    const std::vector<Row> rows = {
        {false, "123", "456", "c_ca_5", "123", "456"},
        {false, "", "", "c_ca_5", "", ""},
        {true, "", "", "c_ca_7", "", ""},
        {true, " \t\r\n", "456", "c_ca_7", "", "456"},
        {true, "123", "\n", "c_ca_8", "123", ""},
        {true, k20, k20, "", k20, k20},
        {true, k21, "1", "c_ca_9", k21, "1"},
        {true, "1", k21, "c_ca_9", "1", k21},
        {true, " \t" + k20 + "\r\n", "  AB ", "", k20, "AB"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pin + "/" + row.serial);
        // The check trims its arguments in place, so it works on copies and the row keeps its raw
        // text.
        std::string pin = row.pin;
        std::string serial = row.serial;
        EXPECT_EQ(CardEntry::check(row.vendor, pin, serial), row.key);
        // The trimmed fields are compared only for rows with a vendor.
        if (row.vendor) {
            EXPECT_EQ(pin, row.pinSent);
            EXPECT_EQ(serial, row.serialSent);
        }
    }
}

class CardTopUp : public PaymentTest {
public:
    // Both modes carry the same amounts, three for vendor 1 and one for vendor 2; only pay_new
    // decides whether the form has an amount box.
    static std::string config(bool newMode) {
        return std::string(R"({"p":1,"dis_iap":0,"pay_note":"note",)") + (newMode ? R"("pay_new":1,)" : "") +
               R"("pay_amount":[{"id":1,"amount":[10000,20000,50000]},{"id":2,"amount":[100000]}]})";
    }
    // The vendor list is set after configure(), because a configuration brings its own payment
    // catalogue, and before create(), so that the form is built from both.
    VendorPayment* open(bool newMode) {
        configure(config(newMode));
        PaymentVO::listVendor = {{1, "Viettel"}, {2, "Mobifone"}};
        VendorPayment* form = VendorPayment::create();
        scene->addChild(form, 100);
        frame();
        return form;
    }
};

// Without a game server the card goes to the portal; what the form refuses never leaves it.
TEST_F(CardTopUp, PortalRoadChecksAndParameters) {
    struct Row {
        const char* what;
        bool newMode;
        int vendor, amount;  // -1: no pick
        std::string pin, serial;
        std::string dialog;  // "" sent
        std::string cardPrice;
    };
    // Each refused row breaks one rule, except "empty pin first", where both fields are empty and
    // the pin's message must win. In old mode the amount is never asked for; in new mode picking
    // index 1 of vendor 1 sends 20000.
    const std::vector<Row> rows = {
        {"old mode", false, 0, -1, " 1234 ", "SE9", "", ""},
        {"no vendor", false, -1, -1, "1", "2", "c_ca_5", ""},
        {"empty pin first", false, 1, -1, "", "", "c_ca_7", ""},
        {"empty serial", false, 1, -1, "1", " ", "c_ca_8", ""},
        {"pin too long", false, 1, -1, k21, "2", "c_ca_9", ""},
        {"exactly 20", false, 1, -1, k20, k20, "", ""},
        {"new mode with amount", true, 0, 1, "1", "2", "", "20000"},
        {"new mode without amount", true, 0, -1, "1", "2", "c_ca_6", ""},
        {"new mode no vendor", true, -1, -1, "1", "2", "c_ca_5", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // answerAll() only adds a script, so the former row's requests and answers have to go
        // first.
        fake->reset();
        DialogManager::getIns()->clearAllDialog();
        answerAll(R"({"ec":1,"msg":"ok","da":{"g":5000}})");
        eng::RefPtr<VendorPayment> form = open(row.newMode);
        EXPECT_EQ(form->getAmountBox() != nullptr, row.newMode);
        // A box with -1 is left untouched, which is how the rows with no vendor or no amount come
        // about.
        if (row.vendor >= 0) pick(form->getVendorBox(), row.vendor);
        if (row.amount >= 0) pick(form->getAmountBox(), row.amount);
        type(form->getPinBox(), row.pin);
        type(form->getSerialBox(), row.serial);
        form->onBtnClicked(nullptr);
        frame();
        EXPECT_NE(form->getParent(), nullptr);
        // A refused form must leave the transport with no request at all; the rest of the loop is
        // for sent cards.
        if (!row.dialog.empty()) {
            EXPECT_TRUE(fake->requests().empty());
            EXPECT_EQ(openDialog(), testsupport::messageText(row.dialog));
            form->removeFromParent();
            continue;
        }
        ASSERT_EQ(fake->requests().size(), 1u);
        const std::string url = fake->requests()[0].url;
        EXPECT_EQ(queryValue(url, "method"), "pay_card");
        // The vendors have ids 1 and 2 in list order, so the picked index plus one is the id:
        // index 0 sends card_type 1.
        EXPECT_EQ(queryValue(url, "card_type"), std::to_string(row.vendor + 1));
        // The request carries trimmed text, " 1234 " going out as "1234", while the box itself
        // keeps the blanks.
        EXPECT_EQ(queryValue(url, "pin"), StringUtil::trim(row.pin));
        EXPECT_EQ(queryValue(url, "seri"), StringUtil::trim(row.serial));
        // The parameter's presence is tested apart from its value, since queryValue() gives an
        // empty string in old mode as well.
        EXPECT_EQ(url.find("card_price=") != std::string::npos, row.newMode);
        EXPECT_EQ(queryValue(url, "card_price"), row.cardPrice);
        ASSERT_TRUE(deliverAll());
        EXPECT_EQ(openDialog(), "ok");
        EXPECT_EQ(UserVO::gold, 5000);
        // The fields keep their text.
        EXPECT_EQ(form->getPinBox()->getText(), row.pin);
        // Back to a value other than 5000, so that the next row's gold has to come from its own
        // answer.
        UserVO::gold = 1000;
        form->removeFromParent();
    }
}

// A row's id in the amount box is the amount itself, so index 2 of the first vendor reads 50000. A
// change of vendor must clear the index and bring back the prompt; otherwise index 2 would point
// past the second vendor's single amount.
TEST_F(CardTopUp, AnotherVendorDropsTheAmountPick) {
    eng::RefPtr<VendorPayment> form = open(true);
    pick(form->getVendorBox(), 0);
    pick(form->getAmountBox(), 2);
    EXPECT_EQ(form->getAmountBox()->getSelectData().id, 50000);
    // The second vendor has one amount: the old third row does not exist any more.
    pick(form->getVendorBox(), 1);
    EXPECT_EQ(form->getAmountBox()->selectedIndex, -1);
    EXPECT_EQ(form->getAmountBox()->getBoxLabel()->getString(), testsupport::messageText("t_m16"));
    type(form->getPinBox(), "1");
    type(form->getSerialBox(), "2");
    form->onBtnClicked(nullptr);
    frame();
    EXPECT_EQ(openDialog(), testsupport::messageText("c_ca_6"));
    EXPECT_TRUE(fake->requests().empty());
    // A vendor with no amounts leaves nothing to pick.
    PaymentVO::listVendor.push_back({9, "Vina"});
    form->getVendorBox()->setData(PaymentVO::listVendor);
    pick(form->getVendorBox(), 2);
    EXPECT_EQ(form->getAmountBox()->getSelectData().id, -1);
}

TEST_F(CardTopUp, PortalAnswers) {
    struct Row {
        const char* what;
        std::string body;
        bool fail;
        std::string dialog;
        int64_t gold;
    };
    // Only ec 1 counts as a top-up: with ec 0 the gold of 9 is ignored and stays 1000. The
    // accepted amount of 3000000000 does not fit in 32 bits, so it also checks that gold is read
    // as a 64-bit number. An answer without ec is treated like a lost one.
    const std::vector<Row> rows = {
        {"accepted", R"({"ec":1,"msg":"nap ok","da":{"g":3000000000}})", false, "nap ok", 3000000000LL},
        {"ec 0 is no top-up", R"({"ec":0,"msg":"pending","da":{"g":9}})", false, "pending", 1000},
        {"refused", R"({"ec":-2,"msg":"the card is wrong"})", false, "the card is wrong", 1000},
        {"session over", R"({"ec":-7,"msg":"expired"})", false, "c_m1012", 1000},
        {"no answer", "", true, "c_m1015", 1000},
        {"no ec", R"({"msg":"x"})", false, "c_m1015", 1000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fake->reset();
        DialogManager::getIns()->clearAllDialog();
        UserVO::gold = 1000;
        fake->scriptPrefix("http://", portalAnswer(row.body, row.fail));
        eng::RefPtr<VendorPayment> form = open(false);
        pick(form->getVendorBox(), 0);
        type(form->getPinBox(), "1");
        type(form->getSerialBox(), "2");
        form->onBtnClicked(nullptr);
        // Touches stay blocked from the click until the answer has been handled, on failed answers
        // too.
        EXPECT_TRUE(WaitingScreen::isDisableTouch);
        ASSERT_TRUE(deliverAll());
        EXPECT_FALSE(WaitingScreen::isDisableTouch);
        EXPECT_EQ(openDialog(), testsupport::messageText(row.dialog));
        EXPECT_EQ(UserVO::gold, row.gold);
        form->removeFromParent();
    }
}

// The price table and the package labels over configuration arrays of any length.
TEST_F(CardTopUp, PriceTableAndPackagesOverArraysOfAnyLength) {
    // Chosen around the five package slots: none, one short, exact and more than fit.
    for (size_t n : {0u, 4u, 5u, 9u}) {
        SCOPED_TRACE(n);
        std::vector<st_Payment> rows;
        std::vector<int> iap, usd;
        for (size_t i = 0; i < n; ++i) {
            st_Payment row;
            // Row i holds (i + 1) times the base, so the first row is 10000 for 12000 gold.
            row.p = 10000 * static_cast<int64_t>(i + 1);
            row.g = 12000 * static_cast<int64_t>(i + 1);
            rows.push_back(row);
            iap.push_back(static_cast<int>(1000 * (i + 1)));
            usd.push_back(static_cast<int>(22000 * (i + 1)));
        }
        PaymentVO::listCard = rows;
        eng::RefPtr<VendorPayment> form = open(false);
        TitleView2* table = form->getPriceTable();
        ASSERT_EQ(table->numberOfCellsInTableView(table->getTable()), n);
        if (n > 0) {
            auto* first = dynamic_cast<TitleItem2*>(table->tableCellAtIndex(table->getTable(), 0));
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->getPriceLabel()->getString(), "10.000" + testsupport::messageText("c_vnd"));
            EXPECT_EQ(first->getGoldLabel()->getString(), "12.000");
        }
        form->removeFromParent();

        const std::vector<std::string> prices = PaymentPopupView::priceTexts(usd);
        const std::vector<std::string> golds = PaymentPopupView::goldTexts(iap);
        // Both lists have five texts whatever the input. With four amounts the last slot has an
        // empty price and "100" as gold; with nine the last four amounts are dropped.
        ASSERT_EQ(prices.size(), 5u);
        ASSERT_EQ(golds.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(prices[i].empty(), i >= n);
            EXPECT_EQ(golds[i] == "100", i >= n);
        }
        if (n > 0) {
            EXPECT_EQ(prices[0], "22.000\nVND");
        }
    }
}

// The same package 3 is sold as product 3 when dis_iap is 0 and as product 8 when it is 2. With 1
// the popup does not open and a message is shown instead.
TEST_F(CardTopUp, InAppButtonAndPackages) {
    struct Row {
        int disIap;
        bool popup;
        std::string product;
    };
    for (const Row& row :
         std::vector<Row>{{0, true, R"(["p",3])"}, {1, false, ""}, {2, true, R"(["p",8])"}}) {
        SCOPED_TRACE(row.disIap);
        hostCalls.clear();
        eng::RefPtr<VendorPayment> form = open(false);
        // Applied after open(), which loads a configuration with dis_iap 0; the button has to
        // follow the value in force at the click.
        configure(R"({"dis_iap":)" + std::to_string(row.disIap) +
                  R"(,"iap":[1,2,3,4,5,6],"iap_usd":[7],"sims":"http://h/"})");
        form->onBtnNapIAP(nullptr);
        const auto popups = eng::findAllOfType<PaymentPopupView>(form.get());
        ASSERT_EQ(popups.size(), row.popup ? 1u : 0u);
        if (!row.popup) {
            EXPECT_TRUE(sceneShows(testsupport::messageText("c_m122")));
        } else {
            PaymentPopupView* popup = popups[0];
            EXPECT_EQ(popup->getGoldLabels().size(), 5u);
            popup->onPaymentPackage(popup->getPackage(3));
            ASSERT_EQ(hostCalls.size(), 1u);
            EXPECT_NE(hostCalls[0].find(row.product), std::string::npos) << hostCalls[0];
            popup->onClickHelp(nullptr);
            ASSERT_EQ(hostCalls.size(), 2u);
            EXPECT_NE(hostCalls[1].find("http://h/"), std::string::npos);
            // Neither the purchase nor the help call closes the popup.
            EXPECT_EQ(popup->getParent(), form.get());
        }
        form->removeFromParent();
        director()->advance(4.0f, portaltest::kFrame);
    }
}

}  // namespace
}  // namespace paymenttest
