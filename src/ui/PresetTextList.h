#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class PresetTextListDelegate {
public:
    virtual ~PresetTextListDelegate() = default;
    virtual void onChatTextSelected(const std::string& text) = 0;
};

// The preset phrases of a game's table chat, in rows filled from the right.
class PresetTextList : public eng::Node {
public:
    static PresetTextList* create(const std::string& gameKey);
    using eng::Node::init;
    bool init(const std::string& gameKey);
    const char* typeName() const override { return "PresetTextList"; }

    // Message keys of the phrases for a game key: its own, then the nine common ones.
    static std::vector<std::string> phraseKeys(const std::string& gameKey);

    void setDelegate(PresetTextListDelegate* delegate) { m_delegate = delegate; }
    void onChatSelected(eng::Ref* sender);
    const std::vector<std::string>& getPhrases() const { return m_phrases; }

private:
    std::vector<std::string> m_phrases;
    PresetTextListDelegate* m_delegate = nullptr;
};
