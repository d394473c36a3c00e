/*
 * Builds one betting door and keeps the two amounts shown on it. The door number decides the size,
 * art and layout once, in init. After that the owner drives everything through setters, which
 * store an amount and pass it to its counting label. A touch changes no amount here: it is only
 * reported to the delegate as a bet or a sale, and the owner answers with updateBet or updateGold.
 * A new door starts with both buttons disabled.
 */
#include "games/xocdia/XocDiaSlotItem.h"

#include <cmath>
#include <cstdio>

#include "com/security/model/ConfigLoader.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "games/xocdia/XocDiaSlotItemDelegate.h"
#include "ui/ButtonUtil.h"
#include "ui/NumberLabelUtil.h"

using namespace eng;

namespace {

constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";

// A box with a caption and a counting number.
Node* makeBox(const std::string& art, const std::string& caption, const Color3B& colour,
              NumberLabelUtil*& number, bool big) {
    Scale9Sprite* box = Scale9Sprite::create(art);
    const Size size = box->getContentSize();
    number = NumberLabelUtil::create(0, 24);
    number->setAnimationTime(0.23f);
    number->setMoneyFormat(true);
    number->setColor(colour);
    // Pinned at its right edge, 25 in from the box's right side, so a longer amount grows
    // leftwards.
    number->setAnchorPoint(Vec2(1, 0.5f));
    number->setPosition(size.width - 25, size.height / 2);
    box->addChild(number);
    Label* text = Label::create(caption, kFont, 24);
    text->setColor(colour);
    // Big doors carry the caption above the box; small doors have it inside, at the left end
    // opposite the number.
    if (big) {
        text->setAnchorPoint(Vec2(0, 0));
        text->setPosition(20, size.height + 5);
    } else {
        text->setAnchorPoint(Vec2(0, 0.5f));
        text->setPosition(15, size.height / 2);
    }
    box->addChild(text);
    return box;
}

}  // namespace

XocDiaSlotItem* XocDiaSlotItem::create(int door, XocDiaSlotItemDelegate* delegate) {
    return createRef<XocDiaSlotItem>(door, delegate);
}

bool XocDiaSlotItem::init(int door, XocDiaSlotItemDelegate* delegate) {
    if (!Layer::init()) return false;
    // Must come first: isBig() reads m_door, and the size, box art and layout below depend on it.
    m_door = door;
    m_delegate = delegate;
    const Size size = isBig() ? Size(305, 104) : Size(193, 132);
    setContentSize(size);
    // Makes the anchor point count in placement; XocDiaTableView positions the doors by a bottom
    // corner or the middle of the top edge.
    setIgnoreAnchorPointForPosition(false);

    m_highlight = Scale9Sprite::create("big-win.png");
    m_highlight->setPreferredSize(size);
    m_highlight->setColor(Color3B(223, 80, 5));
    // The highlight is always a child of the door; lighting it only changes this opacity.
    m_highlight->setOpacity(0);
    m_highlight->setPosition(size.width / 2, size.height / 2);
    addChild(m_highlight);

    Scale9Sprite* normal = Scale9Sprite::create("game/xocdia/bgTieu.png");
    normal->setPreferredSize(size);
    Scale9Sprite* pressed = Scale9Sprite::create("game/xocdia/bgTieu.png");
    pressed->setPreferredSize(size);
    pressed->setOpacity(100);
    m_button = MenuItemSprite::create(normal, pressed, this,
                                      static_cast<SEL_MenuHandler>(&XocDiaSlotItem::onDoorClicked));
    m_button->setAnchorPoint(Vec2(0, 0));
    m_button->setPosition(0, 0);
    m_sell = ButtonUtil::createButtonWithImage("game/xocdia/button_bancua.png", this,
                                               static_cast<SEL_MenuHandler>(&XocDiaSlotItem::onSellClicked));
    Menu* menu = Menu::create(m_button, m_sell);
    menu->setPosition(0, 0);
    addChild(menu, 20);

    ConfigLoader* texts = ConfigLoader::getInstance();
    const std::string boxArt = isBig() ? "game/xocdia/bg_text.png" : "game/xocdia/bg_chiptong.png";
    m_ownBox = makeBox(boxArt, texts->CFS("t_m19"), Color3B(255, 255, 255), m_ownNumber, isBig());
    m_totalBox = makeBox(boxArt, texts->CFS("t_m18"), Color3B(255, 255, 0), m_totalNumber, isBig());
    addChild(m_ownBox, 10);
    addChild(m_totalBox, 10);
    const Size box = m_totalBox->getContentSize();
    if (isBig()) {
        Sprite* icon = Sprite::create(door == 5 ? "game/xocdia/icon_chan.png" : "game/xocdia/icon_le.png");
        icon->setAnchorPoint(Vec2(0.5f, 0));
        icon->setPosition(size.width / 2, size.height);
        addChild(icon, 5);
        // Both big doors show the total on the left and the own bet on the right. Door 5 packs the
        // boxes from its left edge, door 6 from its right edge, hence the different anchors.
        if (door == 5) {
            m_totalBox->setAnchorPoint(Vec2(0, 0));
            m_totalBox->setPosition(1, 10);
            m_ownBox->setAnchorPoint(Vec2(0, 0));
            m_ownBox->setPosition(1 + box.width + 2, 10);
        } else {
            m_ownBox->setAnchorPoint(Vec2(1, 0));
            m_ownBox->setPosition(size.width, 10);
            m_totalBox->setAnchorPoint(Vec2(1, 0));
            m_totalBox->setPosition(size.width - box.width - 5, 10);
        }
    } else {
        // Number of red coins, drawn before the black ones: door 0 has four, door 2 three, door 3
        // one and door 1 none. Door 2 therefore shows red, red, red, black.
        const int red = door == 0 ? 4 : door == 2 ? 3 : door == 3 ? 1 : 0;
        for (int i = 0; i < 4; ++i) {
            Sprite* coin = Sprite::create(i < red ? "game/xocdia/r0.png" : "game/xocdia/r1.png");
            coin->setScale(0.62f);
            coin->setAnchorPoint(Vec2(0, 0));
            coin->setPosition(static_cast<float>(i) * (coin->getContentSize().width - 5) + 7, 10);
            addChild(coin, 5);
        }
        m_totalBox->setPosition(size.width / 2, size.height - box.height / 2 - 2);
        // The own box hangs under the total with its centre box.height - 6 lower. For a box 30
        // high on this 132-high door, the total is centred at 115 and the own bet at 91.
        m_ownBox->setPosition(size.width / 2, m_totalBox->getPositionY() - box.height + 6);
        // A starting text until setRatio brings the room's factor. Big doors never get this label,
        // which is why setRatio and getRatioText test it for null.
        m_ratio = Label::create("1:2", kFont, 24);
        m_ratio->setAnchorPoint(Vec2(1, 0));
        m_ratio->setPosition(size.width - 13, 5);
        addChild(m_ratio, 11);
    }
    // Follows both layout branches because it copies the position they gave the own box.
    m_sell->setPosition(m_ownBox->getPosition());
    setBetEnabled(false);
    setSellEnabled(false);
    return true;
}

