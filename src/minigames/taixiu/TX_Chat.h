#pragma once

#include <string>

#include "com/security/network/SocketEventListenter.h"
#include "engine/scene/Node.h"
#include "engine/views/EditBox.h"

namespace eng {
class Menu;
class Scale9Sprite;
}  // namespace eng
class TextScroll;

// The chat panel of the Tai Xiu window. In mini-game mode it is the lobby chat (8400); at a
// table a line goes out as 8513. A sent line shows when the server sends it back.
class TX_Chat : public eng::Node, public eng::EditBoxDelegate, public SocketEventListenter {
public:
    static constexpr int kFieldPriority = -20000;
    static constexpr int kSendSpotPriority = -20001;

    static TX_Chat* create();
    bool init() override;
    ~TX_Chat() override;
    const char* typeName() const override { return "TX_Chat"; }

    // Joins the observers of the current lobby dispatcher.
    void start();
    void onPublicMessage(const std::string& name, const std::string& text, int userId) override;
    void addChat(const std::string& name, const std::string& text, int userId);
    void clearChat();
    // The return key of the text field with its text: sends a non-empty line.
    void editBoxReturn(const std::string& text);
    // The field's return key: its line goes out and the field empties.
    void editBoxReturn(eng::EditBox* box) override;
    void onExit() override;
    // The invisible spot over the field's right end: touching it does nothing.
    void onSendSpot(eng::Ref* sender) { (void)sender; }

    TextScroll* getLines() const { return m_lines; }
    eng::EditBox* getField() const { return m_field; }
    eng::Menu* getSendSpot() const { return m_sendSpot; }

private:
    eng::Scale9Sprite* m_background = nullptr;
    TextScroll* m_lines = nullptr;
    eng::EditBox* m_field = nullptr;
    eng::Menu* m_sendSpot = nullptr;
};
