#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/LayerColor.h"
#include "engine/views/EditBox.h"

namespace eng {
class MenuItemSprite;
class Sprite;
}  // namespace eng

// The gold-transfer popup: a receiver's player id and an amount, sent to the game server (8901)
// while a per-game listener is installed and to the portal otherwise. It closes as soon as the
// request is sent; the answer is the dispatcher's or the portal call's.
class ChuyenXuPopup : public eng::LayerColor, public eng::EditBoxDelegate {
public:
    static constexpr int kTouchPriority = -2900;
    static constexpr int kControlTouchPriority = -2901;

    // The digits a box takes, filled once per program run.
    static std::vector<std::string> acceptChar;

    static ChuyenXuPopup* create();
    bool init() override;
    ~ChuyenXuPopup() override;
    const char* typeName() const override { return "ChuyenXuPopup"; }

    // Drops a last character that is not a digit.
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::EditBox* box) override;
    void onChuyenXuBtnClicked(eng::Ref* sender);
    void onCloseBtnClicked(eng::Ref* sender);
    bool onTouchBegan(eng::Touch* touch) override;

    eng::EditBox* getReceiverBox() const { return m_receiver; }
    eng::EditBox* getAmountBox() const { return m_amount; }
    eng::MenuItemSprite* getOkButton() const { return m_okButton; }
    eng::MenuItemSprite* getCloseButton() const { return m_closeButton; }

private:
    eng::EditBox* createBox(float x, float y, const char* placeholderKey);

    eng::Sprite* m_background = nullptr;
    eng::EditBox* m_receiver = nullptr;
    eng::EditBox* m_amount = nullptr;
    eng::MenuItemSprite* m_okButton = nullptr;
    eng::MenuItemSprite* m_closeButton = nullptr;
};
