#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace eng
class ChatView;

// The chat button of a table bar: the unread badge, a 5-second preview of the latest line and
// the chat popup it opens.
class ChatButton : public eng::Layer {
public:
    static constexpr float kPreviewSeconds = 5;

    static ChatButton* create();
    bool init() override;
    const char* typeName() const override { return "ChatButton"; }

    // A line into the log; with `count` (a live line, not history) and the popup closed, a line
    // from another player raises the unread count, and every such line shows in the preview.
    void receiveMsg(int chair, const char* name, const char* text, int userId, bool count);
    void onChatClick(eng::Ref* sender);
    // Hides the preview bubble.
    void setVisablebgchat(eng::Node* sender);

    ChatView* getChatView() const { return m_chatView; }
    int getUnreadCount() const { return m_unread; }
    bool isBadgeShown() const;
    bool isPreviewShown() const;
    eng::Label* getBadgeLabel() const { return m_badgeLabel; }
    eng::Label* getPreviewName() const { return m_previewName; }
    eng::Label* getPreviewText() const { return m_previewText; }

private:
    void hidePreview(float dt);

    ChatView* m_chatView = nullptr;
    int m_unread = 0;
    eng::Label* m_badgeLabel = nullptr;
    eng::Sprite* m_badge = nullptr;
    eng::Sprite* m_preview = nullptr;
    eng::Label* m_previewName = nullptr;
    eng::Label* m_previewText = nullptr;
};
