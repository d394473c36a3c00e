#pragma once

#include "com/security/model/EmailVO.h"
#include "engine/scene/LayerColor.h"

namespace eng {
class MenuItemSprite;
class Scale9Sprite;
}  // namespace eng
class LabelUtil;

// One mail's title and text; a mail that carries a card can load it into the player's account.
// Modal; a child of the mail box.
class EmailDetailView : public eng::LayerColor {
public:
    static constexpr int kTouchPriority = -100000;

    static EmailDetailView* create();
    bool init() override;
    const char* typeName() const override { return "EmailDetailView"; }

    void setContent(const st_emaildata& mail);
    void closeOnClick(eng::Ref* sender);
    void onCopyClicked(eng::Ref* sender);
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    const st_emaildata& getMail() const { return m_mail; }
    LabelUtil* getTitleLabel() const { return m_title; }
    LabelUtil* getTextLabel() const { return m_text; }
    eng::MenuItemSprite* getOkButton() const { return m_ok; }
    eng::MenuItemSprite* getTopUpButton() const { return m_topUp; }
    eng::Scale9Sprite* getPanel() const { return m_panel; }

private:
    eng::Scale9Sprite* m_panel = nullptr;
    LabelUtil* m_title = nullptr;
    LabelUtil* m_text = nullptr;
    eng::MenuItemSprite* m_ok = nullptr;
    eng::MenuItemSprite* m_topUp = nullptr;
    st_emaildata m_mail;
    bool m_closed = false;
};
