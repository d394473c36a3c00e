/*
 * Follows one finger across a set of items and activates the one it is released on. A claimed
 * touch moves the state from WAITING to TRACKING_TOUCH; release, cancel or leaving the stage moves
 * it back. The selected item may be null while tracking, so a finger can slide off an item and
 * onto another. Item callbacks on release, cancel and exit run after the menu's own state is
 * cleared.
 */
#include "engine/widgets/Menu.h"

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace eng {

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithArray({item});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() {
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    setPosition(Vec2(win.width / 2, win.height / 2));
    // Priority and swallowing are set before touch is enabled, so they are in place when touches
    // are switched on.
    setTouchPriority(kDefaultPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    m_enabled = true;
    m_state = State::WAITING;
    int z = 0;
    // Null entries use up no z value: {a, null, b} gives a 0 and b 1.
    for (MenuItem* item : items)
        if (item) addChild(item, z++);
    return true;
}

void Menu::describe(std::string& out) const {
    Layer::describe(out);
    if (!m_enabled) out += " enabled=0";
    if (m_state == State::TRACKING_TOUCH) out += " tracking=1";
}

bool Menu::isVisibleOnStage() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) {
    if (!touch) return nullptr;
    const Vec2 world = touch->getLocation();
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->hitTest(world)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (m_state != State::WAITING || !m_enabled || !isVisibleOnStage()) return false;
    MenuItem* item = itemForTouch(touch);
    // A touch that misses the items is refused, so it is left for other handlers.
    if (!item) return false;
    m_selectedItem.reset(item);
    m_state = State::TRACKING_TOUCH;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (m_state != State::TRACKING_TOUCH) return;
    MenuItem* item = itemForTouch(touch);
    // Also covers null to null, so an item is not selected again on each move and nothing happens
    // while the finger stays off the items.
    if (item == m_selectedItem.get()) return;
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem.reset(item);
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch* /*touch*/) {
    if (m_state != State::TRACKING_TOUCH) return;
    // The local reference keeps the item alive, and the menu is back in WAITING before activate
    // runs, so an action that removes the item or checks the menu finds it idle.
    RefPtr<MenuItem> item = m_selectedItem;
    m_selectedItem.reset();
    m_state = State::WAITING;
    if (!item) return;
    item->unselected();
    item->activate();
}

void Menu::onTouchCancelled(Touch* /*touch*/) {
    if (m_state != State::TRACKING_TOUCH) return;
    RefPtr<MenuItem> item = m_selectedItem;
    m_selectedItem.reset();
    m_state = State::WAITING;
    if (item) item->unselected();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // A tracked item that leaves the menu is no longer activated by the release.
    if (child && child == m_selectedItem.get()) m_selectedItem.reset();
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup) {
    // The state stays TRACKING_TOUCH because the finger is still down; a later move may select an
    // item added since.
    m_selectedItem.reset();
    Layer::removeAllChildrenWithCleanup(cleanup);
}

void Menu::onExit() {
    if (m_state == State::TRACKING_TOUCH) {
        RefPtr<MenuItem> item = m_selectedItem;
        m_selectedItem.reset();
        m_state = State::WAITING;
        if (item) item->unselected();
    }
    Layer::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const auto& children = getChildren();
    if (children.empty()) return;
    // Starts one padding short because the loop adds one per item, while n items have n - 1 gaps.
    // Heights 40 and 60 with padding 5 give 105, so y starts at 52.5 and the items are placed at
    // 32.5 and -22.5. These are centres, which assumes items anchored in their middle.
    float height = -padding;
    for (Node* child : children) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : children) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const auto& children = getChildren();
    if (children.empty()) return;
    // Same sum as the vertical case, but running left to right: widths 40 and 60 with padding 5
    // start at -52.5 and are placed at -32.5 and 22.5.
    float width = -padding;
    for (Node* child : children) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (Node* child : children) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

}  // namespace eng
