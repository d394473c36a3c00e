/*
 * Keeps one status node for each key and puts animated dots behind those that signal waiting. The
 * keyed calls end in show, which takes down the node held under the key before it registers and
 * places the new one; offMessages undoes this. Dots are children of their status node, so they
 * move and disappear with it. The notification banner stays outside the registry and runs on its
 * own effect.
 */
#include "ui/OnOffMessage.h"

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/EffectUtil.h"
#include "ui/LabelUtil.h"

using namespace eng;

namespace {
const char* const kBoldFont = "fonts/UTMNeoSansIntelBold.ttf";
const char* const kDot = "game/text/dot.png";
constexpr float kBlinkCycle = 1.25f;
constexpr float kBlinkFade = 0.25f;
// Delay of each dot within the shared cycle, so they light up one after another.
const float kDotWaits[3] = {0, 0.25f, 0.75f};
}  // namespace

OnOffMessage* OnOffMessage::getIns() {
    // Kept for the life of the process.
    static OnOffMessage* instance = [] {
        // Not autoreleased: the reference from new is never given up, which keeps the instance
        // alive.
        auto* layer = new OnOffMessage();
        layer->init();
        return layer;
    }();
    return instance;
}

void OnOffMessage::show(Node* parent, const std::string& key, Node* node, const Vec2& point) {
    // Holds the new node through the swap, since it may be the very node already registered under
    // this key.
    RefPtr<Node> keep(node);
    auto it = m_messages.find(key);
    if (it != m_messages.end() && it->second) {
        it->second->stopAllActions();
        // Taking the old node down first also means that a node shown again under its key has left
        // its former parent before addChild.
        it->second->removeFromParentAndCleanup(true);
    }
    m_messages[key] = keep;
    // A null node still clears the old message. Its key stays in the map with an empty entry, so
    // checkMessageAvailable answers true while getMessage returns null.
    if (!node) return;
    node->setPosition(point);
    // Without a parent the node is positioned and registered but not attached to anything.
    if (parent) parent->addChild(node, kZOrder);
}

void OnOffMessage::onMessage(Node* parent, const std::string& key, Node* node, const Vec2& point) {
    show(parent, key, node, point);
}

void OnOffMessage::onMessage(Node* parent, const std::string& key, const std::string& text, int size,
                             const Color3B& colour, const Vec2& point) {
    show(parent, key, LabelUtil::createLabelUtil(text.c_str(), size, colour, kBoldFont), point);
}

void OnOffMessage::blink(Node* dot, float wait) {
    // Starts dark, or a dot with a wait would be visible before its first fade.
    dot->setOpacity(0);
    // The stay fills up what the wait and the fade leave of the cycle: waits of 0, 0.25 and 0.75 s
    // give stays of 1, 0.75 and 0.25 s. All cycles therefore last 1.25 s, and the dots go out
    // together and keep in step. A wait above 1 s would make the stay negative.
    const float stay = kBlinkCycle - wait - kBlinkFade;
    ActionInterval* cycle = wait > 0 ? Sequence::create(DelayTime::create(wait), FadeIn::create(kBlinkFade),
                                                        DelayTime::create(stay), FadeOut::create(0), nullptr)
                                     : Sequence::create(FadeIn::create(kBlinkFade), DelayTime::create(stay),
                                                        FadeOut::create(0), nullptr);
    dot->runAction(RepeatForever::create(cycle));
}

void OnOffMessage::onMessageWithLoading(Node* parent, const std::string& key, Node* node,
                                        const Vec2& position, const Vec2& dotOffset, int /*unused*/) {
    show(parent, key, node, position);
    // Comes after show, so a null node still removes the previous message.
    if (!node) return;
    const float w = node->getContentSize().width;
    for (int i = 0; i < 3; ++i) {
        Sprite* dot = Sprite::create(kDot);
        dot->setAnchorPoint(Vec2(0.5f, 0));
        // Dots sit 13 points apart past the node's right edge: with a width of 100 and no offset,
        // at x 113, 126 and 139.
        dot->setPosition(w + 13.0f * (i + 1) + dotOffset.x, dotOffset.y);
        blink(dot, kDotWaits[i]);
        node->addChild(dot);
    }
    node->setScale(1);
}

