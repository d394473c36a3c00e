#pragma once

#include <string>

#include "engine/views/EditBox.h"
#include "ui/EmoticonList.h"
#include "ui/OnTopObjectUtil.h"
#include "ui/PresetTextList.h"

namespace eng {
class MenuItemSprite;
class ScrollView;
}  // namespace eng
class ChatLayout;

// The table chat popup: the log, a tab of emoticons, a tab of the game's preset phrases, the
// input box and the send button. It slides in from the right and starts hidden off-screen.
class ChatView : public OnTopObjectUtil,
                 public eng::EditBoxDelegate,
                 public EmoticonListDelegate,
                 public PresetTextListDelegate {
public:
    static constexpr int kTouchPriority = -8000;
    static constexpr int kTabCount = 2;

    static ChatView* create();
    bool init() override;
    const char* typeName() const override { return "ChatView"; }

    void show();
    void close(eng::Ref* sender);
    void hide(eng::Ref* sender);

    void onTouchEnded(eng::Touch* touch) override;

    void onTabSelected(eng::Ref* sender);
    // Hides tab `index` and selects the other.
    void disableTab(int index);
    int getCurrentTab() const { return m_currentTab; }

    void send(eng::Ref* sender);
    void editBoxReturn(eng::EditBox* box) override;
    void onEmoSelected(int id) override;
    void onChatTextSelected(const std::string& text) override;
    void receiveMsg(int chair, const char* name, const char* text, int userId);
    void selectEmoticon(eng::Ref* sender);
    // Lines starting with "-" are developer codes; they are handled elsewhere and stay in the box.
    void sendCheatCode(const std::string& text);

    eng::EditBox* getInputBox() const { return m_input; }
    ChatLayout* getLogPanel() const { return m_log; }

private:
    void selectTab(int index);

    ChatLayout* m_log = nullptr;
    eng::EditBox* m_input = nullptr;
    eng::MenuItemSprite* m_tabs[kTabCount] = {};
    eng::ScrollView* m_tabContent[kTabCount] = {};
    int m_currentTab = -1;
};
