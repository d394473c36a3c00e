#pragma once

#include <string>

#include "engine/widgets/MenuItemSprite.h"

// One game icon of the game page; it carries the key of the game it opens.
class NewGameItem : public eng::MenuItemSprite {
public:
    // The image as the normal look, the same image tinted grey while pressed.
    static NewGameItem* create(const std::string& image, eng::Ref* target, eng::SEL_MenuHandler selector);
    const char* typeName() const override { return "NewGameItem"; }

    void setGame(const std::string& gameKey) { m_gameKey = gameKey; }
    const std::string& getGameId() const { return m_gameKey; }

private:
    std::string m_gameKey;
};
