#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/widgets/MenuItemSprite.h"

// Menu buttons from a text, an image, a nine-slice image or a sprite frame, each with a fixed
// pressed look. Every button calls target->selector(button) when tapped; the menu holding it
// does the tracking, and a freed target is simply not called.
class ButtonUtil {
public:
    // Folder and file ending of the three-state images.
    static const std::string folder;
    static const std::string suffix;

    static constexpr uint8_t kPressedOpacity = 50;

    // Pressed: the same image at opacity 50.
    static eng::MenuItemSprite* createButtonWithImage(const char* file, eng::Ref* target,
                                                      eng::SEL_MenuHandler selector);
    // Pressed: the same image tinted with the colour.
    static eng::MenuItemSprite* createButtonWithImage(const char* file, const eng::Color3B& pressedColour,
                                                      eng::Ref* target, eng::SEL_MenuHandler selector);
    static eng::MenuItemSprite* createButtonWithText(const std::string& text, int size,
                                                     const eng::Color3B& colour, eng::Ref* target,
                                                     eng::SEL_MenuHandler selector);
    // As createButtonWithText, the whole item skewed 10 degrees on X.
    static eng::MenuItemSprite* createButtonWithText2(const std::string& text, int size,
                                                      const eng::Color3B& colour, eng::Ref* target,
                                                      eng::SEL_MenuHandler selector);
    static eng::MenuItemSprite* createButtonWith9patch(const char* file, float width, float height,
                                                       eng::Ref* target, eng::SEL_MenuHandler selector);
    static eng::MenuItemSprite* createButtonWith9patch(const char* file, const eng::Color3B& pressedColour,
                                                       unsigned char pressedOpacity, float width,
                                                       float height, eng::Ref* target,
                                                       eng::SEL_MenuHandler selector);
    static eng::MenuItemSprite* createButtonWithSpriteFrameName(const char* frameName,
                                                                const eng::Color3B& pressedColour,
                                                                eng::Ref* target,
                                                                eng::SEL_MenuHandler selector);
    // folder + name + "_D" / "_P" / "_X" + suffix; anchor (0, 0).
    static eng::MenuItemSprite* createButtonWithImage3State(const std::string& name, eng::Ref* target,
                                                            eng::SEL_MenuHandler selector);
    // As the three-state button, the pressed image also serving as the disabled look.
    static eng::MenuItemSprite* createButtonWithImage(const std::string& name, eng::Ref* target,
                                                      eng::SEL_MenuHandler selector);
};
