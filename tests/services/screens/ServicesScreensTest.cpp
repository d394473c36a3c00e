#include <gtest/gtest.h>

#include <string>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EncryptContent.h"
#include "com/security/model/HistoryVO.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/UserVO.h"
#include "engine/base/FileUtils.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "engine/views/EditBox.h"
#include "services/GiftCard.h"
#include "services/HistoryDetail.h"
#include "services/HistoryView.h"
#include "services/PaymentPopupView.h"
#include "services/VendorPayment.h"
#include "support/ModuleTest.h"
#include "support/ScreenShots.h"
#include "support/TestDirector.h"
#include "ui/SelectBoxUtil.h"

namespace {

// The lobby background in a fresh director, with the message table and the loading sheets, and
// a payment catalogue as a login answer leaves it.
class ServicesScene : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        testsupport::resetDirector();
        EncryptContent content;  // fills the folder and sheet lists
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setResourceRoot(std::string(TEST_BINARY_DIR) + "/assets/");
        files->setSearchPaths(EncryptContent::folderRes);
        files->setResourcePassword(ModuleSettings::kResourcePassword);
        eng::TextureCache::setProtectedTextureKey(ModuleSettings::kTextureKey);
        for (const std::string& sheet : EncryptContent::packListLoading)
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        ASSERT_TRUE(ConfigLoader::getInstance()->loadLookupData());
        scene = eng::Scene::create();
        director()->runWithScene(scene.get());
        eng::Sprite* background = eng::Sprite::create("game_list/bg.jpg");
        background->setPosition(640, 360);
        scene->addChild(background);
        UserVO::setGold(1250000);

        PaymentVO::listVendor = {{1, "Viettel"}, {2, "Mobifone"}, {3, "Vinaphone"}};
        PaymentVO::vendor_reward = {{1, "Viettel"}, {2, "Mobifone"}};
        PaymentVO::listCard.clear();
        PaymentVO::listAward.clear();
        PaymentVO::listAwardSelect.clear();
        const int64_t prices[] = {10000, 20000, 50000, 100000, 200000, 500000};
        int id = 1;
        for (int64_t p : prices) {
            st_Payment card;
            card.p = p;
            card.g = p * 12 / 10;
            PaymentVO::listCard.push_back(card);
            st_Payment award;
            award.id = id;
            award.p = p;
            award.g = p * 13 / 10;
            PaymentVO::listAward.push_back(award);
            PaymentVO::listAwardSelect.push_back({id++, std::to_string(p / 1000) + "K"});
        }
    }
    void TearDown() override {
        scene.reset();
        ModuleTest::TearDown();
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    // A full second, so opening animations have ended.
    static void frame() { director()->advance(1.0f, 1 / 60.f); }
    static void pick(SelectBoxUtil* box, int index) {
        box->selectedIndex = index;
        if (box->delegate) box->delegate->onSelectItem(box, index);
    }

    eng::RefPtr<eng::Scene> scene;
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
    form->onBtnNapIAP(nullptr);
    save("services_iap_packages.png");
    form->removeFromParent();

    ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(
        R"({"p":1,"pay_new":1,"pay_note":"Chọn đúng mệnh giá thẻ.",)"
        R"("pay_amount":[{"id":1,"amount":[10000,20000,50000,100000]}]})"));
    VendorPayment* newMode = VendorPayment::create();
    scene->addChild(newMode, 100);
    pick(newMode->getVendorBox(), 0);
    save("services_card_topup_new_mode.png");
}

TEST_F(ServicesScreens, ExchangeHistoryAndCardDetail) {
    GiftCard* form = GiftCard::create();
    scene->addChild(form, 100);
    pick(form->getVendorBox(), 0);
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
    st_History pending = card;
    pending.id = 1;
    pending.item_id = 1;
    pending.status = 0;
    pending.created_time = "2026-12-18 21:40";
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

}  // namespace
