/*
 * Builds the lobby's top bar once, with the controls for every mode, and then switches modes by
 * changing what is visible. init creates the nodes and a LoginLogic that reports back through the
 * delegate callbacks; those callbacks re-read the shared values in UserVO, NewsVO and EmailVO and
 * choose a mode. Button handlers mostly open a popup on the running scene rather than on the bar,
 * so a popup can outlive the bar that opened it. Live bars are tracked in static members, which
 * the constructor, init and the destructor must keep in step.
 */
#include "lobby/HeaderLayout.h"

#include <algorithm>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/TextFormat.h"
#include "com/security/model/UserVO.h"
#include "com/security/model/VOJson.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListener.h"
#include "engine/base/HttpResponse.h"
#include "engine/base/NotificationCenter.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "lobby/ChuyenXuPopup.h"
#include "lobby/HeaderLayoutDelegate.h"
#include "lobby/KetSatView.h"
#include "lobby/LoginDialogDelegate.h"
#include "lobby/LoginLogic.h"
#include "lobby/MenuSubView.h"
#include "lobby/ProfileView.h"
#include "lobby/RankDialog.h"
#include "lobby/RegisterDialog.h"
#include "platform/FacebookInterface.h"
#include "services/EmailView.h"
#include "services/GiftCard.h"
#include "services/NewsView.h"
#include "services/PaymentPopupView.h"
#include "services/VendorPayment.h"
#include "services/VoteView.h"
#include "ui/ButtonUtil.h"
#include "ui/DialogUtil.h"
#include "ui/EngineScreenPort.h"
#include "ui/ImageCropUtil.h"
#include "ui/ImageSync.h"
#include "ui/MessageTipUtil.h"
#include "ui/StringUtil.h"
#include "ui/WaitingScreen.h"

using eng::Color3B;
using eng::Vec2;

HeaderLayout* HeaderLayout::instance = nullptr;
int HeaderLayout::instanceCount = 0;
std::vector<HeaderProfileDelegate*> HeaderLayout::m_delegates;

namespace {
const Color3B kTint(166, 166, 166);
constexpr const char* kBoldFont = "fonts/UTMNeoSansIntelBold.ttf";
constexpr const char* kAvatarMask = "game/profile/play_khung_ava.png";

eng::Scene* runningScene() {
    return eng::Director::getInstance()->getRunningScene();
}

// With no running scene the node is left without a parent, and the caller gets no sign of it.
void addToScene(eng::Node* node, int z) {
    if (eng::Scene* scene = runningScene()) scene->addChild(node, z);
}
}  // namespace

HeaderLayout* HeaderLayout::create() {
    return eng::createRef<HeaderLayout>();
}

// Registration happens here and not in init, so a bar whose init fails is counted too; the
// destructor undoes each of these steps either way.
HeaderLayout::HeaderLayout() {
    ImageSync::getIns()->registerDelegate(this);
    ++instanceCount;
    m_delegates.push_back(this);
}

// Takes the bar out of each place that holds a plain pointer to it: image loader, notifications,
// socket listener, static members and the objects that have it as delegate. A new such
// registration needs its counterpart here.
HeaderLayout::~HeaderLayout() {
    ImageSync::getIns()->unregisterDelegate(this);
    eng::NotificationCenter::getInstance()->removeObserver(this, EngineScreenPort::kGoldChanged);
    SocketListener::forgetObserver(this);
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), this), m_delegates.end());
    --instanceCount;
    // Cleared only by the bar it points to. With bars A and then B alive, instance is B: deleting
    // A leaves it alone, so a new lobby built before the old one goes keeps its bar. Deleting B
    // sets null, even if A still lives.
    if (instance == this) instance = nullptr;
    if (ApiEmail::headerLayout == this) ApiEmail::headerLayout = nullptr;
    if (m_loginLogic) {
        // A login still in flight keeps the logic alive; it must not call a freed bar.
        m_loginLogic->setDelegate(nullptr);
        m_loginLogic->release();
    }
    // The dialog hangs on the running scene, not on the bar, so it may still be open now. The weak
    // reference gives null if it has already gone.
    if (RegisterDialog* dialog = m_registerDialog.get()) dialog->setDelegate(nullptr);
    // Both boxes are still null if init returned early.
    for (eng::EditBox* box : {m_userNameBox, m_passwordBox})
        if (box) box->setDelegate(nullptr);
}

