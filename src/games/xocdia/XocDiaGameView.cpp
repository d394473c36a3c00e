/*
 * Runs the table screen: it turns the player's clicks into controller requests and plays the
 * controller's notifications as seat, door, bowl and clock changes. A round goes from startGame
 * through the delayed betStart, bets and refunds, the banker's selling time, showResult and payout
 * to notiGameEnd. Seats live in m_decks by chair and point at the controller's records, so gold
 * changes made here reach those records. Bets are debited when they are reported, while refunds
 * and winnings are credited after their animation delay. Later steps rely on this, above all
 * payout, which returns the stake along with the win.
 */
#include "games/xocdia/XocDiaGameView.h"

#include <cmath>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/RoomVO.h"
#include "com/security/model/SoundManager.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/table/CountDownEffect.h"
#include "games/table/GameProfile.h"
#include "games/table/StartButton.h"
#include "games/table/TableInfoView.h"
#include "games/xocdia/SocketListenerXocDia.h"
#include "games/xocdia/XocDiaBatDia.h"
#include "games/xocdia/XocDiaBetView.h"
#include "games/xocdia/XocDiaCommandIds.h"
#include "games/xocdia/XocDiaController.h"
#include "games/xocdia/XocDiaDeck.h"
#include "games/xocdia/XocDiaOwnerDeck.h"
#include "games/xocdia/XocDiaSlotItem.h"
#include "games/xocdia/XocDiaTableView.h"
#include "games/xocxoc/st_XocDiaSlotInfo.h"
#include "ui/ButtonUtil.h"
#include "ui/CommonEffect.h"
#include "ui/CommonTip.h"
#include "ui/MessageTipUtil.h"

using namespace eng;

namespace {

// Widest screen shape at which the background keeps its full scale.
constexpr float kWideAspect = 16.0f / 9.0f;
constexpr int kSeatActionTag = 3674823;

}  // namespace

// If the view cannot be created, the scene is still returned, but empty. The tag lets other code
// find the view in the scene.
Scene* XocDiaGameView::scene() {
    Scene* scene = Scene::create();
    if (XocDiaGameView* view = create()) scene->addChild(view, 1, kViewTag);
    return scene;
}

XocDiaGameView* XocDiaGameView::create() {
    return createRef<XocDiaGameView>();
}

// The count-down is tested because init can fail before creating it. The comparison with the
// listener's current controller keeps this screen from closing a table that belongs to another
// one.
XocDiaGameView::~XocDiaGameView() {
    if (m_countDown) m_countDown->stop();
    // The table's controller goes with its screen, unless the lobby freed it first.
    if (BaseController* controller = getBaseController())
        if (SocketListenerXocDia::gameController == controller) SocketListenerXocDia::closeTable("");
}

