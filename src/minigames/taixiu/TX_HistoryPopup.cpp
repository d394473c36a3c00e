#include "minigames/taixiu/TX_HistoryPopup.h"

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "minigames/MiniGameController.h"
#include "minigames/taixiu/TX_HistoryItem.h"

using namespace eng;

TX_HistoryPopup* TX_HistoryPopup::create() {
    return createRef<TX_HistoryPopup>();
}

bool TX_HistoryPopup::init() {
    if (!initWithColor(Color4B(0, 0, 0, 100))) return false;
    setTouchEnabled(true);
    const Size win = Director::getInstance()->getWinSize();
    m_panel = Sprite::create("util/txbg.png");
    m_panel->setPosition(win.width / 2, win.height / 2);
    addChild(m_panel);
    const Size ps = m_panel->getContentSize();
    Sprite* title = Sprite::create("game/taixiu/text_lichSu.png");
    title->setAnchorPoint(Vec2(0.5f, 1));
    title->setPosition(ps.width / 2, ps.height - 30);
    m_panel->addChild(title);
    Sprite* header = Sprite::create("game/taixiu/title_des.png");
    header->setAnchorPoint(Vec2(0.5f, 1));
    header->setPosition(ps.width / 2, ps.height - 85);
    m_panel->addChild(header);
    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    m_panel->addChild(m_menu, 5);
    MenuItemSprite* close =
        MenuItemSprite::create(Sprite::create("napthe/bt_close.png"), Sprite::create("napthe/bt_close.png"),
                               this, static_cast<SEL_MenuHandler>(&TX_HistoryPopup::onClose));
    close->setPosition(ps.width + 15, ps.height + 10);
    m_menu->addChild(close);
    for (int i = 0; i < kRowsShown; ++i) {
        TX_HistoryItem* item = TX_HistoryItem::create(Size(ps.width - 10, 80));
        item->setPosition(-30, ps.height - 150 - 80.0f * static_cast<float>(i + 1));
        item->setVisible(false);
        m_panel->addChild(item, 2);
        m_items.push_back(item);
    }
    return true;
}

void TX_HistoryPopup::setVisible(bool visible) {
    LayerColor::setVisible(visible);
    if (visible) MiniGameController::getInstance()->TX_sendGetHistory();
}

void TX_HistoryPopup::setData(const std::vector<st_TX_ResultDetail>& rows) {
    m_rows = rows;
    for (size_t i = 0; i < m_items.size(); ++i) {
        m_items[i]->setVisible(i < m_rows.size());
        if (i < m_rows.size()) m_items[i]->setData(m_rows[i]);
    }
}

void TX_HistoryPopup::setTouchPriority(int priority) {
    LayerColor::setTouchPriority(priority);
    m_menu->setTouchPriority(priority - 1);
}

void TX_HistoryPopup::onClose(Ref*) {
    LayerColor::setVisible(false);
}

bool TX_HistoryPopup::onTouchBegan(Touch* touch) {
    if (!isVisible()) return false;
    const Vec2 at = m_panel->convertToNodeSpace(touch->getLocation());
    const Size ps = m_panel->getContentSize();
    if (at.x < 0 || at.y < 0 || at.x > ps.width || at.y > ps.height) LayerColor::setVisible(false);
    return true;
}
