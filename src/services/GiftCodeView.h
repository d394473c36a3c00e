#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/views/EditBox.h"

namespace eng {
class MenuItemSprite;
class Scale9Sprite;
}  // namespace eng

// The gift-code popup: a typed promotion code sent to the game server (8889) while a per-game
// listener is installed and to the portal otherwise; it closes once the code is sent.
class GiftCodeView : public eng::LayerColor, public eng::EditBoxDelegate {
public:
    static constexpr int kTouchPriority = -9000;

    static GiftCodeView* create();
    bool init() override;
    ~GiftCodeView() override;
    const char* typeName() const override { return "GiftCodeView"; }

    void sendGiftCode(eng::Ref* sender);
    void goFacebook(eng::Ref* sender);
    void onClickClose(eng::Ref* sender);
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    eng::EditBox* getCodeBox() const { return m_code; }
    eng::Scale9Sprite* getPanel() const { return m_panel; }

private:
    eng::Scale9Sprite* m_panel = nullptr;
    eng::EditBox* m_code = nullptr;
};
