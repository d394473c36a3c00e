#pragma once

#include <string>

#include "engine/scene/LayerColor.h"
#include "engine/views/EditBox.h"
#include "ui/SelectBoxDelegate.h"

namespace eng {
class MenuItemSprite;
class Sprite;
}  // namespace eng
class SelectBoxUtil;
class TitleView2;

// The prepaid-card top-up form: vendor, in the new payment mode also the face value, serial and
// PIN, sent to the game server (8888) while it is connected and to the portal otherwise. The
// form stays open after sending; the answer is the dispatcher's or the portal call's.
class VendorPayment : public eng::LayerColor, public SelectBoxDelegate, public eng::EditBoxDelegate {
public:
    static constexpr int kTouchPriority = -2900;

    static VendorPayment* create();
    bool init() override;
    ~VendorPayment() override;
    const char* typeName() const override { return "VendorPayment"; }

    void onBtnClicked(eng::Ref* sender);
    void onBtnNapIAP(eng::Ref* sender);
    void onCloseBtnClicked(eng::Ref* sender);
    void onSelectItem(SelectBoxUtil* box, int index) override;
    bool onTouchBegan(eng::Touch* touch) override;

    SelectBoxUtil* getVendorBox() const { return m_vendorBox; }
    // Null outside the new payment mode.
    SelectBoxUtil* getAmountBox() const { return m_amountBox; }
    eng::EditBox* getSerialBox() const { return m_serialBox; }
    eng::EditBox* getPinBox() const { return m_pinBox; }
    TitleView2* getPriceTable() const { return m_priceTable; }
    eng::MenuItemSprite* getSendButton() const { return m_sendButton; }
    eng::MenuItemSprite* getIapButton() const { return m_iapButton; }
    eng::Sprite* getPanel() const { return m_panel; }

private:
    eng::EditBox* createBox(const char* placeholderKey, float x, float y);

    bool m_newMode = false;
    eng::Sprite* m_panel = nullptr;
    SelectBoxUtil* m_vendorBox = nullptr;
    SelectBoxUtil* m_amountBox = nullptr;
    eng::EditBox* m_serialBox = nullptr;
    eng::EditBox* m_pinBox = nullptr;
    TitleView2* m_priceTable = nullptr;
    eng::MenuItemSprite* m_sendButton = nullptr;
    eng::MenuItemSprite* m_iapButton = nullptr;
};
