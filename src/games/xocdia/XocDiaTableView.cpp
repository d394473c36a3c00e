/*
 * Arranges six door items, the road of past results and three big selling buttons around the
 * table. Touches on a door arrive through onSlotClicked, and the big buttons are turned into the
 * same call, so the owner hears of both through one delegate. Doors are found by id, and the
 * lookups tolerate an id that has no item. A new result goes through pushHistory, which adds a
 * bead and, when animated, lights the winning doors until reset.
 */
#include "games/xocdia/XocDiaTableView.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "games/xocdia/XocDiaRoad.h"
#include "games/xocdia/XocDiaSlotItem.h"
#include "games/xocxoc/st_XocDiaSlotInfo.h"
#include "ui/ButtonUtil.h"

using namespace eng;

XocDiaTableView* XocDiaTableView::create(XocDiaSlotItemDelegate* view) {
    return createRef<XocDiaTableView>(view);
}

bool XocDiaTableView::init(XocDiaSlotItemDelegate* view) {
    if (!Node::init()) return false;
    m_view = view;
    const Size v = Director::getInstance()->getVisibleSize();
    for (int door : {5, 6, 0, 1, 2, 3}) {
        XocDiaSlotItem* slot = XocDiaSlotItem::create(door, this);
        if (door == 5) {
            slot->setAnchorPoint(Vec2(1, 0));
            slot->setPosition(v.width / 2 - 85, v.height / 2 + 40);
        } else if (door == 6) {
            slot->setAnchorPoint(Vec2(0, 0));
            slot->setPosition(v.width / 2 + 85, v.height / 2 + 40);
        } else {
            // Indexed by the door number, so only doors 0 to 3 may reach this branch. On a screen
            // 1280 wide, door 0 is centred at 345 and door 3 at 935.
            const float xs[] = {-295, -97.5f, 97.5f, 295};
            slot->setAnchorPoint(Vec2(0.5f, 1));
            slot->setPosition(v.width / 2 + xs[door], v.height / 2 + 30);
        }
        addChild(slot, 1);
        m_slots.push_back(slot);
    }
    m_roadBackground = Scale9Sprite::create("game/xocdia/bg_nen.png");
    m_roadBackground->setPreferredSize(Size(790, 65));
    // The small doors hang from 30 above the middle and are 132 high, so they end 102 below it.
    // The strip, 65 high and centred 135 below, begins at 102.5, just under them.
    m_roadBackground->setPosition(v.width / 2, v.height / 2 + 30 - 165);
    addChild(m_roadBackground, 1);

    const char* arts[] = {"game/xocdia/button_banchan.png", "game/xocdia/button_caican.png",
                          "game/xocdia/button_banle.png"};
    const float xs[] = {500, 740, 980};
    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    // The tag indexes both arrays, is what onBanCuaBtnClicked tests, and matches the place in
    // m_bigButtons; keep the orders together.
    for (int tag = 0; tag < 3; ++tag) {
        MenuItemSprite* button = ButtonUtil::createButtonWithImage(
            arts[tag], this, static_cast<SEL_MenuHandler>(&XocDiaTableView::onBanCuaBtnClicked));
        button->setTag(tag);
        button->setPosition(xs[tag], 80);
        menu->addChild(button);
        m_bigButtons.push_back(button);
    }
    addChild(menu, 2);
    // Comes last because it walks the doors and big buttons made above; it leaves them all
    // disabled.
    reset();
    return true;
}

void XocDiaTableView::onSlotClicked(int door, int kind) {
    if (m_view) m_view->onSlotClicked(door, kind);
}

void XocDiaTableView::onBanCuaBtnClicked(Ref* sender) {
    auto* button = dynamic_cast<Node*>(sender);
    if (!button || !m_view) return;
    if (button->getTag() == 0) m_view->onSlotClicked(st_XocDiaSlotInfo::CUA_CHAN, 2);
    // This button stands for no single door, so it sends -1 with its own kind.
    if (button->getTag() == 1) m_view->onSlotClicked(-1, kCaiCanKind);
    if (button->getTag() == 2) m_view->onSlotClicked(st_XocDiaSlotInfo::CUA_LE, 2);
}

XocDiaSlotItem* XocDiaTableView::getSlotItem(int door) const {
    for (XocDiaSlotItem* slot : m_slots)
        if (slot->getSlotId() == door) return slot;
    // Reached for door 4, among others, since no item is made for it; callers must test for null.
    return nullptr;
}

void XocDiaTableView::setCuaDaiEnabled(bool on) {
    for (XocDiaSlotItem* slot : m_slots)
        if (slot->isBig()) slot->setBetEnabled(on);
}

void XocDiaTableView::setCuaTieuEnabled(bool on) {
    for (XocDiaSlotItem* slot : m_slots)
        if (!slot->isBig()) slot->setBetEnabled(on);
}

