#pragma once

#include "engine/views/TableViewCell.h"

class GameListLayer;
class TapMenu;

// The one page of the game page: eight icons in two rows of four, each opening its game.
class NewPageGame : public eng::TableViewCell {
public:
    static constexpr float kWidth = 1000;
    static constexpr float kHeight = 485;
    static constexpr float kFirstX = 25;
    static constexpr float kGap = 50;

    static NewPageGame* create(GameListLayer* lobby);
    bool init(GameListLayer* lobby);
    const char* typeName() const override { return "NewPageGame"; }

    // Rebuilds the page: only page 0 holds icons.
    void setNewPageGame(int page);
    // Icon selector: connects to the icon's game.
    void selectGame(eng::Ref* item);

    TapMenu* getMenu() const { return m_menu; }

private:
    GameListLayer* m_lobby = nullptr;
    TapMenu* m_menu = nullptr;
};