// The anchor makes x and y the top left corner of the box. The bar becomes the box's delegate,
// which the destructor has to undo.
eng::EditBox* HeaderLayout::createBox(float x, float y, int tag, const char* placeholderKey) {
    eng::EditBox* box =
        eng::EditBox::create(eng::Size(271, 65), eng::Scale9Sprite::create("login/bg_nhaptext.png"));
    box->setAnchorPoint(Vec2(0, 1));
    box->setPosition(x, y);
    box->setTag(tag);
    box->setPlaceHolder(ConfigLoader::getInstance()->CFS(placeholderKey));
    box->setPlaceholderFont(kBoldFont, 25);
    box->setPlaceholderFontColor(kTint);
    box->setFont(kBoldFont, 25);
    box->setFontColor(Color3B(0, 0, 0));
    box->setMaxLength(kMaxInput);
    box->setReturnType(eng::EditBox::KeyboardReturnType::DONE);
    box->setTouchPriority(kBoxTouchPriority);
    box->setDelegate(this);
    addChild(box);
    return box;
}

// Places one button of the icon row, which grows from right to left. x is the right edge for this
// button on entry and for the next one on return: with x at 635 and an icon 70 wide, x comes back
// as 555. A button that is switched off makes no call, so it leaves no gap in the row.
eng::MenuItemSprite* HeaderLayout::addIconButton(const char* file, eng::SEL_MenuHandler selector, float& x) {
    eng::MenuItemSprite* button = ButtonUtil::createButtonWithImage(file, kTint, this, selector);
    button->setAnchorPoint(Vec2(1, 1));
    button->setPosition(x, -15);
    m_menu->addChild(button);
    m_iconRow.push_back(button);
    x -= button->getContentSize().width + 10;
    return button;
}

// Adds a hidden badge to the button's upper right corner. For a button of 80 by 90 and a badge of
// 30 by 30 its lower left corner lies at (50, 45), so its top stays 15 below the button's top.
eng::Sprite* HeaderLayout::initNoti(eng::MenuItemSprite* button) {
    eng::Sprite* badge = eng::Sprite::create("game_list/icon_noitice.png");
    const eng::Size b = badge->getContentSize();
    const eng::Size s = button->getContentSize();
    badge->setAnchorPoint(Vec2(0, 0));
    badge->setPosition(s.width - b.width, s.height - b.height - 15);
    badge->setVisible(false);
    eng::Label* count = eng::Label::create("0", kBoldFont, 22);
    count->setColor(Color3B(255, 255, 255));
    count->setAnchorPoint(Vec2(0.5f, 0.5f));
    count->setPosition(b.width / 2, b.height / 2 + 3);
    // Tag 1 is how showBadge finds this label again; change both together.
    badge->addChild(count, 0, 1);
    button->addChild(badge, 5);
    return badge;
}

