/*
 * Builds a sprite with two image buttons in one menu, U and throw, whose taps come back to this
 * object and are logged. The menu is a child of the sprite, so hiding or moving the sprite takes
 * both buttons along.
 */
#include "games/chan/ToolGamePlayer.h"

#include "engine/base/Log.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"

using namespace eng;

ToolGamePlayer* ToolGamePlayer::create() {
    return createRef<ToolGamePlayer>();
}

bool ToolGamePlayer::init() {
    if (!Sprite::init()) return false;
    setAnchorPoint(Vec2(0, 0));
    // The touch picture also serves as the disabled one.
    m_u = MenuItemImage::create("contentChan/btn_u_v2.png", "contentChan/btn_u_touch_v2.png",
                                "contentChan/btn_u_touch_v2.png", this,
                                menu_selector(ToolGamePlayer::onUClick));
    m_u->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_throw = MenuItemImage::create("contentChan/btn_danh_v2.png", "contentChan/btn_danh_touch_v2.png",
                                    "contentChan/btn_danh_touch_v2.png", this,
                                    menu_selector(ToolGamePlayer::onThrowClick));
    m_throw->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Throw starts hidden, so at first U is the only button of the two that shows.
    m_throw->setVisible(false);
    Menu* menu = Menu::create(m_u, m_throw);
    menu->setTouchPriority(-1000);
    menu->setPosition(0, 0);
    addChild(menu);
    return true;
}

void ToolGamePlayer::onUClick(Ref*) {
    ENG_LOGD("===============Butoon U");
}

void ToolGamePlayer::onThrowClick(Ref*) {
    ENG_LOGD("===============Butoon Throw");
}
