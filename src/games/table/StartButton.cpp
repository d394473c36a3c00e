/*
 * Wraps a single menu button in a layer of the button's size, so that a view can place and hide it
 * as one node.
 */
#include "games/table/StartButton.h"

#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "ui/ButtonUtil.h"

using namespace eng;

StartButton* StartButton::create(Ref* target, SEL_MenuHandler selector) {
    return createRef<StartButton>(target, selector);
}

bool StartButton::init(Ref* target, SEL_MenuHandler selector) {
    if (!Layer::init()) return false;
    MenuItemSprite* item =
        ButtonUtil::createButtonWithImage("game/bt_batdau.png", Color3B(166, 166, 166), target, selector);
    if (!item) return false;
    item->setAnchorPoint(Vec2(0, 0));
    item->setPosition(0, 0);
    Menu* menu = Menu::create(item);
    menu->setPosition(0, 0);
    menu->setAnchorPoint(Vec2(0, 0));
    addChild(menu);
    // Item and menu both sit at the layer's origin, so the item's size is the layer's whole area.
    setContentSize(item->getContentSize());
    setIgnoreAnchorPointForPosition(false);
    return true;
}