// Creates the nodes in their first positions and leaves the bar with its mode controls hidden. The
// static pointers are set before any control exists, so nothing called during the build should
// reach the bar through them and expect its controls.
bool HeaderLayout::init() {
    if (!eng::Layer::init()) return false;
    instance = this;
    ApiEmail::headerLayout = this;
    eng::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(HeaderLayout::onGoldChanged),
                                                        EngineScreenPort::kGoldChanged);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const float w = win.width;
    const float h = win.height;
    // The layout takes the bar's origin to be the middle of the screen's top edge. x runs from
    // -w/2 to w/2 and y from 0 down to -h, hence the negative offsets below.
    const float left = -w / 2;

    m_topBackground = eng::Scale9Sprite::create("game_list/bg_topmenu.png");
    m_topBackground->setAnchorPoint(Vec2(0, 1));
    m_topBackground->setPosition(left, 0);
    // Widens the background on windows longer than 16:9. A 1280x720 window has exactly that ratio
    // and keeps scale 1; 1280x576 gives 2.22 and is stretched.
    if (w / h > 16.0f / 9.0f) m_topBackground->setScaleX(1.16f);
    addChild(m_topBackground);
    m_bottomBackground = eng::Sprite::create("game_list/bg_bottom.png");
    m_bottomBackground->setOpacity(0);
    m_bottomBackground->setAnchorPoint(Vec2(1, 0));
    m_bottomBackground->setPosition(w / 2, -h);
    addChild(m_bottomBackground);

    m_menu = eng::Menu::create();
    m_menu->setPosition(0, 0);
    addChild(m_menu, 10);

    m_backButton = ButtonUtil::createButtonWithImage("game_list/btn_back.png", kTint, this,
                                                     menu_selector(HeaderLayout::onQuit));
    m_backButton->setAnchorPoint(Vec2(0, 1));
    m_backButton->setPosition(left, -15);
    const eng::Size backSize = m_backButton->getContentSize();
    m_backGlow = eng::Sprite::create("game_list/lightmenu.png");
    m_backGlow->setPosition(backSize.width + 5, backSize.height / 2 - 5);
    m_backButton->addChild(m_backGlow);
    m_menu->addChild(m_backButton);

    m_goldPill = ButtonUtil::createButtonWithImage("game_list/bg_money.png", this,
                                                   menu_selector(HeaderLayout::onShopBgClick));
    // The pill is a menu item but serves as the backdrop of the gold label, so it is disabled and
    // takes no taps.
    m_goldPill->setEnabled(false);
    m_goldPill->setAnchorPoint(Vec2(0, 1));
    m_goldPill->setPosition(left + 195, -50);
    m_menu->addChild(m_goldPill, 2);
    m_goldLabel = eng::Label::create("100.000", kBoldFont, 23);
    m_goldLabel->setColor(Color3B(255, 255, 0));
    m_goldLabel->setAnchorPoint(Vec2(0, 0.5f));
    m_goldLabel->setPosition(55, m_goldPill->getContentSize().height / 2 + 2);
    m_goldPill->addChild(m_goldLabel, 3);

    m_avatarBackground = eng::Sprite::create("game_list/bg_avatar.png");
    m_avatarBackground->setAnchorPoint(Vec2(0, 1));
    m_avatarBackground->setPosition(left + 105, -20);
    addChild(m_avatarBackground, 2);
    m_avatarBacking = eng::Sprite::create("game_list/bg_stockavatar1.png");
    m_avatarBacking->setScale(0.5f);
    m_avatarBacking->setAnchorPoint(Vec2(0, 1));
    m_avatarBacking->setPosition(left + 105, -19);
    addChild(m_avatarBacking, 10);
    m_avatarFrame = eng::Sprite::create("game_list/khungavatar.png");
    m_avatarFrame->setAnchorPoint(Vec2(0, 1));
    m_avatarFrame->setPosition(left + 105, -19);
    addChild(m_avatarFrame, 0);
    m_avatarButton = ButtonUtil::createButtonWithImage("game/profile/bg_stockavatar1.png", this,
                                                       menu_selector(HeaderLayout::onProfile));
    // Fully transparent: the button only supplies the tap area, while the picture is drawn by a
    // child of m_avatarBackground.
    m_avatarButton->setOpacity(0);
    m_avatarButton->setAnchorPoint(Vec2(0, 1));
    m_avatarButton->setPosition(m_avatarBackground->getPosition());
    // Fits the tap area to the width of the avatar background: 100 over a button 200 wide gives
    // 0.5. The test avoids a division by zero when the image has no width.
    if (m_avatarButton->getContentSize().width > 0)
        m_avatarButton->setScale(m_avatarBackground->getContentSize().width /
                                 m_avatarButton->getContentSize().width);
    m_menu->addChild(m_avatarButton, 3);

    m_nameLabel = eng::Label::create("Anonymous", kBoldFont, 23);
    m_nameLabel->setAnchorPoint(Vec2(0, 1));
    m_nameLabel->setPosition(left + 205, -15);
    addChild(m_nameLabel, 5);

    m_shopButton = ButtonUtil::createButtonWithImage("game_list/bt_napxu.png", kTint, this,
                                                     menu_selector(HeaderLayout::onShop));
    m_shopButton->setAnchorPoint(Vec2(1, 1));
    m_shopButton->setPosition(-205, -50);
    m_menu->addChild(m_shopButton, 2);

    // The remote switches are read once, during the build. A button that is off stays a null
    // pointer for the bar's whole life, and a later change of the configuration shows up only in a
    // bar built after it.
    const RemoteConfig& config = ConfigLoader::getInstance()->getRemoteConfig();
    // Zero leaves the exchange button out. Other values just pick its picture: 2 and 4 share one,
    // 3 has its own, and the rest, such as 1, take the default.
    if (config.off_dt != 0) {
        const char* file = (config.off_dt == 2 || config.off_dt == 4) ? "game_list/icon_shop_1.png"
                           : config.off_dt == 3                       ? "game_list/icon_muathe.png"
                                                                      : "game_list/icon_shop.png";
        m_changeCardButton =
            ButtonUtil::createButtonWithImage(file, kTint, this, menu_selector(HeaderLayout::onChangeCard));
        m_changeCardButton->setAnchorPoint(Vec2(0.5f, 1));
        m_changeCardButton->setPosition(10, -30);
        m_menu->addChild(m_changeCardButton);
    }

    // Starts 5 inside the right edge. The order of the calls below is the order of the icons from
    // right to left.
    float x = w / 2 - 5;
    m_settingButton = addIconButton("game_list/icon_setting.png", menu_selector(HeaderLayout::onSetting), x);
    if (config.tranfer_gold)
        m_tranferButton =
            addIconButton("game_list/chuyenGold.png", menu_selector(HeaderLayout::onTranferGold), x);
    m_ketSatButton = addIconButton("game_list/icon_ket.png", menu_selector(HeaderLayout::onKetSat), x);
    // Here a true value creates the button, while off_sk below works the other way round and a
    // true value leaves its button out.
    if (config.off_e) {
        m_mailButton = addIconButton("game_list/icon_mail.png", menu_selector(HeaderLayout::onMessage), x);
        m_mailBadge = initNoti(m_mailButton);
    }
    if (config.er != 0) {
        m_giftButton = addIconButton("game_list/icon_hopqua.png", menu_selector(HeaderLayout::onGift), x);
        m_giftBadge = initNoti(m_giftButton);
    }
    if (!config.off_sk) {
        m_notiButton = addIconButton("game_list/button_thongbao.png", menu_selector(HeaderLayout::onNoti), x);
        m_notiBadge = initNoti(m_notiButton);
    }

    // The box is 271 wide, so it ends at left + 351, and the password box starts 4 further on at
    // left + 355.
    m_userNameBox = createBox(left + 80, -23, kUserNameTag, "c_m21");
    m_userNameBox->setInputFlag(eng::EditBox::SENSITIVE);
    m_passwordBox = createBox(left + 355, -23, kPasswordTag, "c_m22");
    m_passwordBox->setInputFlag(eng::EditBox::PASSWORD);

    // The form's buttons sit slightly higher than the boxes: -23 + 7 puts their top edge at -16.
    const float formY = m_passwordBox->getPositionY() + 7;
    m_loginButton = ButtonUtil::createButtonWithImage("login/bt_dangnhap.png", this,
                                                      menu_selector(HeaderLayout::onLoginBtnClicked));
    m_loginButton->setScale(0.9f);
    m_loginButton->setAnchorPoint(Vec2(0, 1));
    m_loginButton->setPosition(m_passwordBox->getPositionX() + m_passwordBox->getContentSize().width + 2,
                               formY);
    m_menu->addChild(m_loginButton);
    m_registerButton = ButtonUtil::createButtonWithImage("login/bt_dangky.png", this,
                                                         menu_selector(HeaderLayout::onRegisterBtnClicked));
    m_registerButton->setScale(0.9f);
    m_registerButton->setAnchorPoint(Vec2(0, 1));
    // The content width does not include the 0.9 scale, so 5 - 27 pulls the next button 22 to the
    // left. A button 220 wide is drawn 198 wide, and 220 - 22 places its neighbour exactly at that
    // edge.
    m_registerButton->setPosition(
        m_loginButton->getPositionX() + m_loginButton->getContentSize().width + 5 - 27, formY);
    m_menu->addChild(m_registerButton);
    m_facebookButton = ButtonUtil::createButtonWithImage("login/facebook.png", this,
                                                         menu_selector(HeaderLayout::onFaceboolBtnClicked));
    m_facebookButton->setScale(0.9f);
    m_facebookButton->setAnchorPoint(Vec2(0, 1));
    m_facebookButton->setPosition(
        m_registerButton->getPositionX() + m_registerButton->getContentSize().width + 5 - 27, formY);
    m_menu->addChild(m_facebookButton);

    m_loginLogic = LoginLogic::create();
    // The bar's own reference, given back in the destructor. Without it the logic could be freed
    // while m_loginLogic still points to it.
    m_loginLogic->retain();
    m_loginLogic->setDelegate(this);

    setKeypadEnabled(true);
    // Must come after the whole build: hideMenu uses the settings button, the form and the
    // backgrounds without testing them for null.
    hideMenu();
    return true;
}

