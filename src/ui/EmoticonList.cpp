/*
 * Lays out the emoticons as buttons in rows of five and reports a tap to the delegate. Each button
 * carries its emoticon id as its tag, which onSelect reads back.
 */
#include "ui/EmoticonList.h"

#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "ui/ButtonUtil.h"
#include "ui/EmoticonSpr.h"

using namespace eng;

EmoticonList* EmoticonList::create() {
    return createRef<EmoticonList>();
}

bool EmoticonList::init() {
    if (!Layer::init()) return false;
    constexpr float kWidth = 440, kHeight = 400;
    constexpr float kCell = kWidth / 5;
    constexpr float kIcon = kCell - 5;
    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    menu->setAnchorPoint(Vec2(0, 0));
    menu->setTouchPriority(-8020);
    addChild(menu);
    setContentSize(Size(kWidth, kHeight));
    for (int id = 0; id < EmoticonSpr::kCount; ++id) {
        MenuItemSprite* button = ButtonUtil::createButtonWithImage(
            EmoticonSpr::imagePath(id), Color3B(166, 166, 166), this, menu_selector(EmoticonList::onSelect));
        if (!button) continue;
        button->setAnchorPoint(Vec2(0, 0));
        // Rows fill from the top. With cells of 88, id 7 falls in column 2, row 1, at x 174 and y
        // 214. A picture that failed to load leaves its place empty.
        button->setPosition((id % 5) * kCell - 2, kHeight - (id / 5 + 1) * kCell - 10);
        const float w = button->getContentSize().width;
        // Scales to 83 wide; the check avoids dividing by zero.
        if (w > 0) button->setScale(kIcon / w);
        button->setTag(id);
        menu->addChild(button);
    }
    return true;
}

void EmoticonList::onSelect(Ref* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    if (m_delegate && node) m_delegate->onEmoSelected(node->getTag());
}