// Both bases need their own init, and nothing is built if either fails. The controller is set
// before the widgets because seats and clicks go through it. m_decks must keep kChairs entries,
// since getPlayerByChair indexes it directly after its range check.
bool XocDiaGameView::init() {
    if (!Layer::init() || !BaseGameView::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    setBaseController(new XocDiaController(this));
    m_decks.assign(XocDiaTable::kChairs, nullptr);
    setChairCount(XocDiaTable::kChairs);

    Sprite* background = Sprite::create("game/bg_banchoi.jpg");
    background->setPosition(win.width / 2, win.height / 2);
    // A zero height falls back to 16:9 and avoids a division by zero. On a 2:1 screen the scale is
    // 1.778 / 2, about 0.89; the margin of 0.001 keeps rounding from rescaling an exact 16:9
    // screen.
    const float aspect = win.height > 0 ? win.width / win.height : kWideAspect;
    if (aspect > kWideAspect + 0.001f) background->setScale(kWideAspect / aspect);
    addChild(background, -100);

    m_start = StartButton::create(this, static_cast<SEL_MenuHandler>(&XocDiaGameView::btnStartOnClick));
    m_start->setAnchorPoint(Vec2(0, 0));
    m_start->setPosition(0, win.height / 2);
    m_start->setVisible(false);
    addChild(m_start, 100);

    TableInfoView* bar = TableInfoView::create();
    bar->setQuitCallback(this, static_cast<SEL_MenuHandler>(&XocDiaGameView::onQuitButtonClick));
    addChild(bar, 99999);
    setTableInfoView(bar);

    // Not added as a child here: each start call passes this view as the parent.
    m_countDown = CountDownEffect::create(false);
    m_countDown->setAnchorPoint(Vec2(0, 0));
    m_countDown->setIgnoreAnchorPointForPosition(false);
    m_countDown->setPosition(win.width / 2, win.height * 2 / 3 - 50);
    m_countDown->setScale(0.8f);

    m_sttWaiting = Sprite::create("game/text/game_stt_00.png");
    m_sttWaiting->setAnchorPoint(Vec2(0.5f, 1));
    m_sttWaiting->setPosition(win.width / 2, win.height - 100);
    m_sttWaiting->setVisible(false);
    addChild(m_sttWaiting, 1);

    m_register = ButtonUtil::createButtonWithImage(
        "game/xocdia/button_dklamcai.png", this,
        static_cast<SEL_MenuHandler>(&XocDiaGameView::onRegisterBtnClicked));
    m_register->setAnchorPoint(Vec2(0.5f, 0));
    m_register->setPosition(win.width / 2, win.height / 2 + 150);
    m_unregister = ButtonUtil::createButtonWithImage(
        "game/xocdia/button_huycai.png", this,
        static_cast<SEL_MenuHandler>(&XocDiaGameView::onUnregisterBtnClicked));
    m_unregister->setScale(0.8f);
    m_unregister->setPosition(win.width / 2, win.height / 2 + 165);
    Menu* menu = Menu::create(m_register, m_unregister);
    menu->setPosition(0, 0);
    addChild(menu, 50);

    m_betView = XocDiaBetView::create();
    m_betView->setReBetBtnListener(this, static_cast<SEL_MenuHandler>(&XocDiaGameView::onRebetBtnClicked));
    addChild(m_betView, 40);
    m_table = XocDiaTableView::create(this);
    addChild(m_table, 10);
    m_bowl = XocDiaBatDia::create();
    m_bowl->setPosition(win.width / 2, win.height / 2 + 90);
    addChild(m_bowl, 100);
    // -1 matches neither button's code, so both banker buttons begin hidden and disabled.
    setBtnRegsiterHostStt(-1);
    return true;
}

void XocDiaGameView::onEnterTransitionDidFinish() {
    BaseGameView::onEnterTransitionDidFinish();
    DisconnectDetector::getInstance()->setDelegate(this);
}

// The delegate is removed only while it is still this view, so one set by another screen in the
// meantime survives.
void XocDiaGameView::onExit() {
    DisconnectDetector* detector = DisconnectDetector::getInstance();
    if (detector->getDelegate() == this) detector->removeDelegate();
    BaseGameView::onExit();
}

void XocDiaGameView::onDisconnect() {
    ENG_LOGI("XocDiaGameView: connection has been lost.");
    SocketEV::getInstance()->onDisconnected(0);
}

XocDiaController* XocDiaGameView::getController() const {
    return static_cast<XocDiaController*>(getBaseController());
}

// An invalid chair and an empty one both give null, so callers need a single test.
XocDiaDeck* XocDiaGameView::getPlayerByChair(int chair) const {
    return XocDiaTable::validChair(chair) ? m_decks[static_cast<size_t>(chair)] : nullptr;
}

int XocDiaGameView::getChairPos(int chair) const {
    return getController()->seatPosition(chair);
}

// Seats use different anchors, so the centre is worked out from the anchor. A seat 100 high with
// anchor y 0, placed at y 30, has its centre at y 80. An empty chair gives (0, 0). The result is
// in this view's coordinates; callers that need world coordinates convert it.
Vec2 XocDiaGameView::getChairPosition(int chair) const {
    XocDiaDeck* deck = getPlayerByChair(chair);
    if (!deck) return Vec2();
    const Size size = deck->getContentSize();
    const Vec2 anchor = deck->getAnchorPoint();
    return deck->getPosition() + Vec2((0.5f - anchor.x) * size.width, (0.5f - anchor.y) * size.height);
}

// Positions 3 to 6 form the top row, 215 apart around the middle: position 3 lies at -1.5 * 215 =
// -322.5 and position 6 at +322.5. On the sides, 2 and 7 stand 20 above mid-height by their bottom
// edge, while 1 and 8 hang 20 below it by their top edge, so the seat height cannot make them
// overlap. The position is also stored in the seat, whose card layout depends on it.
void XocDiaGameView::setLoc(XocDiaDeck* deck, int chair) {
    const Size win = Director::getInstance()->getWinSize();
    const int position = getController()->seatPosition(chair);
    deck->setLocation(position);
    Vec2 anchor(0.5f, 0), at;
    if (position == 0) {
        at = Vec2(win.width / 2 - 322.5f, 30);
    } else if (position == 1) {
        anchor = Vec2(0.5f, 1), at = Vec2(130, win.height / 2 - 20);
    } else if (position == 2) {
        at = Vec2(130, win.height / 2 + 20);
    } else if (position <= 6) {
        at = Vec2(win.width / 2 + (static_cast<float>(position) - 4.5f) * 215, win.height * 2 / 3 + 80);
    } else if (position == 7) {
        at = Vec2(win.width - 140, win.height / 2 + 20);
    } else {
        anchor = Vec2(0.5f, 1), at = Vec2(win.width - 140, win.height / 2 - 20);
    }
    deck->setAnchorPoint(anchor);
    deck->setPosition(at);
}

void XocDiaGameView::setTableInfo(int64_t bet, int32_t table) {
    if (TableInfoView* bar = getTableInfoView()) bar->setValue(bet, table);
}

// Only the chair is taken from the argument. The seat is bound to the controller's own record, so
// the controller must have stored the player before this call; otherwise no seat appears.
void XocDiaGameView::addPlayer(const st_PlayerFull& record) {
    const int chair = record.chair;
    if (!XocDiaTable::validChair(chair)) return;
    // The const is dropped because updateGold later writes the new gold into this record.
    auto* stored = const_cast<st_PlayerFull*>(getController()->getPlayer(chair));
    if (!stored) return;
    // A second player record for the same chair replaces the seat, so two seats never stack there.
    if (XocDiaDeck* old = m_decks[static_cast<size_t>(chair)]) old->removeFromParent();
    XocDiaDeck* deck = XocDiaDeck::create(chair == getController()->getMyChair(), getController());
    deck->setInfo(stored);
    deck->getProfile()->setName(stored->displayName.c_str());
    deck->getProfile()->setAvatar(stored->avatarId, stored->avatarUrl);
    m_decks[static_cast<size_t>(chair)] = deck;
    // The base view gets the new profile as well, since it keeps its own profile for each chair.
    setProfile(chair, deck->getProfile());
    addChild(deck, 2);
    setLoc(deck, chair);
    if (auto* own = dynamic_cast<XocDiaOwnerDeck*>(deck)) own->setView(this);
}

// Cards that arrive while the game state is 4 are dropped, along with their value.
void XocDiaGameView::notiEndCards(const std::vector<int>& ids, int chair, int value) {
    XocDiaDeck* deck = getPlayerByChair(chair);
    if (!deck || getController()->getGameState() == 4) return;
    deck->notiEndCards(ids);
    deck->setCardsValue(value);
}

std::vector<int> XocDiaGameView::getnCards(int chair) const {
    XocDiaDeck* deck = getPlayerByChair(chair);
    return deck ? deck->getnCards() : std::vector<int>();
}

void XocDiaGameView::setUserView(int chair) {
    if (XocDiaDeck* deck = getPlayerByChair(chair)) deck->setViewer(true);
}

void XocDiaGameView::kickGame(int chair, int reason) {
    // Shown when the lobby takes the connection's end.
    if (chair == getController()->getMyChair()) RoomVO::outRoomReason = reason;
}

// The seat entry and the base view's profile are both cleared, so neither refers to the removed
// node.
void XocDiaGameView::playerLeaveRoom(int chair) {
    m_start->setVisible(false);
    if (XocDiaDeck* deck = getPlayerByChair(chair)) {
        deck->removeFromParent();
        m_decks[static_cast<size_t>(chair)] = nullptr;
        setProfile(chair, nullptr);
    }
    int left = 0;
    for (XocDiaDeck* d : m_decks) left += d != nullptr;
    // With one player or none left, the clock stops and the doors and bowl return to their resting
    // state.
    if (left <= 1) {
        m_countDown->stop();
        m_table->reset();
        m_bowl->animDongBat();
    }
}

void XocDiaGameView::updateBtnStart() {
    m_start->setVisible(false);
}

void XocDiaGameView::resetTableStt() {
    showStt(getController()->getGameState());
}

void XocDiaGameView::showStt(int state) {
    m_sttWaiting->setVisible(state == XocDiaController::kWaiting);
}

void XocDiaGameView::setTime(int32_t seconds) {
    m_countDown->start(seconds, this, false);
}

// Also takes the watching look off each seat, so those who were looking on appear as ordinary
// players.
void XocDiaGameView::autoStartGame(int32_t seconds) {
    m_start->setVisible(false);
    m_countDown->start(seconds, this, false);
    for (XocDiaDeck* deck : m_decks)
        if (deck) deck->setViewer(false);
}

// Visits each seat, not just the banker's, so the previous banker's mark is switched off. The
// banker's chair counts only while the room has a banker.
void XocDiaGameView::updateHostIcon() {
    const st_XocDiaRoomInfo& room = getController()->getRoomInfo();
    for (size_t c = 0; c < m_decks.size(); ++c)
        if (m_decks[c]) m_decks[c]->setIsDealer(room.hasBanker && static_cast<int>(c) == room.bankerChair);
}

// Opens a round. Bets from the last one are dropped, the shake is played, and betting opens once
// it is over. The arguments give the total time including the shake.
void XocDiaGameView::startGame(int32_t seconds, const std::vector<bool>&, bool hasBanker) {
    m_start->setVisible(false);
    m_sellingShown = false;
    const float shake = m_bowl->animXocDia();
    m_betView->hide();
    m_table->reset();
    updateHostIcon();
    // Code 4 offers the banker the button to step down, 3 offers everyone the button to register,
    // and 2 hides both because someone else holds the bank.
    if (hasBanker)
        setBtnRegsiterHostStt(getController()->isHost() ? 4 : 2);
    else
        setBtnRegsiterHostStt(3);
    m_table->setIsHost(hasBanker && getController()->isHost());
    m_countDown->stop();
    // The shake is cut to whole seconds and used for both the delay and the remainder, so the two
    // add up to the given time. With 20 seconds and a shake of 3.6, betting opens after 3 seconds
    // with 17 on the clock.
    const int whole = static_cast<int>(shake);
    const int32_t left = seconds - whole;
    // Drops a pending opening from an earlier start, so betting cannot open twice.
    unschedule("betStart");
    scheduleOnce([this, left](float) { betStart(left); }, static_cast<float>(whole), "betStart");
    m_sttWaiting->setVisible(false);
    for (XocDiaDeck* deck : m_decks)
        if (deck) {
            deck->stopActionByTag(kSeatActionTag);
            deck->reload();
        }
}

// The remaining time can be zero or negative when the shake takes up the whole period; the clock
// is then not started. The banker and viewers see the clock but get no chips or open doors. A chip
// chosen earlier is kept, and index 0 is picked only if none is selected. The CuaTieu doors open
// only when there is a banker.
void XocDiaGameView::betStart(int32_t seconds) {
    if (seconds > 0) m_countDown->start(seconds, this, false);
    if (getController()->isHost() || getController()->isViewer()) return;
    if (m_betView->getSelectedIndex() < 0) m_betView->doSelectChip(0);
    const bool banker = getController()->getRoomInfo().hasBanker;
    m_betView->show(banker);
    m_table->setCuaDaiEnabled(true);
    m_table->setCuaTieuEnabled(banker);
}

void XocDiaGameView::setBtnRegsiterHostStt(int code) {
    m_register->setVisible(code == 3);
    m_register->setEnabled(code == 3);
    m_unregister->setVisible(code == 4);
    m_unregister->setEnabled(code == 4);
}

// Shows one accepted bet. An unknown door ends the call before any gold is touched. The gold falls
// by the chip's value, while the seat stores the bettor's whole total on the door: a chip of 100
// on top of 300 takes 100 and stores 400.
void XocDiaGameView::notiPlayerBet(const XocDiaReceiveBet& p) {
    XocDiaSlotItem* slot = m_table->getSlotItem(p.door);
    if (!slot) return;
    const bool own = p.chair == getController()->getMyChair();
    if (XocDiaDeck* deck = getPlayerByChair(p.chair)) {
        deck->updateGold(-m_betView->getBetValue(p.chip), true, true, true);
        deck->setBet(p.door, p.bettorTotal);
    }
    // Only the own player's chip is seen flying, from the chip bar to the door. Both ends are
    // converted from world coordinates because the sprite is a child of this view.
    if (own) {
        Sprite* chip = Sprite::create("game/xocdia/chip" + std::to_string(p.chip) + ".png");
        chip->setPosition(convertToNodeSpace(m_betView->getChipPosition(p.chip)) +
                          Vec2(0, chip->getContentSize().height / 2));
        addChild(chip, 200);
        chip->runAction(Sequence::create(
            EaseSineInOut::create(MoveTo::create(kChipMove, convertToNodeSpace(slot->getChipSpot()))),
            RemoveSelf::create()));
    }
    // The door labels wait until the chip lands. The slot is held weakly in case it is gone by
    // then, and the figures are copied because the message may not live that long. The key
    // includes door and chair, so bets from different players do not share a timer.
    WeakRef<XocDiaSlotItem> weak(slot);
    const int64_t total = p.tableTotal;
    const int64_t bettor = p.bettorTotal;
    scheduleOnce(
        [weak, total, bettor, own](float) {
            if (XocDiaSlotItem* s = weak.get()) {
                s->setGoldTotal(total);
                if (own) s->setBet(bettor);
            }
        },
        kChipMove, "betLabels" + std::to_string(p.door) + "_" + std::to_string(p.chair));
    SoundManager::playArrangeCard();
}

// Takes back a player's bets: the seat's totals are cleared, each door shows its new total, and
// the amount is added to the gold later.
void XocDiaGameView::notiPlayerReBet(const XocDiaReceiveReBet& p) {
    XocDiaDeck* deck = getPlayerByChair(p.chair);
    if (deck) deck->resetBet();
    const bool own = p.chair == getController()->getMyChair();
    for (size_t i = 0; i < p.doors.size() && i < p.totals.size(); ++i) {
        XocDiaSlotItem* slot = m_table->getSlotItem(p.doors[i]);
        if (!slot) continue;
        // Must be tested before setGoldTotal overwrites the old figure. A door going from 500 to
        // 300 sends a chip back to the seat, while one that stays at 300 sends none.
        if (slot->getTotal() != p.totals[i] && deck) {
            Sprite* chip = Sprite::create("game/xocdia/chip0.png");
            chip->setPosition(convertToNodeSpace(m_table->getSlotPosition(p.doors[i])));
            addChild(chip, 200);
            chip->runAction(Sequence::create(
                EaseSineInOut::create(MoveTo::create(kRefundDelay, getChairPosition(p.chair))),
                RemoveSelf::create()));
        }
        slot->setGoldTotal(p.totals[i]);
        if (own) slot->setBet(0);
    }
    // For an empty chair the doors are still updated, but there is no gold to change.
    if (!deck) return;
    WeakRef<XocDiaDeck> weak(deck);
    const int64_t amount = p.amount;
    scheduleOnce(
        [weak, amount](float) {
            if (XocDiaDeck* d = weak.get()) d->updateGold(amount, true, true, true);
        },
        kRefundDelay, moneyStepKey());
}

// Gives each money step a key of its own, such as money1 and money2, so two refunds within the
// same delay are both carried out.
std::string XocDiaGameView::moneyStepKey() {
    return "money" + std::to_string(++m_moneySteps);
}

// Betting ends here for everyone: the doors are disabled and the chips hidden before the banker is
// offered the selling button.
void XocDiaGameView::notiBanCaiStart(int32_t seconds) {
    m_countDown->start(seconds, this, false);
    m_table->setCuaDaiEnabled(false);
    m_table->setCuaTieuEnabled(false);
    m_betView->hide();
    if (getController()->isHost()) m_table->showBanCuaBtn(true);
}

// The picture stays for 1 second, fades in 0.3 and removes itself. The point is in this view's
// coordinates, so callers convert world positions first.
void XocDiaGameView::flashAt(const std::string& picture, const Vec2& at) {
    Sprite* s = Sprite::create(picture);
    s->setPosition(at);
    addChild(s, 100);
    s->runAction(Sequence::create(DelayTime::create(1), FadeOut::create(0.3f), RemoveSelf::create()));
}

// Selling either CUA_CHAN or CUA_LE goes through the joint banCuaDai call; other doors are sold
// singly. The flag tells showResult that a selling outcome has already been shown.
void XocDiaGameView::notiBanCua(int door) {
    m_sellingShown = true;
    flashAt("game/xocdia/Text/txt_bc" + std::to_string(door) + ".png",
            convertToNodeSpace(m_table->getSlotPosition(door)));
    if (door == st_XocDiaSlotInfo::CUA_CHAN || door == st_XocDiaSlotInfo::CUA_LE)
        m_table->banCuaDai();
    else
        m_table->banCua(door);
}

void XocDiaGameView::caiCan() {
    m_sellingShown = true;
    flashAt("game/xocdia/Text/cd1.png", m_bowl->getPosition());
    m_table->banCuaDai();
}

// Both points are in world coordinates. The flight time grows with distance, so 1400 units give 2
// seconds.
void XocDiaGameView::flyCoins(int count, const Vec2& from, const Vec2& to) {
    m_coinFlights.push_back(count);
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    CommonEffect::createFlyCoinEffect(count, from, to, distance / 700, 4, 0.075f);
}

// Returns bets on one door in two steps. The door total, the own bet label and the coins change at
// once; seat gold and stored bets follow after kRefundDelay. An unknown door skips the first step,
// yet the gold is still returned.
void XocDiaGameView::notiTraTienTaiCua(const XocDiaReceiveTraLaiTienTaiCua& p) {
    XocDiaSlotItem* slot = m_table->getSlotItem(p.door);
    if (slot) slot->setGoldTotal(p.total);
    const st_XocDiaRoomInfo& room = getController()->getRoomInfo();
    for (const st_XocDiaBetInfo& e : p.refunds) {
        if (e.chair == getController()->getMyChair() && slot) {
            slot->updateBet(-e.amount);
            SoundManager::playGetChip();
        }
        if (slot && getPlayerByChair(e.chair))
            flyCoins(room.refundCoins(e.amount), slot->getChipSpot(),
                     convertToWorldSpace(getChairPosition(e.chair) - Vec2(0, 60)));
    }
    m_betView->hide();
    // The message is copied for the delayed step, and seats are looked up again by chair, so a
    // player who has left by then is skipped. A bet of 500 with 200 refunded is stored as 300.
    const XocDiaReceiveTraLaiTienTaiCua copy = p;
    scheduleOnce(
        [this, copy](float) {
            for (const st_XocDiaBetInfo& e : copy.refunds)
                if (XocDiaDeck* d = getPlayerByChair(e.chair)) {
                    d->updateGold(e.amount, true, true, true);
                    d->setBet(copy.door, d->getBet(copy.door) - e.amount);
                }
        },
        kRefundDelay, moneyStepKey());
}

// Closes betting and starts the reveal. With a banker who sold nothing, caiCan is played so that
// an outcome is still shown; without a banker another picture takes its place. The result is kept
// in m_result until payout, so the seats' gold does not change before the bowl is open.
void XocDiaGameView::showResult(const XocDiaNotifyGameResult& p) {
    m_countDown->stop();
    m_betView->hide();
    m_table->showBanCuaBtn(false);
    if (!getController()->getRoomInfo().hasBanker)
        flashAt("game/xocdia/Text/cd4.png", m_bowl->getPosition());
    else if (!m_sellingShown)
        caiCan();
    m_result = std::make_unique<XocDiaNotifyGameResult>(p);
    // Stops a reveal still waiting from an earlier result; the new one then reads the m_result
    // just stored.
    stopActionByTag(kResultActionTag);
    WeakRef<XocDiaGameView> self(this);
    // The bowl's opening time sets the delay of payout. The weak reference covers a view destroyed
    // during the wait, and the test on m_result covers a result already paid.
    Action* open = Sequence::create(DelayTime::create(kResultDelay), CallFunc::create([self] {
                                        XocDiaGameView* v = self.get();
                                        if (!v || !v->m_result) return;
                                        const float d = v->m_bowl->animMoBat(v->m_result->result);
                                        v->scheduleOnce([v](float) { v->payout(); }, d, "payout");
                                    }));
    open->setTag(kResultActionTag);
    runAction(open);
}

// Settles the stored result once: it is copied and cleared first, so a second call returns at the
// top.
void XocDiaGameView::payout() {
    if (!m_result) return;
    const XocDiaNotifyGameResult p = *m_result;
    m_result.reset();
    const int result = p.result;
    const int big = st_XocDiaSlotInfo::XDgetCuaDai(result);
    m_table->reset();
    m_table->pushHistory(result, true);
    // The banker placed no stake, so the net amount, won or lost, is applied as it is. The tip is
    // off because addMoneyFx already shows the figure.
    if (p.hasBanker)
        if (XocDiaDeck* banker = getPlayerByChair(p.banker.chair)) {
            banker->addMoneyFx(p.banker.net);
            banker->updateGold(p.banker.net, true, false, true);
        }
    const st_XocDiaRoomInfo& room = getController()->getRoomInfo();
    for (const st_XocDiaGameResult& e : p.bettors) {
        XocDiaDeck* deck = getPlayerByChair(e.chair);
        if (!deck) continue;
        const bool own = e.chair == getController()->getMyChair();
        // A loser's gold is left alone, because the stake was debited when the bet was placed.
        if (e.net < 0) {
            if (own) SoundManager::playMom();
            deck->addMoneyFx(e.net);
            continue;
        }
        const Vec2 seat = convertToWorldSpace(getChairPosition(e.chair) - Vec2(0, 60));
        // Coins fly from the exact result's door and from the big door it belongs to. When the
        // result is itself the big door, the second flight is skipped so the same bet is not paid
        // out twice on screen.
        if (deck->getBet(result) > 0)
            flyCoins(room.payoutCoins(deck->getBet(result), result), m_table->getChipOnSlotPosition(result),
                     seat);
        if (result != big && deck->getBet(big) > 0)
            flyCoins(room.payoutCoins(deck->getBet(big), big), m_table->getChipOnSlotPosition(big), seat);
        deck->addMoneyFx(e.net);
        // The stake left the gold at bet time, so it comes back with the win: 100 staked at a net
        // of 100 adds 200. A net of 0 returns just the stake. The cast makes the addition 64-bit.
        deck->updateGold(static_cast<int64_t>(e.net) + e.stake, true, false, true);
        if (own) {
            SoundManager::playGetChip();
            SoundManager::playWin();
        }
    }
}

// Clears the seats for the next round. Payout reads the seats' bets to decide on coin flights, so
// it has to run before this for coins to appear; the gold it credits comes from the message. The
// waiting sign is restored last, according to the controller's state.
void XocDiaGameView::notiGameEnd() {
    for (XocDiaDeck* deck : m_decks)
        if (deck) {
            deck->reload();
            deck->setViewer(false);
        }
    m_sttWaiting->setVisible(false);
    m_countDown->stop();
    m_start->setVisible(false);
    resetTableStt();
}

// Brings someone who joins mid-round up to date with the time left and the totals on the doors.
void XocDiaGameView::requestViewInfo(const XocDiaCmdRRequestViewInfo& p) {
    m_countDown->start(p.seconds, this, false);
    setGoldOnSlot(p.doors, p.totals);
}

void XocDiaGameView::setHistory(const std::vector<int>& road) {
    m_table->setHistory(road);
}

// Applies the room's chip values, ratios and banker. A seat made later by addPlayer starts with
// its banker mark hidden until this or updateHostIcon runs.
void XocDiaGameView::updateRoomInfo(const st_XocDiaRoomInfo& room) {
    m_betView->setBetsValue(room.chips);
    m_table->setRatio(room.ratioBig, room.ratio014, room.ratio23);
    for (size_t c = 0; c < m_decks.size(); ++c)
        if (m_decks[c]) m_decks[c]->setIsDealer(room.hasBanker && static_cast<int>(c) == room.bankerChair);
    m_table->setIsHost(room.hasBanker && room.bankerChair == getController()->getMyChair());
}

// Doors and totals are matched by index; surplus entries in the longer list and unknown doors are
// skipped.
void XocDiaGameView::setGoldOnSlot(const std::vector<int>& doors, const std::vector<int32_t>& totals) {
    for (size_t i = 0; i < doors.size() && i < totals.size(); ++i)
        if (XocDiaSlotItem* slot = m_table->getSlotItem(doors[i])) slot->setGoldTotal(totals[i]);
}

void XocDiaGameView::setBetOnSlot(const std::vector<int>& doors, const std::vector<int32_t>& bets) {
    for (size_t i = 0; i < doors.size() && i < bets.size(); ++i)
        if (XocDiaSlotItem* slot = m_table->getSlotItem(doors[i])) slot->setBet(bets[i]);
}

// Changes the displayed gold but not the record. The next updateGold counts from the record, so
// the record must hold the same figure.
void XocDiaGameView::updatePlayerGold(int chair, int64_t gold) {
    if (XocDiaDeck* deck = getPlayerByChair(chair)) deck->getProfile()->setChip(gold, false, 0);
}

void XocDiaGameView::showChat(int chair, int position, const std::string& text) {
    sendMsgToUserXocDia(chair, position, text.c_str());
}

void XocDiaGameView::showEmoticon(int chair, int emoticon) {
    sendEmoticonToUser(chair, emoticon);
}

// The tip appears over the own seat, or at this view's origin while that seat is empty.
void XocDiaGameView::showTip(const std::string& text) {
    CommonTip::showStringTip(text, convertToWorldSpace(getChairPosition(getController()->getMyChair())));
}

void XocDiaGameView::showCentreTip(const std::string& text) {
    MessageTipUtil::showMessage(text);
}

// Kind 1 bets the selected chip on the door and kind 2 sells the door. The click handlers check
// the controller first, since the lobby may free it before the screen goes.
void XocDiaGameView::onSlotClicked(int door, int kind) {
    if (!getController()) return;
    if (kind == 1) getController()->sendBet(door, m_betView->getCurChipIndex());
    if (kind == 2) getController()->sendBanCua(door);
    if (kind == XocDiaTableView::kCaiCanKind) onCaiCanBtnClicked();
}

void XocDiaGameView::onCaiCanBtnClicked() {
    if (getController()) getController()->sendCaiCan();
}

void XocDiaGameView::onRebetBtnClicked(Ref*) {
    if (!getController()) return;
    getController()->sendReBet();
}

// Only sends the request. The banker buttons stay as they are until setBtnRegsiterHostStt is
// called again.
void XocDiaGameView::onRegisterBtnClicked(Ref*) {
    if (!getController()) return;
    getController()->sendRegisterHost();
}

void XocDiaGameView::onUnregisterBtnClicked(Ref*) {
    if (!getController()) return;
    getController()->sendUnregisterHost();
}

void XocDiaGameView::btnStartOnClick(Ref*) {
    if (!getController()) return;
    getController()->requestStartGame();
}

void XocDiaGameView::onQuitButtonClick(Ref*) {
    if (!getController()) return;
    getController()->onQuitPressed();
}

// The back key takes the same path as the quit button; the null sender is fine because the handler
// does not use it.
void XocDiaGameView::keyBackClicked() {
    onQuitButtonClick(nullptr);
}
