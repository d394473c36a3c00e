#pragma once

#include <string>

#include "com/security/network/SocketEventListenter.h"
#include "engine/scene/Node.h"
#include "engine/views/EditBox.h"

class TextScroll;

// The log panel of the table chat popup.
class ChatLayout : public eng::Node, public eng::EditBoxDelegate, public SocketEventListenter {
public:
    static ChatLayout* create();
    bool init() override;
    ~ChatLayout() override;
    const char* typeName() const override { return "ChatLayout"; }

    virtual void onPublicMessageInGame(const std::string& name, const std::string& text, int userId);
    void onExit() override;

    // Registers the panel with the current lobby dispatcher.
    void start();
    // Sends the box's text as a public line (8400) and empties the box.
    void editBoxReturn(eng::EditBox* box) override;
    void onSendBtnClicked(eng::Ref* sender);

    TextScroll* getLog() const { return m_log; }

private:
    TextScroll* m_log = nullptr;
};
