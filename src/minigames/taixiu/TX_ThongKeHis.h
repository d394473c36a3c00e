#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Layer.h"

namespace eng {
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
}  // namespace eng
class TX_GameView;
class TX_Thongke2;

// Line charts of the last 20 games: each die's value and the sum, each series shown or hidden
// with its check box.
class TX_ThongKeHis : public eng::Layer {
public:
    using eng::Layer::init;
    enum Series { kSum = 0, kDie1, kDie2, kDie3, kSeries };
    static constexpr size_t kGames = 20;
    static constexpr int kMarkTag = 212;
    static constexpr int kMenuPriority = -100000;

    // A chart point: where its dot sits in its chart, and the value it stands for.
    struct Point {
        float x = 0, y = 0;
        int value = 0;
    };
    // The last 20 values of a die's history; values outside 1 to 6 sit at y 0.
    static std::vector<Point> dicePoints(const std::vector<int8_t>& history);
    // The last 20 sums; a sum outside 3 to 18 gets no dot.
    static std::vector<Point> sumPoints(const std::vector<int8_t>& sums);

    static TX_ThongKeHis* create(TX_GameView* view);
    const char* typeName() const override { return "TX_ThongKeHis"; }
    void setStatistics(TX_Thongke2* parent) { m_parentView = parent; }

    void setData();
    void setTableTong();
    void reloadHisTX();
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentTransform) override;
    // The lines of the shown series, every frame.
    void drawLines(eng::Renderer& renderer);
    void clickbtnTong(eng::Ref* sender);
    void clickbtnXX1(eng::Ref* sender);
    void clickbtnXX2(eng::Ref* sender);
    void clickbtnXX3(eng::Ref* sender);
    void onBack(eng::Ref* sender);
    void setTouchPriority(int priority);
    bool onTouchBegan(eng::Touch*) override { return true; }

    const std::vector<eng::Sprite*>& getDots(Series s) const { return m_dots[s]; }
    bool isHidden(Series s) const { return m_hidden[s]; }
    eng::MenuItemSprite* getCheckBox(Series s) const { return m_boxes[s]; }
    eng::Label* getSideLabel() const { return m_side; }
    eng::Label* getDiceLabel() const { return m_dice; }
    eng::MenuItemSprite* getBackButton() const { return m_back; }

    bool init(TX_GameView* view);

private:
    void toggle(Series s);
    void clearDots();

    TX_GameView* m_view = nullptr;
    TX_Thongke2* m_parentView = nullptr;
    eng::Sprite* m_panel = nullptr;
    eng::Sprite* m_sumChart = nullptr;
    eng::Sprite* m_diceChart = nullptr;
    eng::Label* m_caption = nullptr;
    eng::Label* m_side = nullptr;
    eng::Label* m_dice = nullptr;
    eng::Menu* m_menu = nullptr;
    eng::MenuItemSprite* m_back = nullptr;
    std::array<eng::MenuItemSprite*, kSeries> m_boxes{};
    std::array<bool, kSeries> m_hidden{};
    std::array<std::vector<eng::Sprite*>, kSeries> m_dots;
};
