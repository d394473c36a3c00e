#pragma once

#include <vector>

#include "engine/scene/LayerColor.h"

namespace eng {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace eng

// The in-app package popup: five packages, each showing its gold and price; a tap asks the host
// to buy it. A touch outside the panel closes the popup.
class PaymentPopupView : public eng::LayerColor {
public:
    static constexpr int kPackages = 5;
    static constexpr int kTouchPriority = -10001;

    static PaymentPopupView* create();
    bool init() override;
    const char* typeName() const override { return "PaymentPopupView"; }

    void onPaymentPackage(eng::Ref* sender);
    void onClickHelp(eng::Ref* sender);
    void onClickClose(eng::Ref* sender);
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    // The labels' texts for configuration arrays of any length: the first five entries, "" for
    // a package the arrays do not reach (gold labels keep their "100").
    static std::vector<std::string> priceTexts(const std::vector<int>& iapUsd);
    static std::vector<std::string> goldTexts(const std::vector<int>& iap);

    const std::vector<eng::Label*>& getGoldLabels() const { return m_goldLabels; }
    const std::vector<eng::Label*>& getPriceLabels() const { return m_priceLabels; }
    eng::MenuItemSprite* getPackage(int n) const;
    eng::Sprite* getPanel() const { return m_panel; }

private:
    eng::Sprite* m_panel = nullptr;
    std::vector<eng::MenuItemSprite*> m_packages;
    std::vector<eng::Label*> m_goldLabels;
    std::vector<eng::Label*> m_priceLabels;
    std::vector<int> m_iap;
    std::vector<int> m_iapUsd;
};
