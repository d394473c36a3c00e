/*
 * Builds a table row once and refills it as the table reuses cells. init creates the child nodes
 * with placeholder content; setData then copies the row and sets texts, visibility, positions and
 * colours from it. The highlight pair reads the copied dimmed flag, and the colours it restores
 * have to match the ones setData chose.
 */
#include "lobby/MenuSubItem.h"

#include "com/security/model/NewsVO.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

using eng::Color3B;
using eng::Vec2;

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
const Color3B kGrey(166, 166, 166);
const Color3B kWhite(255, 255, 255);
const Color3B kText(85, 186, 255);
}  // namespace

MenuSubItem* MenuSubItem::create(const eng::Size& size) {
    return eng::createRef<MenuSubItem>(size);
}

bool MenuSubItem::init(const eng::Size& size) {
    if (!eng::TableViewCell::init()) return false;
    setContentSize(size);
    setAnchorPoint(Vec2(0, 0));
    m_label = eng::Label::create("Test", kFont, 25);
    m_label->setColor(kWhite);
    m_label->setAnchorPoint(Vec2(0, 0.5f));
    m_label->setPosition(0, size.height / 2 + 10);
    addChild(m_label);
    m_icon = eng::Sprite::create("game_list/button_hotline_menu.png");
    m_icon->setAnchorPoint(Vec2(0, 0.5f));
    m_icon->setPosition(25, size.height / 2 + 10);
    addChild(m_icon);
    m_separator = eng::Sprite::create("game_list/light_submenu.png");
    m_separator->setAnchorPoint(Vec2(0.5f, 0));
    m_separator->setPosition(size.width / 2, 5);
    addChild(m_separator);
    m_badge = eng::Sprite::create("game_list/login_icon_noiti.png");
    m_badge->setAnchorPoint(Vec2(0, 0));
    // The badge is a child of the icon, so this is in the icon's space. With an icon 40 high and a
    // badge 30 high, y is 25; scaled by 0.7 from its lower left corner, the badge ends at 46, 6
    // above the icon.
    m_badge->setPosition(20, m_icon->getContentSize().height - m_badge->getContentSize().height + 15);
    m_badge->setScale(0.7f);
    m_badge->setVisible(false);
    m_icon->addChild(m_badge);
    m_badgeLabel = eng::Label::create("0", kFont, 24);
    m_badgeLabel->setColor(kWhite);
    m_badgeLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_badgeLabel->setPosition(m_badge->getContentSize().width / 2, m_badge->getContentSize().height / 2 + 5);
    m_badge->addChild(m_badgeLabel);
    return true;
}

void MenuSubItem::setData(const st_MenuSubData& row, bool last) {
    m_data = row;
    m_label->setString(row.text);
    m_separator->setVisible(!last);
    // Both branches set visibility and text position, because a reused cell still has the state of
    // its previous row.
    if (!row.icon.empty()) {
        m_icon->setVisible(true);
        m_label->setPositionX(90);
        m_icon->setDisplayFrame("game_list/" + row.icon + ".png");
    } else {
        m_icon->setVisible(false);
        m_label->setPositionX(55);
    }
    m_icon->setColor(row.dimmed ? kGrey : kWhite);
    m_label->setColor(row.dimmed ? kGrey : kText);
    // The count is read here and not watched, so a shown badge changes only at the next setData. A
    // count of 0 hides it even when the row asks for a badge.
    const int unread = NewsVO::getNumNotifysUnread();
    const bool showBadge = row.badge && unread >= 1;
    m_badge->setVisible(showBadge);
    if (showBadge) m_badgeLabel->setString(std::to_string(unread));
}

void MenuSubItem::onHiglight() {
    if (m_data.dimmed) return;
    m_icon->setColor(kGrey);
    m_label->setColor(kGrey);
}

void MenuSubItem::onUnHiglight() {
    // Without this check a dimmed row would turn from grey to the normal colours after a press.
    if (m_data.dimmed) return;
    m_icon->setColor(kWhite);
    m_label->setColor(kText);
}