// Registers nothing, so offMessages with this key does not take these dots away; they last as long
// as the caller's node keeps them.
void OnOffMessage::onMessageWithLoading(Node* node, const std::string& /*key*/, const Vec2& dotOffset,
                                        int /*unused*/) {
    if (!node) return;
    float x = node->getContentSize().width + dotOffset.x;
    for (int i = 0; i < 3; ++i) {
        Sprite* dot = Sprite::create(kDot);
        dot->setAnchorPoint(Vec2(0, 0));
        dot->setPosition(x, dotOffset.y);
        blink(dot, kDotWaits[i]);
        node->addChild(dot);
        // Spacing follows the picture here: a dot 10 wide puts the next one 14 further on.
        x += dot->getContentSize().width + 4;
    }
}

void OnOffMessage::onMessageWithLoading(Node* parent, const std::string& key, const std::string& text,
                                        int size, const Color3B& colour, const Vec2& point) {
    LabelUtil* label = LabelUtil::createLabelUtil(text.c_str(), size, colour, kBoldFont);
    show(parent, key, label, point);
    if (!label) return;
    const float w = label->getContentSize().width;
    const char* const dots[3] = {"util/dot.png", "util//dot.png", "util//dot.png"};
    for (int i = 0; i < 3; ++i) {
        Sprite* dot = Sprite::create(dots[i]);
        dot->setColor(colour);
        // Size and height follow the font size while the 13-point spacing stays fixed: size 24
        // gives a scale of 0.75 and a y of 3.6.
        dot->setScale(static_cast<float>(size) / 32.0f);
        dot->setAnchorPoint(Vec2(0.5f, 0));
        dot->setPosition(w + 13.0f * (i + 1), static_cast<float>(size) * 0.15f);
        blink(dot, kDotWaits[i]);
        label->addChild(dot);
    }
}

void OnOffMessage::offMessages(const std::string& key) {
    auto it = m_messages.find(key);
    if (it == m_messages.end()) return;
    // Takes its own reference before the erase, which drops the registry's; the node is still
    // needed for the clean-up below. The key already counts as off while the node is being
    // removed.
    RefPtr<Node> node = it->second;
    m_messages.erase(it);
    if (node) {
        node->stopAllActions();
        node->removeFromParentAndCleanup(true);
    }
}

bool OnOffMessage::checkMessageAvailable(const std::string& key) const {
    return m_messages.count(key) != 0;
}

Node* OnOffMessage::getMessage(const std::string& key) const {
    auto it = m_messages.find(key);
    return it == m_messages.end() ? nullptr : it->second.get();
}

void OnOffMessage::removeDot(Node* /*node*/) {}

void OnOffMessage::onNotifyMessage(const std::string& /*unused1*/, const std::string& /*unused2*/,
                                   const std::string& text) {
    const Size win = Director::getInstance()->getWinSize();
    constexpr float kHeight = 61;
    Scale9Sprite* banner = Scale9Sprite::create("contentUI/common/help/slide.9.png");
    banner->setPreferredSize(Size(win.width, kHeight));
    const Size viewSize(win.width - 40, kHeight);
    ScrollView* view = ScrollView::create(viewSize, Node::create());
    view->setPosition(20, 0);
    view->setContentSize(viewSize);
    // The content is exactly as large as the view and dragging is off, so the text stays centred
    // and does not scroll.
    view->setDragEnabled(false);
    LabelUtil* label = LabelUtil::createLabelUtil(text.c_str(), 28, Color3B(255, 255, 0), kBoldFont);
    if (label) {
        label->setPosition(viewSize.width / 2, viewSize.height / 2);
        view->getContainer()->addChild(label);
    }
    banner->addChild(view);
    // Starts just outside the window, its centre half a height (30.5) above the top edge; moving
    // down by the full 61 brings it flush with that edge.
    banner->setPosition(win.width / 2, win.height + kHeight / 2);
    auto* effect = new EffectUtil();
    // No key is involved, so offMessages cannot end a banner early; the sequence takes it back out
    // after 5 s.
    effect->setEffect(banner, Sequence::create(MoveBy::create(0.5f, Vec2(0, -kHeight)), DelayTime::create(5),
                                               MoveBy::create(0.5f, Vec2(0, kHeight)), nullptr));
    effect->startEffect();
}
