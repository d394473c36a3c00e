/*
 * Draws the service screens over the lobby background and saves each as a picture: top-up, prize
 * exchange, history, mail, notices, event rewards, gift code, daily gift, jackpot history and
 * start-up gift. ServicesScene fills the payment lists first; each test then sets the remaining
 * model data, creates the view, adds it to the scene and calls save(). Data has to be in place
 * before a view is built or reloaded, because the views draw from static model classes. The
 * pictures are not compared here; the assertions cover only the configuration and the delivery of
 * answers.
 */
#include <gtest/gtest.h>

#include <string>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/EncryptContent.h"
#include "com/security/model/HistoryVO.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/UserVO.h"
#include "engine/base/FakeHttpTransport.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HttpClient.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "engine/views/EditBox.h"
#include "services/EmailDetailView.h"
#include "services/EmailView.h"
#include "services/Gift.h"
#include "services/GiftCard.h"
#include "services/GiftCodeView.h"
#include "services/HistoryDetail.h"
#include "services/HistoryView.h"
#include "services/HuDetailView.h"
#include "services/NewsView.h"
#include "services/PaymentPopupView.h"
#include "services/VendorPayment.h"
#include "services/VoteView.h"
#include "services/thuongngayView.h"
#include "support/AssetSceneTest.h"
#include "support/FrameWait.h"
#include "support/ModuleTest.h"
#include "support/ScreenShots.h"
#include "support/TestDirector.h"
#include "ui/SelectBoxUtil.h"

namespace {

// The lobby background in a fresh director, with the message table and the loading sheets, and
// a payment catalogue as a login answer leaves it.
class ServicesScene : public testsupport::AssetSceneTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // A failure inside the helper would only return from the helper; the wrapper ends SetUp()
        // as well, so nothing goes on without a scene.
        ASSERT_NO_FATAL_FAILURE(openScene("game_list/bg.jpg"));
        UserVO::setGold(1250000);

        PaymentVO::listVendor = {{1, "Viettel"}, {2, "Mobifone"}, {3, "Vinaphone"}};
        PaymentVO::vendor_reward = {{1, "Viettel"}, {2, "Mobifone"}};
        // The lists are static and filled by push_back below, so rows from an earlier test would
        // otherwise stay in front.
        PaymentVO::listCard.clear();
        PaymentVO::listAward.clear();
        PaymentVO::listAwardSelect.clear();
        const int64_t prices[] = {10000, 20000, 50000, 100000, 200000, 500000};
        int id = 1;
        for (int64_t p : prices) {
            st_Payment card;
            card.p = p;
            // Multiplying first keeps the fraction in whole numbers: 10000 gives 12000 here and
            // 13000 as an award, whereas 12 / 10 alone would round down to 1.
            card.g = p * 12 / 10;
            PaymentVO::listCard.push_back(card);
            st_Payment award;
            award.id = id;
            award.p = p;
            award.g = p * 13 / 10;
            PaymentVO::listAward.push_back(award);
            // The select row takes the same id as the award above, and only then does the counter
            // move on: 10000 is id 1 with the label "10K", 500000 is id 6 with "500K".
            PaymentVO::listAwardSelect.push_back({id++, std::to_string(p / 1000) + "K"});
        }
    }

    // The index is set before the delegate is told, so that a handler reading the box sees the new
    // row. A box without a delegate just keeps the index.
    static void pick(SelectBoxUtil* box, int index) {
        box->selectedIndex = index;
        if (box->delegate) box->delegate->onSelectItem(box, index);
    }
};

// The portal forms drawn off-screen over the lobby background, as PNGs under screens/.
class ServicesScreens : public testsupport::OffscreenTest<ServicesScene> {};

