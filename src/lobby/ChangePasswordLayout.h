#pragma once

#include <string>

#include "engine/scene/LayerColor.h"
#include "engine/views/EditBox.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Menu;
class MenuItemSprite;
class Sprite;
}  // namespace eng
class ChangePasswordLayoutDelegate;

// The popup in which a logged-in player changes the password: current, new and the new one again,
// checked here, then the portal's "change_password", whose answer carries the new session token.
// It takes every touch while open and stays open on every failure with the texts kept.
class ChangePasswordLayout : public eng::LayerColor, public eng::EditBoxDelegate {
public:
    static constexpr int kTouchPriority = -7313;
    // The characters a password may be made of.
    static const std::string kAllowedChars;
    static constexpr const char* kTrimSet = " \t\r\n";

    static ChangePasswordLayout* create();
    bool init() override;
    ~ChangePasswordLayout() override;
    const char* typeName() const override { return "ChangePasswordLayout"; }

    // The layer takes p; the boxes and the menu take p - 1.
    void setTouchPriority(int p);
    void setDelegate(ChangePasswordLayoutDelegate* delegate) { m_delegate = delegate; }

    void editBoxReturn(eng::EditBox* box) override;
    // Trims what the box already holds.
    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxEditingDidEnd(eng::EditBox* box) override;
    virtual void onChangePassClicked(eng::Ref* sender);
    virtual void onQuit(eng::Ref* sender);
    virtual void onRegisterResponse(eng::HttpClient* client, eng::HttpResponse* response);
    bool onTouchBegan(eng::Touch* touch) override;

    // The message key of the first check the three texts (as typed) fail, or null when the
    // request may go. Both new entries are trimmed alike before they are compared.
    static const char* checkInput(const std::string& current, const std::string& fresh,
                                  const std::string& confirm);

    eng::EditBox* getCurrentBox() const { return m_current; }
    eng::EditBox* getNewBox() const { return m_new; }
    eng::EditBox* getConfirmBox() const { return m_confirm; }
    eng::MenuItemSprite* getOkButton() const { return m_okButton; }
    eng::MenuItemSprite* getCloseButton() const { return m_closeButton; }

private:
    eng::EditBox* createBox(float y, const char* placeholderKey);

    eng::Sprite* m_background = nullptr;
    eng::EditBox* m_current = nullptr;
    eng::EditBox* m_new = nullptr;
    eng::EditBox* m_confirm = nullptr;
    eng::Menu* m_menu = nullptr;
    eng::MenuItemSprite* m_okButton = nullptr;
    eng::MenuItemSprite* m_closeButton = nullptr;
    ChangePasswordLayoutDelegate* m_delegate = nullptr;
};
