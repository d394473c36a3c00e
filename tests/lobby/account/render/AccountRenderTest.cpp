#include <gtest/gtest.h>

#include <string>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EncryptContent.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/UserVO.h"
#include "engine/base/FileUtils.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "engine/views/EditBox.h"
#include "engine/widgets/MenuItemSprite.h"
#include "lobby/ChangePasswordLayout.h"
#include "lobby/ChuyenXuPopup.h"
#include "lobby/KetSatView.h"
#include "lobby/LoginInRegisterFake.h"
#include "support/AssetSceneTest.h"
#include "support/ModuleTest.h"
#include "support/ScreenShots.h"
#include "support/TestDirector.h"

namespace {

// The loading background in a fresh director, with the lookup data and the loading sheets the
// account screens draw from.
class AccountScene : public testsupport::AssetSceneTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(openScene("login/background.jpg"));
        UserVO::setGold(1250000);
        UserVO::setKGold(300000);
    }
};

// The account screens drawn off-screen over the loading background, as PNGs under the build
// folder's screens/.
class AccountRenderTest : public testsupport::OffscreenTest<AccountScene> {};
// A picture rasterises the last of its second of frames, not all sixty.
static_assert(testsupport::SplitsLastFrame<AccountScene>::value);

TEST_F(AccountRenderTest, LoginPanelPasswordTransferAndSafeBox) {
    LoginInRegisterFake* panel = LoginInRegisterFake::create();
    panel->setPosition(1280 - LoginInRegisterFake::kWidth - 60, 0);
    scene->addChild(panel);
    panel->getUserNameBox()->setText("lan");
    panel->getPasswordBox()->setText("secret");
    save("account_login_panel.png");
    panel->showRegister();
    save("account_register_panel.png");
    panel->removeFromParent();

    ChangePasswordLayout* password = ChangePasswordLayout::create();
    scene->addChild(password, 1000);
    password->getCurrentBox()->setText("old_1");
    save("account_change_password.png");
    password->removeFromParent();

    ChuyenXuPopup* transfer = ChuyenXuPopup::create();
    scene->addChild(transfer, 1);
    transfer->getReceiverBox()->setText("1002");
    transfer->getAmountBox()->setText("50000");
    save("account_transfer.png");
    transfer->removeFromParent();

    KetSatView* safe = KetSatView::create(nullptr);
    scene->addChild(safe, 1);
    safe->onPaymentPackage(safe->getPresetButton(2));
    save("account_safe_box.png");
}

}  // namespace