TEST_F(ServicesScreens, TopUpFormsAndPackages) {
    ASSERT_TRUE(
        ConfigLoader::getInstance()->applyRemoteConfig(R"({"p":1,"iap":[10000,22000,55000,120000,300000],)"
                                                       R"("iap_usd":[10000,20000,50000,100000,200000]})"));
    VendorPayment* form = VendorPayment::create();
    scene->addChild(form, 100);
    form->getSerialBox()->setText("10001234567");
    form->getPinBox()->setText("123456789012");
    save("services_card_topup.png");
    // The package popup opens over the form, so the second picture shows both, and removing the
    // form clears the scene for the next one.
    form->onBtnNapIAP(nullptr);
    save("services_iap_packages.png");
    form->removeFromParent();

    // The second configuration switches pay_new on and must come before create(), since the form
    // decides on its amount box when it is built.
    ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(
        R"({"p":1,"pay_new":1,"pay_note":"Chọn đúng mệnh giá thẻ.",)"
        R"("pay_amount":[{"id":1,"amount":[10000,20000,50000,100000]}]})"));
    VendorPayment* newMode = VendorPayment::create();
    scene->addChild(newMode, 100);
    // Row 0 is the vendor with id 1, the only one with amounts in this configuration.
    pick(newMode->getVendorBox(), 0);
    save("services_card_topup_new_mode.png");
}

TEST_F(ServicesScreens, ExchangeHistoryAndCardDetail) {
    GiftCard* form = GiftCard::create();
    scene->addChild(form, 100);
    pick(form->getVendorBox(), 0);
    // Row 2 of the prizes is 50000, labelled "50K".
    pick(form->getPrizeBox(), 2);
    save("services_prize_exchange.png");

    st_History card;
    card.id = 2;
    card.vendor_id = 1;
    card.item_id = 3;
    card.pin = "712345678901";
    card.serial = "10009988776";
    card.status = 1;
    card.created_time = "2026-12-20 09:15";
    // Copied from the finished card, so pin and serial stay filled; only id, item, status and time
    // differ, giving the list one row of each status.
    st_History pending = card;
    pending.id = 1;
    pending.item_id = 1;
    pending.status = 0;
    pending.created_time = "2026-12-18 21:40";
    // Set before the list is created and reloaded, as the rows come from this static list.
    HistoryVO::data = {card, pending};
    HistoryView* list = HistoryView::create();
    scene->addChild(list, 998, HistoryView::kTag);
    list->reloadData();
    save("services_exchange_history.png");

    HistoryDetail* detail = HistoryDetail::create();
    scene->addChild(detail, 999, HistoryDetail::kTag);
    detail->show();
    detail->setContent(card);
    save("services_card_detail.png");
}

