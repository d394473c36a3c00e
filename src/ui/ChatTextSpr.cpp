/*
 * Builds a chat bubble whose size follows its text and puts it in a holder node that runs the
 * removal timer. After the delay only the bubble goes; the empty holder stays with whoever added
 * it.
 */
#include "ui/ChatTextSpr.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/label/Label.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Scale9Sprite.h"

using namespace eng;

Node* ChatTextSpr::getChatText(const char* text, int style) {
    const std::string image = "chat/chat" + std::to_string(style) + ".png";
    Scale9Sprite* bubble = Scale9Sprite::create(image, Rect(58, 53, 1, 1));
    Label* label = Label::create(text ? text : "", "fonts/UTMNeoSansIntelBold.ttf", 30);
    if (!bubble || !label) return Node::create();
    label->setColor(Color3B(255, 255, 255));
    // Text measuring 300 keeps that width, while text measuring 700 is wrapped at 500.
    label->setDimensions(Size(std::min(label->getContentSize().width, kWrapWidth), 0));
    const Size original = bubble->getOriginalSize();
    // A label of 500 x 80 asks for 520 x 123; the picture's own size is the lower limit in both
    // directions.
    const Size size(std::max(label->getContentSize().width + 20, original.width),
                    std::max(label->getContentSize().height + 23 + 20, original.height));
    bubble->setPreferredSize(size);
    // Half of the extra 23 in the height, up for style 3 and down for the others.
    const float shift = style == 3 ? 11.5f : -11.5f;
    label->setPosition(size.width / 2, size.height / 2 + shift);
    bubble->addChild(label);
    bubble->setAnchorPoint(Vec2(0, 0));
    bubble->setPosition(0, 0);

    Node* holder = Node::create();
    holder->setContentSize(size);
    holder->addChild(bubble);
    // The bubble may be gone before the delay ends, so the callback must not keep a plain pointer.
    WeakRef<Node> weakBubble(bubble);
    holder->runAction(Sequence::create(DelayTime::create(kShowSeconds), CallFunc::create([weakBubble] {
                                           if (Node* b = weakBubble.get()) b->removeFromParent();
                                       })));
    return holder;
}
