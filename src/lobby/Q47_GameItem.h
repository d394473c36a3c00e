#pragma once

#include <string>

#include "engine/views/TableViewCell.h"

namespace eng {
class Sprite;
}

// A cell of the table-style game list: the game's icon.
class Q47_GameItem : public eng::TableViewCell {
public:
    static Q47_GameItem* create();
    const char* typeName() const override { return "Q47_GameItem"; }

    // Shows "game_list/icon_" + key + ".png".
    void setGame(const std::string& gameKey);
    const std::string& getGameId() const { return m_gameKey; }
    void highLight();
    void unhightLight();

private:
    eng::Sprite* m_icon = nullptr;
    std::string m_gameKey;
};
