#pragma once

#include <array>
#include <vector>

#include "games/table/TableSeat.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
class GSController;
class GSNumber;

// One GS seat: the profile, the banker mark, the money sprite and, on the own seat, the row of
// seven tiles the player opens from either side or all at once.
class GSDeck : public TableSeat {
public:
    static constexpr int kTiles = 7;
    enum OpenMode { OPEN_LEFT = -1, OPEN_ALL = 0, OPEN_RIGHT = 1 };

    static GSDeck* create(bool own, GSController* controller);
    using eng::LayerColor::init;
    bool init(bool own, GSController* controller);
    const char* typeName() const override { return "GSDeck"; }

    bool isOwn() const { return m_own; }
    void setViewer(bool watching);
    bool isWatching() const { return m_watching; }
    void showDearler(bool shown);
    bool isDealerShown() const;
    void showDangNan(bool shown);
    bool isDangNanShown() const;
    void showMoney(bool shown);
    bool isMoneyShown() const;
    void setSeri(const std::vector<int>& row);
    void reset();
    void openNum(int mode);
    void setWin(bool) {}
    void updateLoc() {}
    GSNumber* getTile(int index) const;
    int getLeftIndex() const { return m_left; }
    int getRightIndex() const { return m_right; }

private:
    void showProfile(eng::Ref* sender);
    void openTile(int index);

    GSController* m_controller = nullptr;
    bool m_own = false;
    bool m_watching = false;
    eng::Sprite* m_banker = nullptr;
    eng::Sprite* m_watchingText = nullptr;
    eng::Sprite* m_money = nullptr;
    eng::Sprite* m_dangNan = nullptr;
    std::array<GSNumber*, kTiles> m_tiles{};
    int m_left = -1;
    int m_right = kTiles;
};
