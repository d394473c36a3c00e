/*
 * Covers the window with a stretched picture and claims the touches offered to it, so what lies
 * beneath is not reached while it is up. init builds the cover; a close button is added separately
 * on request, and exit has the signature of a menu handler, so it can serve as that button's
 * action.
 */
#include "ui/PopUpUtil.h"

#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"

using namespace eng;

PopUpUtil* PopUpUtil::create() {
    return createRef<PopUpUtil>();
}

bool PopUpUtil::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    Sprite* shade = Sprite::create("Screen_Hide_Bg.png");
    shade->setAnchorPoint(Vec2(0, 0));
    shade->setPosition(Vec2(0, 0));
    // Each axis is scaled by itself: a 960 by 640 window gives 2 for both.
    shade->setScaleX(win.width / 480);
    shade->setScaleY(win.height / 320);
    addChild(shade);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void PopUpUtil::createExitButton(Ref* target, SEL_MenuHandler selector) {
    // One button per popup: a second call changes neither the target nor the selector.
    if (m_exitMenu) return;
    const Size win = Director::getInstance()->getWinSize();
    MenuItemImage* close =
        MenuItemImage::create("C_btnClose_D@2x.png", "C_btnClose_P@2x.png", target, selector);
    m_exitMenu = Menu::create(close, nullptr);
    m_exitMenu->setPosition(Vec2(win.width - 82, win.height - 82));
    addChild(m_exitMenu, 100000);
}

void PopUpUtil::setExitButtonPosition(const Vec2& position) {
    // Has no effect until createExitButton has run.
    if (m_exitMenu) m_exitMenu->setPosition(position);
}

void PopUpUtil::exit(Ref* /*sender*/) {
    // This may release the last reference, so the popup must not be used afterwards.
    removeFromParentAndCleanup(true);
}
