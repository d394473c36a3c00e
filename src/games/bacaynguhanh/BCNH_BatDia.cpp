/*
 * Shows a plate with up to three result pictures on it. init builds the plate and its holder once,
 * and animShowResult needs that holder, changing only what it contains.
 */
#include "games/bacaynguhanh/BCNH_BatDia.h"

#include <string>

#include "engine/sprites/Sprite.h"

using namespace eng;

BCNH_BatDia* BCNH_BatDia::create() {
    return createRef<BCNH_BatDia>();
}

bool BCNH_BatDia::init() {
    if (!Node::init()) return false;
    m_plate = Sprite::create("game/bacaynguhanh/nhaCai.png");
    addChild(m_plate);
    m_holder = Node::create();
    m_plate->addChild(m_holder);
    return true;
}

void BCNH_BatDia::animShowResult(const std::vector<int>& faces) {
    // Clearing first makes a new result replace the last one; an empty list just leaves the plate
    // bare.
    m_holder->removeAllChildren();
    const Vec2 places[] = {{148, 122}, {209, 178}, {268, 122}};
    for (size_t i = 0; i < faces.size() && i < 3; ++i) {
        Sprite* face = Sprite::create("game/baucua/r" + std::to_string(faces[i]) + ".png");
        face->setPosition(places[i]);
        m_holder->addChild(face);
    }
}
