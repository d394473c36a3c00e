#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/SocketEventListenter.h"
#include "engine/scene/LayerColor.h"
#include "engine/views/EditBox.h"

namespace eng {
class HttpClient;
class HttpResponse;
class MenuItemSprite;
class Sprite;
}  // namespace eng
class HeaderLayout;
class LabelUtil;

// The safe-box popup: moves gold between the wallet and the safe box, to the game server (8902)
// while it is connected and as a plain portal GET otherwise. The amount is typed or built from
// preset steps and the all button, which are checked against the balance of the mode; the server
// or the portal decides the rest. While a connection is open it follows the player's balances as a
// lobby observer.
class KetSatView : public eng::LayerColor, public eng::EditBoxDelegate, public SocketEventListenter {
public:
    static constexpr int kTouchPriority = -2900;
    static constexpr int kControlTouchPriority = -2901;
    static constexpr int kPresetCount = 5;

    // `header` is the bar that opened it; after a portal move every header reloads its profile
    // through the gold-changed notice.
    static KetSatView* create(HeaderLayout* header = nullptr);
    KetSatView();
    bool init() override;
    ~KetSatView() override;
    const char* typeName() const override { return "KetSatView"; }

    void editBoxReturn(eng::EditBox* box) override;
    void updatePlayerInfo() override;

    void onClickGuiGold(eng::Ref* sender);
    void onClickRutGold(eng::Ref* sender);
    void onClickHuy(eng::Ref* sender);
    void onPaymentPackage(eng::Ref* sender);
    void onClickToanbo(eng::Ref* sender);
    void onClickGui(eng::Ref* sender);
    void onClickRut(eng::Ref* sender);
    void onCloseBtnClicked(eng::Ref* sender);
    void guiKetSat();
    void rutKetSat();
    void onGuiKetSatResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onRutKetSatResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void initHeader() {}
    void initFooter() {}
    void replaceView() { removeFromParent(); }
    bool onTouchBegan(eng::Touch* touch) override;

    bool isDepositMode() const;
    int32_t getAmount() const { return m_amount; }
    const std::vector<int32_t>& getPresets() const { return m_presets; }
    eng::EditBox* getAmountBox() const { return m_amountBox; }
    LabelUtil* getGoldLabel() const { return m_goldLabel; }
    LabelUtil* getSafeLabel() const { return m_safeLabel; }
    eng::MenuItemSprite* getDepositTab() const { return m_depositTab; }
    eng::MenuItemSprite* getWithdrawTab() const { return m_withdrawTab; }
    eng::MenuItemSprite* getDepositButton() const { return m_depositButton; }
    eng::MenuItemSprite* getWithdrawButton() const { return m_withdrawButton; }
    eng::MenuItemSprite* getAllButton() const { return m_allButton; }
    eng::MenuItemSprite* getClearButton() const { return m_clearButton; }
    eng::MenuItemSprite* getPresetButton(int i) const;
    eng::MenuItemSprite* getCloseButton() const { return m_closeButton; }

private:
    void send(bool deposit);
    void onCashResponse(eng::HttpResponse* response);
    void showAmount();
    void setMode(bool deposit);

    int32_t m_amount = 0;
    std::vector<int32_t> m_presets;
    bool m_observing = false;
    eng::Sprite* m_background = nullptr;
    eng::EditBox* m_amountBox = nullptr;
    LabelUtil* m_goldLabel = nullptr;
    LabelUtil* m_safeLabel = nullptr;
    eng::MenuItemSprite* m_depositTab = nullptr;
    eng::MenuItemSprite* m_withdrawTab = nullptr;
    eng::Sprite* m_depositTabSelected = nullptr;
    eng::Sprite* m_withdrawTabSelected = nullptr;
    eng::MenuItemSprite* m_depositButton = nullptr;
    eng::MenuItemSprite* m_withdrawButton = nullptr;
    eng::MenuItemSprite* m_allButton = nullptr;
    eng::MenuItemSprite* m_clearButton = nullptr;
    eng::MenuItemSprite* m_closeButton = nullptr;
    std::vector<eng::MenuItemSprite*> m_presetButtons;
};
