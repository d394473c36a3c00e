/*
 * Builds one door on top of the Bau Cua door and carries it through a round: reset() clears it,
 * cards arrive one by one and turn over, setResult() stores the outcome, and onShowScore() and
 * onShowWin() show it when called. Past results work alike, stored by setHistory() and drawn by
 * onReloadHistory(). The house has only cards and a score, so methods that need the other widgets
 * turn back early for it.
 */
#include "games/bacaynguhanh/BCNH_SlotItem.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "games/bacaynguhanh/BaCayNguHanhCard.h"
#include "games/bacaynguhanh/BaCayNguHanhCommandIds.h"
#include "minigames/taixiu/TX_HistoryItemTK.h"
#include "ui/NumberLabelUtil.h"

using namespace eng;

namespace {

constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
// Cards lie at 15 and the score and mark at 20, so both are drawn over the dealt hand.
constexpr int kCardZ = 15;
constexpr int kMarkZ = 20;

std::string doorArt(int door, const char* what) {
    return "game/bacaynguhanh/item_" + std::to_string(door) + "_" + what + ".png";
}

}  // namespace

BCNH_SlotItem* BCNH_SlotItem::create(int door) {
    return createRef<BCNH_SlotItem>(door);
}

bool BCNH_SlotItem::isHouse() const {
    return getDoor() == BaCayNguHanhTable::kHouse;
}

std::string BCNH_SlotItem::scorePicture(int score) {
    if (score >= 1 && score <= 10)
        return "game/text/countdownnum/number/plus_" + std::to_string(score) + ".png";
    return "game/lieng/hold_1.png";
}

bool BCNH_SlotItem::init(int door) {
    Look look;
    look.art = doorArt(door, "bg");
    look.ownColour = Color3B(255, 255, 0);
    if (!initWithLook(door, look)) return false;
    const Size button = getContentSize();
    Sprite* art = Sprite::create(look.art);
    art->setPosition(button.width / 2, button.height / 2);
    addChild(art, -1);

    m_scoreSprite = Sprite::create("game/text/countdownnum/number/plus_5.png");
    // Doors 3 and 4 anchor the score by its right edge, 40 left of the button, so a wider picture
    // grows away from the door.
    m_scoreSprite->setAnchorPoint(Vec2(isLeft() ? 1.0f : 0.0f, 0.5f));
    if (isHouse())
        m_scoreSprite->setPosition(button.width + 10, button.height / 2 - 10);
    else
        m_scoreSprite->setPosition(isLeft() ? -40 : button.width + 40, button.height / 2);
    addChild(m_scoreSprite, kMarkZ);
    // The house ends here with its icon, name, badge, mark and column still null, so later methods
    // must test isHouse() or the pointer before using them.
    if (isHouse()) {
        getTotalLabel()->setVisible(false);
        getOwnLabel()->setVisible(false);
        reset();
        return true;
    }

    m_icon = Sprite::create(doorArt(door, "ic"));
    m_icon->setPosition(isLeft() ? button.width * 5 / 6 : button.width / 6, button.height / 2 + 10);
    addChild(m_icon, 2);
    const Vec2 icon = m_icon->getPosition();
    const float iconHalf = m_icon->getContentSize().width / 2;
    getTotalLabel()->setAnchorPoint(Vec2(0, 0.5f));
    getTotalLabel()->setPosition(50, 12);
    getOwnLabel()->setAnchorPoint(Vec2(1, 0.5f));
    getOwnLabel()->setPosition(button.width - 50, 12);

    m_name = Label::create(ConfigLoader::getInstance()->CFS("t_nh_" + std::to_string(door)), kFont, 30);
    m_name->setAnchorPoint(Vec2(isLeft() ? 1.0f : 0.0f, 0.5f));
    m_name->setPosition(isLeft() ? icon.x - iconHalf - 20 : icon.x + iconHalf + 20, icon.y);
    m_name->setVisible(false);
    addChild(m_name, 3);

    m_badge = Sprite::create("game/bacaynguhanh/item_win.png");
    m_badge->setPosition(button.width / 2, button.height / 2);
    addChild(m_badge, 1);

    m_markName = "game/win.png";
    m_mark = Sprite::create(m_markName);
    m_mark->setAnchorPoint(Vec2(isLeft() ? 1.0f : 0.0f, 0.5f));
    m_mark->setPosition(isLeft() ? icon.x - iconHalf + 30 : icon.x + iconHalf - 30, icon.y - 15);
    addChild(m_mark, kMarkZ);

    m_column = Sprite::create("game/bacaynguhanh/bg_nen.png");
    m_column->setAnchorPoint(Vec2(isLeft() ? 1.0f : 0.0f, 0.5f));
    m_column->setPosition(isLeft() ? -10 : button.width + 10, button.height / 2);
    addChild(m_column, 1);
    // Runs last because it touches the mark, badge and icon made above.
    reset();
    return true;
}