// Collects what a logged-in player sees. Buttons that a remote switch left out are null and are
// removed here, so callers can use each entry untested. The settings button is missing on purpose,
// since it is visible in both the logged-in and the logged-out mode.
std::vector<eng::Node*> HeaderLayout::loggedInNodes() const {
    std::vector<eng::Node*> nodes = {m_mailButton,       m_ketSatButton,  m_giftButton,    m_notiButton,
                                     m_changeCardButton, m_shopButton,    m_tranferButton, m_nameLabel,
                                     m_goldLabel,        m_avatarBacking, m_avatarFrame,   m_avatarButton,
                                     m_avatarBackground, m_goldPill};
    nodes.erase(std::remove(nodes.begin(), nodes.end(), nullptr), nodes.end());
    return nodes;
}

// No null filter is needed, because init creates these five regardless of the configuration. That
// also means the list is usable only after init has succeeded.
std::vector<eng::Node*> HeaderLayout::loginFormNodes() const {
    return {m_userNameBox, m_passwordBox, m_loginButton, m_registerButton, m_facebookButton};
}

std::vector<eng::Node*> HeaderLayout::backgroundNodes() const {
    return {m_topBackground, m_bottomBackground, m_backGlow};
}

// This method, showLogout and hideMenu each set the same three groups and the settings button, so
// any mode can follow any other without leftovers. A new control belongs in one of the groups, or
// it stays visible in all modes, as the back button does.
void HeaderLayout::showLogin() {
    for (eng::Node* node : loggedInNodes()) node->setVisible(true);
    m_settingButton->setVisible(true);
    for (eng::Node* node : loginFormNodes()) node->setVisible(false);
    for (eng::Node* node : backgroundNodes()) node->setVisible(true);
}

