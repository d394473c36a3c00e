/*
 * Holds the row as two parallel lists, where m_tiles[i] lies under m_covers[i], and two cursors
 * that move towards each other independently. setNumber starts a row and resets both cursors;
 * setVisible only switches display and touch, so progress survives hiding.
 */
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"
#include "games/daudit/DauDitNumber.h"

namespace eng {
class Menu;
class MenuItemSprite;
class Sprite;
}  // namespace eng
class DauDitController;

// The peek layer: the player's own row under covers, uncovered one at a time from the left or the
// right, then opened whole (3324). While visible it swallows every touch.
class DauDitShowNumLayer : public eng::LayerColor {
public:
    static constexpr int kTouchPriority = -500;
    // The last index of a seven-number row, where the right cursor starts.
    static constexpr int kLastPosition = 6;

    static DauDitShowNumLayer* create(DauDitController* controller);
    using eng::LayerColor::init;
    bool init(DauDitController* controller);
    const char* typeName() const override { return "DauDitShowNumLayer"; }

    void setNumber(const std::vector<int>& numbers);
    void setVisible(bool visible) override;
    void setBtnLat();
    // Hides the layer and the open-all button and takes every cover off; setBtnLat brings the
    // button back.
    void setVisibleNum();
    void clear();
    void show() {}

    void onBtnShowLeftClicked(eng::Ref* sender);
    void onBtnShowRightClicked(eng::Ref* sender);
    void onBtnShowCardClicked(eng::Ref* sender);
    bool onTouchBegan(eng::Touch* touch) override;

    int getLeftIndex() const { return m_left; }
    int getRightIndex() const { return m_right; }
    // Covers still on the layer.
    int coversShown() const;
    const std::vector<eng::RefPtr<DauDitNumber>>& getTiles() const { return m_tiles; }
    eng::MenuItemSprite* getOpenAllButton() const { return m_openAll; }
    eng::MenuItemSprite* getLeftButton() const { return m_peekLeft; }
    eng::MenuItemSprite* getRightButton() const { return m_peekRight; }

private:
    void removeCover(int position);

    DauDitController* m_controller = nullptr;
    std::vector<eng::RefPtr<DauDitNumber>> m_tiles;
    // The references keep removed covers alive, so an index still names the same position.
    std::vector<eng::RefPtr<eng::Sprite>> m_covers;
    // The next position to uncover from the left; 7 when that side is used up.
    int m_left = 0;
    // The next position from the right; -1 when used up.
    int m_right = kLastPosition;
    eng::Menu* m_menu = nullptr;
    eng::MenuItemSprite* m_openAll = nullptr;
    eng::MenuItemSprite* m_peekLeft = nullptr;
    eng::MenuItemSprite* m_peekRight = nullptr;
};