void BCNH_SlotItem::setGoldTotal(int64_t value) {
    if (!isHouse()) BC_SlotItem::setGoldTotal(value);
}

void BCNH_SlotItem::setGoldOwner(int64_t value) {
    if (!isHouse()) BC_SlotItem::setGoldOwner(value);
}

// The list holds plain pointers and does not keep the cards alive, so it is emptied as soon as
// they leave the node tree.
void BCNH_SlotItem::reset() {
    for (BaCayNguHanhCard* card : m_cards) card->removeFromParent();
    m_cards.clear();
    m_scoreSprite->setVisible(false);
    if (isHouse()) return;
    BC_SlotItem::reset();
    showDat(true);
    // A running blink keeps switching visibility, so it is stopped before the mark is hidden; the
    // icon below needs the same order.
    m_mark->stopAllActions();
    m_mark->setVisible(false);
    m_badge->setVisible(false);
    m_icon->stopAllActions();
    m_icon->setVisible(true);
}

void BCNH_SlotItem::showDat(bool on) {
    if (m_name) m_name->setVisible(on);
}

void BCNH_SlotItem::setResult(int score, bool win) {
    m_score = score;
    m_win = win;
}

void BCNH_SlotItem::setScore(int score) {
    m_scoreName = scorePicture(score);
    m_scoreSprite->setDisplayFrame(m_scoreName);
    m_scoreSprite->setVisible(true);
}

void BCNH_SlotItem::setMark(const std::string& picture) {
    m_markName = picture;
    m_mark->setDisplayFrame(picture);
    m_mark->setVisible(true);
}

void BCNH_SlotItem::setWin(bool win) {
    if (isHouse()) return;
    setMark(win ? "game/win.png" : "game/lose.png");
    // Ends a jackpot blink or an earlier pop, which would otherwise compete with the new pop from
    // half to full size.
    m_mark->stopAllActions();
    m_mark->setScale(0.5f);
    m_mark->runAction(EaseElasticOut::create(ScaleTo::create(1, 1)));
    m_badge->setVisible(win);
}

// Replaces the picture setWin() put on the mark, so it has to come after that call to stay on
// show. Passing false changes nothing; reset() ends the blinking.
void BCNH_SlotItem::setHu(bool on) {
    if (isHouse() || !on) return;
    setMark("game/bacaynguhanh/text_winga.png");
    m_mark->stopAllActions();
    m_mark->setScale(1);
    m_mark->runAction(Blink::create(15, 15));
    m_icon->runAction(Blink::create(15, 15));
}

void BCNH_SlotItem::setHistory(const std::vector<bool>& history) {
    if (!isHouse()) m_history = history;
}

// Rebuilds the column from the stored list, so repeated calls do not stack beads and an empty list
// leaves it bare.
void BCNH_SlotItem::onReloadHistory() {
    if (isHouse()) return;
    m_column->removeAllChildren();
    const float width = m_column->getContentSize().width;
    TX_HistoryItemTK* last = nullptr;
    for (size_t i = 0; i < m_history.size(); ++i) {
        // -1 draws a win bead, -2 a loss.
        TX_HistoryItemTK* bead = TX_HistoryItemTK::create(m_history[i] ? -1 : -2);
        bead->setScale(2);
        bead->showNum(false);
        // The bead is drawn about its centre: it stands on its place as an anchor (0.5, 0) would.
        const Sprite* picture = bead->getPicture();
        const float height = picture->getContentSize().height * picture->getScale();
        // The bead is doubled, so half its drawn height equals height and the first one's foot
        // sits 15 above the column's. With a height of 35 the centres are at 50, 80 and 110.
        bead->setPosition(width / 2, (height + 25) * static_cast<float>(i) * 0.5f + 15 + height);
        m_column->addChild(bead);
        last = bead;
    }
    // The newest result bobs.
    if (last) last->active(1);
}

// Sets no position, and moves nextCardPos() on by one step, so this card's own place has to be
// asked for before the call.
void BCNH_SlotItem::receiveCard(BaCayNguHanhCard* card) {
    addChild(card, kCardZ);
    m_cards.push_back(card);
}

// Counts the cards already held: in the door's own space the house gives x = -25, 40, 105 for
// three cards, and doors 3 and 4 give -40, 20, 80.
Vec2 BCNH_SlotItem::nextCardPos() const {
    const float n = static_cast<float>(m_cards.size());
    const Size button = getContentSize();
    Vec2 local;
    if (isHouse()) {
        local = Vec2(n * 65 - 25, button.height / 2 - 10);
    } else {
        const Vec2 icon = m_icon->getPosition();
        if (isLeft())
            local = Vec2(60 * n - 40, icon.y + 10);
        else
            local = Vec2(icon.x + m_icon->getContentSize().width / 2 + 60 * n - 60, icon.y + 10);
    }
    return convertToWorldSpace(local);
}

void BCNH_SlotItem::onCardDealEnd(BaCayNguHanhCard* card) {
    SoundManager::playArrangeCard();
    card->openCard();
}