void HeaderLayout::showLogout() {
    for (eng::Node* node : loggedInNodes()) node->setVisible(false);
    m_settingButton->setVisible(true);
    for (eng::Node* node : loginFormNodes()) node->setVisible(true);
    for (eng::Node* node : backgroundNodes()) node->setVisible(false);
}

// The back button is not touched, so the player can leave even while no login result has arrived.
void HeaderLayout::hideMenu() {
    for (eng::Node* node : loggedInNodes()) node->setVisible(false);
    m_settingButton->setVisible(false);
    for (eng::Node* node : loginFormNodes()) node->setVisible(false);
    for (eng::Node* node : backgroundNodes()) node->setVisible(false);
}

void HeaderLayout::switchToLogoutMode() {
    m_backButton->setVisible(true);
}

void HeaderLayout::switchToBackMode() {
    m_backButton->setVisible(true);
}

void HeaderLayout::tokenLogin() {
    m_loginLogic->tokenLogin();
}

void HeaderLayout::sreloadProfile() {
    // A bar may go while another reloads (a callback freeing the lobby): walk a copy.
    const std::vector<HeaderProfileDelegate*> bars = m_delegates;
    // A bar that has gone erased itself from m_delegates, so its pointer is looked up there before
    // it is used. With bars A and B, if reloading A frees B, the copy still holds B but the lookup
    // fails and B is skipped. A bar built during the walk is not in the copy and is not visited.
    for (HeaderProfileDelegate* bar : bars)
        if (std::find(m_delegates.begin(), m_delegates.end(), bar) != m_delegates.end()) bar->reloadProfile();
}

void HeaderLayout::onGoldChanged(eng::Ref*) {
    reloadProfile();
}

// Swaps the picture inside the avatar background; null just removes the present one. The old
// picture comes off first, or pictures would pile up on each reload. That removal may free it, so
// pass a new node and not the one already shown.
void HeaderLayout::setAvatarPicture(eng::Node* picture) {
    if (m_avatarPicture) m_avatarPicture->removeFromParent();
    m_avatarPicture = picture;
    if (picture) m_avatarBackground->addChild(picture, 1);
}

