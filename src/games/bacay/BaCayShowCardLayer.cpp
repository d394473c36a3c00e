/*
 * Lays the player's cards in a small stack over a dimmed table, lets each be dragged, and offers a
 * button that sends the reveal and hides the layer. setCard fills m_cards, which setVisible, show
 * and clear then walk, so show has nothing to animate until cards are set. Touches go by priority:
 * the button and the cards hold lower numbers than the layer, and the layer swallows what they
 * leave.
 */
#include "games/bacay/BaCayShowCardLayer.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/bacay/BaCayCard.h"
#include "games/bacay/BaCayController.h"
#include "games/bacay/BaCayGameView.h"

using namespace eng;

// The controller is assigned only after createRef returns, so code run inside that call still sees
// null.
BaCayShowCardLayer* BaCayShowCardLayer::create(BaCayController* controller) {
    BaCayShowCardLayer* layer = createRef<BaCayShowCardLayer>();
    layer->m_controller = controller;
    return layer;
}

bool BaCayShowCardLayer::init() {
    const Size size = Director::getInstance()->getVisibleSize();
    if (!LayerColor::initWithColor(Color4B(0, 0, 0, 100), size.width, size.height)) return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    m_flip = MenuItemImage::create("game/bacay/btn-latbai.png", "game/bacay/btn-latbai.png", this,
                                   static_cast<SEL_MenuHandler>(&BaCayShowCardLayer::onBtnShowCardClicked));
    // Both states use the same picture, so the pressed one is darkened to make a press visible.
    if (auto* sprite = dynamic_cast<MenuItemSprite*>(m_flip))
        if (Node* pressed = sprite->getSelectedImage()) pressed->setColor(Color3B(166, 166, 166));
    m_flip->setAnchorPoint(Vec2(1, 0));
    m_flip->setPosition(size.width - 20, 10);
    m_menu = Menu::createWithItem(m_flip);
    m_menu->setPosition(0, 0);
    // At -501 the button comes before the swallowing layer at -500, which would otherwise take its
    // touches.
    m_menu->setTouchPriority(kTouchPriority - 1);
    addChild(m_menu, 10);
    return true;
}

void BaCayShowCardLayer::setVisible(bool visible) {
    LayerColor::setVisible(visible);
    setTouchEnabled(visible);
    // The null checks let this run before init has built the menu and the button.
    if (m_menu) m_menu->setTouchEnabled(visible);
    if (m_flip) m_flip->setEnabled(visible);
    for (BaCayCard* card : m_cards) card->setTouchEnabled(visible);
}

bool BaCayShowCardLayer::onTouchBegan(Touch*) {
    return isVisible();
}

void BaCayShowCardLayer::setCard(const std::vector<int>& ids) {
    clear();
    const Size size = Director::getInstance()->getVisibleSize();
    for (size_t i = 0; i < ids.size(); ++i) {
        BaCayCard* card = BaCayCard::create(ids[i]);
        card->setCardStatus(false);
        card->setScale(0.6f);
        const float fi = static_cast<float>(i);
        card->setPosition(size.width / 3 + 92 + 10 * fi, size.height / 3 - 25 - 82.5f);
        // Cards 0, 1 and 2 get -501, -502 and -503, in step with their draw order, so where cards
        // overlap the topmost takes the touch.
        card->setTouchPriority(kTouchPriority - static_cast<int>(i) - 1);
        card->setTouchEnabled(true);
        card->setCardTouchCallback(
            this, nullptr, static_cast<BaCayCard::SEL_CardTouch>(&BaCayShowCardLayer::onCardMoved), nullptr);
        addChild(card, 1 + static_cast<int>(i));
        m_cards.push_back(card);
    }
}

void BaCayShowCardLayer::onCardMoved(Node* card, Touch* touch) {
    // The card's position jumps to the touch point; no offset from the grabbed spot is kept.
    card->setPosition(convertTouchToNodeSpace(touch));
}

// Opens each card while it moves to the middle and grows from 0.6 to full size. In a window 1280
// wide, three cards end at x 640, 650 and 660.
void BaCayShowCardLayer::show() {
    const Size win = Director::getInstance()->getWinSize();
    for (size_t i = 0; i < m_cards.size(); ++i) {
        BaCayCard* card = m_cards[i];
        card->openCard();
        card->runAction(EaseSineInOut::create(
            MoveTo::create(kShowSeconds, Vec2(win.width / 2 + 10 * static_cast<float>(i), win.height / 2))));
        card->runAction(ScaleTo::create(kShowSeconds, 1.0f));
    }
}

void BaCayShowCardLayer::clear() {
    for (BaCayCard* card : m_cards) card->removeFromParent();
    m_cards.clear();
}

void BaCayShowCardLayer::onBtnShowCardClicked(Ref*) {
    // The first click hides the layer, so a second one stops here and sends nothing.
    if (!isVisible()) return;
    if (BaCayController* controller = BaCayGameView::liveController(this, m_controller))
        controller->sendShowMyCard();
    setVisible(false);
}
