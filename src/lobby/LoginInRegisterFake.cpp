/*
 * Builds a panel that shares one set of text boxes between a login form and a registration form.
 * Button handlers pass the typed text to the login or registration logic, and the answers return
 * through the delegate methods. A success from either logic ends in joinGameList(), which loads
 * the sprite sheets and pushes the lobby scene. The panel holds a reference to both logics and
 * must detach itself from them before it dies.
 */
#include "lobby/LoginInRegisterFake.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EncryptContent.h"
#include "com/security/model/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "lobby/AccountBox.h"
#include "lobby/GameListScene.h"
#include "lobby/LoginLogic.h"
#include "lobby/RegisterLogic.h"
#include "ui/ButtonUtil.h"
#include "ui/DialogUtil.h"

using eng::Color3B;
using eng::Vec2;

namespace {
const Color3B kPressedTint(166, 166, 166);
// 470 / 2 = 235; the button columns at 135 to either side therefore lie at x = 100 and x = 370.
constexpr float kCentreX = LoginInRegisterFake::kWidth / 2;
}  // namespace

LoginInRegisterFake* LoginInRegisterFake::create() {
    return eng::createRef<LoginInRegisterFake>();
}

LoginInRegisterFake::~LoginInRegisterFake() {
    // A request still in flight keeps a logic alive: it must neither call this panel nor take
    // social-login answers meant for a living screen.
    if (m_loginLogic) {
        // The delegate is cleared before the release, because the release need not destroy the
        // logic: an answer arriving later then finds no delegate to call.
        m_loginLogic->setDelegate(nullptr);
        m_loginLogic->stopListening();
        m_loginLogic->release();
    }
    // The null checks matter when init() returned false early: neither the logics nor the boxes
    // exist by then.
    if (m_registerLogic) {
        m_registerLogic->setDelegate(nullptr);
        m_registerLogic->release();
    }
    for (eng::EditBox* box : {m_userName, m_password, m_passwordAgain})
        if (box) box->setDelegate(nullptr);
}

eng::EditBox* LoginInRegisterFake::createBox(float x, float y, const char* placeholderKey) {
    return createAccountBox(this, this, x, y, 81, placeholderKey);
}

bool LoginInRegisterFake::init() {
    const float height = eng::Director::getInstance()->getWinSize().height;
    if (!initWithColor(eng::Color4B(0, 0, 0, 0), kWidth, height)) return false;
    // The panel takes touches at -1999 and its menu at -2000. Keep the two values distinct and in
    // this order, since the panel's own area also covers its buttons.
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);

    eng::Menu* menu = eng::Menu::create();
    menu->setAnchorPoint(Vec2(0, 0));
    menu->setPosition(0, 0);
    menu->setTouchPriority(kControlTouchPriority);
    addChild(menu);

    m_registerTitle = eng::Sprite::create("login/text_dangky.png");
    m_loginTitle = eng::Sprite::create("login/text_dangnhap.png");
    // Checked before the loop, which uses both titles without a test.
    if (!m_registerTitle || !m_loginTitle) return false;
    for (eng::Sprite* title : {m_registerTitle, m_loginTitle}) {
        title->setAnchorPoint(Vec2(0.5f, 0.5f));
        title->setPosition(kCentreX, 558);
        addChild(title);
    }

    struct ButtonRow {
        eng::MenuItemSprite** slot;
        const char* image;
        Color3B pressed;
        eng::SEL_MenuHandler selector;
        float x, y;
    };
    // Each row names the member to fill, so one loop can build all the buttons. Register and back
    // share the height 136 with the social button, which showRegister() hides to make room for
    // them.
    const ButtonRow rows[] = {
        {&m_registerButton, "login/bt_dangky2.png", kPressedTint,
         menu_selector(LoginInRegisterFake::onRegisterClicked), kCentreX + 135, 136},
        {&m_backButton, "login/btn_quayLai.png", kPressedTint,
         menu_selector(LoginInRegisterFake::onBackClicked), kCentreX - 135, 136},
        {&m_loginButton, "login/bt_dangnhap.png", kPressedTint,
         menu_selector(LoginInRegisterFake::onLoginClicked), kCentreX + 135, 233},
        {&m_switchButton, "login/bt_dangky.png", kPressedTint,
         menu_selector(LoginInRegisterFake::onSwitchToRegisterClicked), kCentreX - 135, 233},
        {&m_socialButton, "login/facebook.png", Color3B(255, 255, 255),
         menu_selector(LoginInRegisterFake::onSocialClicked), kCentreX, 136},
    };
    for (const ButtonRow& row : rows) {
        eng::MenuItemSprite* button =
            ButtonUtil::createButtonWithImage(row.image, row.pressed, this, row.selector);
        // Failing here leaves the later slots null, so the panel must not be shown or switched
        // after init() has returned false.
        if (!button) return false;
        button->setAnchorPoint(Vec2(0.5f, 0));
        button->setPosition(row.x, row.y);
        menu->addChild(button);
        *row.slot = button;
    }

    m_userName = createBox(kCentreX, 418, "c_m21");
    m_userName->setInputFlag(eng::EditBox::SENSITIVE);
    m_password = createBox(kCentreX, 330, "c_m22");
    m_password->setInputFlag(eng::EditBox::PASSWORD);
    // At 243 this box lies in the band of the login form's buttons, which start at 233. It is
    // meant for the registration form only, and showLogin() hides it.
    m_passwordAgain = createBox(kCentreX, 243, "c_m24");
    m_passwordAgain->setInputFlag(eng::EditBox::PASSWORD);

    m_registerLogic = RegisterLogic::create();
    m_registerLogic->setDelegate(this);
    m_registerLogic->retain();
    m_loginLogic = LoginLogic::create();
    m_loginLogic->setDelegate(this);
    // LoginLogic::create() returns an autoreleased object, so without this reference the member
    // would dangle once the pool is drained. The destructor gives the reference back.
    m_loginLogic->retain();

    // Must come last: showLogin() touches the titles, boxes and buttons without null checks.
    showLogin();
    return true;
}