// Rereads gold, name and avatar from UserVO, which must already hold the new values. With an
// avatar URL the picture arrives later through onAvatarLoaded and the old one stays up until then;
// without one a bundled picture is set at once.
void HeaderLayout::reloadProfile() {
    m_goldLabel->setString(StringUtil::formatMoneyNumber(UserVO::getGold()));
    m_nameLabel->setString(StringUtil::cutString(UserVO::name, kNameCut));
    if (!UserVO::avatarURL.empty()) {
        ImageSync::getIns()->createAsyncWithUrl(UserVO::avatarURL, 0, this,
                                                imageloaded_selector(HeaderLayout::onAvatarLoaded), "p");
        return;
    }
    // Avatar id 7 selects game/profile/avatar/avatar_7.png.
    const std::string frame = TextFormat::fill("game/profile/avatar/avatar_%d.png", {UserVO::getAvatarId()});
    eng::Sprite* picture = ImageCropUtil::getCycleSprite(frame.c_str(), kAvatarMask);
    const eng::Size bg = m_avatarBackground->getContentSize();
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    picture->setPosition(bg.width / 2, bg.height / 2);
    // Scales the picture to the background's width: 90 over a picture 180 wide gives 0.5. A
    // picture without width keeps its scale, which avoids dividing by zero.
    if (picture->getContentSize().width > 0) picture->setScale(bg.width / picture->getContentSize().width);
    setAvatarPicture(picture);
}

// Second half of reloadProfile for an avatar with a URL. An answer without a texture changes
// nothing, so a failed load leaves the present picture in place.
void HeaderLayout::onAvatarLoaded(AsyncData* image) {
    if (instanceCount == 0 || !image || !image->texture) return;
    eng::Node* picture = ImageCropUtil::getCycleSprite(image->texture.get(), kAvatarMask);
    const eng::Size bg = m_avatarBackground->getContentSize();
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    // A loaded picture is drawn 3 wider than the background and 2 right of its centre. On a
    // background 90 wide it is 93 wide and centred at 47, so it spans 0.5 to 93.5.
    picture->setPosition(bg.width / 2 + 2, bg.height / 2);
    if (picture->getContentSize().width > 0)
        picture->setScale((bg.width + 3) / picture->getContentSize().width);
    setAvatarPicture(picture);
}

// Accepts a null badge, since the button it belongs to may not have been created. A count of 3
// shows the badge with "3"; zero or less hides it and leaves the old text, which is rewritten
// before the badge shows again.
void HeaderLayout::showBadge(eng::Sprite* badge, int count) {
    if (!badge) return;
    badge->setVisible(count >= 1);
    if (count >= 1)
        if (auto* label = dynamic_cast<eng::Label*>(badge->getChildByTag(1)))
            label->setString(std::to_string(count));
}

// Gift and notice counts both come from NewsVO but are separate numbers: events for the first,
// unread notices for the second.
void HeaderLayout::reloadEventNum() {
    showBadge(m_giftBadge, NewsVO::getNumNotifysEvent());
    showBadge(m_mailBadge, EmailVO::getNumEmailUnread());
    showBadge(m_notiBadge, NewsVO::getNumNotifysUnread());
}

void HeaderLayout::updatePlayerInfo() {
    reloadProfile();
    reloadEventNum();
}

// Common end of the password, token and Facebook logins. The argument is ignored: the values come
// from UserVO, which has to be filled before this call. The controls are made visible last, so
// they appear with the new player's name, gold and badges and not with the earlier ones.
void HeaderLayout::onLoginSuccess(int) {
    if (m_loginDialogDelegate) m_loginDialogDelegate->onLoginSuccess();
    reloadProfile();
    reloadEventNum();
    showLogin();
}

void HeaderLayout::onTokenLoginSuccess(int userId) {
    onLoginSuccess(userId);
}

void HeaderLayout::onFaceboolLogin() {
    onLoginSuccess(UserVO::userId);
}

// A finished registration counts as a login, but the dialog has to be closed as well. Its delegate
// is cleared before it is removed, so it cannot call the bar while it is being taken down, and the
// lobby is told only after that.
void HeaderLayout::onRegisterSucess() {
    showLogin();
    if (RegisterDialog* dialog = m_registerDialog.get()) {
        dialog->setDelegate(nullptr);
        dialog->removeFromParent();
    }
    m_registerDialog.reset();
    if (m_loginDialogDelegate) m_loginDialogDelegate->onLoginSuccess();
    reloadProfile();
    reloadEventNum();
}

// A rejected token brings up the login form, so the player can sign in by hand.
void HeaderLayout::onTokenLoginFailed() {
    if (m_loginDialogDelegate) m_loginDialogDelegate->onTokenLoginFailed();
    showLogout();
}

