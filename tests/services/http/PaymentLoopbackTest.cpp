/*
 * Tests card top-up and the exchange of gold for a card along both roads, portal HTTP and game
 * socket. Without a connected socket the forms use the portal, and after connectSocket() they send
 * binary commands. The forms read their choices from static PaymentVO lists, which therefore have
 * to be filled before a form is created. Gold is checked on the client and, on the HTTP road, in
 * the portal's account as well.
 */
#include <string>
#include <vector>

#include "ServicesLoopbackFixture.h"
#include "com/security/model/HistoryVO.h"
#include "engine/label/Label.h"
#include "engine/widgets/MenuItemSprite.h"
#include "services/GiftCard.h"
#include "services/HistoryDetail.h"
#include "services/HistoryView.h"
#include "services/VendorPayment.h"
#include "support/SceneChecks.h"

namespace servicestest {
namespace {

using devportal::PortalServices;

// Adds the steps shared by the top-up tests: opening the form with a known vendor list, and
// filling and sending it.
class PaymentLoopback : public ServicesLoopback {
public:
    // The vendor list is set before create(), so the form's box has two entries to pick from. The
    // scene holds the returned form; callers keep it in a RefPtr as well, so it stays valid if it
    // leaves the scene.
    VendorPayment* openForm() {
        PaymentVO::listVendor = {{1, "Viettel"}, {2, "Mobifone"}};
        VendorPayment* form = VendorPayment::create();
        scene->addChild(form, 100);
        frame();
        return form;
    }
    // Picks the entry at index 1, which is the vendor with id 2. Old dialogs are cleared before
    // the click, so a dialog seen afterwards belongs to this send.
    void send(VendorPayment* form, const std::string& pin, const std::string& serial) {
        pick(form->getVendorBox(), 1);
        type(form->getPinBox(), pin);
        type(form->getSerialBox(), serial);
        DialogManager::getIns()->clearAllDialog();
        form->onBtnClicked(nullptr);
    }
};

TEST_F(PaymentLoopback, CardTopUpOverThePortal) {
    eng::RefPtr<VendorPayment> form = openForm();
    struct Row {
        const char* what;
        std::string pin;
        bool expire;
        std::string dialog;
        int64_t gold;
    };
    // Gold rises in the first row alone; the refused card and the ended session must leave it
    // there. The last dialog is a message key that messageText() resolves.
    const std::vector<Row> rows = {
        {"accepted", "1234 5678", false, "Nạp thẻ thành công.", kStartGold + PortalServices::kCardGold},
        {"refused", PortalServices::kRefusedPin, false, "Thẻ không hợp lệ.",
         kStartGold + PortalServices::kCardGold},
        {"session over", "1234", true, "c_m1012", kStartGold + PortalServices::kCardGold},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Ending the sessions has to come last, because the test does not log in again and later
        // sends would be refused too.
        if (row.expire) services.expireSessions();
        send(form.get(), row.pin, " SER-1\t");
        ASSERT_TRUE(deliverAll());
        EXPECT_TRUE(dialogShows(testsupport::messageText(row.dialog))) << openDialog();
        EXPECT_EQ(UserVO::gold, row.gold);
        EXPECT_EQ(services.account(lan).gold, kStartGold + PortalServices::kCardGold);
    }
    EXPECT_EQ(services.badSignatures(), 0);
    // Neither the serial nor the PIN may be logged, though both were sent.
    EXPECT_FALSE(logContains("SER-1"));
    EXPECT_FALSE(logContains("1234 5678"));
}

TEST_F(PaymentLoopback, CardTopUpOverTheSocket) {
    connectSocket();
    eng::RefPtr<VendorPayment> form = openForm();
    const size_t portalBefore = portal.requests().size();
    send(form.get(), " 12 ", "AB");
    ASSERT_TRUE(server.waitForCommand(8888));
    // Big-endian fields: four bytes for vendor id 2, then each text with a two-byte length before
    // it. The PIN typed as " 12 " arrives as two characters, so the blanks around it are trimmed
    // before the length is written.
    EXPECT_EQ(server.received().back().payload,
              (std::vector<char>{0, 0, 0, 2, 0, 2, '1', '2', 0, 2, 'A', 'B'}));
    EXPECT_TRUE(dialogShows("Nạp thẻ thành công.")) << openDialog();
    // The socket login starts at 5000000000 and the server's answer adds 12000.
    EXPECT_EQ(UserVO::gold, 5000012000LL);
    // With the socket connected, the top-up must not also go to the portal, or the card would be
    // sent twice.
    EXPECT_EQ(portal.requests().size(), portalBefore);
}

TEST_F(PaymentLoopback, ExchangeThenItsHistoryEntryLoadsTheCard) {
    PaymentVO::vendor_reward = {{1, "Viettel"}};
    PaymentVO::listVendor = {{1, "Viettel"}};
    PaymentVO::listAwardSelect = {{PortalServices::kAwardId, "50K"}};
    st_Payment award;
    award.id = PortalServices::kAwardId;
    award.p = 50000;
    award.g = PortalServices::kAwardGold;
    // The chosen prize is matched to its price through the shared id: listAwardSelect supplies the
    // entry to pick and listAward the gold it costs.
    PaymentVO::listAward = {award};
    eng::RefPtr<GiftCard> form = GiftCard::create();
    scene->addChild(form.get(), 100);
    pick(form->getVendorBox(), 0);
    pick(form->getPrizeBox(), 0);
    form->onBtnClicked(nullptr);
    ASSERT_TRUE(deliverAll());
    EXPECT_TRUE(dialogShows("Đổi thưởng thành công.")) << openDialog();
    // An exchange takes gold away and yields a card, which the history below lists first.
    EXPECT_EQ(UserVO::gold, kStartGold - PortalServices::kAwardGold);

    form->onBtnHistoryClick(nullptr);
    ASSERT_TRUE(deliverAll());
    frame();
    auto* list = dynamic_cast<HistoryView*>(scene->getChildByTag(HistoryView::kTag));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(HistoryVO::data.size(), 2u);
    EXPECT_EQ(HistoryVO::data[0].pin, "DEVPIN1");
    auto* row = dynamic_cast<HistoryItem*>(list->getTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getPrizeLabel()->getString(), "Viettel 50.000" + testsupport::messageText("c_vnd"));
    ASSERT_TRUE(row->getDetailButton()->isVisible());
    row->detailOnClick(nullptr);
    auto* detail = dynamic_cast<HistoryDetail*>(scene->getChildByTag(HistoryDetail::kTag));
    ASSERT_NE(detail, nullptr);
    // The exchange's dialog is cleared so that the text checked next comes from the top-up.
    DialogManager::getIns()->clearAllDialog();
    detail->onCopyClicked(nullptr);
    ASSERT_TRUE(deliverAll());
    EXPECT_TRUE(dialogShows("Nạp thẻ thành công.")) << openDialog();
    // The account has gone through both steps: the exchange took kAwardGold and topping up with
    // the card gave kCardGold.
    EXPECT_EQ(services.account(lan).gold,
              kStartGold - PortalServices::kAwardGold + PortalServices::kCardGold);
    const auto seen = portal.requests();
    ASSERT_FALSE(seen.empty());
    // The last request must carry the PIN taken from the history entry, which shows that the
    // top-up used that very card.
    EXPECT_NE(seen.back().query.find("pin=DEVPIN1"), std::string::npos);
    EXPECT_FALSE(logContains("DEVPIN1"));
}

TEST_F(PaymentLoopback, ExchangeOverTheSocketCarriesAZeroThirdField) {
    connectSocket();
    PaymentVO::vendor_reward = {{3, "Vina"}};
    PaymentVO::listAwardSelect = {{9, "100K"}};
    eng::RefPtr<GiftCard> form = GiftCard::create();
    scene->addChild(form.get(), 100);
    pick(form->getVendorBox(), 0);
    pick(form->getPrizeBox(), 0);
    form->onBtnClicked(nullptr);
    ASSERT_TRUE(server.waitForCommand(8900));
    // Three big-endian four-byte numbers: vendor id 3, prize id 9 and a zero. The ids are sent,
    // not the picked positions, which are both 0.
    EXPECT_EQ(server.received().back().payload, (std::vector<char>{0, 0, 0, 3, 0, 0, 0, 9, 0, 0, 0, 0}));
    EXPECT_TRUE(dialogShows("Đổi thưởng thành công.")) << openDialog();
    // The answer takes 60000 from the starting 5000000000.
    EXPECT_EQ(UserVO::gold, 4999940000LL);
}

}  // namespace
}  // namespace servicestest
