/*
 * Builds MenuItemSprite buttons from text, image files, nine-slice panels or sprite frames. The
 * single-picture builders create the same look twice and change only the second copy, by opacity
 * or tint, so the normal look stays as loaded. The builders that take a picture name as
 * std::string go through stateButton instead, which loads a separate file for each state. Target
 * and selector are handed on unchanged, and nothing is kept between calls.
 */
#include "ui/ButtonUtil.h"

#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Scale9Sprite.h"

using namespace eng;

const std::string ButtonUtil::folder = "defaultcontentUI/UI/";
const std::string ButtonUtil::suffix = "@2x.png";

namespace {

const char* const kBoldFont = "fonts/UTMNeoSansIntelBold.ttf";

Label* textLook(const std::string& text, int size, const Color3B& colour) {
    Label* label = Label::create(text, kBoldFont, static_cast<float>(size));
    // A label that could not be created is returned as null, so callers test the result before
    // they change the pressed copy.
    if (label) label->setColor(colour);
    return label;
}

Scale9Sprite* panelLook(const char* file, float width, float height) {
    Scale9Sprite* look = Scale9Sprite::create(file ? file : "");
    // A preferred size stretches the middle of the nine-slice and keeps its corners in shape,
    // which scaling the node would not do.
    if (look) look->setPreferredSize(Size(width, height));
    return look;
}

// The state pictures of `name` in the shared folder: "_D" normal, "_P" pressed, then the disabled one.
MenuItemSprite* stateButton(const std::string& name, const char* disabledState, Ref* target,
                            SEL_MenuHandler selector) {
    const std::string& folder = ButtonUtil::folder;
    const std::string& suffix = ButtonUtil::suffix;
    MenuItemSprite* item = MenuItemSprite::create(
        Sprite::create(folder + name + "_D" + suffix), Sprite::create(folder + name + "_P" + suffix),
        Sprite::create(folder + name + disabledState + suffix), target, selector);
    // Buttons made here are placed by their lower left corner; the other builders leave the item's
    // anchor as the engine sets it.
    if (item) item->setAnchorPoint(Vec2(0, 0));
    return item;
}

}  // namespace

// A string literal picks this overload, which takes a complete file path. The same text in a
// std::string picks the overload at the end, which adds folder, state and suffix, so changing the
// argument's type changes which files are loaded.
MenuItemSprite* ButtonUtil::createButtonWithImage(const char* file, Ref* target, SEL_MenuHandler selector) {
    const std::string name = file ? file : "";
    Sprite* normal = Sprite::create(name);
    Sprite* pressed = Sprite::create(name);
    if (pressed) pressed->setOpacity(kPressedOpacity);
    return MenuItemSprite::create(normal, pressed, target, selector);
}

MenuItemSprite* ButtonUtil::createButtonWithImage(const char* file, const Color3B& pressedColour, Ref* target,
                                                  SEL_MenuHandler selector) {
    const std::string name = file ? file : "";
    Sprite* normal = Sprite::create(name);
    Sprite* pressed = Sprite::create(name);
    if (pressed) pressed->setColor(pressedColour);
    return MenuItemSprite::create(normal, pressed, target, selector);
}

MenuItemSprite* ButtonUtil::createButtonWithText(const std::string& text, int size, const Color3B& colour,
                                                 Ref* target, SEL_MenuHandler selector) {
    Label* normal = textLook(text, size, colour);
    Label* pressed = textLook(text, size, colour);
    // Only the opacity differs between the two labels; text, size and colour must match, or the
    // caption would jump when pressed.
    if (pressed) pressed->setOpacity(kPressedOpacity);
    return MenuItemSprite::create(normal, pressed, target, selector);
}

MenuItemSprite* ButtonUtil::createButtonWithText2(const std::string& text, int size, const Color3B& colour,
                                                  Ref* target, SEL_MenuHandler selector) {
    MenuItemSprite* item = createButtonWithText(text, size, colour, target, selector);
    // The skew sits on the item and not on a label, so the normal and pressed looks lean alike.
    if (item) item->setSkewX(10);
    return item;
}

MenuItemSprite* ButtonUtil::createButtonWith9patch(const char* file, float width, float height, Ref* target,
                                                   SEL_MenuHandler selector) {
    Scale9Sprite* normal = panelLook(file, width, height);
    Scale9Sprite* pressed = panelLook(file, width, height);
    if (pressed) pressed->setOpacity(kPressedOpacity);
    return MenuItemSprite::create(normal, pressed, target, selector);
}

MenuItemSprite* ButtonUtil::createButtonWith9patch(const char* file, const Color3B& pressedColour,
                                                   unsigned char pressedOpacity, float width, float height,
                                                   Ref* target, SEL_MenuHandler selector) {
    Scale9Sprite* normal = panelLook(file, width, height);
    Scale9Sprite* pressed = panelLook(file, width, height);
    if (pressed) pressed->setColor(pressedColour);
    // Tint and opacity are applied together here; passing 255 keeps the pressed panel opaque and
    // leaves the tint as the only change.
    if (pressed) pressed->setOpacity(pressedOpacity);
    return MenuItemSprite::create(normal, pressed, target, selector);
}

MenuItemSprite* ButtonUtil::createButtonWithSpriteFrameName(const char* frameName,
                                                            const Color3B& pressedColour, Ref* target,
                                                            SEL_MenuHandler selector) {
    const std::string name = frameName ? frameName : "";
    Sprite* normal = Sprite::createWithSpriteFrameName(name);
    Sprite* pressed = Sprite::createWithSpriteFrameName(name);
    if (pressed) pressed->setColor(pressedColour);
    return MenuItemSprite::create(normal, pressed, target, selector);
}

MenuItemSprite* ButtonUtil::createButtonWithImage3State(const std::string& name, Ref* target,
                                                        SEL_MenuHandler selector) {
    // "_X" gives the disabled state a picture of its own, so three files are needed for each name.
    return stateButton(name, "_X", target, selector);
}

MenuItemSprite* ButtonUtil::createButtonWithImage(const std::string& name, Ref* target,
                                                  SEL_MenuHandler selector) {
    // "_P" is passed as the disabled state too, so a name needs just its "_D" and "_P" files.
    return stateButton(name, "_P", target, selector);
}
