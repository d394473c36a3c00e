/*
 * Lets the player peek at a row before opening it to the table. setNumber lays out open tiles with
 * a cover over each; the left and right buttons then take covers off from either end, using m_left
 * and m_right as cursors. Peeking sends nothing: only the open-all button talks to the controller,
 * and it hides the layer afterwards. Taking a cover off the layer does not remove it from
 * m_covers, so positions stay valid until clear.
 */
#include "games/daudit/DauDitShowNumLayer.h"

#include "com/security/model/SoundManager.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/daudit/DauDitController.h"
#include "games/daudit/DauDitGameView.h"
#include "games/daudit/DauDitNumber.h"
#include "ui/ButtonUtil.h"

using namespace eng;

DauDitShowNumLayer* DauDitShowNumLayer::create(DauDitController* controller) {
    return createRef<DauDitShowNumLayer>(controller);
}

bool DauDitShowNumLayer::init(DauDitController* controller) {
    if (!initWithColor(Color4B(0, 0, 0, 100), 2220, 1080)) return false;
    m_controller = controller;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    const Size visible = Director::getInstance()->getVisibleSize();
    const Color3B pressed(166, 166, 166);
    m_openAll = ButtonUtil::createButtonWithImage(
        "game/daudit/moluon.png", pressed, this,
        static_cast<SEL_MenuHandler>(&DauDitShowNumLayer::onBtnShowCardClicked));
    m_peekLeft = ButtonUtil::createButtonWithImage(
        "game/daudit/nantrai.png", pressed, this,
        static_cast<SEL_MenuHandler>(&DauDitShowNumLayer::onBtnShowLeftClicked));
    m_peekRight = ButtonUtil::createButtonWithImage(
        "game/daudit/nanphai.png", pressed, this,
        static_cast<SEL_MenuHandler>(&DauDitShowNumLayer::onBtnShowRightClicked));
    // These are right edges, since each button is anchored at its bottom right corner: the last
    // one ends 10 units before the visible width.
    const float xs[] = {visible.width - 310, visible.width - 160, visible.width - 10};
    MenuItemSprite* buttons[] = {m_openAll, m_peekLeft, m_peekRight};
    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    // The menu gets -501 against the layer's -500, so that the layer, which swallows touches, does
    // not take the buttons' touches first.
    m_menu->setTouchPriority(kTouchPriority - 1);
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setAnchorPoint(Vec2(1, 0));
        buttons[i]->setPosition(xs[i], 10);
        m_menu->addChild(buttons[i]);
    }
    addChild(m_menu, 200);
    return true;
}

void DauDitShowNumLayer::setNumber(const std::vector<int>& numbers) {
    // The former row has to go first, or its tiles and covers would stay on the layer under the
    // new ones.
    clear();
    m_left = 0;
    m_right = kLastPosition;
    m_peekLeft->setEnabled(true);
    m_peekRight->setEnabled(true);
    for (size_t i = 0; i < numbers.size(); ++i) {
        const float x = static_cast<float>(i);
        DauDitNumber* tile = DauDitNumber::create(numbers[i], DauDitNumber::PLAIN);
        tile->setCardStatus(false);
        tile->setPosition(550 + 50 * x, 170);
        tile->setTouchPriority(kTouchPriority - static_cast<int>(i) - 1);
        tile->setTouchEnabled(true);
        addChild(tile, 10);
        // The tile is opened at once; what hides its number is the cover, drawn at order 100 over
        // the tile's 10.
        tile->openCard();
        m_tiles.emplace_back(tile);
        Sprite* cover = Sprite::create("game/daudit/nanso.png");
        cover->setPosition(500 + 50 * x, 150);
        addChild(cover, 100);
        m_covers.emplace_back(cover);
    }
}

void DauDitShowNumLayer::setVisible(bool visible) {
    LayerColor::setVisible(visible);
    setTouchEnabled(visible);
    // The button is still null if this runs before init has created it.
    if (m_openAll) m_openAll->setEnabled(visible);
    for (auto& tile : m_tiles) tile->setTouchEnabled(visible);
}

void DauDitShowNumLayer::setBtnLat() {
    m_openAll->setVisible(true);
}

void DauDitShowNumLayer::setVisibleNum() {
    setVisible(false);
    m_openAll->setVisible(false);
    for (auto& cover : m_covers) cover->removeFromParent();
}

void DauDitShowNumLayer::clear() {
    for (auto& tile : m_tiles) tile->removeFromParent();
    for (auto& cover : m_covers) cover->removeFromParent();
    m_tiles.clear();
    m_covers.clear();
}

int DauDitShowNumLayer::coversShown() const {
    int n = 0;
    // m_covers also holds the covers already taken off, so the parent decides which ones count.
    for (const auto& cover : m_covers)
        if (cover->getParent() == this) ++n;
    return n;
}

void DauDitShowNumLayer::removeCover(int position) {
    // The cursors run over 0 to 6 whatever the row's length. With a row of three, right clicks at
    // 6, 5, 4 and 3 find no cover and only move the cursor.
    if (position < 0 || position >= static_cast<int>(m_covers.size())) return;
    m_covers[static_cast<size_t>(position)]->removeFromParent();
}

void DauDitShowNumLayer::onBtnShowLeftClicked(Ref*) {
    SoundManager::playButtonClick();
    // Seven clicks move m_left from 0 to 7; the eighth uncovers nothing and disables the button.
    if (m_left > kLastPosition) {
        m_peekLeft->setEnabled(false);
        return;
    }
    removeCover(m_left);
    ++m_left;
}

void DauDitShowNumLayer::onBtnShowRightClicked(Ref*) {
    SoundManager::playButtonClick();
    if (m_right < 0) {
        m_peekRight->setEnabled(false);
        return;
    }
    removeCover(m_right);
    --m_right;
}

void DauDitShowNumLayer::onBtnShowCardClicked(Ref*) {
    // Since the layer hides itself below, this test also keeps a repeated click from sending the
    // request twice.
    if (!isVisible()) return;
    SoundManager::playButtonClick();
    if (DauDitController* c = DauDitGameView::liveController(this, m_controller)) c->sendShowMyNumber();
    setVisible(false);
}

bool DauDitShowNumLayer::onTouchBegan(Touch*) {
    // A touch is claimed only while the layer is visible, so a hidden layer does not block the
    // table.
    return isVisible();
}