TEST_F(ServicesScreens, MailNoticesEventsAndDailyGift) {
    // This test scripts no portal answers, so the mails are written straight into the model and
    // flagged as loaded.
    EmailVO::isRequestListEmail = true;
    st_emaildata card;
    card.id = 3;
    card.type = 2;
    card.title = "Thẻ cào tặng bạn";
    card.desc = "Chúc mừng! Bạn nhận được một thẻ cào 50.000 VNĐ. Nạp ngay vào tài khoản.";
    card.pin = "712345678901";
    card.seri = "10009988776";
    card.vendor = 1;
    card.isLoadDetail = true;
    // A copy with another type and status -1, so that the box shows two kinds of row.
    st_emaildata read = card;
    read.id = 2;
    read.type = 1;
    read.title = "Chào mừng bạn đến với cổng game";
    read.status = -1;
    EmailVO::emailData = {card, read};
    // Also supplies the seven daily gift amounts for the last picture of this test.
    ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(
        R"({"p":1,"er":1,"daily_gift":[1000,2000,3000,5000,10000,20000,50000]})"));
    EmailView* box = EmailView::create(nullptr);
    scene->addChild(box, 1000);
    box->show();
    save("services_mail_box.png");
    EmailDetailView* detail = EmailDetailView::create();
    detail->setContent(card);
    // Added to the mail box rather than the scene, so it is drawn on top and leaves together with
    // the box.
    box->addChild(detail, 10);
    save("services_mail_card.png");
    box->removeFromParent();

    // With the flag up the view takes the stored notices and asks the portal for nothing.
    NewsVO::isRequestListNotify = true;
    NewsVO::notifyData.clear();
    // Six rows are more than the four that keep the list locked. Only the first notice has a link,
    // and since the view opens on row 0, the picture includes it.
    for (int i = 0; i < 6; ++i) {
        st_newsdata n;
        n.id = 11 + i;
        n.title = "Sự kiện cuối tuần số " + std::to_string(i + 1);
        n.desc = "Nạp thẻ cuối tuần nhận thêm 20% vàng. Chi tiết xem tại trang sự kiện.";
        n.link = i == 0 ? "http://127.0.0.1/su-kien" : "";
        n.isLoadDetail = true;
        NewsVO::notifyData.push_back(n);
    }
    NewsView* news = NewsView::create(nullptr);
    scene->addChild(news, 1000, 46322);
    news->show(true);
    save("services_notices.png");
    news->removeFromParent();

    PaymentVO::listEventReward = {{1, 3000}, {2, 5000}};
    // One reward of each state, with ids matching the two amounts above.
    NewsVO::event_rewards = {{1, true}, {2, false}};
    VoteView* vote = VoteView::create(nullptr);
    scene->addChild(vote, 100);
    vote->show();
    save("services_event_rewards.png");
    vote->removeFromParent();

    GiftCodeView* code = GiftCodeView::create();
    scene->addChild(code, 100);
    code->getCodeBox()->setText("VIP2026");
    save("services_gift_code.png");
    code->removeFromParent();

    // Set before create(), so that the daily gift view is built with this value.
    UserVO::setDLogin(3);
    thuongngayView* daily = thuongngayView::create();
    scene->addChild(daily, 10001);
    save("services_daily_gift.png");
}

// The jackpot view gets its rows from the portal, so this test installs its own fake transport;
// the gift popup after it needs none.
TEST_F(ServicesScreens, JackpotHistoryAndGiftPopup) {
    auto transport = std::make_unique<eng::FakeHttpTransport>();
    eng::FakeHttpTransport::Answer a;
    std::string rows;
    for (int i = 0; i < 11; ++i) {
        // The comma goes in front of every row but the first, which keeps the array valid JSON
        // with no comma at the end.
        if (!rows.empty()) rows += ",";
        // The remainder keeps the day to two digits: rows 0 to 9 fall on the 20th to the 29th, and
        // row 10 is back on the 20th. The money value of 2500000000 is beyond a signed 32-bit
        // number.
        rows += R"({"time":"2026-12-2)" + std::to_string(i % 10) + R"( 20:00","dname":"Cao thủ )" +
                std::to_string(i + 1) +
                R"(","bet":1000,"money":2500000000,"totalMoney":123456789,"game":"Poker","idx":)" +
                std::to_string(i) + "}";
    }
    a.body = R"({"ec":0,"da":{"history":[)" + rows + "]}}";
    transport->scriptPrefix("http://", a);
    // Installed before the view is created, so that its request already meets the scripted answer.
    eng::HttpClient::getInstance()->setTransport(std::move(transport));
    HuDetailView* jackpot = HuDetailView::create();
    scene->addChild(jackpot, 1000);
    // The rows arrive only with the answer, so the picture has to wait for the delivery.
    ASSERT_TRUE(testsupport::deliverAll(std::chrono::seconds(2), 1 / 60.f));
    save("services_jackpot_history.png");
    jackpot->removeFromParent();
    // The fake was moved into the client, so dropping the client keeps the scripted answers away
    // from whatever runs next.
    eng::HttpClient::destroyInstance();

    Gift* gift = Gift::create(Gift::kStartUp, 0);
    scene->addChild(gift, 1000);
    save("services_start_up_gift.png");
}

}  // namespace
