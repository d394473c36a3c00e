/*
 * Draws one banner in a reusable cell, rebuilding its sprite for each new banner and dimming it
 * while it is pressed.
 */
#include "lobby/Banners.h"

#include "engine/sprites/Sprite.h"

void Banners::setBanner(const bannerdata& data) {
    removeAllChildren();
    // The old sprite went with the children, so its pointer must not survive. It stays null for a
    // download without a picture, hence the checks when highlighting.
    m_sprite = nullptr;
    if (data.kind == bannerdata::kBuiltIn) {
        m_sprite = eng::Sprite::create(data.path);
    } else if (data.image) {
        data.image->setAliasTexParameters();
        m_sprite = eng::Sprite::createWithTexture(data.image.get());
    }
    if (m_sprite) {
        m_sprite->setAnchorPoint(eng::Vec2(0, 0));
        m_sprite->setPosition(0, 0);
        addChild(m_sprite);
    }
    m_data = data;
}

void Banners::highLight() {
    if (m_sprite) m_sprite->setOpacity(180);
}

void Banners::unhightLight() {
    if (m_sprite) m_sprite->setOpacity(255);
}
