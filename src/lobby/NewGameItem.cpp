#include "lobby/NewGameItem.h"

#include "engine/sprites/Sprite.h"

using namespace eng;

NewGameItem* NewGameItem::create(const std::string& image, Ref* target, SEL_MenuHandler selector) {
    Sprite* normal = Sprite::create(image);
    Sprite* pressed = Sprite::create(image);
    if (!normal || !pressed) return nullptr;
    pressed->setColor(Color3B(166, 166, 166));
    auto* item = new NewGameItem();
    if (!item->initWithNormalSprite(normal, pressed, nullptr, target, selector)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}
