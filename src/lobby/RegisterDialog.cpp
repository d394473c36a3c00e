/*
 * Builds the registration form and passes its three texts to a RegisterLogic, which checks them,
 * sends them and reports back through onRegisterResponse. The dialog holds a reference to that
 * logic from the end of init to its destructor. Success is passed on to the opener through
 * m_delegate; the back button simply removes the dialog.
 */
#include "lobby/RegisterDialog.h"

#include "com/security/model/ConfigLoader.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "lobby/AccountBox.h"
#include "lobby/RegisterDialogDelegate.h"
#include "lobby/RegisterLogic.h"
#include "ui/ButtonUtil.h"
#include "ui/LabelUtil.h"

using eng::Color3B;
using eng::Vec2;

namespace {
const Color3B kPressedTint(166, 166, 166);
constexpr const char* kTextFont = "fonts/UTMNeoSansIntelBold.ttf";
constexpr float kFontSize = 24;
}  // namespace

RegisterDialog* RegisterDialog::create() {
    return eng::createRef<RegisterDialog>();
}

// Also copes with an init that stopped early, when the logic and some or all of the boxes are
// still null.
RegisterDialog::~RegisterDialog() {
    if (m_logic) {
        // A registration still in flight keeps the logic alive; it must not call a freed dialog.
        m_logic->setDelegate(nullptr);
        m_logic->release();
    }
    // A box that something else still holds must not report its next return to a destroyed dialog.
    for (eng::EditBox* box : {m_userName, m_password, m_passwordAgain})
        if (box) box->setDelegate(nullptr);
}

eng::EditBox* RegisterDialog::createBox(float x, float y, const char* placeholderKey) {
    return createAccountBox(this, this, x, y, 73, placeholderKey);
}

bool RegisterDialog::init() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 200), win.width, win.height)) return false;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    const float cx = win.width / 2;

    eng::Menu* menu = eng::Menu::create();
    menu->setAnchorPoint(Vec2(0, 0));
    menu->setPosition(0, 0);
    // The cover claims every touch, so the buttons need a priority apart from it: -2000 against
    // the cover's -1999.
    menu->setTouchPriority(kControlTouchPriority);
    addChild(menu);

    eng::Sprite* title = eng::Sprite::create("login/text_dangky.png");
    title->setAnchorPoint(Vec2(0.5f, 0.5f));
    title->setPosition(cx, 558);
    addChild(title);

    m_registerButton = ButtonUtil::createButtonWithImage("login/bt_dangky2.png", kPressedTint, this,
                                                         menu_selector(RegisterDialog::onRegisterClicked));
    // Anchored at the middle of the bottom edge, so both buttons stand on y 136 whatever their
    // heights. In a window 1280 wide, cx is 640 and they centre on 775 and 505.
    m_registerButton->setAnchorPoint(Vec2(0.5f, 0));
    m_registerButton->setPosition(cx + 135, 136);
    menu->addChild(m_registerButton);
    m_backButton = ButtonUtil::createButtonWithImage("login/btn_quayLai.png", this,
                                                     menu_selector(RegisterDialog::onBackClicked));
    m_backButton->setAnchorPoint(Vec2(0.5f, 0));
    m_backButton->setPosition(cx - 135, 136);
    menu->addChild(m_backButton);

    m_userName = createBox(cx, 418, "c_m21");
    m_userName->setInputFlag(eng::EditBox::SENSITIVE);
    m_password = createBox(cx, 330, "c_m22");
    m_password->setInputFlag(eng::EditBox::PASSWORD);
    m_passwordAgain = createBox(cx, 243, "c_m24");
    m_passwordAgain->setInputFlag(eng::EditBox::PASSWORD);

    // Each hint lies 94 below the y of its box: 418 - 94 = 324, 330 - 94 = 236 and 243 - 94 = 149.
    // Moving a box means moving its hint as well.
    const float hintY[3] = {324, 236, 149};
    for (int i = 0; i < 3; ++i) {
        m_hints[i] =
            LabelUtil::createLabelUtil("", static_cast<int>(kFontSize), Color3B(255, 255, 255), kTextFont);
        if (!m_hints[i]) return false;
        m_hints[i]->setAnchorPoint(Vec2(0, 0));
        m_hints[i]->setPosition(35, hintY[i]);
        addChild(m_hints[i]);
    }

    m_logic = RegisterLogic::create();
    m_logic->setDelegate(this);
    // create returns an autoreleased object; without this reference the logic could be gone before
    // the first click. The destructor gives it back.
    m_logic->retain();
    return true;
}

// Needs a completed init, since the logic and boxes are used without null checks. The texts go
// over unchanged; checking them is left to the logic.
void RegisterDialog::onRegisterClicked(eng::Ref* /*sender*/) {
    m_logic->sendRegister(m_userName->getText(), m_password->getText(), m_passwordAgain->getText());
}

void RegisterDialog::onBackClicked(eng::Ref* /*sender*/) {
    removeFromParent();
}

void RegisterDialog::onRegisterResponse(bool ok, std::string /*token*/) {
    // A refusal needs nothing here because the logic has already shown its message, and the typed
    // texts stay for another try.
    if (ok && m_delegate) m_delegate->onRegisterSucess();
}

// Clears all three hints, whichever box returned.
void RegisterDialog::editBoxReturn(eng::EditBox* /*box*/) {
    for (LabelUtil* hint : m_hints) hint->setString("");
}

bool RegisterDialog::onTouchBegan(eng::Touch* /*touch*/) {
    return true;
}
