#pragma once

#include <string>

#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItemSprite.h"

// One game icon of the game page; it carries the key of the game it opens.
class NewGameItem : public eng::MenuItemSprite {
public:
    // The image as the normal look, the same image tinted grey while pressed.
    static NewGameItem* create(const std::string& image, eng::Ref* target, eng::SEL_MenuHandler selector);
    const char* typeName() const override { return "NewGameItem"; }

    void setGame(const std::string& gameKey) { m_gameKey = gameKey; }
    const std::string& getGameId() const { return m_gameKey; }

    // The three cards that fly onto the icon, scaling up and turning, then start again after
    // 5 s; nothing starts them.
    void setNumberAbich();
    void setNumberAnhep();
    void setNumber8();
    // The card of a flight while it is on the icon (0 ace of spades, 1 ace of clubs, 2 eight of
    // diamonds), or null.
    eng::Sprite* getCard(int i) const { return i >= 0 && i < kCards ? m_cards[i].get() : nullptr; }

private:
    static constexpr int kCards = 3;
    void flyCard(int i);

    std::string m_gameKey;
    eng::RefPtr<eng::Sprite> m_cards[kCards];
};
