#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace eng {
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
}  // namespace eng
class TX_GameView;
class TX_HistoryItemTK;
class TX_ThongKeHis;

// The statistics popup: a column road of the recent sums (equal sides grouped) and a bead plate
// in reading order, each with its Tai and Xiu counts.
class TX_Thongke2 : public eng::Layer {
public:
    using eng::Layer::init;
    static TX_Thongke2* create(TX_GameView* view);
    bool init(TX_GameView* view);
    const char* typeName() const override { return "TX_Thongke2"; }

    void drawTableTop();
    void drawTableBot();
    // Draws both tables afresh from the window's last state.
    void reload();
    void setTouchPriority(int priority);
    void onClose(eng::Ref* sender);
    // The right arrow: the charts of the last games over this popup.
    void onNext(eng::Ref* sender);
    // The charts have closed.
    void isShowTK2();
    TX_ThongKeHis* getCharts() const { return m_isChartsShown ? m_charts : nullptr; }
    eng::MenuItemSprite* getNextButton() const { return m_next; }
    bool onTouchBegan(eng::Touch*) override { return true; }

    const std::vector<TX_HistoryItemTK*>& topBeads() const { return m_top; }
    const std::vector<TX_HistoryItemTK*>& bottomBeads() const { return m_bottom; }
    eng::Label* getCounter(bool top, bool tai) const;

private:
    TX_GameView* m_view = nullptr;
    eng::Sprite* m_panel = nullptr;
    eng::Sprite* m_topTable = nullptr;
    eng::Sprite* m_botTable = nullptr;
    eng::Menu* m_menu = nullptr;
    eng::MenuItemSprite* m_next = nullptr;
    TX_ThongKeHis* m_charts = nullptr;
    bool m_isChartsShown = false;
    eng::Label* m_counters[4] = {};
    std::vector<TX_HistoryItemTK*> m_top;
    std::vector<TX_HistoryItemTK*> m_bottom;
};
