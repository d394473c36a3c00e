#pragma once

#include <string>

#include "engine/scene/LayerColor.h"
#include "engine/views/EditBox.h"
#include "lobby/LoginDelegate.h"
#include "lobby/RegisterLogicDelegate.h"

namespace eng {
class MenuItemSprite;
class Sprite;
}  // namespace eng
class LoginLogic;
class RegisterLogic;

// The stand-alone login and registration panel of single-game mode, 470 wide and as high as the
// window, placed by the loading screen on its right side. It switches between the login form and
// the registration form, runs their portal requests through its own logics and, once the player
// is in, pushes the lobby scene. It claims every touch on its own area.
class LoginInRegisterFake : public eng::LayerColor,
                            public RegisterLogicDelegate,
                            public LoginDelegate,
                            public eng::EditBoxDelegate {
public:
    static constexpr float kWidth = 470;
    static constexpr int kTouchPriority = -1999;
    static constexpr int kControlTouchPriority = -2000;

    static LoginInRegisterFake* create();
    bool init() override;
    ~LoginInRegisterFake() override;
    const char* typeName() const override { return "LoginInRegisterFake"; }

    void showLogin();
    void showRegister();
    // Adds the in-game sprite sheets once per panel, then pushes the lobby scene.
    void joinGameList();
    // A token login never starts from this panel.
    void tokenLogin() {}

    void onLoginClicked(eng::Ref* sender);
    void onSwitchToRegisterClicked(eng::Ref* sender);
    void onRegisterClicked(eng::Ref* sender);
    void onBackClicked(eng::Ref* sender);
    void onSocialClicked(eng::Ref* sender);

    void onLoginSuccess(int userId) override;
    void onTokenLoginSuccess(int userId) override;
    void onTokenLoginFailed() override;
    void onFaceboolLogin() override;
    void onNetworkProblem() override;
    void clearData() override {}
    void onRegisterResponse(bool ok, std::string token) override;
    bool onTouchBegan(eng::Touch* touch) override;

    eng::EditBox* getUserNameBox() const { return m_userName; }
    eng::EditBox* getPasswordBox() const { return m_password; }
    eng::EditBox* getPasswordAgainBox() const { return m_passwordAgain; }
    eng::MenuItemSprite* getLoginButton() const { return m_loginButton; }
    eng::MenuItemSprite* getSwitchButton() const { return m_switchButton; }
    eng::MenuItemSprite* getSocialButton() const { return m_socialButton; }
    eng::MenuItemSprite* getRegisterButton() const { return m_registerButton; }
    eng::MenuItemSprite* getBackButton() const { return m_backButton; }
    eng::Sprite* getLoginTitle() const { return m_loginTitle; }
    eng::Sprite* getRegisterTitle() const { return m_registerTitle; }
    LoginLogic* getLoginLogic() const { return m_loginLogic; }
    RegisterLogic* getRegisterLogic() const { return m_registerLogic; }
    bool hasAddedInGameSheets() const { return m_sheetsAdded; }

private:
    eng::EditBox* createBox(float x, float y, const char* placeholderKey);

    eng::Sprite* m_registerTitle = nullptr;
    eng::Sprite* m_loginTitle = nullptr;
    eng::MenuItemSprite* m_loginButton = nullptr;
    eng::MenuItemSprite* m_switchButton = nullptr;
    eng::MenuItemSprite* m_socialButton = nullptr;
    eng::MenuItemSprite* m_registerButton = nullptr;
    eng::MenuItemSprite* m_backButton = nullptr;
    eng::EditBox* m_userName = nullptr;
    eng::EditBox* m_password = nullptr;
    eng::EditBox* m_passwordAgain = nullptr;
    RegisterLogic* m_registerLogic = nullptr;  // retained
    LoginLogic* m_loginLogic = nullptr;        // retained
    bool m_sheetsAdded = false;
};
