/*
 * Puts together one text field of an account form: a 470-wide edit box on a stretchable
 * background, styled, tied to the caller's delegate and added to the caller's node.
 */
#include "lobby/AccountBox.h"

#include "com/security/model/ConfigLoader.h"
#include "engine/views/EditBox.h"
#include "engine/widgets/Scale9Sprite.h"

eng::EditBox* createAccountBox(eng::Node* parent, eng::EditBoxDelegate* delegate, float x, float y,
                               float height, const char* placeholderKey) {
    constexpr int kTouchPriority = -2000;
    constexpr int kMaxInput = 20;
    constexpr float kFontSize = 24;
    eng::EditBox* box =
        eng::EditBox::create(eng::Size(470, height), eng::Scale9Sprite::create("login/bg_nhaptext.png"));
    // With the anchor at the bottom centre, a taller box grows upward from y and stays centred on
    // x.
    box->setAnchorPoint(eng::Vec2(0.5f, 0));
    box->setPosition(x, y);
    box->setTouchPriority(kTouchPriority);
    box->setDelegate(delegate);
    // The argument is a text key, looked up here, not the words to show.
    box->setPlaceHolder(ConfigLoader::getInstance()->CFS(placeholderKey));
    box->setPlaceholderFont("fonts/UTMNeoSansIntelItalic.ttf", kFontSize);
    box->setPlaceholderFontColor(eng::Color3B(166, 166, 166));
    box->setFont("fonts/UTMNeoSansIntelBold.ttf", kFontSize);
    box->setFontColor(eng::Color3B(0, 0, 0));
    box->setMaxLength(kMaxInput);
    box->setReturnType(eng::EditBox::KeyboardReturnType::DONE);
    parent->addChild(box);
    return box;
}
