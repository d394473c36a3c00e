#pragma once

#include "com/security/model/HistoryVO.h"
#include "engine/scene/LayerColor.h"

namespace eng {
class MenuItemSprite;
class Scale9Sprite;
}  // namespace eng
class LabelUtil;

// The card of an exchange-history row: vendor, price, serial and PIN, with a button that loads
// the card into the player's own account (outside the new payment mode). Modal.
class HistoryDetail : public eng::LayerColor {
public:
    static constexpr int kTag = 10103;
    static constexpr int kTouchPriority = -100000;

    static HistoryDetail* create();
    bool init() override;
    const char* typeName() const override { return "HistoryDetail"; }

    void show();
    void setContent(const st_History& row);
    void closeOnClick(eng::Ref* sender);
    void onCopyClicked(eng::Ref* sender);
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    // The card text for a row: a template ("t_m33") filled with vendor, price, serial, PIN.
    static std::string contentText(const std::string& tmpl, const st_History& row);

    LabelUtil* getTextLabel() const { return m_text; }
    eng::MenuItemSprite* getOkButton() const { return m_ok; }
    // Null in the new payment mode.
    eng::MenuItemSprite* getTopUpButton() const { return m_topUp; }
    eng::Scale9Sprite* getPanel() const { return m_panel; }

private:
    eng::Scale9Sprite* m_panel = nullptr;
    LabelUtil* m_text = nullptr;
    eng::MenuItemSprite* m_ok = nullptr;
    eng::MenuItemSprite* m_topUp = nullptr;
    st_History m_row;
    bool m_closed = false;
};
