#pragma once

#include <string>

#include "com/security/network/SocketEventListenter.h"
#include "engine/scene/Node.h"
#include "engine/views/EditBox.h"

namespace eng {
class MenuItemSprite;
class Scale9Sprite;
}  // namespace eng
class TextScroll;

// The public chat of the connected game server at the left of the bet-level screen: the log of
// lines the dispatcher reports and a box whose return key (or the send button) posts a line.
// Lines appear only when the server sends them back.
class LobbyChatLayout : public eng::Node, public eng::EditBoxDelegate, public SocketEventListenter {
public:
    static constexpr int kMaxInput = 300;

    static LobbyChatLayout* create();
    ~LobbyChatLayout() override;
    bool init() override;
    const char* typeName() const override { return "LobbyChatLayout"; }

    // Observes the current dispatcher; the lobby calls it each time the bet-level screen shows.
    void start();
    void onPublicMessage(const std::string& name, const std::string& text, int userId) override;
    void addChat(const std::string& name, const std::string& text, int userId);
    void editBoxReturn(eng::EditBox* box) override;
    void onSendBtnClicked(eng::Ref* sender);
    void onExit() override;

    TextScroll* getTextScroll() const { return m_scroll; }
    eng::EditBox* getInputBox() const { return m_input; }
    eng::MenuItemSprite* getSendButton() const { return m_send; }

private:
    void sendText();

    eng::Scale9Sprite* m_panel = nullptr;
    TextScroll* m_scroll = nullptr;
    eng::EditBox* m_input = nullptr;
    eng::MenuItemSprite* m_send = nullptr;
};
