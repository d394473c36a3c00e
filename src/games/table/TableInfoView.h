#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace eng {
class Label;
class MenuItemSprite;
}  // namespace eng
class ChatButton;

// The table bar: quit and rank buttons, the bet and the table number, and the chat button.
class TableInfoView : public eng::Layer {
public:
    static TableInfoView* create();
    bool init() override;
    const char* typeName() const override { return "TableInfoView"; }

    void setValue(int64_t bet, int tableIndex);
    void setValue(const char* text, int tableIndex);
    void setQuitCallback(eng::Ref* target, eng::SEL_MenuHandler selector);
    void setRankCallback(eng::Ref* target, eng::SEL_MenuHandler selector);
    // The quit callback, unless the waiting cover holds the touches.
    void keyBackClicked() override;
    void receiveMsg(int chair, const char* name, const char* text, int userId, bool count);
    // Hides the quit button and both table labels.
    void setVisibleBtn();
    void hideChatButton(bool hide);
    void selectStyle(int style);

    ChatButton* getChatButton() const { return m_chatButton; }
    eng::MenuItemSprite* getQuitButton() const { return m_quitButton; }
    eng::MenuItemSprite* getRankButton() const { return m_rankButton; }
    eng::Label* getBetCaption() const { return m_betCaption; }
    eng::Label* getBetValue() const { return m_betValue; }
    eng::Label* getTableLabel() const { return m_tableLabel; }

private:
    void showValue(const std::string& value, int tableIndex);

    ChatButton* m_chatButton = nullptr;
    eng::Label* m_betCaption = nullptr;
    eng::Label* m_betValue = nullptr;
    eng::Label* m_tableLabel = nullptr;
    int m_style = 0;
    eng::MenuItemSprite* m_quitButton = nullptr;
    eng::MenuItemSprite* m_rankButton = nullptr;
    eng::WeakRef<eng::Ref> m_quitTarget;
    eng::SEL_MenuHandler m_quitSelector = nullptr;
};