void XocDiaSlotItem::setGoldTotal(int64_t total) {
    m_total = total;
    m_totalNumber->setNumber(total);
}

// Takes the new absolute bet. updateBet adds its delta to m_bet and comes through here too, so the
// field and the label stay in step.
void XocDiaSlotItem::setBet(int64_t bet) {
    m_bet = bet;
    m_ownNumber->setNumber(bet);
}

void XocDiaSlotItem::setBetEnabled(bool on) {
    m_button->setEnabled(on);
}

bool XocDiaSlotItem::isBetEnabled() const {
    return m_button->isEnabled();
}

// Hidden as well as disabled, because the button is placed on the own-bet box.
void XocDiaSlotItem::setSellEnabled(bool on) {
    m_sell->setEnabled(on);
    m_sell->setVisible(on);
}

bool XocDiaSlotItem::isSellEnabled() const {
    return m_sell->isEnabled();
}

// Hides only the box: m_bet and its label keep their value and show again when this is turned off.
void XocDiaSlotItem::setIsHost(bool on) {
    m_ownBox->setVisible(!on);
}

std::string XocDiaSlotItem::ratioText(float ratio) {
    char text[32];
    // 2.5 differs from its truncated value 2 and gives 1:2.5, while 12 equals its own and gives
    // 1:12 without a decimal.
    if (ratio != std::trunc(ratio))
        std::snprintf(text, sizeof text, "1:%.1f", static_cast<double>(ratio));
    else
        std::snprintf(text, sizeof text, "1:%.0f", static_cast<double>(ratio));
    return text;
}

void XocDiaSlotItem::setRatio(float ratio) {
    if (m_ratio) m_ratio->setString(ratioText(ratio));
}

std::string XocDiaSlotItem::getRatioText() const {
    return m_ratio ? m_ratio->getString() : "";
}

void XocDiaSlotItem::animIsCorrect() {
    m_highlight->setOpacity(255);
}

void XocDiaSlotItem::resetHighlight() {
    m_highlight->setOpacity(0);
}

// The opacity is the only record of the lit state, so anything below full counts as unlit.
bool XocDiaSlotItem::isLit() const {
    return m_highlight->getOpacity() == 255;
}

// Finds the point 30 in from the total box's left edge at half its height. The anchor is undone
// first because it differs by door: door 5 anchors the box at its left, door 6 at its right. For
// door 5, placed at (1, 10), a box 40 high gives (31, 30) before the change to world space.
Vec2 XocDiaSlotItem::getChipSpot() const {
    const Size box = m_totalBox->getContentSize();
    const Vec2 anchor = m_totalBox->getAnchorPoint();
    const Vec2 p = m_totalBox->getPosition();
    return convertToWorldSpace(Vec2(p.x - anchor.x * box.width + 30, p.y + (0.5f - anchor.y) * box.height));
}

void XocDiaSlotItem::onDoorClicked(Ref*) {
    if (m_delegate) m_delegate->onSlotClicked(m_door, 1);
}

void XocDiaSlotItem::onSellClicked(Ref*) {
    if (m_delegate) m_delegate->onSlotClicked(m_door, 2);
}
