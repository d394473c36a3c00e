/*
 * Lays out the draw pile as a plate with a sideways card back on the left and a draw button on the
 * right. The button's enabled state is the only record of whether drawing is allowed: the table
 * sets it through setCanBoc, and a click clears it before asking the view to draw.
 */
#include "games/chan/ChanCardPool.h"

#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/chan/ChanCard.h"
#include "games/chan/ChanView.h"
#include "games/chan/rules/ChanCardRules.h"

using namespace eng;

ChanCardPool* ChanCardPool::create(ChanView* view) {
    return createRef<ChanCardPool>(view);
}

bool ChanCardPool::init(ChanView* view) {
    if (!Layer::init()) return false;
    m_view.reset(view);
    m_plate = Sprite::create("contentChan/dia_noc.png");
    const Size plate = m_plate->getContentSize();
    m_plate->setScale(1.6f);
    addChild(m_plate);
    // The layer takes the plate's unscaled size, and the positions below are computed from it, not
    // from the 1.6 times larger picture.
    setContentSize(plate);
    setIgnoreAnchorPointForPosition(false);
    setTouchPriority(-1000);
    m_plate->setPosition(plate.width / 2, plate.height / 2);
    m_back = Sprite::create(ChanCardRules::imageName(ChanCardRules::kBack));
    m_back->setRotation(90);
    m_back->setScale(0.7f);
    // Turned by 90 degrees, the back's height runs horizontally, hence the shift by height. With a
    // plate 200 wide and a back 100 high, x is 100 - 20 = 80.
    m_back->setPosition(plate.width / 2 - m_back->getContentSize().height * 0.2f, plate.height / 2);
    addChild(m_back);
    m_button =
        MenuItemImage::create("contentChan/btn_boc_active.png", "contentChan/btn_boc_disible.png",
                              "contentChan/btn_boc_disible.png", this, menu_selector(ChanCardPool::onClick));
    m_button->setPosition(0, 0);
    Menu* menu = Menu::create(m_button);
    menu->setTouchPriority(-1000);
    menu->setPosition(plate.width / 2 + plate.width * 0.2f, plate.height / 2);
    addChild(menu);
    return true;
}

void ChanCardPool::setCanBoc(bool can) {
    m_button->setEnabled(can);
}

bool ChanCardPool::canBoc() const {
    return m_button->isEnabled();
}

void ChanCardPool::onClick(Ref*) {
    if (!m_button->isEnabled()) return;
    // Disabled before the call, so a second click can't ask again and a setCanBoc(true) made
    // during bocLoc isn't overwritten.
    m_button->setEnabled(false);
    if (ChanView* view = m_view.get()) view->bocLoc();
}

Vec2 ChanCardPool::getPositionToWorld() const {
    return convertToWorldSpace(m_back->getPosition());
}

ChanCard* ChanCardPool::getCard(int identity) const {
    return ChanCard::create(identity, false);
}