// Switches the sell button on each door together with the three big ones.
void XocDiaTableView::showBanCuaBtn(bool on) {
    for (XocDiaSlotItem* slot : m_slots) slot->setSellEnabled(on);
    for (MenuItemSprite* button : m_bigButtons) {
        button->setEnabled(on);
        button->setVisible(on);
    }
}

bool XocDiaTableView::isSellShown() const {
    // One button can stand for all three because they are always switched together. It says
    // nothing of the small doors, whose sell buttons may still show after banCuaDai.
    return m_bigButtons[1]->isVisible();
}

void XocDiaTableView::banCua(int door) {
    if (XocDiaSlotItem* slot = getSlotItem(door)) slot->setSellEnabled(false);
}

// Withdraws the sale of even and odd along with the big buttons; the small doors keep their own
// sell buttons.
void XocDiaTableView::banCuaDai() {
    banCua(st_XocDiaSlotInfo::CUA_CHAN);
    banCua(st_XocDiaSlotInfo::CUA_LE);
    for (MenuItemSprite* button : m_bigButtons) {
        button->setEnabled(false);
        button->setVisible(false);
    }
}

void XocDiaTableView::setIsHost(bool on) {
    for (XocDiaSlotItem* slot : m_slots) slot->setIsHost(on);
}

// Clears the bets, totals, lights and buttons. The road, the ratios and the host setting carry
// over to the next round.
void XocDiaTableView::reset() {
    for (XocDiaSlotItem* slot : m_slots) {
        slot->setBet(0);
        slot->setGoldTotal(0);
        slot->resetHighlight();
        slot->setBetEnabled(false);
    }
    showBanCuaBtn(false);
}

void XocDiaTableView::setRatio(float big, float r014, float r23) {
    for (XocDiaSlotItem* slot : m_slots) {
        const int d = slot->getSlotId();
        // Doors 2 and 3 take r23, and doors 0 and 1 fall through to r014. Doors 5 and 6 have no
        // ratio label, so big changes nothing on screen.
        slot->setRatio(d == 2 || d == 3 ? r23 : slot->isBig() ? big : r014);
    }
}

// Gives the door's centre in world space, or the zero point when the door has no item.
Vec2 XocDiaTableView::getSlotPosition(int door) const {
    XocDiaSlotItem* slot = getSlotItem(door);
    if (!slot) return Vec2();
    const Size size = slot->getContentSize();
    return slot->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

Vec2 XocDiaTableView::getChipOnSlotPosition(int door) const {
    XocDiaSlotItem* slot = getSlotItem(door);
    return slot ? slot->getChipSpot() : Vec2();
}

void XocDiaTableView::pushHistory(int result, bool animate) {
    Sprite* bead = Sprite::create("game/xocdia/r" + std::to_string(result) + ".png");
    const float h = m_roadBackground->getContentSize().height;
    // The first bead sits at 30 and each later one a bead width plus 15 further on: beads 20 wide
    // land at 30, 65, 100. popHistory uses the same spacing and must change with it.
    if (m_road.empty())
        bead->setPosition(30, h / 2);
    else
        bead->setPosition(m_road.back()->getPosition() + Vec2(bead->getContentSize().width + 15, 0));
    m_roadBackground->addChild(bead);
    m_road.push_back(bead);
    while (m_road.size() > XocDiaRoad::kLength) popHistory();
    // A road being reloaded stops here; only a live result gets the picture and the lit doors.
    if (!animate) return;
    // Result 4 (two and two) has no door of its own: it shows on the even door.
    const int shownAt = result == 4 ? st_XocDiaSlotInfo::CUA_CHAN : result;
    Sprite* picture = Sprite::create("game/xocdia/Text/result" + std::to_string(result) + ".png");
    // The door's centre comes in world space, while the picture is a child of this node.
    picture->setPosition(convertToNodeSpace(getSlotPosition(shownAt)));
    addChild(picture, 100);
    // The picture removes itself after 2.3 seconds, so no pointer to it is kept.
    picture->runAction(Sequence::create(DelayTime::create(2), FadeOut::create(0.3f), RemoveSelf::create()));
    for (int door : st_XocDiaSlotInfo::winningDoors(result))
        if (XocDiaSlotItem* slot = getSlotItem(door)) slot->animIsCorrect();
}

void XocDiaTableView::popHistory() {
    if (m_road.empty()) return;
    m_road.front()->removeFromParent();
    m_road.erase(m_road.begin());
    // Closes the gap on the left: the bead now at index i moves to 30 plus i steps, so the oldest
    // one left starts the road again.
    for (size_t i = 0; i < m_road.size(); ++i) {
        Sprite* bead = m_road[i];
        bead->setPosition((bead->getContentSize().width + 15) * static_cast<float>(i) + 30,
                          bead->getPositionY());
    }
}

// Replays the list through pushHistory without animation, so a list of twenty ends as its last
// fifteen. The old beads leave the scene before the vector that points at them is emptied.
void XocDiaTableView::setHistory(const std::vector<int>& road) {
    for (Sprite* bead : m_road) bead->removeFromParent();
    m_road.clear();
    for (int result : road) pushHistory(result, false);
}
