#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"
#include "ui/SelectBoxDelegate.h"

namespace eng {
class EditBox;
class MenuItemSprite;
class Sprite;
}  // namespace eng
class ApiPayment;
class SelectBoxUtil;
class TitleView2;

// The prize-exchange form: vendor and prize, the prize's gold cost, sent to the game server
// (8900) while it is connected and to the portal otherwise; it also opens the exchange history.
class GiftCard : public eng::LayerColor, public SelectBoxDelegate {
public:
    static constexpr int kTouchPriority = -2900;

    static GiftCard* create();
    bool init() override;
    ~GiftCard() override;
    const char* typeName() const override { return "GiftCard"; }

    void onBtnClicked(eng::Ref* sender);
    void onBtnHistoryClick(eng::Ref* sender);
    void onCloseBtnClicked(eng::Ref* sender);
    void onSelectItem(SelectBoxUtil* box, int index) override;
    bool onTouchBegan(eng::Touch* touch) override;

    // Title and exchange-button images for the configuration's "off_dt".
    static const char* titleImage(int offDt);
    static const char* buttonImage(int offDt);

    SelectBoxUtil* getVendorBox() const { return m_vendorBox; }
    SelectBoxUtil* getPrizeBox() const { return m_prizeBox; }
    eng::EditBox* getCostBox() const { return m_costBox; }
    TitleView2* getPriceTable() const { return m_priceTable; }
    eng::Sprite* getTitle() const { return m_title; }
    eng::MenuItemSprite* getExchangeButton() const { return m_exchangeButton; }
    ApiPayment* getHistoryApi() const { return m_historyApi.get(); }

private:
    eng::Sprite* m_panel = nullptr;
    eng::Sprite* m_title = nullptr;
    SelectBoxUtil* m_vendorBox = nullptr;
    SelectBoxUtil* m_prizeBox = nullptr;
    eng::EditBox* m_costBox = nullptr;
    TitleView2* m_priceTable = nullptr;
    eng::MenuItemSprite* m_exchangeButton = nullptr;
    eng::RefPtr<ApiPayment> m_historyApi;
};
