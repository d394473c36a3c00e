/*
 * Shows a password form over a dimmed screen and carries the change through to the new session
 * token. A press on the confirm button runs checkInput on the three texts; a failure shows its
 * message, otherwise a request goes to the portal and a waiting screen opens. onRegisterResponse
 * closes that screen, then either reports the error and leaves the form open or stores the token
 * and removes the form. The entries are trimmed with one character set, both when checked and when
 * sent.
 */
#include "lobby/ChangePasswordLayout.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/ButtonUtil.h"
#include "ui/DialogUtil.h"
#include "ui/StringUtil.h"
#include "ui/WaitingScreen.h"

using eng::Color3B;
using eng::Vec2;

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
// The one refusal code that gets a text of its own; other non-zero codes show the message the
// portal sent.
constexpr int kSessionExpired = -7;

// For message keys only, which are looked up first. Text from the portal is already readable and
// goes straight to the dialog.
void showKey(const char* key) {
    DialogUtil::showMessageDialog(ConfigLoader::getInstance()->CFS(key));
}
}  // namespace

const std::string ChangePasswordLayout::kAllowedChars =
    "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM1234567890_";

ChangePasswordLayout* ChangePasswordLayout::create() {
    return eng::createRef<ChangePasswordLayout>();
}

// The boxes were given a plain pointer to this layer, so it is taken back in case a box outlives
// it. Boxes are null when init failed before making them.
ChangePasswordLayout::~ChangePasswordLayout() {
    for (eng::EditBox* box : {m_current, m_new, m_confirm})
        if (box) box->setDelegate(nullptr);
}

// Builds one hidden-text box, centred across the background. The background must exist already, as
// it supplies the width and becomes the parent; y is measured in its coordinates.
eng::EditBox* ChangePasswordLayout::createBox(float y, const char* placeholderKey) {
    eng::EditBox* box =
        eng::EditBox::create(eng::Size(353, 64), eng::Scale9Sprite::create("napthe/bg_text.png"));
    box->setAnchorPoint(Vec2(0.5f, 0.5f));
    box->setPosition(m_background->getContentSize().width / 2, y);
    box->setPlaceHolder(ConfigLoader::getInstance()->CFS(placeholderKey));
    box->setPlaceholderFont(kFont, 22);
    box->setPlaceholderFontColor(Color3B(166, 166, 166));
    box->setFont(kFont, 23);
    box->setFontColor(Color3B(0, 0, 0));
    box->setInputFlag(eng::EditBox::PASSWORD);
    box->setReturnType(eng::EditBox::KeyboardReturnType::DONE);
    box->setDelegate(this);
    m_background->addChild(box);
    return box;
}

bool ChangePasswordLayout::init() {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size win = director->getWinSize();
    // The dark layer covers the whole window at alpha 155 of 255, so the screen behind stays
    // faintly visible.
    if (!initWithColor(eng::Color4B(0, 0, 0, 155), win.width, win.height)) return false;

    const eng::Size visible = director->getVisibleSize();
    m_background = eng::Sprite::create("bg_changepass.png");
    if (!m_background) return false;
    m_background->setPosition(visible.width / 2, visible.height / 2);
    addChild(m_background);
    const eng::Size bg = m_background->getContentSize();

    eng::Sprite* title = eng::Sprite::create("gift/text_doipass.png");
    if (!title) return false;
    title->setAnchorPoint(Vec2(0.5f, 0.5f));
    title->setPosition(bg.width / 2, bg.height - 55);
    m_background->addChild(title);

    // Placed 70 apart from top to bottom: current password, new password, new password again.
    m_current = createBox(295, "t_m45");
    m_new = createBox(225, "t_m46");
    m_confirm = createBox(155, "t_m47");

    m_menu = eng::Menu::create();
    m_menu->setAnchorPoint(Vec2(0, 0));
    m_menu->setPosition(0, 0);
    m_background->addChild(m_menu);
    m_closeButton = ButtonUtil::createButtonWithImage("napthe/bt_close.png", this,
                                                      menu_selector(ChangePasswordLayout::onQuit));
    m_okButton = ButtonUtil::createButtonWithImage("game_list/xacnhan.png", this,
                                                   menu_selector(ChangePasswordLayout::onChangePassClicked));
    // Both buttons are checked before use. A false return here leaves a partly built form, which
    // the destructor can handle.
    if (!m_closeButton || !m_okButton) return false;
    m_closeButton->setPosition(bg.width + 10, bg.height + 10);
    m_okButton->setPosition(bg.width / 2, 70);
    m_menu->addChild(m_closeButton);
    m_menu->addChild(m_okButton);

    setTouchEnabled(true);
    // Comes last because it hands the priority on to the boxes and the menu, which must exist by
    // now: the layer gets -7313 and they get -7314.
    setTouchPriority(kTouchPriority);
    return true;
}