// Only passes the news on. The bar keeps its mode, so after a failed first attempt its mode
// controls stay hidden until another result or the lobby changes that.
void HeaderLayout::onNetworkProblem() {
    if (m_loginDialogDelegate) m_loginDialogDelegate->onNetworkProblem();
}

void HeaderLayout::clearData() {
    m_userNameBox->setText("");
    m_passwordBox->setText("");
}

// Required by the edit box delegate. Closing the keyboard does not submit the form; the login
// button does.
void HeaderLayout::editBoxReturn(eng::EditBox*) {}

// The device's back key acts like the back button, except while the waiting screen blocks touches.
// Without that test the key would get past the block. The null sender is fine because onQuit
// ignores it.
void HeaderLayout::keyBackClicked() {
    if (WaitingScreen::isDisableTouch) return;
    onQuit(nullptr);
}

void HeaderLayout::onQuit(eng::Ref*) {
    if (m_delegate) m_delegate->onQuit();
}

void HeaderLayout::onShopBgClick(eng::Ref*) {
    (void)ConfigLoader::getInstance()->enable_payment();
}

// Chooses the top-up screen. An open socket connection together with pay_new refuses with a
// message and returns before the click sound. After that enable_payment is tested first, so
// dis_iap matters only when enable_payment is zero.
void HeaderLayout::onShop(eng::Ref*) {
    ConfigLoader* config = ConfigLoader::getInstance();
    if (SocketEV::getInstance()->isConnecting() && config->getRemoteConfig().pay_new) {
        DialogUtil::showMessageDialog(config->CFS("x_m42"));
        return;
    }
    if (config->enable_payment() != 0) {
        addToScene(VendorPayment::create(), 100);
    } else if (config->getRemoteConfig().dis_iap == 1) {
        MessageTipUtil::showMessage(config->CFS("c_m122"));
    } else {
        addToScene(PaymentPopupView::create(), 100);
    }
    SoundManager::playButtonClick();
}

void HeaderLayout::onChangeCard(eng::Ref*) {
    ConfigLoader* config = ConfigLoader::getInstance();
    const int limit = config->getRemoteConfig().dt_limit;
    // A limit of zero or less means no minimum. With a limit of 50000, a player holding 49999 is
    // refused and one holding exactly 50000 gets in.
    if (limit > 0 && UserVO::getGold() < limit) {
        DialogUtil::showMessageDialog(
            TextFormat::fill(config->CFS("x_m40"), {StringUtil::formatNumber(limit, 3, false)}));
        return;
    }
    addToScene(GiftCard::create(), 100);
    SoundManager::playButtonClick();
}

void HeaderLayout::onSetting(eng::Ref*) {
    ConfigLoader* config = ConfigLoader::getInstance();
    // The rows depend on whether a token exists, on the login type and on the socket connection at
    // this moment. The lambda supplies the texts, so rowsFor needs no access to the configuration
    // itself.
    std::vector<st_MenuSubData> rows = MenuSubView::rowsFor(
        !UserVO::getToken().empty(), UserVO::loginType, SocketEV::getInstance()->isConnecting(),
        [config](const char* key) { return config->CFS(key); });
    MenuSubView* list = MenuSubView::create(this);
    list->setTouchPriority(MenuSubView::kTouchPriority);
    list->setData(rows);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Places the list under the settings icon by its own height, so setData has to run first. In a
    // 1280x720 window a list 300 high goes to (980, 323).
    list->setPosition(win.width / 2 + 340, win.height - list->getContentSize().height - 97);
    // The highest order used here, so the list lies above popups added at 1000 or below.
    addToScene(list, 10000);
    SoundManager::playButtonClick();
}

void HeaderLayout::onTranferGold(eng::Ref*) {
    SoundManager::playButtonClick();
    ChuyenXuPopup* popup = ChuyenXuPopup::create();
    popup->setPosition(0, 0);
    popup->setAnchorPoint(Vec2(0.5f, 0.5f));
    addToScene(popup, 1);
}

void HeaderLayout::onKetSat(eng::Ref*) {
    SoundManager::playButtonClick();
    KetSatView* view = KetSatView::create(this);
    view->setPosition(0, 0);
    view->setAnchorPoint(Vec2(0.5f, 0.5f));
    addToScene(view, 1);
}

