/*
 * A list cell that rebuilds its icon for each game key and marks highlighting by dimming that
 * icon.
 */
#include "lobby/Q47_GameItem.h"

#include "engine/sprites/Sprite.h"

using namespace eng;

Q47_GameItem* Q47_GameItem::create() {
    return createRef<Q47_GameItem>();
}

void Q47_GameItem::setGame(const std::string& gameKey) {
    m_gameKey = gameKey;
    // Drops the previous icon, or a reused cell would stack two.
    removeAllChildren();
    m_icon = Sprite::create("game_list/icon_" + gameKey + ".png");
    m_icon->setAnchorPoint(Vec2(0, 0));
    m_icon->setPosition(4, 0);
    addChild(m_icon);
}

void Q47_GameItem::highLight() {
    if (m_icon) m_icon->setOpacity(180);
}

void Q47_GameItem::unhightLight() {
    if (m_icon) m_icon->setOpacity(255);
}
