#pragma once

#include <string>
#include <vector>

#include "com/security/network/ApiEmail.h"
#include "com/security/network/SocketEventListenter.h"
#include "engine/scene/Layer.h"
#include "engine/views/EditBox.h"
#include "lobby/HeaderProfileDelegate.h"
#include "lobby/LoginDelegate.h"
#include "lobby/RegisterDialogDelegate.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Label;
class Menu;
class MenuItemSprite;
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace eng
class AsyncData;
class HeaderLayoutDelegate;
class LoginDialogDelegate;
class LoginLogic;
class RegisterDialog;

// The bar along the top of the lobby. Logged out it shows the login form; logged in the
// player's avatar, name and gold, the top-up and exchange buttons and the icon row (settings,
// gold transfer, safe box, mail, gifts, notices) with unread badges. It owns the player's
// LoginLogic and refreshes whenever the dispatcher or a portal answer reports a change.
// The buttons that a remote switch turns off are not created at all.
class HeaderLayout : public eng::Layer,
                     public SocketEventListenter,
                     public HeaderProfileDelegate,
                     public eng::EditBoxDelegate,
                     public LoginDelegate,
                     public RegisterDialogDelegate,
                     public EmailNotifyDelegate {
public:
    // Tags of the login form's edit boxes.
    static constexpr int kUserNameTag = 1;
    static constexpr int kPasswordTag = 2;
    static constexpr int kMaxInput = 20;
    static constexpr int kBoxTouchPriority = -2000;
    // Tag of the notice popup on the running scene.
    static constexpr int kNewsViewTag = 46322;
    // Name cut of the bar, in characters.
    static constexpr int kNameCut = 12;

    // Built last and still alive, or null.
    static HeaderLayout* instance;
    // Live bars.
    static int instanceCount;
    // Every live bar, in construction order.
    static std::vector<HeaderProfileDelegate*> m_delegates;

    static HeaderLayout* create();
    HeaderLayout();
    ~HeaderLayout() override;
    bool init() override;
    const char* typeName() const override { return "HeaderLayout"; }

    // The bar built last, or null once it is gone: callers test it.
    static HeaderLayout* getHeaderLayout() { return instance; }
    // Every live bar reads the player's values again.
    static void sreloadProfile();

    // Not owned; the lobby sets them and clears them before it goes.
    void setDelegateLoginDialog(LoginDialogDelegate* delegate) { m_loginDialogDelegate = delegate; }
    void setDelegate(HeaderLayoutDelegate* delegate) { m_delegate = delegate; }
    HeaderLayoutDelegate* getDelegate() const { return m_delegate; }

    void tokenLogin();

    // Logged in, logged out, nothing (until a login result chooses).
    void showLogin();
    void showLogout();
    void hideMenu();
    // Both show the back button; what it does is the lobby's choice.
    void switchToLogoutMode();
    void switchToBackMode();

    void reloadProfile() override;
    void updatePlayerInfo() override;
    void reloadEventNum() override;

    void onLoginSuccess(int userId) override;
    void onTokenLoginSuccess(int userId) override;
    void onTokenLoginFailed() override;
    void onFaceboolLogin() override;
    void onNetworkProblem() override;
    void clearData() override;
    void editBoxReturn(eng::EditBox* box) override;
    void onRegisterSucess() override;

    void keyBackClicked() override;

    // Buttons.
    void onQuit(eng::Ref* sender);
    void onShop(eng::Ref* sender);
    void onShopBgClick(eng::Ref* sender);
    void onChangeCard(eng::Ref* sender);
    void onSetting(eng::Ref* sender);
    void onTranferGold(eng::Ref* sender);
    void onKetSat(eng::Ref* sender);
    void onMessage(eng::Ref* sender);
    void onGift(eng::Ref* sender);
    void onNoti(eng::Ref* sender);
    void onProfile(eng::Ref* sender);
    void onLoginBtnClicked(eng::Ref* sender);
    void onRegisterBtnClicked(eng::Ref* sender);
    void onFaceboolBtnClicked(eng::Ref* sender);
    // Selectors no control uses.
    void onRank(eng::Ref* sender);
    void onSupport(eng::Ref* sender);
    void onLogout(eng::Ref* sender);
    void forgetPassword(eng::Ref* sender) { (void)sender; }
    // The exchange switch from an account answer ("da"."user_info"."enableDT"); no request is
    // sent with it.
    void onRegetInfoDoiThuongStatusResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void reloadPositionButton() {}

    void onAvatarLoaded(AsyncData* image);
    // The screens were told the gold changed.
    void onGoldChanged(eng::Ref* sender);

    // The settings menu's logout: asks the portal to end the session with a token, else resets
    // the bar to its logged-out state. A free function of the bar's class, so a confirmation that
    // outlives the menu (or the bar) never calls into what is gone.
    static void logoutAction();
    // OK of the settings menu's logout confirmation.
    void onLogoutConfirmed(eng::Ref* sender);

    // What the bar shows, for the lobby and tests.
    eng::Menu* getMenu() const { return m_menu; }
    eng::MenuItemSprite* getBackButton() const { return m_backButton; }
    eng::MenuItemSprite* getSettingButton() const { return m_settingButton; }
    eng::MenuItemSprite* getTranferButton() const { return m_tranferButton; }
    eng::MenuItemSprite* getKetSatButton() const { return m_ketSatButton; }
    eng::MenuItemSprite* getMailButton() const { return m_mailButton; }
    eng::MenuItemSprite* getGiftButton() const { return m_giftButton; }
    eng::MenuItemSprite* getNotiButton() const { return m_notiButton; }
    eng::MenuItemSprite* getShopButton() const { return m_shopButton; }
    eng::MenuItemSprite* getChangeCardButton() const { return m_changeCardButton; }
    eng::MenuItemSprite* getAvatarButton() const { return m_avatarButton; }
    eng::MenuItemSprite* getLoginButton() const { return m_loginButton; }
    eng::MenuItemSprite* getRegisterButton() const { return m_registerButton; }
    eng::MenuItemSprite* getFacebookButton() const { return m_facebookButton; }
    eng::EditBox* getUserNameBox() const { return m_userNameBox; }
    eng::EditBox* getPasswordBox() const { return m_passwordBox; }
    eng::Label* getNameLabel() const { return m_nameLabel; }
    eng::Label* getGoldLabel() const { return m_goldLabel; }
    eng::Node* getAvatarPicture() const { return m_avatarPicture; }
    eng::Sprite* getAvatarBackground() const { return m_avatarBackground; }
    // Badge of the gifts, mail or notices button; null when the button does not exist.
    eng::Sprite* getGiftBadge() const { return m_giftBadge; }
    eng::Sprite* getMailBadge() const { return m_mailBadge; }
    eng::Sprite* getNotiBadge() const { return m_notiBadge; }
    // The icon row, right to left.
    const std::vector<eng::MenuItemSprite*>& getIconRow() const { return m_iconRow; }
    LoginLogic* getLoginLogic() const { return m_loginLogic; }
    RegisterDialog* getRegisterDialog() const { return m_registerDialog.get(); }

private:
    eng::MenuItemSprite* addIconButton(const char* file, eng::SEL_MenuHandler selector, float& x);
    eng::Sprite* initNoti(eng::MenuItemSprite* button);
    static void showBadge(eng::Sprite* badge, int count);
    eng::EditBox* createBox(float x, float y, int tag, const char* placeholderKey);
    void setAvatarPicture(eng::Node* picture);
    // The elements each mode shows or hides.
    std::vector<eng::Node*> loggedInNodes() const;
    std::vector<eng::Node*> loginFormNodes() const;
    std::vector<eng::Node*> backgroundNodes() const;

    HeaderLayoutDelegate* m_delegate = nullptr;
    LoginDialogDelegate* m_loginDialogDelegate = nullptr;
    LoginLogic* m_loginLogic = nullptr;  // retained
    eng::WeakRef<RegisterDialog> m_registerDialog;

    eng::Scale9Sprite* m_topBackground = nullptr;
    eng::Sprite* m_bottomBackground = nullptr;
    eng::Menu* m_menu = nullptr;
    eng::MenuItemSprite* m_backButton = nullptr;
    eng::Sprite* m_backGlow = nullptr;
    eng::MenuItemSprite* m_goldPill = nullptr;
    eng::Label* m_goldLabel = nullptr;
    eng::Sprite* m_avatarBackground = nullptr;
    eng::Sprite* m_avatarBacking = nullptr;
    eng::Sprite* m_avatarFrame = nullptr;
    eng::MenuItemSprite* m_avatarButton = nullptr;
    eng::Node* m_avatarPicture = nullptr;
    eng::Label* m_nameLabel = nullptr;
    eng::MenuItemSprite* m_shopButton = nullptr;
    eng::MenuItemSprite* m_changeCardButton = nullptr;
    eng::MenuItemSprite* m_settingButton = nullptr;
    eng::MenuItemSprite* m_tranferButton = nullptr;
    eng::MenuItemSprite* m_ketSatButton = nullptr;
    eng::MenuItemSprite* m_mailButton = nullptr;
    eng::MenuItemSprite* m_giftButton = nullptr;
    eng::MenuItemSprite* m_notiButton = nullptr;
    eng::Sprite* m_giftBadge = nullptr;
    eng::Sprite* m_mailBadge = nullptr;
    eng::Sprite* m_notiBadge = nullptr;
    std::vector<eng::MenuItemSprite*> m_iconRow;
    eng::EditBox* m_userNameBox = nullptr;
    eng::EditBox* m_passwordBox = nullptr;
    eng::MenuItemSprite* m_loginButton = nullptr;
    eng::MenuItemSprite* m_registerButton = nullptr;
    eng::MenuItemSprite* m_facebookButton = nullptr;
};
