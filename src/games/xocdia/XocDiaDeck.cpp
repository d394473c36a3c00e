/*
 * Keeps and shows the state of one seat: profile, banker mark, bets by door, money effects and
 * end-of-round cards. The factory picks the own or the other kind of seat, init builds the profile
 * and sizes the seat from it, and setInfo then binds a player record. Until a record is bound,
 * updateGold and showProfile do nothing. The record is shared by pointer, so gold applied here
 * changes the owner's data too. Bets are stored as running totals that last until reload, while
 * money effects remove themselves on their own timers.
 */
#include "games/xocdia/XocDiaDeck.h"

#include "com/security/model/UserVO.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "games/table/GameProfile.h"
#include "games/xocdia/XocDiaBonusNum.h"
#include "games/xocdia/XocDiaCard.h"
#include "games/xocdia/XocDiaOppDeck.h"
#include "games/xocdia/XocDiaOwnerDeck.h"
#include "lobby/ProfileView.h"
#include "ui/CommonTip.h"
#include "ui/OnOffMessage.h"

using namespace eng;

// The cast on one arm gives both arms of the conditional the same pointer type. Owner flag and
// controller are set before init, so they are in place when a subclass's init runs. A failed init
// deletes directly because the object has not yet been handed to the autorelease pool.
XocDiaDeck* XocDiaDeck::create(bool isOwn, XocDiaController* controller) {
    XocDiaDeck* deck = isOwn ? static_cast<XocDiaDeck*>(new XocDiaOwnerDeck()) : new XocDiaOppDeck();
    deck->m_controller = controller;
    deck->m_own = isOwn;
    if (!deck->init()) {
        delete deck;
        return nullptr;
    }
    deck->autorelease();
    return deck;
}

// The layer's colour has alpha 0, so it shows nothing of its own. Its size is the profile's, which
// makes the centre used for tips and effects the centre of the profile. Layers ignore their anchor
// by default; switching that off lets the table place seats by anchor.
bool XocDiaDeck::init() {
    if (!LayerColor::initWithColor(Color4B(123, 123, 123, 0))) return false;
    m_profile = GameProfile::create();
    const Size size = m_profile->getContentSize();
    setContentSize(size);
    m_profile->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_profile->setIgnoreAnchorPointForPosition(false);
    m_profile->setPosition(size.width / 2, size.height / 2);
    m_profile->setViewProfileClick(this, static_cast<SEL_MenuHandler>(&XocDiaDeck::showProfile));
    addChild(m_profile, 100);
    m_dealerMark = Sprite::create("game/bacay/icon_chuong.png");
    m_dealerMark->setPosition(100, 55);
    m_dealerMark->setVisible(false);
    m_profile->addChild(m_dealerMark, 10000);
    setIgnoreAnchorPointForPosition(false);
    return true;
}

// Keeps the pointer without copying, so the record must outlive the seat or be replaced by null. A
// null record leaves the last name and gold on display.
void XocDiaDeck::setInfo(st_PlayerFull* record) {
    m_record = record;
    if (!record) return;
    m_profile->setChip(record->gold, false, 0);
    m_profile->setPlayerInfo(record);
}

// Every kind of seat is faded, but the badge belongs to the own seat. The test on m_badge makes
// repeated calls add one badge, and the pointer is cleared on removal because the node may be gone
// afterwards.
void XocDiaDeck::setViewer(bool on) {
    m_profile->fade(on);
    if (!on) {
        if (m_badge) m_badge->removeFromParent();
        m_badge = nullptr;
        return;
    }
    if (!m_own || m_badge) return;
    m_badge = Sprite::create("contentUI/contentBINH/v2/mb_dangxem.png");
    m_badge->setAnchorPoint(Vec2(0, 0));
    m_badge->setPosition(140, 0);
    addChild(m_badge, 300);
    OnOffMessage::getIns()->onMessageWithLoading(m_badge, "statusIcon", Vec2(0, 10), 1);
}

void XocDiaDeck::setIsDealer(bool on) {
    m_dealerMark->setVisible(on);
}

bool XocDiaDeck::isDealerShown() const {
    return m_dealerMark->isVisible();
}

// Replaces the door's total instead of adding to it: 500 followed by 300 leaves 300.
void XocDiaDeck::setBet(int door, int64_t amount) {
    m_bets[door] = amount < 0 ? 0 : amount;
}

// Looks up with find, so asking about a door without a bet returns 0 and adds no entry.
int64_t XocDiaDeck::getBet(int door) const {
    const auto it = m_bets.find(door);
    return it == m_bets.end() ? 0 : it->second;
}

// A positive amount also gets the win mark; zero or a loss shows the number alone. Both nodes
// leave after 3 seconds, and the mark's tag lets reload take it away sooner.
void XocDiaDeck::addMoneyFx(int64_t amount) {
    const Size size = getContentSize();
    if (amount > 0) {
        Sprite* win = Sprite::create("game/bacay/win.png");
        win->setPosition(size.width / 2, 0);
        win->setTag(kWinMarkTag);
        addChild(win, 100);
        win->runAction(Sequence::create(DelayTime::create(kFxTime), RemoveSelf::create()));
    }
    XocDiaBonusNum* number = XocDiaBonusNum::createBonusNum(amount);
    number->setScale(0.5f);
    number->setTag(kMoneyFxTag);
    number->setAnchorPoint(Vec2(0.5f, 0.5f));
    number->setIgnoreAnchorPointForPosition(false);
    number->setPosition(size.width / 2, size.height / 2);
    addChild(number, 10002);
    number->runAction(Sequence::create(DelayTime::create(kFxTime), RemoveSelf::create()));
}

