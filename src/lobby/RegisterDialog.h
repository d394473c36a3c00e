#pragma once

#include <string>

#include "engine/scene/LayerColor.h"
#include "engine/views/EditBox.h"
#include "lobby/RegisterLogicDelegate.h"

namespace eng {
class Menu;
class MenuItemSprite;
}  // namespace eng
class LabelUtil;
class RegisterDialogDelegate;
class RegisterLogic;

// The registration popup of the lobby header: user name, password and the password again over
// a dark cover that takes every touch. A successful registration tells the header, which closes
// the popup; a refused one leaves it open.
class RegisterDialog : public eng::LayerColor, public RegisterLogicDelegate, public eng::EditBoxDelegate {
public:
    static constexpr int kTouchPriority = -1999;
    static constexpr int kControlTouchPriority = -2000;

    static RegisterDialog* create();
    bool init() override;
    ~RegisterDialog() override;
    const char* typeName() const override { return "RegisterDialog"; }

    // Not owned; the opener clears it before it goes.
    void setDelegate(RegisterDialogDelegate* delegate) { m_delegate = delegate; }

    void onRegisterClicked(eng::Ref* sender);
    void onBackClicked(eng::Ref* sender);

    void onRegisterResponse(bool ok, std::string token) override;
    void editBoxReturn(eng::EditBox* box) override;
    bool onTouchBegan(eng::Touch* touch) override;

    eng::EditBox* getUserNameBox() const { return m_userName; }
    eng::EditBox* getPasswordBox() const { return m_password; }
    eng::EditBox* getPasswordAgainBox() const { return m_passwordAgain; }
    eng::MenuItemSprite* getRegisterButton() const { return m_registerButton; }
    eng::MenuItemSprite* getBackButton() const { return m_backButton; }
    LabelUtil* getHint(int i) const { return i >= 0 && i < 3 ? m_hints[i] : nullptr; }
    RegisterLogic* getLogic() const { return m_logic; }

private:
    eng::EditBox* createBox(float x, float y, const char* placeholderKey);

    eng::EditBox* m_userName = nullptr;
    eng::EditBox* m_password = nullptr;
    eng::EditBox* m_passwordAgain = nullptr;
    LabelUtil* m_hints[3] = {nullptr, nullptr, nullptr};
    eng::MenuItemSprite* m_registerButton = nullptr;
    eng::MenuItemSprite* m_backButton = nullptr;
    RegisterLogic* m_logic = nullptr;  // retained
    RegisterDialogDelegate* m_delegate = nullptr;
};
