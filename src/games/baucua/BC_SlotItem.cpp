/*
 * Assembles a betting door from a Look. init chooses the art and label places by door number, and
 * initWithLook builds the button, the glow and the two labels from them, ending with reset. A
 * click goes to the delegate as the door number; totals and the winning blink are set off by calls
 * from outside.
 */
#include "games/baucua/BC_SlotItem.h"

#include "engine/actions/Actions.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/baucua/BC_SlotItemDelegate.h"
#include "games/baucua/BauCuaCommandIds.h"
#include "ui/NumberLabelUtil.h"

using namespace eng;

namespace {

constexpr int kBlinks = 5;
constexpr float kLabelFontSize = 20;
constexpr float kLabelCountTime = 0.23f;

// Doors 0 and 1 have pictures of their own, 2 to 5 share one, and those from 6 up share another.
const char* bauCuaArt(int door) {
    if (door == 0) return "game/baucua/vongsangtrai.png";
    if (door == 1) return "game/baucua/vongsangphai.png";
    if (door < BauCuaTable::kFaces) return "game/baucua/vongsangto.png";
    return "game/baucua/vongsangnho.png";
}

NumberLabelUtil* makeLabel(int64_t start, const Vec2& at, const Vec2& anchor, const Color3B& colour) {
    NumberLabelUtil* label = NumberLabelUtil::create(start, kLabelFontSize);
    label->setAnimationTime(kLabelCountTime);
    label->setMoneyFormat(true);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setColor(colour);
    return label;
}

}  // namespace

BC_SlotItem* BC_SlotItem::create(int door) {
    return createRef<BC_SlotItem>(door);
}

bool BC_SlotItem::init(int door) {
    // Loaded only to measure the art, since the label places of door 0 and of doors from 6 up
    // depend on its size; initWithLook creates its own sprites.
    const Sprite* probe = Sprite::create(bauCuaArt(door));
    const Size art = probe ? probe->getContentSize() : Size();
    Look look;
    look.art = bauCuaArt(door);
    look.artOffset = Vec2(-45, -70);
    look.ownColour = Color3B(255, 255, 0);
    if (door == 0) {
        look.totalAt = Vec2(215, -55), look.totalAnchor = Vec2(1, 0);
        look.ownAt = Vec2(art.width - 65, 30), look.ownAnchor = Vec2(1, 0);
    } else if (door < BauCuaTable::kFaces) {
        look.totalAt = Vec2(-25, -55), look.totalAnchor = Vec2(0, 0);
        look.ownAt = Vec2(door == 1 ? -23 : -25, door == 1 ? 30 : 20), look.ownAnchor = Vec2(0, 0);
    } else {
        look.totalAt = Vec2(-25, art.height - 142), look.totalAnchor = Vec2(0, 1);
        look.ownAt = Vec2(-25, 0), look.ownAnchor = Vec2(0, 0);
    }
    return initWithLook(door, look);
}

bool BC_SlotItem::initWithLook(int door, const Look& look) {
    if (!Node::init()) return false;
    m_door = door;
    m_blinkFade = look.blinkFade;
    Sprite* normal = Sprite::create(look.art);
    Sprite* pressed = Sprite::create(look.pressedArt.empty() ? look.art : look.pressedArt);
    const Size art = normal->getContentSize();
    if (look.pressedArt.empty()) {
        // At opacity 0 the button is unseen but still gives the item its shape; the same art at
        // 150 of 255 then shows the press.
        normal->setOpacity(0);
        pressed->setOpacity(150);
    } else {
        normal->setOpacity(0);
    }
    m_button = MenuItemSprite::create(normal, pressed, this,
                                      static_cast<SEL_MenuHandler>(&BC_SlotItem::onSlotClicked));
    // The button and the glow share this point so that they cover each other: art of 200 by 160
    // with offset (-45, -70) gives (55, 10).
    const Vec2 place(art.width / 2 + look.artOffset.x, art.height / 2 + look.artOffset.y);
    m_button->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_button->setPosition(place);
    Menu* menu = Menu::create(m_button);
    menu->setPosition(0, 0);
    menu->setAnchorPoint(Vec2(0, 0));
    menu->setTouchPriority(-10);
    addChild(menu);

    m_glow = Sprite::create(look.art);
    m_glow->setPosition(place);
    addChild(m_glow);

    m_total = makeLabel(look.labelStart, look.totalAt, look.totalAnchor, Color3B(255, 255, 255));
    addChild(m_total, 1);
    m_own = makeLabel(look.labelStart, look.ownAt, look.ownAnchor, look.ownColour);
    addChild(m_own, 1);

    setContentSize(art);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Must follow the creation of the glow and both labels, which it uses without a null check. It
    // also replaces labelStart with 0.
    reset();
    return true;
}

void BC_SlotItem::setGoldTotal(int64_t value) {
    m_total->setNumber(value);
    m_total->setVisible(value > 0);
}

void BC_SlotItem::setGoldOwner(int64_t value) {
    m_own->setNumber(value);
    m_own->setVisible(value > 0);
}

void BC_SlotItem::reset() {
    setGoldTotal(0);
    setGoldOwner(0);
    m_glow->stopAllActions();
    m_glow->setVisible(false);
}

void BC_SlotItem::animCorrect() {
    // A blink still running would fight the new one over the opacity. Setting it to 0 before Show
    // keeps the glow from flashing at full strength.
    m_glow->stopAllActions();
    m_glow->setOpacity(0);
    // Show, five pairs of fades, then Hide: with halves of 0.25 s the blink lasts 2.5 s.
    std::vector<FiniteTimeAction*> steps{Show::create()};
    for (int i = 0; i < kBlinks; ++i) {
        steps.push_back(FadeIn::create(m_blinkFade));
        steps.push_back(FadeOut::create(m_blinkFade));
    }
    steps.push_back(Hide::create());
    m_glow->runAction(Sequence::create(steps));
}

void BC_SlotItem::onSlotClicked(Ref*) {
    if (m_delegate) m_delegate->onSlotClicked(m_door);
}
