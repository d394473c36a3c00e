#pragma once

#include <vector>

#include "com/security/model/TaiXiuRecords.h"
#include "engine/scene/LayerColor.h"

namespace eng {
class Menu;
class Sprite;
}  // namespace eng
class TX_HistoryItem;

// The player's own Tai Xiu bets (8505). Made once by the window; each showing asks for the
// history again, closing only hides it.
class TX_HistoryPopup : public eng::LayerColor {
public:
    static constexpr int kRowsShown = 5;

    static TX_HistoryPopup* create();
    bool init() override;
    const char* typeName() const override { return "TX_HistoryPopup"; }

    void setVisible(bool visible) override;
    void setData(const std::vector<st_TX_ResultDetail>& rows);
    void setTouchPriority(int priority);
    void onClose(eng::Ref* sender);
    bool onTouchBegan(eng::Touch* touch) override;

    const std::vector<st_TX_ResultDetail>& getRows() const { return m_rows; }
    const std::vector<TX_HistoryItem*>& getItems() const { return m_items; }

private:
    eng::Sprite* m_panel = nullptr;
    eng::Menu* m_menu = nullptr;
    std::vector<st_TX_ResultDetail> m_rows;
    std::vector<TX_HistoryItem*> m_items;
};
