#pragma once

#include <string>
#include <vector>

#include "ui/ChatItem.h"

namespace eng {
class Label;
}

// One preset phrase of the chat grid, on a nine-slice plate a third of the window wide.
class ChatTextItem : public ChatItem {
public:
    static constexpr float kHeight = 85;
    static constexpr float kFontSize = 28;

    // The phrases of the current game, as the grid shows them.
    static std::vector<std::string> chatSample;
    // Rebuilds chatSample for the socket manager's game key (after each game-server login).
    static void reloadData();
    // Message keys of the grid's phrases for a game key.
    static std::vector<std::string> phraseKeys(const std::string& gameKey);
    static float cellWidth();

    static ChatTextItem* create(const std::string& text);
    using ChatItem::init;
    bool init(const std::string& text);
    const char* typeName() const override { return "ChatTextItem"; }

    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    // Sends 3000 with the phrase.
    void sendContent() override;

private:
    std::string m_text;
    eng::Label* m_label = nullptr;
};