void HeaderLayout::onMessage(eng::Ref*) {
    EmailView* view = EmailView::create(this);
    addToScene(view, 1000);
    SoundManager::playButtonClick();
    // Called after the view has been added to the scene, as in onGift and onNoti, so the view
    // already has its parent when it shows itself.
    view->show();
}

void HeaderLayout::onGift(eng::Ref*) {
    VoteView* view = VoteView::create(this);
    addToScene(view, 100);
    SoundManager::playButtonClick();
    view->show();
}

void HeaderLayout::onNoti(eng::Ref*) {
    NewsView* view = NewsView::create(this);
    addToScene(view, 1000);
    SoundManager::playButtonClick();
    view->setTag(kNewsViewTag);
    view->show(true);
}

void HeaderLayout::onProfile(eng::Ref*) {
    ProfileView* card = ProfileView::create(false);
    addToScene(card, 1000);
    card->setData(UserVO::name, UserVO::avatarId, UserVO::avatarURL, UserVO::getGold(), UserVO::userId);
    card->showGameProfile(true);
    card->showProfile(true, false);
}

// The texts go to LoginLogic as typed, with no check here. The outcome comes back later through
// the bar's login callbacks.
void HeaderLayout::onLoginBtnClicked(eng::Ref*) {
    m_loginLogic->login(m_userNameBox->getText(), m_passwordBox->getText());
    SoundManager::playButtonClick();
}

void HeaderLayout::onRegisterBtnClicked(eng::Ref*) {
    if (m_loginDialogDelegate) m_loginDialogDelegate->onRegisterClicked();
    SoundManager::playButtonClick();
    RegisterDialog* dialog = RegisterDialog::create();
    dialog->setDelegate(this);
    dialog->setPosition(0, 0);
    addToScene(dialog, 1);
    // Weak, because the scene holds the dialog: once the player closes it the reference turns
    // null, and both onRegisterSucess and the destructor test for that.
    m_registerDialog.reset(dialog);
}

void HeaderLayout::onFaceboolBtnClicked(eng::Ref*) {
    SoundManager::playButtonClick();
    ConfigLoader* config = ConfigLoader::getInstance();
    if (config->getRemoteConfig().enable_loginfb != 0) {
        // Through the bar's own logic, which is then the one that takes the helper's answer.
        m_loginLogic->onFacebookLogin();
    } else {
        DialogUtil::showMessageDialog(config->CFS("c_m127"));
    }
}

void HeaderLayout::onRank(eng::Ref*) {
    addToScene(RankDialog::create(), 100);
}

void HeaderLayout::onSupport(eng::Ref*) {
    ModelLocator::getInstance()->callSupport();
    SoundManager::playButtonClick();
}

void HeaderLayout::onLogout(eng::Ref*) {
    if (m_delegate) m_delegate->onLogout();
}

// With a token the portal session and the Facebook login are both ended, whatever the login type,
// and the method returns without touching the bar. Without a token the form is emptied and shown
// at once. Being static, it finds the bar through getHeaderLayout and does nothing if that is
// null.
void HeaderLayout::logoutAction() {
    if (!UserVO::getToken().empty()) {
        ApiAuthen::create()->logout();
        FacebookInterface::logout(0);
        return;
    }
    // Nothing to end at the portal: the bar returns to its login form.
    if (HeaderLayout* bar = getHeaderLayout()) {
        bar->clearData();
        bar->showLogout();
    }
}

// Updates UserVO::enableDT from an account answer. A failed request, a body that is not a JSON
// object, an error code other than 0 or a missing user_info each leave the earlier value as it
// was.
void HeaderLayout::onRegetInfoDoiThuongStatusResponse(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response || !response->isSucceed()) return;
    std::string body = response->getResponseDataString();
    // Decrypts the body in place, so the test for an opening brace has to come after it. That test
    // drops empty or undecodable text before it reaches the parser.
    ConfigLoader::decryptionFunc2(body);
    if (body.empty() || body[0] != '{') return;
    ApiPortalAnswer answer;
    if (!answer.readBody(body, "HeaderLayout: exchange status") || answer.ec != 0) return;
    const rapidjson::Value* info = VOJson::object(answer.da(), "user_info");
    if (info) UserVO::enableDT = VOJson::isTrue(*info, "enableDT");
}

void HeaderLayout::onLogoutConfirmed(eng::Ref*) {
    logoutAction();
}