// Only visibility changes; the boxes keep their text, so a name typed in one form is still there
// after switching to the other.
void LoginInRegisterFake::showLogin() {
    m_loginTitle->setVisible(true);
    m_registerTitle->setVisible(false);
    m_userName->setVisible(true);
    m_password->setVisible(true);
    m_passwordAgain->setVisible(false);
    m_loginButton->setVisible(true);
    m_switchButton->setVisible(true);
    m_socialButton->setVisible(true);
    m_registerButton->setVisible(false);
    m_backButton->setVisible(false);
}

void LoginInRegisterFake::showRegister() {
    m_loginTitle->setVisible(false);
    m_registerTitle->setVisible(true);
    m_userName->setVisible(true);
    m_password->setVisible(true);
    m_passwordAgain->setVisible(true);
    m_socialButton->setVisible(false);
    m_registerButton->setVisible(true);
    m_backButton->setVisible(true);
}

void LoginInRegisterFake::joinGameList() {
    if (!m_sheetsAdded) {
        for (const std::string& sheet : EncryptContent::packListInGame)
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        // Set before the scene is built, so a new attempt after a failed GameListScene::create()
        // does not load the sheets again.
        m_sheetsAdded = true;
    }
    GameListScene* lobby = GameListScene::create();
    // On failure the panel stays on screen and the player can try again.
    if (!lobby) {
        ENG_LOGE("LoginInRegisterFake: the lobby scene could not be built");
        return;
    }
    ENG_LOGI("LoginInRegisterFake: logged in: handing over to the lobby");
    eng::Director::getInstance()->pushScene(lobby);
}

void LoginInRegisterFake::onLoginClicked(eng::Ref* /*sender*/) {
    m_loginLogic->login(m_userName->getText(), m_password->getText());
    SoundManager::playButtonClick();
}

void LoginInRegisterFake::onSwitchToRegisterClicked(eng::Ref* /*sender*/) {
    showRegister();
}

void LoginInRegisterFake::onRegisterClicked(eng::Ref* /*sender*/) {
    m_registerLogic->sendRegister(m_userName->getText(), m_password->getText(), m_passwordAgain->getText());
}

void LoginInRegisterFake::onBackClicked(eng::Ref* /*sender*/) {
    showLogin();
}

void LoginInRegisterFake::onSocialClicked(eng::Ref* /*sender*/) {}

// The id is not needed here: LoginLogic has already stored the user and the session in UserVO
// before it makes this call.
void LoginInRegisterFake::onLoginSuccess(int /*userId*/) {
    joinGameList();
}

void LoginInRegisterFake::onTokenLoginSuccess(int /*userId*/) {
    joinGameList();
}

// LoginLogic also calls this when the portal refuses a typed login, after it has opened a dialog
// with the portal's message.
void LoginInRegisterFake::onTokenLoginFailed() {
    showLogin();
}

void LoginInRegisterFake::onFaceboolLogin() {
    joinGameList();
}

void LoginInRegisterFake::onNetworkProblem() {
    DialogUtil::showMessageDialog(ConfigLoader::getInstance()->CFS("c_m1015"));
}

void LoginInRegisterFake::onRegisterResponse(bool ok, std::string /*token*/) {
    // A refusal changes nothing on the panel, so the registration form keeps its contents for
    // another try.
    if (ok) joinGameList();
}

bool LoginInRegisterFake::onTouchBegan(eng::Touch* touch) {
    // Only touches on the panel: the loading screen's support button beside it stays usable.
    const Vec2 p = convertTouchToNodeSpace(touch);
    const eng::Size size = getContentSize();
    // The edges count as inside: with a width of 470, a touch at x = 470 is claimed and one at x =
    // 471 is passed on. A hidden panel claims nothing.
    return isVisible() && p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}
