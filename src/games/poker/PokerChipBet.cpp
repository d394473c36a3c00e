/*
 * Draws a seat's bet marker from three children: a background, the amount label above it and the
 * action icon in front. One table maps each state to its icon and label colour. init builds the
 * children and lays them out for seat 0, and setPos mirrors the layout for another seat. setState
 * reads the stored amount to decide what is shown, so the amount has to be set before the state.
 */
#include "games/poker/PokerChipBet.h"

#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {

struct StateLook {
    int state;
    const char* icon;
    Color3B colour;
};

const StateLook kLooks[] = {
    {-2, "game/poker/peltostatus/status_bigblind.png", Color3B(255, 209, 0)},
    {-1, "game/poker/peltostatus/status_smallblind.png", Color3B(0, 192, 220)},
    {0, "game/poker/peltostatus/status_tangto.png", Color3B(255, 209, 0)},
    {1, "game/poker/peltostatus/status_bobai.png", Color3B(214, 50, 48)},
    {2, "game/poker/peltostatus/status_call.png", Color3B(0, 192, 220)},
    {3, "game/poker/peltostatus/status_tangto.png", Color3B(255, 209, 0)},
    {4, "game/poker/peltostatus/status_check.png", Color3B(0, 220, 176)},
};

// Null for a state without a row, such as the initial -5, so callers test the result.
const StateLook* lookOf(int state) {
    for (const StateLook& look : kLooks)
        if (look.state == state) return &look;
    return nullptr;
}

}  // namespace

const char* PokerChipBet::iconOf(int state) {
    const StateLook* look = lookOf(state);
    return look ? look->icon : nullptr;
}

PokerChipBet* PokerChipBet::create() {
    return createRef<PokerChipBet>();
}

bool PokerChipBet::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_icon = Sprite::create("game/poker/peltostatus/status_tangto.png");
    m_icon->setAnchorPoint(Vec2(0, 0));
    addChild(m_icon, 2);
    // The node is exactly as large as the icon; the label and part of the background may lie
    // outside its bounds.
    setContentSize(m_icon->getContentSize());
    m_background = Sprite::create("game/poker/betLb.png");
    addChild(m_background, 0);
    m_label = Label::create("", "fonts/UTMNeoSansIntelBold.ttf", 25);
    m_label->setColor(Color3B(0, 0, 0));
    addChild(m_label, 1);
    setPos(0);
    return true;
}

void PokerChipBet::setPos(int seatIndex) {
    const Size icon = m_icon->getContentSize();
    const bool right = seatIndex == 1 || seatIndex == 2;
    // The anchored edge lets longer amounts grow away from the icon: with an icon 30 wide, the
    // label starts at x 35 on seats 1 and 2 and ends at x -5 elsewhere.
    if (right) {
        m_label->setAnchorPoint(Vec2(0, 0.5f));
        m_label->setHorizontalAlignment(TextHAlignment::RIGHT);
        m_label->setPosition(icon.width + 5, icon.height / 2);
        m_background->setAnchorPoint(Vec2(0, 0));
        m_background->setPosition(0, 0);
    } else {
        m_label->setAnchorPoint(Vec2(1, 0.5f));
        m_label->setHorizontalAlignment(TextHAlignment::LEFT);
        m_label->setPosition(-5, icon.height / 2);
        m_background->setAnchorPoint(Vec2(1, 0));
        m_background->setPosition(icon.width, 0);
    }
}

void PokerChipBet::setMoney(int64_t money) {
    m_money = money;
    m_label->setString("$" + StringUtil::cutStringNumber(m_money, 3, 3));
}

void PokerChipBet::addMoney(int64_t delta) {
    setMoney(m_money + delta);
}

// An unknown state also leaves m_state as it was, yet the marker is still shown.
void PokerChipBet::setState(int state) {
    if (const StateLook* look = lookOf(state)) {
        m_state = state;
        m_icon->setDisplayFrame(std::string(look->icon));
        m_label->setColor(look->colour);
    }
    // States 1 and 4 with nothing put in show the icon alone; with an amount of 500 they show the
    // label too.
    const bool quiet = (state == 1 || state == 4) && m_money == 0;
    m_background->setVisible(!quiet);
    m_label->setVisible(!quiet);
    setVisible(true);
}

void PokerChipBet::hideBackgroundAndMoney() {
    m_background->setVisible(false);
    m_label->setVisible(false);
}

void PokerChipBet::reset(const Vec2& home) {
    // Actions stop first, since a running move or fade would go on changing the position or
    // opacity set below.
    stopAllActions();
    setVisible(false);
    setOpacity(255);
    m_state = kInitialState;
    setMoney(0);
    setPosition(home);
}