// Keeps the controls one step apart from the layer, whose onTouchBegan claims every touch. The
// null checks allow a call before init has built the controls.
void ChangePasswordLayout::setTouchPriority(int p) {
    eng::LayerColor::setTouchPriority(p);
    for (eng::EditBox* box : {m_current, m_new, m_confirm})
        if (box) box->setTouchPriority(p - 1);
    if (m_menu) m_menu->setTouchPriority(p - 1);
}

void ChangePasswordLayout::editBoxEditingDidBegin(eng::EditBox* box) {
    box->setText(StringUtil::trim(box->getText(), kTrimSet));
}

void ChangePasswordLayout::editBoxReturn(eng::EditBox* /*box*/) {}

void ChangePasswordLayout::editBoxEditingDidEnd(eng::EditBox* /*box*/) {}

// Tests run in a fixed order and the first failure decides the message: no current password, no
// new one, the two new entries differ, then a forbidden character. "abc " and "abc" match after
// trimming, while "ab-c" entered twice gets as far as the last test and yields c_m27.
const char* ChangePasswordLayout::checkInput(const std::string& currentText, const std::string& freshText,
                                             const std::string& confirmText) {
    const std::string current = StringUtil::trim(currentText, kTrimSet);
    const std::string fresh = StringUtil::trim(freshText, kTrimSet);
    // Normalised like the new password, so a stray blank cannot make two equal entries differ.
    const std::string confirm = StringUtil::trim(confirmText, kTrimSet);
    // The current password only has to be non-empty; its characters are left for the portal to
    // judge.
    if (current.empty()) return "t_m50";
    if (fresh.empty()) return "c_m28";
    if (fresh != confirm) return "c_m29";
    // The new password is what the account will carry: every character of it must be allowed.
    if (fresh.find_first_not_of(kAllowedChars) != std::string::npos) return "c_m27";
    return nullptr;
}

// Sends the request only when checkInput returns null. The form stays open until the answer
// arrives.
void ChangePasswordLayout::onChangePassClicked(eng::Ref* /*sender*/) {
    if (const char* key = checkInput(m_current->getText(), m_new->getText(), m_confirm->getText())) {
        showKey(key);
        return;
    }
    ApiAuthen* api = ApiAuthen::create();
    api->setPath(ApiPortal::kPathAccount);
    api->setMethodName("change_password");
    // Trimmed again because checkInput worked on its own copies; the same set makes the text sent
    // equal to the text checked.
    api->putParams("curPass", StringUtil::trim(m_current->getText(), kTrimSet));
    api->putParams("newPass", StringUtil::trim(m_new->getText(), kTrimSet));
    api->sendRequest(this, httpresponse_selector(ChangePasswordLayout::onRegisterResponse));
    WaitingScreen::startWaitingScreen(WaitingScreen::kPortalTimeOut);
}

void ChangePasswordLayout::onQuit(eng::Ref* /*sender*/) {
    removeFromParent();
}

// Handles the answer from the most general failure to the most specific: unreadable, session code,
// other refusal, missing token. Only the path that passes them all closes the form.
void ChangePasswordLayout::onRegisterResponse(eng::HttpClient* /*client*/, eng::HttpResponse* response) {
    // Done before any check, since every path below returns and none may leave the waiting screen
    // up.
    WaitingScreen::stopWaitingScreen();
    ApiPortalAnswer answer;
    if (!answer.read(response, "ChangePasswordLayout")) {
        showKey("c_m12a");
        return;
    }
    if (answer.ec == kSessionExpired) {
        showKey("c_m1012");
        return;
    }
    if (answer.ec != 0) {
        ENG_LOGI("ChangePasswordLayout: refused: ec %d", answer.ec);
        DialogUtil::showMessageDialog(answer.msg);
        return;
    }
    const rapidjson::Value& da = answer.da();
    // A zero code alone is not enough; without a non-empty string there is no token to store.
    if (!da.IsString() || da.GetStringLength() == 0) {
        // The password changed but no session came back: the old token is no longer good.
        ENG_LOGW("ChangePasswordLayout: answer without a session token");
        showKey("c_m12a");
        return;
    }
    // The length is passed explicitly, so the token is copied whole even if it holds a zero byte.
    UserVO::setToken(std::string(da.GetString(), da.GetStringLength()));
    showKey("t_m49");
    // Kept as the last step, since leaving the parent may release the last reference to this
    // object.
    removeFromParent();
}

// Claiming each touch keeps it from the screen underneath.
bool ChangePasswordLayout::onTouchBegan(eng::Touch* /*touch*/) {
    return true;
}