// The seat is drawn before the record changes, otherwise the amount would count twice. With 1000
// in the record and an amount of -200, the seat shows 800 and then the record becomes 800. If
// applyToRecord is false the record stays at 1000, and the next call starts from that figure
// again.
void XocDiaDeck::updateGold(int64_t amount, bool applyToRecord, bool showTip, bool updateSeat) {
    if (!m_record) return;
    if (updateSeat) m_profile->setChip(m_record->gold + amount, true, 0);
    if (applyToRecord) m_record->gold += amount;
    if (amount != 0 && showTip) CommonTip::showMoneyTip(amount, centreInWorld(), 0, 10000);
}

Vec2 XocDiaDeck::centreInWorld() const {
    const Size size = getContentSize();
    return convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

void XocDiaDeck::showProfile(Ref*) {
    Scene* running = Director::getInstance()->getRunningScene();
    ProfileView* profile = ProfileView::create(true);
    if (!running || !profile || !m_record) return;
    running->addChild(profile, 1000);
    profile->setData(m_record->displayName, m_record->avatarId, m_record->avatarUrl, m_record->gold,
                     m_record->userId);
    if (m_record->userId == UserVO::userId) profile->showGameProfile(true);
    profile->showProfile(true, false);
}

// Another player's winning mark is left to its own timer. On the own seat the mark may already
// have expired, hence the null test.
void XocDiaDeck::reload() {
    resetBet();
    if (m_own)
        if (Node* win = getChildByTag(kWinMarkTag)) win->removeFromParent();
}

// Rows count upwards from the bottom, as y does: index 9 is row 0, column 1, and index 4 is row 1,
// column 1.
void XocDiaDeck::rowColumn(int index, int& row, int& column) {
    if (index < 3) {
        row = 2, column = index;
    } else if (index < 8) {
        row = 1, column = index - 3;
    } else {
        row = 0, column = index - 8;
    }
}

// Cards overlap, with a step of 30 across and 40 up. For index 4, position 1 and a seat 200 wide,
// the start is x 250, giving (278, 40).
Vec2 XocDiaDeck::getLocationByIndex(int index, int position, float seatWidth) {
    int row = 0, column = 0;
    rowColumn(index, row, column);
    const Vec2 start = position > 2 ? Vec2(-100, 0) : Vec2(seatWidth + 50, 0);
    return start + Vec2(static_cast<float>(column) * 0.6f * 50 - 2, static_cast<float>(row) * 0.8f * 50);
}

// Uses cells of 90 by 85 starting at x 5, not the overlapping steps above. Point (200, 100) falls
// in column 2 of row 1, which is index 5. Negative offsets are refused first, since the integer
// cast would round -0.5 to 0 and accept it.
int XocDiaDeck::getCardIndexByLocation(const Vec2& point) {
    if (point.x < 5 || point.y < 0) return -1;
    const int column = static_cast<int>((point.x - 5) / 90);
    const int row = static_cast<int>(point.y / 85);
    if (row == 2) return column <= 2 ? column : -1;
    if (row == 1) return column <= 4 ? column + 3 : -1;
    if (row == 0) return column <= 4 ? column + 8 : -1;
    return -1;
}

Vec2 XocDiaDeck::getLocationByIndex(int index) const {
    return getLocationByIndex(index, m_position, getContentSize().width);
}

// A null card or a fourteenth one is ignored and stays with the caller. The index is read before
// the push, so the first card gets place 0 and z-order 110.
void XocDiaDeck::addCard(XocDiaCard* card) {
    if (!card || m_cards.size() >= kMaxCards) return;
    const int index = static_cast<int>(m_cards.size());
    addChild(card, getZOrderByIndex(index));
    m_cards.push_back(card);
}

std::vector<int> XocDiaDeck::getnCards() const {
    std::vector<int> ids;
    ids.reserve(m_cards.size());
    for (const XocDiaCard* card : m_cards) ids.push_back(card->getId());
    return ids;
}

void XocDiaDeck::openAllCards() {
    for (XocDiaCard* card : m_cards) card->openCard();
}

namespace {

void tint(XocDiaCard* card, const Color3B& colour) {
    card->setColor(colour);
    if (Sprite* face = card->getFace()) face->setColor(colour);
}

}  // namespace

void XocDiaDeck::shadowAllCards() {
    for (XocDiaCard* card : m_cards) tint(card, Color3B(kShadow, kShadow, kShadow));
}

// The loop also stops at the number of cards held: with five cards, k = 2 dims places 3 and 4. Any
// other k changes nothing.
void XocDiaDeck::setCardDarkByChiIndex(int k) {
    size_t first = 0, last = 0;
    if (k == 1) {
        first = 8, last = 12;
    } else if (k == 2) {
        first = 3, last = 7;
    } else if (k == 3) {
        first = 0, last = 2;
    } else {
        return;
    }
    for (size_t i = first; i <= last && i < m_cards.size(); ++i)
        tint(m_cards[i], Color3B(kShadow, kShadow, kShadow));
}

Vec2 XocDiaDeck::getDealerIconPos() const {
    return m_dealerMark->getPosition();
}

// The flag must come from new and must not be used by the caller afterwards.
void XocDiaDeck::setIsDealer(Node*, void* data) {
    auto* flag = static_cast<bool*>(data);
    if (!flag) return;
    setIsDealer(*flag);
    delete flag;
}

// The vector holds plain pointers, so it is emptied as soon as the cards are detached.
void XocDiaDeck::clearCards() {
    for (XocDiaCard* card : m_cards) card->removeFromParent();
    m_cards.clear();
}
