/*
 * Builds the frame and paging of the Mini Poker popups. initFrame must come first, because the
 * other helpers place their parts on the panel it creates. A list then adds its cells, builds its
 * page buttons and selects a page. A tap on a page button goes through onPageSelected to the
 * list's own selectPage, which fills the cells and marks the button.
 */
#include "minigames/minipoker/MP_Popup.h"

#include "com/security/model/ConfigLoader.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/ButtonUtil.h"

using namespace eng;

namespace {
constexpr int kPageLabelTag = 1;
}

int MP_Popup::pageCount(size_t rows, int cap) {
    // Zero is handled apart because rows is unsigned and 0 - 1 would wrap to a huge count. 5 rows
    // give one page, 6 give two.
    const int pages = rows == 0 ? 1 : static_cast<int>((rows - 1) / kRowsPerPage) + 1;
    return pages < cap ? pages : cap;
}

bool MP_Popup::initFrame(const char* title) {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    const Size visible = Director::getInstance()->getVisibleSize();
    m_panel = Sprite::create("game/minipoker/bg_popup.png");
    m_panel->setPosition(visible.width / 2, visible.height / 2);
    // Shrinks the panel only on screens wider than 16:9, by the same rule as the game window.
    const float r = (16.0f / 9.0f) / (visible.width / visible.height);
    if (r < 1) m_panel->setScale(r);
    addChild(m_panel);
    const Size ps = m_panel->getContentSize();

    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    // Ahead of the popup's own layer, which claims every touch and would otherwise keep it from
    // the buttons.
    m_menu->setTouchPriority(kTouchPriority - 1);
    m_panel->addChild(m_menu, 10);
    m_closeBtn = ButtonUtil::createButtonWithImage("game/minipoker/bt_close.png", Color3B(166, 166, 166),
                                                   this, static_cast<SEL_MenuHandler>(&MP_Popup::onClose));
    m_closeBtn->setPosition(ps.width + 10, ps.height + 10);
    m_menu->addChild(m_closeBtn);

    Sprite* titleImage = Sprite::create(title);
    titleImage->setPosition(ps.width / 2, ps.height - 35);
    m_panel->addChild(titleImage, 2);
    return true;
}

Label* MP_Popup::addHeader(const std::string& text, float x) {
    Label* header = Label::create(text, "fonts/UTMNeoSansIntel.ttf", 26);
    header->setColor(Color3B(0, 175, 233));
    header->setPosition(x, m_panel->getContentSize().height - 120);
    m_panel->addChild(header, 2);
    return header;
}

void MP_Popup::addHeaders(std::initializer_list<std::pair<const char*, float>> headers) {
    for (const auto& h : headers) addHeader(ConfigLoader::getInstance()->CFS(h.first), h.second);
}

void MP_Popup::addListBands(float lineFromTop, float firstBandDy) {
    const Size ps = m_panel->getContentSize();
    Sprite* line = Sprite::create("util/line.png");
    line->setPosition(ps.width / 2, ps.height - lineFromTop);
    m_panel->addChild(line, 1);
    for (int i = 0; i < 3; ++i) {
        Scale9Sprite* band = Scale9Sprite::createWithSpriteFrameName("game/minipoker/list.png");
        band->setPreferredSize(Size(1023, 70));
        // The bands are 140 apart, twice the 70 between rows in kRowY, so three bands serve five
        // rows by backing every other one.
        band->setPosition(ps.width / 2, ps.height / 2 + firstBandDy - 140.0f * static_cast<float>(i));
        m_panel->addChild(band, 1);
    }
}

void MP_Popup::placeRowCell(Node* cell, float y) {
    cell->setPosition(0, y);
    // At z 3 the cell is drawn above the bands and the line, which are at z 1.
    m_panel->addChild(cell, 3);
}

bool MP_Popup::onTouchBegan(Touch*) {
    return true;
}

void MP_Popup::onClose(Ref*) {
    // The parent may hold the last reference, so nothing should use the popup after this.
    removeFromParent();
}

void MP_Popup::buildPageButtons(int pages) {
    // The page buttons have their own menu, so they can be replaced without losing the close
    // button. The list of pointers is cleared with it, since the old buttons may be gone.
    if (m_pageMenu) m_pageMenu->removeFromParent();
    m_pageButtons.clear();
    m_pageMenu = Menu::create();
    m_pageMenu->setPosition(0, 0);
    m_pageMenu->setTouchPriority(kTouchPriority - 1);
    m_panel->addChild(m_pageMenu, 10);
    // Centres the row: buttons start 36 apart and the last one counts as 31 wide. Three pages take
    // 2 * 36 + 31 = 103, so the first starts 51.5 left of the middle.
    const float first = m_panel->getContentSize().width / 2 - ((pages - 1) * 36 + 31) / 2.0f;
    for (int p = 0; p < pages; ++p) {
        Sprite* look = Sprite::create("lobby/pageBtn.png");
        MenuItemSprite* item = MenuItemSprite::create(
            look, nullptr, this, static_cast<SEL_MenuHandler>(&MP_Popup::onPageSelected));
        // Positions are counted from the left edge, so the button is anchored at its bottom left
        // corner.
        item->setAnchorPoint(Vec2(0, 0));
        item->setPosition(first + 36 * p, 40);
        // The tag is the page index from 0, while the label shows it from 1.
        item->setTag(p);
        Label* number = Label::create(std::to_string(p + 1), "fonts/UTMNeoSansIntelBold.ttf", 20);
        number->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
        item->addChild(number, 1, kPageLabelTag);
        m_pageMenu->addChild(item);
        m_pageButtons.push_back(item);
    }
}

void MP_Popup::markPage(int page) {
    m_page = page;
    for (MenuItemSprite* b : m_pageButtons)
        if (Node* look = b->getNormalImage()) look->setOpacity(b->getTag() == page ? 255 : 0);
}

void MP_Popup::onPageSelected(Ref* sender) {
    if (auto* item = dynamic_cast<MenuItemSprite*>(sender)) selectPage(item->getTag());
}
