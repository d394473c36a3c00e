/*
 * Draws the card table and turns game events into seats, cards, titles, timers and money effects.
 * The controller holds the room state, and the methods here read the banker chair, stakes, tax and
 * chair status from it. startGame deals face-down cards, betStart opens the betting, receiveCard
 * hands the own cards to the squeeze layer, and gameResult pays out and schedules the chicken pot.
 * Seats are kept by chair number in m_seats and may be empty, so lookups are checked for null.
 * Delayed steps go through later(), and those that may have to be called off carry a tag. The tag
 * of the side-bet toggle is shared state too: 1 means the next click opens the offers, 0 that it
 * closes them.
 */
#include "games/bacay/BaCayGameView.h"

#include <algorithm>
#include <cstdio>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/RoomVO.h"
#include "com/security/model/SoundManager.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/bacay/BaCayBetRuler.h"
#include "games/bacay/BaCayCard.h"
#include "games/bacay/BaCayCmdRRequestViewInfo.h"
#include "games/bacay/BaCayController.h"
#include "games/bacay/BaCayDeck.h"
#include "games/bacay/BaCayNotifyGameResult.h"
#include "games/bacay/BaCayOppDeck.h"
#include "games/bacay/BaCayOwnerDeck.h"
#include "games/bacay/BaCayReceiveThiChuongResult.h"
#include "games/bacay/BaCayShowCardLayer.h"
#include "games/bacay/rules/BaCayMoneyRule.h"
#include "games/table/CountDownEffect.h"
#include "games/table/GameProfile.h"
#include "games/table/StartButton.h"
#include "games/table/TableInfoView.h"
#include "games/table/st_PlayerFull.h"
#include "ui/CommonEffect.h"
#include "ui/CommonTip.h"
#include "ui/NumberLabelUtil.h"

using namespace eng;

namespace {
// Windows wider than this keep the table picture at a reduced scale and fill the sides with a
// second one.
constexpr float kWide = 16.0f / 9.0f;
// Matches no index of m_stt, so passing it to showStt hides all the status pictures.
constexpr int kNoCountDownState = -1;

MenuItemSprite* tintedButton(const char* image, const char* disabled, Ref* target, SEL_MenuHandler selector) {
    Sprite* pressed = Sprite::create(image);
    pressed->setColor(Color3B(166, 166, 166));
    return MenuItemSprite::create(Sprite::create(image), pressed,
                                  disabled ? Sprite::create(disabled) : nullptr, target, selector);
}

// Runs a callback once after a delay, as an action of the given node. A tag other than -1 lets
// stopActionByTag on that node cancel the call while it is still waiting.
void later(Node* node, float seconds, std::function<void()> then, int tag = -1) {
    Action* action = node->runAction(
        Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(then)), nullptr));
    if (tag != -1) action->setTag(tag);
}
}  // namespace

BaCayGameView* BaCayGameView::create() {
    return createRef<BaCayGameView>();
}

Scene* BaCayGameView::scene() {
    Scene* scene = Scene::create();
    if (BaCayGameView* view = create()) scene->addChild(view, 1, kViewTag);
    return scene;
}

BaCayGameView::BaCayGameView() : SeatedGameView("BaCayGameView") {}

// start() is given this view as an argument, so the countdown is stopped before the view goes
// away.
BaCayGameView::~BaCayGameView() {
    if (m_countDown) m_countDown->stop();
}

bool BaCayGameView::init() {
    if (!Layer::init() || !BaseGameView::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    const float aspect = win.height > 0 ? win.width / win.height : kWide;
    // Shrink factor for extra-wide windows: 2400 x 1080 has an aspect of 2.22, which gives f =
    // 1.78 / 2.22 = 0.8. At 16:9 or narrower it stays 1.
    const float f = aspect > kWide ? kWide / aspect : 1.0f;
    setChairCount(kChairs);
    // Has to come before the ruler and the squeeze layer are built, since both are created with
    // getController().
    setBaseController(new BaCayController(this));

    m_background = Sprite::create("game/bg_banchoi.jpg");
    m_background->setPosition(win.width / 2, win.height / 2);
    addChild(m_background);
    Menu* empty = Menu::create();
    empty->setTouchPriority(-1000);
    empty->setPosition(0, 0);
    addChild(empty, 100);

    m_startButton = StartButton::create(this, static_cast<SEL_MenuHandler>(&BaCayGameView::btnStartOnClick));
    m_startButton->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_startButton->setPosition(win.width / 2, win.height / 2 - 30);
    m_startButton->disable();
    addChild(m_startButton.get(), 100);

    TableInfoView* bar = TableInfoView::create();
    bar->setQuitCallback(this, static_cast<SEL_MenuHandler>(&BaCayGameView::onQuitButtonClick));
    addChild(bar, 9999);
    setTableInfoView(bar);

    m_deckImage = Sprite::create("util/card/baiup2.png");
    m_deckImage->setScale(0.5f);
    m_deckImage->setPosition(win.width / 2, win.height / 2);
    m_deckImage->setVisible(false);
    addChild(m_deckImage, 5);

    m_countDown = CountDownEffect::create();
    m_countDown->setAnchorPoint(Vec2(0, 0));
    m_countDown->setPosition(win.width / 2, 2 * win.height / 3 - 80);
    m_countDown->setScale(1.2f);

    m_flyingBanker = Sprite::create("game/bacay/icon_chuong.png");
    m_flyingBanker->setPosition(70, 65);
    m_flyingBanker->setVisible(false);
    addChild(m_flyingBanker, 3);

    // States 2 and 3 have no picture, so their slots are skipped here and the code that walks
    // m_stt tests each entry for null.
    for (int state = 0; state < 5; ++state) {
        if (state == 2 || state == 3) continue;
        char name[48];
        std::snprintf(name, sizeof name, "game/text/game_stt_0%d.png", state);
        m_stt[static_cast<size_t>(state)] = Sprite::create(name);
        m_stt[static_cast<size_t>(state)]->setPosition(win.width / 2, 2 * win.height / 3 - 12);
        m_stt[static_cast<size_t>(state)]->setVisible(false);
        addChild(m_stt[static_cast<size_t>(state)], 4);
    }

    m_betExtraLayer = Layer::create();
    addChild(m_betExtraLayer, 1000);
    m_betExtraBackground = Sprite::create("game/bacay/bg_danhbien.png");
    m_betExtraBackground->setAnchorPoint(Vec2(0.5f, 0));
    m_betExtraBackground->setPosition(win.width / 2, 0);
    // Stretches the backdrop to the full window height; the test avoids dividing by zero when the
    // picture has no size.
    if (m_betExtraBackground->getContentSize().height > 0)
        m_betExtraBackground->setScaleY(win.height / m_betExtraBackground->getContentSize().height);
    m_betExtraBackground->setVisible(false);
    m_betExtraLayer->addChild(m_betExtraBackground, 0, kSideBetBackgroundTag);
    m_betExtraToggle = tintedButton("game/bacay/danhbien.png", nullptr, this,
                                    static_cast<SEL_MenuHandler>(&BaCayGameView::onBetExtraBtnClicked));
    m_betExtraToggle->setAnchorPoint(Vec2(1, 0));
    m_betExtraToggle->setPosition(win.width - 20, 10);
    m_betExtraToggle->setVisible(false);
    // Starts in the state where a click opens the side-bet offers.
    m_betExtraToggle->setTag(1);
    Menu* toggleMenu = Menu::createWithItem(m_betExtraToggle);
    toggleMenu->setPosition(0, 0);
    addChild(toggleMenu, 1001);

    m_ruler = BaCayBetRuler::create(getController());
    m_ruler->setIgnoreAnchorPointForPosition(false);
    m_ruler->setAnchorPoint(Vec2(1, 0));
    // On extra-wide windows the ruler moves in from the right edge by a share of the shrink, for
    // example (1 - 0.8) * 100 = 20 units.
    m_ruler->setPosition(win.width - (aspect > kWide ? (1 - f) * 100 : 0), 0);
    if (aspect > kWide) m_ruler->setScale(f);
    m_ruler->setVisible(false);
    addChild(m_ruler, 100000);

    Menu* second = Menu::create();
    second->setPosition(0, 0);
    addChild(second, 100);

    m_betsTitle = Sprite::create("game/bacay/text_datcucoj.png");
    m_betsTitle->setPosition(win.width / 2, win.height / 2 + 65);
    addChild(m_betsTitle, 1000);
    m_resultTitle = Sprite::create("game/bacay/text_ketqua.png");
    m_resultTitle->setPosition(win.width / 2, win.height / 2 + 65);
    m_resultTitle->setVisible(false);
    addChild(m_resultTitle, 1000);
    m_contestTitle = Sprite::create("game/bacay/thi-chuong.png");
    m_contestTitle->setPosition(win.width / 2, win.height / 2 + 80);
    m_contestTitle->setVisible(false);
    addChild(m_contestTitle, 1000);

    m_pot = Sprite::create("game/bacay/bg_ga.png");
    m_pot->setPosition(win.width / 2 - 2, win.height / 2 + 15);
    addChild(m_pot, 1);
    m_potLabel = NumberLabelUtil::create(0, 25);
    m_potLabel->setColor(Color3B(255, 255, 0));
    m_potLabel->setAnimationTime(0.3f);
    m_potLabel->setPosition(m_pot->getContentSize().width / 2, m_pot->getContentSize().height / 2);
    m_pot->addChild(m_potLabel);
    // The button hangs from the lower edge of the pot but is not its child, so hiding the pot does
    // not hide it. Code that shows or hides one has to handle the other as well.
    m_chickenButton = tintedButton("game/bacay/btn_ga2.png", "game/bacay/btn_ga2_d.png", this,
                                   static_cast<SEL_MenuHandler>(&BaCayGameView::onChickenBtnClicked));
    m_chickenButton->setAnchorPoint(Vec2(0.5f, 1));
    m_chickenButton->setPosition(m_pot->getPositionX(),
                                 m_pot->getPositionY() - m_pot->getContentSize().height / 2);
    Menu* chickenMenu = Menu::createWithItem(m_chickenButton);
    chickenMenu->setPosition(0, 0);
    addChild(chickenMenu, 2);
    m_pot->setVisible(false);
    m_chickenButton->setVisible(false);

    m_squeeze = BaCayShowCardLayer::create(getController());
    m_squeeze->setVisible(false);
    addChild(m_squeeze, 9998);

    Sprite* rim = Sprite::create("game/vien_banchoi.png");
    rim->setAnchorPoint(Vec2(0.5f, 0));
    rim->setPosition(m_background->getContentSize().width / 2, 0);
    m_background->addChild(rim);
    // The side picture lies behind the table at order -1 and shows in the strips left free once
    // the table is scaled down by f.
    if (aspect > kWide) {
        Sprite* side = Sprite::create("game/bg_banchoi_add.png");
        side->setPosition(win.width / 2, win.height / 2);
        addChild(side, -1);
        m_background->setScale(f);
    }
    return true;
}

void BaCayGameView::btnStartOnClick(Ref*) {
    if (BaCayController* c = getController()) c->requestStartGame();
}

// Takes a screen position from 0 to 5, not a chair number; addPlayer converts with getChairPos
// first. The index is not checked, and both tables must keep the same order because the anchor and
// the point are picked with the same index.
Vec2 BaCayGameView::seatPosition(int index, Vec2* anchor) const {
    const Size w = Director::getInstance()->getWinSize();
    static const Vec2 anchors[] = {Vec2(0.5f, 1), Vec2(0, 1),    Vec2(0, 0.5f),
                                   Vec2(0.5f, 0), Vec2(1, 0.5f), Vec2(1, 1)};
    const Vec2 at[] = {
        Vec2(w.width / 2 - 70, w.height / 3 - 40),  Vec2(100, w.height / 2 - 20),
        Vec2(100, 2 * w.height / 3 + 40),           Vec2(w.width / 2 - 30, 2 * w.height / 3 + 75),
        Vec2(w.width - 100, 2 * w.height / 3 + 40), Vec2(w.width - 100, w.height / 2 - 20)};
    *anchor = anchors[index];
    return at[index];
}

// Gives the centre of the seat in world coordinates, whatever the seat's anchor is, so icons and
// coins can fly to it. An empty chair gives (0, 0).
Vec2 BaCayGameView::getChairPosition(int chair) const {
    BaCayDeck* seat = getPlayerByChair(chair);
    if (!seat) return Vec2(0, 0);
    return seat->convertToWorldSpace(
        Vec2(seat->getContentSize().width / 2, seat->getContentSize().height / 2));
}

// Empties a chair and its profile; on a chair without a seat only the profile is cleared. The
// chair indexes m_seats directly, so callers must pass a valid number.
void BaCayGameView::removeSeat(int chair) {
    RefPtr<BaCayDeck>& seat = m_seats[static_cast<size_t>(chair)];
    if (seat) {
        // The side-bet menu hangs in m_betExtraLayer rather than under the seat, so removing the
        // seat alone would leave its buttons on the table.
        if (seat->getBetExtraMenu()) seat->getBetExtraMenu()->removeFromParent();
        seat->removeFromParent();
    }
    seat.reset();
    setProfile(chair, nullptr);
}

// Puts the menu's origin on the seat's lower left corner, so button positions can be given in seat
// coordinates. A 100 x 120 seat anchored at (1, 0.5) and placed at (500, 300) gives (400, 240).
// The seat must already be placed when this runs.
void BaCayGameView::addMenuBetExtra(Menu* menu, BaCayDeck* seat) {
    menu->setPosition(seat->getPosition() - Vec2(seat->getAnchorPoint().x * seat->getContentSize().width,
                                                 seat->getAnchorPoint().y * seat->getContentSize().height));
    m_betExtraLayer->addChild(menu, 6);
}

void BaCayGameView::addPlayer(st_PlayerFull* record) {
    BaCayController* c = getController();
    if (!c || !record || !BaCayController::validChair(record->chair)) return;
    const int chair = record->chair;
    // Clears the chair first, so a second record for the same chair replaces the seat instead of
    // adding another one on top.
    removeSeat(chair);
    const bool own = chair == c->getMyChair();
    BaCayDeck* seat = BaCayDeck::create(own, c);
    keepSeat(chair, seat, record);
    Vec2 anchor;
    const int index = getChairPos(chair);
    const Vec2 at = seatPosition(index, &anchor);
    placeSeat(seat, anchor, at);
    addChild(seat, 2);
    // The casts rely on create() returning the owner type for the own chair and the opponent type
    // for the others, so both must use the same own flag.
    if (own)
        static_cast<BaCayOwnerDeck*>(seat)->setLocation();
    else
        static_cast<BaCayOppDeck*>(seat)->setLocation(index);
    addMenuBetExtra(seat->getBetExtraMenu(), seat);
    seat->setBetExtraValue(c->getRoomInfo().sideBetLevels);
    // The lower edge of the quit button, in world coordinates, becomes the ceiling for the
    // side-bet offer, which keeps the offer from sliding under the bar.
    if (TableInfoView* bar = getTableInfoView(); bar && bar->getQuitButton()) {
        MenuItemSprite* quit = bar->getQuitButton();
        const Size q = quit->getContentSize();
        seat->setOfferCeiling(
            quit->nodeToWorldTransform().applyToRect(Rect(0, 0, q.width, q.height)).getMinY());
    }
    seat->refreshBtn();
    if (chair == c->getRoomInfo().bankerChair) seat->setIsDealer(true);
}

void BaCayGameView::setUserView(int chair, bool watching) {
    if (BaCayDeck* seat = getPlayerByChair(chair)) seat->setViewer(watching);
}

// When the own player's ready state changes, leftovers of the last round are cleared through
// resetTableStt before the seat is updated.
void BaCayGameView::setReady(int chair, bool ready) {
    BaCayController* c = getController();
    if (c && chair == c->getMyChair()) resetTableStt();
    if (BaCayDeck* seat = getPlayerByChair(chair)) seat->onReady(ready);
}

void BaCayGameView::playerLeaveRoom(int chair) {
    BaCayController* c = getController();
    if (!c) return;
    if (chair == c->getMyChair())
        onOutRoom();
    else
        playerOutRoom();
    updateBtnStart();
    removeSeat(chair);
    // With one player or none left there is nobody to start a round with, so the countdown ends.
    if (c->numPlayerSit() <= 1) m_countDown->stop();
    c->onKickUserCompleted();
}

// Resets the occupied seats and drops the reload that thiChuong may have queued on them. Left
// running, that reload could fire after startGame has already dealt new cards.
void BaCayGameView::reloadAllPlayer() {
    for (auto& seat : m_seats) {
        if (!seat) continue;
        seat->stopActionByTag(kContestReloadTag);
        seat->reload();
    }
}

// Moves the banker mark to a chair, with a flying icon when the old banker still has a seat. The
// old chair comes from the controller's room info, so the flight happens only while that still
// names the previous banker; if it already names the new one, the mark simply appears.
void BaCayGameView::setDealer(int chair) {
    BaCayController* c = getController();
    if (!c) return;
    const int old = c->getRoomInfo().bankerChair;
    if (chair == old) {
        if (BaCayDeck* seat = getPlayerByChair(chair)) seat->setIsDealer(true);
        return;
    }
    // Marks come off before the new seat is looked up, so a chair with no seat leaves the table
    // without a banker mark.
    for (auto& seat : m_seats)
        if (seat) seat->setIsDealer(false);
    BaCayDeck* target = getPlayerByChair(chair);
    if (!target) return;
    BaCayDeck* from = getPlayerByChair(old);
    if (!from) {
        target->setIsDealer(true);
        return;
    }
    // An earlier flight must end here, or its remaining move and hide steps would disturb the new
    // one.
    m_flyingBanker->stopAllActions();
    m_flyingBanker->setPosition(getChairPosition(old));
    m_flyingBanker->setVisible(true);
    m_flyingBanker->runAction(Sequence::create(MoveTo::create(0.5f, getChairPosition(chair)),
                                               DelayTime::create(0.1f), Hide::create(), nullptr));
    // Holds the seat alive until the icon lands, even if removeSeat empties the chair during that
    // half second.
    RefPtr<BaCayDeck> keep(target);
    later(this, 0.5f, [keep] { keep->setIsDealer(true); });
}

// The remaining time is shown on the banker's seat, whoever has to act. With zero or negative
// seconds, or no banker seated, nothing is started and a timer already running is left alone.
void BaCayGameView::setTime(int seconds) {
    BaCayController* c = getController();
    if (!c) return;
    BaCayDeck* banker = getPlayerByChair(c->getRoomInfo().bankerChair);
    if (banker && seconds > 0) banker->getProfile()->runTimer(static_cast<float>(seconds), c->isDealer(), 0);
}

void BaCayGameView::updateRoomInfo(const st_BaCayRoomInfo& info) {
    BaCayController* c = getController();
    for (int chair = 0; chair < kChairs; ++chair) {
        BaCayDeck* seat = getPlayerByChair(chair);
        if (!seat) continue;
        seat->setIsDealer(chair == info.bankerChair);
        seat->setBetExtraValue(info.sideBetLevels);
    }
    // Comes after the loop on purpose: if the controller still holds the old banker, setDealer
    // takes the marks off again and lets the icon fly to the new chair.
    if (c && c->getRoomInfo().bankerChair != info.bankerChair) setDealer(info.bankerChair);
    updateBetRuler(info.betCap, info.maximumBet, info.minimumBet, info.goldDivisor);
    // Whether the own player may start depends on who the banker is.
    if (c && !c->isPlaying()) {
        // The banker needs at least one other seated player before the start button is enabled.
        const bool mine = info.bankerChair == c->getMyChair() && c->numPlayerSit() >= 2;
        if (mine)
            m_startButton->enable();
        else
            m_startButton->disable();
    }
}

// Rebuilds the bet choices from the room limits and the own gold, which counts as 0 without a
// controller. The levels also depend on whether the own player has a seat.
void BaCayGameView::updateBetRuler(int64_t cap, int64_t maximum, int64_t minimum, int divisor) {
    BaCayController* c = getController();
    const bool ownSeat = c && getPlayerByChair(c->getMyChair());
    m_ruler->setBets(
        BaCayMoneyRule::betLevels(cap, maximum, minimum, divisor, ownSeat, c ? c->getOwnGold() : 0));
    // Returns to the first level, since an index chosen in the old list may mean another amount,
    // or nothing, in the new one.
    m_ruler->gotoIdx(0);
}

Sprite* BaCayGameView::getTitle(int stage) const {
    switch (stage) {
        case STAGE_BETS:
            return m_betsTitle;
        case STAGE_RESULT:
            return m_resultTitle;
        case STAGE_CONTEST:
            return m_contestTitle;
        default:
            return nullptr;
    }
}

// Hides the titles, pot and chicken button, stops the countdown, and then shows what the stage
// needs. A value without a case, such as the -1 from startGame, just leaves all of it hidden.
void BaCayGameView::showTitle(int stage) {
    m_betsTitle->setVisible(false);
    m_resultTitle->setVisible(false);
    m_contestTitle->setVisible(false);
    m_pot->setVisible(false);
    m_chickenButton->setVisible(false);
    // No stage below enables the button again, so a caller that wants it clickable has to do so
    // after this call, as betStart does for the banker.
    m_chickenButton->setEnabled(false);
    m_countDown->stop();
    switch (stage) {
        case STAGE_BETS:
            m_betsTitle->setVisible(true);
            m_pot->setVisible(true);
            m_chickenButton->setVisible(true);
            break;
        case STAGE_CARDS:
            m_pot->setVisible(true);
            m_chickenButton->setVisible(true);
            break;
        case STAGE_RESULT:
            m_pot->setVisible(true);
            m_chickenButton->setVisible(true);
            m_resultTitle->setVisible(true);
            break;
        case STAGE_RESET:
            reloadAllPlayer();
            break;
        case STAGE_CONTEST:
            m_contestTitle->setVisible(true);
            break;
        default:
            break;
    }
}

// Shows one status picture and hides the others. The countdown moves 45 units below the shown
// picture: in a window 720 high that is 480 - 12 - 45 = 423. A state without a picture leaves the
// countdown where it was.
void BaCayGameView::showStt(int state) {
    for (size_t i = 0; i < m_stt.size(); ++i)
        if (m_stt[i]) m_stt[i]->setVisible(static_cast<int>(i) == state);
    if (state >= 0 && state < 5 && m_stt[static_cast<size_t>(state)]) {
        const Vec2 at = m_stt[static_cast<size_t>(state)]->getPosition();
        m_countDown->setPosition(at.x, at.y - 45);
    }
}

// Returns the index of the visible status picture, or -1 when none is shown.
int BaCayGameView::getShownStt() const {
    for (size_t i = 0; i < m_stt.size(); ++i)
        if (m_stt[i] && m_stt[i]->isVisible()) return static_cast<int>(i);
    return kNoCountDownState;
}

// Brings the table back to its idle look. During a round only the status picture is refreshed, so
// the bets, cards and offers in use are left alone.
void BaCayGameView::resetTableStt() {
    BaCayController* c = getController();
    if (!c) return;
    showStt(c->getGameState());
    if (c->isPlaying()) return;
    m_ruler->setVisible(false);
    m_squeeze->setVisible(false);
    m_squeeze->clear();
    m_betExtraToggle->setVisible(false);
    m_betExtraToggle->setEnabled(false);
    m_pot->setVisible(false);
    m_chickenButton->setVisible(false);
    m_betsTitle->setVisible(false);
    m_resultTitle->setVisible(false);
    m_contestTitle->setVisible(false);
    showBetExtra(false, false);
}

// Hides the round's controls whether or not a round is running, unlike resetTableStt, and stops
// the countdown.
void BaCayGameView::clearTable() {
    m_betsTitle->setVisible(false);
    m_resultTitle->setVisible(false);
    m_contestTitle->setVisible(false);
    showStt(kNoCountDownState);
    m_countDown->stop();
    m_ruler->setVisible(false);
    m_pot->setVisible(false);
    m_chickenButton->setVisible(false);
    m_betExtraToggle->setVisible(false);
    m_betExtraToggle->setEnabled(false);
    // With the tag at 0 the click handler takes its closing branch: backdrop and offers are
    // hidden, and the tag ends at 1, ready for the next opening.
    m_betExtraToggle->setTag(0);
    onBetExtraBtnClicked(nullptr);
    m_squeeze->setVisible(false);
}

// Shows the countdown to the next round and takes the watching state off the occupied seats.
void BaCayGameView::autoStartGame(int seconds) {
    updateBtnStart();
    m_countDown->start(seconds, this, false);
    for (auto& seat : m_seats)
        if (seat) seat->setViewer(false);
}

// Opens the betting stage. A viewer gets only the title and pot, the banker also gets the chicken
// button, and the other players get the bet ruler.
void BaCayGameView::betStart(int seconds) {
    BaCayController* c = getController();
    if (!c) return;
    if (seconds > 0) setTime(seconds);
    showTitle(STAGE_BETS);
    // The banker places no bet, so this branch returns before the ruler. Enabling must follow
    // showTitle, which has just disabled the button.
    if (c->isDealer()) {
        m_chickenButton->setVisible(true);
        m_chickenButton->setEnabled(true);
        return;
    }
    if (c->isViewer()) return;
    // Closes side-bet offers left open, using the handler's closing branch, before the ruler
    // appears.
    m_betExtraToggle->setTag(0);
    onBetExtraBtnClicked(nullptr);
    m_ruler->setVisible(true);
    m_squeeze->setVisible(false);
    m_deckImage->setVisible(false);
}

void BaCayGameView::onChickenBtnClicked(Ref*) {
    if (BaCayController* c = getController()) c->tryJoinChicken();
}

void BaCayGameView::showPlayerBet(int chair, int64_t bet) {
    SoundManager::playGetChip();
    if (BaCayDeck* seat = getPlayerByChair(chair)) seat->showBet(bet);
    BaCayController* c = getController();
    // Once the own bet is in, the ruler goes away so that it can't be sent again from there.
    if (c && chair == c->getMyChair()) m_ruler->setVisible(false);
}

void BaCayGameView::updateGold(int chair, int64_t delta, bool showTip) {
    // The controller has already moved the record; the seat shows it.
    BaCayDeck* seat = getPlayerByChair(chair);
    if (!seat) return;
    // Hence a delta of 0 with no record update: passing the real delta with an update would count
    // the money twice.
    seat->updateGold(0, false, false, true);
    if (showTip && delta != 0) CommonTip::showMoneyTip(delta, getChairPosition(chair), 0, 10000);
}

void BaCayGameView::showGold(int chair, int64_t gold) {
    if (BaCayDeck* seat = getPlayerByChair(chair)) seat->getProfile()->setChip(gold, false, 0);
}

// Plays a player's entry into the chicken pot. m_potAmount changes at once, while the label and
// the seat's mark wait half a second for the icon to arrive. Without a seat there is nothing to
// fly from, so the label is set directly.
void BaCayGameView::notiPlayerJoinChicken(int chair, int64_t pot) {
    BaCayController* c = getController();
    BaCayDeck* seat = getPlayerByChair(chair);
    const bool own = c && chair == c->getMyChair();
    const Size win = Director::getInstance()->getWinSize();
    m_potAmount = pot;
    if (seat) {
        Sprite* icon = Sprite::create("game/bacay/iconGa.png");
        icon->setPosition(getChairPosition(chair) + Vec2(5, 5));
        addChild(icon, 1150);
        NumberLabelUtil* label = m_potLabel;
        MenuItem* button = m_chickenButton;
        icon->runAction(
            Sequence::create(EaseSineInOut::create(MoveTo::create(0.5f, Vec2(win.width / 2, win.height / 2))),
                             CallFunc::create([label, button, pot, own] {
                                 label->setNumber(pot);
                                 if (own) button->setEnabled(false);
                             }),
                             RemoveSelf::create(), nullptr));
        // The coins start at the middle of the seat horizontally and 15 units above its bottom
        // edge.
        const Vec2 from(getChairPosition(chair).x, seat->convertToWorldSpace(Vec2(0, 15)).y);
        CommonEffect::createFlyCoinEffect(5, from, m_pot->getPosition() - Vec2(50, 0), 0.75f, 4, 0.1f);
        // Keeps the seat valid for the delayed call if the player leaves while the icon is flying.
        RefPtr<BaCayDeck> keep(seat);
        later(this, 0.5f, [keep] { keep->joinChicken(); });
    } else {
        m_potLabel->setNumber(pot);
        if (own) m_chickenButton->setEnabled(false);
    }
    SoundManager::playGetChip();
}

// Sets the pot without animation. Passing own as false leaves the button as it is; it does not
// enable it.
void BaCayGameView::updateChicken(int64_t pot, bool own) {
    m_potAmount = pot;
    m_potLabel->setNumber(pot);
    if (own) m_chickenButton->setEnabled(false);
}

void BaCayGameView::showChickenBtn(bool enableChicken, bool offerSideBets) {
    BaCayController* c = getController();
    m_ruler->setVisible(false);
    m_squeeze->setVisible(false);
    m_chickenButton->setVisible(true);
    m_chickenButton->setEnabled(enableChicken);
    // A side bet needs a partner who is neither the own player nor the banker, so with two players
    // there is nobody to offer one to.
    const bool offer = offerSideBets && c && c->numPlaying() > 2;
    m_betExtraToggle->setVisible(offer);
    m_betExtraToggle->setEnabled(offer);
    if (offer) m_betExtraToggle->setTag(1);
}

// Toggles the offers by tag and flips the tag each time. Code that wants them closed sets the tag
// to 0 and calls this with a null sender.
void BaCayGameView::onBetExtraBtnClicked(Ref* sender) {
    BaCayController* c = getController();
    if (m_betExtraToggle->getTag() == 1) {
        // A refused opening keeps the tag at 1, so the next click tries again. The tip appears
        // only for a real click, as a null sender stays silent.
        if (!c || !c->canOpenSideBet()) {
            if (sender) showOwnTip("t_m2");
            return;
        }
        m_betExtraToggle->setTag(0);
        showBetExtra(true, true);
        return;
    }
    m_betExtraToggle->setTag(1);
    showBetExtra(false, false);
}

// Opens the offers without asking canOpenSideBet, so the caller has to know that opening is
// allowed.
void BaCayGameView::openBetExtra() {
    m_betExtraToggle->setTag(0);
    showBetExtra(true, true);
}

// Shows or hides the offers over the other seats; the backdrop has its own flag because showNanBai
// shows the offers without it.
void BaCayGameView::showBetExtra(bool show, bool background) {
    BaCayController* c = getController();
    m_betExtraBackground->setVisible(background);
    if (!c) return;
    for (int chair = 0; chair < kChairs; ++chair) {
        BaCayDeck* seat = getPlayerByChair(chair);
        // Own seat, banker and chairs not in play are passed over when hiding as well, so use
        // hideAllBetExtraView when those must be covered too.
        if (!seat || chair == c->getMyChair() || chair == c->getRoomInfo().bankerChair ||
            c->getStatus(chair) != BaCayController::PLAYING)
            continue;
        if (show)
            seat->showBetExtraView();
        else
            seat->hideBetExtraView();
    }
}

void BaCayGameView::hideAllBetExtraView() {
    for (auto& seat : m_seats)
        if (seat) seat->hideBetExtraView();
}

void BaCayGameView::setSeatBetExtra(int chair, int status, int level, bool visible) {
    BaCayDeck* seat = getPlayerByChair(chair);
    if (!seat) return;
    // The status goes in before the view is shown, so the view opens with the new values.
    seat->setBetExtraStatus(status, level);
    if (visible)
        seat->showBetExtraView();
    else
        seat->hideBetExtraView();
}

// Rebuilds one seat from a snapshot of a running round. Returns true only for another player's
// seat that is inviting while the own bet is still missing: its offer stays hidden for now, and
// the result tells the caller that one is waiting.
bool BaCayGameView::restoreSeat(const st_BaCayDeckInfo& deck, int stage, bool ownBet, bool own) {
    BaCayController* c = getController();
    BaCayDeck* seat = getPlayerByChair(deck.chair);
    if (!seat || !c) return false;
    // Cards must be on the seat before showCard below can turn them.
    dealCard(deck.cards, deck.chair);
    seat->setBetExtraValue(c->getRoomInfo().sideBetLevels);
    if (deck.hasBet) seat->showBet(deck.bet);
    if (deck.inChickenPot) seat->joinChicken();
    if (deck.cardsShown) seat->showCard();
    if (own) return false;
    seat->setBetExtraStatus(deck.sideBetStatus, deck.sideBetLevel);
    if (!ownBet) {
        seat->hideBetExtraView();
        return deck.sideBetStatus == BaCayDeck::BE_INVITING;
    }
    // An invitation is shown only during betting, and an agreed side bet only once cards are out.
    // So BE_AGREED is shown in STAGE_CARDS but hidden in STAGE_BETS, and BE_INVITING the other way
    // round.
    const bool shown =
        (stage == STAGE_BETS && deck.sideBetStatus == BaCayDeck::BE_INVITING) ||
        ((stage == STAGE_CARDS || stage == STAGE_RESULT) && deck.sideBetStatus == BaCayDeck::BE_AGREED);
    if (shown)
        seat->showBetExtraView();
    else
        seat->hideBetExtraView();
    return false;
}

// Settles the side bets four seconds later. The results are captured by copy, because the caller's
// list may be gone by then, and the tag lets cancelSettlements drop the call.
void BaCayGameView::scheduleBetExtraResult(const std::vector<st_BaCayGameResult>& results) {
    later(
        this, 4, [this, results] { betExtraResult(results); }, kBetExtraResultTag);
}

// Settles the side bets together and shows each one on its seat, then the total on the own seat.
void BaCayGameView::betExtraResult(const std::vector<st_BaCayGameResult>& results) {
    BaCayController* c = getController();
    if (!c) return;
    std::vector<BaCayMoneyRule::SideBet> bets;
    std::vector<int> chairs;
    // Both lists grow together, so entry i of the settlement belongs to chairs[i]. A player who
    // has left is still counted in the own total, and only the display on that seat is skipped.
    for (const st_BaCayGameResult& r : results) {
        bets.push_back({r.amount, r.multiplier, r.won});
        chairs.push_back(r.chair);
    }
    const BaCayMoneyRule::SideBetSettlement s =
        BaCayMoneyRule::settleSideBets(bets, c->getRoomInfo().taxPercent);
    const Vec2 mine = getChairPosition(c->getMyChair());
    for (size_t i = 0; i < chairs.size(); ++i)
        if (BaCayDeck* seat = getPlayerByChair(chairs[i]))
            seat->showBetExtraResult(s.others[i].shown, s.others[i].goldDelta, mine);
    // Without side bets the own seat gets no money effect, not even a zero.
    if (results.empty()) return;
    if (BaCayDeck* own = getPlayerByChair(c->getMyChair())) {
        own->addMoneyFx(s.ownShown);
        own->updateGold(s.ownGoldDelta, true, false, true);
    }
}

// Drops the pot and side-bet payouts that are still waiting, including the gold changes they would
// make. Payouts that have already run are not undone.
void BaCayGameView::cancelSettlements() {
    stopActionByTag(kChickenWinTag);
    stopActionByTag(kBetExtraResultTag);
}

// Adds a face-down card to a seat and lets it fly there from the deck picture, turning it on
// landing if open is set.
void BaCayGameView::flyCardTo(BaCayDeck* seat, int id, float delay, bool open, bool hideDeckAfter) {
    BaCayCard* card = BaCayCard::create(id);
    card->setCardStatus(false);
    card->setScale(0.6f);
    const Vec2 deck = m_deckImage->getPosition();
    // The card joins the seat first: its position is then in seat coordinates, and the target slot
    // is the last index, size - 1.
    seat->addCard(card);
    // The deck is drawn at half scale, so a quarter of its content size is half its drawn size,
    // and the flight starts from the drawn picture's lower left corner.
    card->setPosition(seat->convertToNodeSpace(
        deck - Vec2(m_deckImage->getContentSize().width / 4, m_deckImage->getContentSize().height / 4)));
    const Vec2 to = seat->getLocationByIndex(static_cast<int>(seat->getCards().size()) - 1);
    // A null step would end the argument list of the sequence, so a delay of zero takes the place
    // of the flip.
    FiniteTimeAction* flip =
        open ? static_cast<FiniteTimeAction*>(CallFunc::create([card] { card->openCard(); }))
             : static_cast<FiniteTimeAction*>(DelayTime::create(0));
    card->runAction(Sequence::create(DelayTime::create(delay), MoveTo::create(0.45f, to), flip, nullptr));
    if (hideDeckAfter) {
        Sprite* deckImage = m_deckImage;
        // For a closed card the deck vanishes 0.1 seconds after take-off, for an open one 0.1
        // seconds after landing: with no delay, at 0.1 or 0.55 seconds.
        later(this, delay + 0.1f + (open ? 0.45f : 0), [deckImage] { deckImage->setVisible(false); });
    }
}

// Clears the last round and deals three face-down cards to each seat in play. The reload has to
// come before the deal, which appends to the cards a seat already holds.
void BaCayGameView::startGame() {
    BaCayController* c = getController();
    if (!c) return;
    m_startButton->disable();
    m_deckImage->setVisible(true);
    Sprite* deckImage = m_deckImage;
    // Hides the deck even if no chair is in play and no card is there to do it.
    later(this, 1, [deckImage] { deckImage->setVisible(false); });
    m_pot->setVisible(true);
    SoundManager::playDealCard();
    showTitle(-1);
    showStt(kNoCountDownState);
    reloadAllPlayer();
    m_potAmount = 0;
    m_potLabel->setNumber(0);
    int last = -1;
    for (int chair = 0; chair < kChairs; ++chair) {
        BaCayDeck* seat = getPlayerByChair(chair);
        if (!seat || c->getStatus(chair) != BaCayController::PLAYING) continue;
        seat->setBetExtraValue(c->getRoomInfo().sideBetLevels);
        seat->refreshBtn();
        // Remembers the last chair that receives cards, so only its third card hides the deck.
        last = chair;
    }
    if (BaCayDeck* banker = getPlayerByChair(c->getRoomInfo().bankerChair)) banker->setIsDealer(true);
    // Rounds start at 0, 0.045 and 0.09 seconds, with the seats served at the same moment within a
    // round. The deck therefore disappears at about 0.19 seconds.
    for (int r = 0; r < 3; ++r)
        for (int chair = 0; chair < kChairs; ++chair) {
            BaCayDeck* seat = getPlayerByChair(chair);
            if (!seat || c->getStatus(chair) != BaCayController::PLAYING) continue;
            flyCardTo(seat, BaCayTable::kFaceDownCard, static_cast<float>(r) * 0.045f, false,
                      r == 2 && chair == last);
        }
}

// Places cards at once, without flight. It appends, so a seat that still holds three cards would
// end up with six; the caller needs an empty seat.
void BaCayGameView::dealCard(const std::vector<int>& ids, int chair) {
    BaCayDeck* seat = getPlayerByChair(chair);
    if (!seat) return;
    for (int id : ids) {
        BaCayCard* card = BaCayCard::create(id);
        // Only ids from 0 to 51 are real cards and lie open; other values, such as the face-down
        // id, stay closed.
        card->setCardStatus(id >= 0 && id <= 51);
        card->setScale(0.6f);
        seat->addCard(card);
        card->setPosition(seat->getLocationByIndex(static_cast<int>(seat->getCards().size()) - 1));
    }
}

// Starts the card stage for the own player. showTitle comes first because it resets the controls
// that showNanBai then arranges.
void BaCayGameView::receiveCard(const std::vector<int>& ids, int seconds) {
    BaCayController* c = getController();
    if (!c) return;
    showTitle(STAGE_CARDS);
    setTime(seconds);
    if (BaCayDeck* own = getPlayerByChair(c->getMyChair())) own->setCardValue(ids);
    showNanBai(ids);
}

// Hands the cards to the squeeze layer and closes betting: the ruler and the side-bet toggle go,
// and the chicken button stays visible but disabled.
void BaCayGameView::showNanBai(const std::vector<int>& ids) {
    BaCayController* c = getController();
    if (!c) return;
    if (BaCayDeck* own = getPlayerByChair(c->getMyChair())) own->visibleAllCard();
    m_squeeze->setCard(ids);
    m_squeeze->setVisible(true);
    m_squeeze->show();
    m_betExtraToggle->setVisible(false);
    m_betExtraToggle->setEnabled(false);
    m_chickenButton->setVisible(true);
    m_chickenButton->setEnabled(false);
    m_ruler->setVisible(false);
    // Runs before the offers are shown, so they appear with their status already changed.
    for (auto& seat : m_seats)
        if (seat) seat->changeSttNotAccept();
    showBetExtra(true, false);
}

void BaCayGameView::notiPlayerShowCard(int chair, const std::vector<int>& ids) {
    BaCayDeck* seat = getPlayerByChair(chair);
    if (!seat) return;
    // The seat was dealt face-down cards, so it needs the real ids before it shows them.
    seat->setCardValue(ids);
    seat->showCard();
}

// Fills the table from a snapshot of a running round: pot and stage first, then cards, bets and
// marks for the occupied seats.
void BaCayGameView::requestViewInfo(const BaCayCmdRRequestViewInfo& info) {
    setTime(info.secondsLeft);
    updateChicken(info.chickenPot, false);
    // Must precede the loop, since the reset stage reloads the seats and would act on whatever had
    // just been placed.
    showTitle(info.stage);
    for (const st_BaCayDeckInfo& deck : info.decks) {
        BaCayDeck* seat = getPlayerByChair(deck.chair);
        if (!seat) continue;
        dealCard(deck.cards, deck.chair);
        if (deck.hasBet) seat->showBet(deck.bet);
        if (deck.inChickenPot) seat->joinChicken();
        if (deck.cardsShown) seat->showCard();
    }
}

std::vector<int> BaCayGameView::getnCards(int chair) const {
    BaCayDeck* seat = getPlayerByChair(chair);
    return seat ? seat->getnCards() : std::vector<int>();
}

// Shows the outcome in steps: main bets at once, the chicken pot after two seconds, and the title
// gone after three. A side-bet settlement scheduled at the same moment follows at four.
void BaCayGameView::gameResult(const BaCayNotifyGameResult& result) {
    BaCayController* c = getController();
    if (!c) return;
    const int tax = c->getRoomInfo().taxPercent;
    if (BaCayDeck* banker = getPlayerByChair(c->getRoomInfo().bankerChair)) banker->getProfile()->endTimer();
    showTitle(STAGE_RESULT);
    Sprite* title = m_resultTitle;
    later(this, 3, [title] { title->setVisible(false); });
    m_squeeze->setVisible(false);
    m_squeeze->clear();

    if (BaCayDeck* banker = getPlayerByChair(result.bankerChair)) {
        const int64_t shown = BaCayMoneyRule::bankerShown(result.bankerAmount, tax);
        banker->addMoneyFx(shown);
        // The banker's shown amount is also the gold change. Here the update flag is true, so the
        // seat moves the record itself, unlike in updateGold above.
        banker->updateGold(shown, true, false, true);
        banker->showEndGameChuong(result.bankerPoints, result.bankerBadge);
        if (result.bankerChair == c->getMyChair() && shown > 0) SoundManager::playGetChip();
    }
    for (const st_BaCayGameResult& r : result.results) {
        BaCayDeck* seat = getPlayerByChair(r.chair);
        if (!seat) continue;
        if (r.chair == c->getMyChair()) {
            if (r.won) {
                if (r.points == 10)
                    SoundManager::playU();
                else
                    SoundManager::playWin();
                SoundManager::playGetChip();
            } else {
                SoundManager::playMom();
            }
        }
        // A change carries two amounts: shown floats over the seat, while goldDelta goes to the
        // player's gold.
        const BaCayMoneyRule::Change change = r.won ? BaCayMoneyRule::playerWon(r.amount, r.multiplier, tax)
                                                    : BaCayMoneyRule::playerLost(r.amount, r.multiplier);
        seat->addMoneyFx(change.shown);
        seat->updateGold(change.goldDelta, true, false, true);
        seat->showEndGame(r.points, r.won);
    }
    // Copied out because the callback runs two seconds later, when the result passed by reference
    // may no longer exist.
    const int winner = result.chickenWinnerChair;
    const int64_t pot = result.chickenPot;
    later(
        this, 2, [this, winner, pot] { animWinChicken(winner, pot); }, kChickenWinTag);
}

// Pays the chicken pot to its winner. If the winner's seat is empty it returns before touching the
// pot, so the amount on the table stays.
void BaCayGameView::animWinChicken(int winnerChair, int64_t pot) {
    BaCayController* c = getController();
    BaCayDeck* seat = getPlayerByChair(winnerChair);
    if (!c || !seat) return;
    const BaCayMoneyRule::Change change =
        BaCayMoneyRule::chickenWin(pot, c->getRoomInfo().chickenStake, c->getRoomInfo().taxPercent);
    const Size win = Director::getInstance()->getWinSize();
    Sprite* gold = Sprite::create("util/iconGold.png");
    gold->setScale(0.65f);
    gold->setPosition(win.width / 2 - 50, win.height / 2);
    addChild(gold, 2312);
    gold->runAction(
        Sequence::create(MoveTo::create(0.5f, getChairPosition(winnerChair)), RemoveSelf::create(), nullptr));
    m_potAmount = 0;
    m_potLabel->setNumber(0);
    seat->chickenWin(change.shown, change.goldDelta);
    const int64_t stake = c->getRoomInfo().chickenStake;
    // The coin count follows the number of stakes in the pot: 5000 at a stake of 1000 gives 5 * 4
    // = 20 coins, and from six stakes on it stays at 24. A stake of 0 counts as one, which avoids
    // the division.
    const int64_t k = stake > 0 ? pot / stake : 1;
    const int chips = static_cast<int>(std::clamp<int64_t>(k * 4, 0, 24));
    CommonEffect::createFlyCoinEffect(chips, m_pot->getPosition() - Vec2(50, 0),
                                      getChairPosition(winnerChair), 0.75f, 4, 0.1f);
    if (winnerChair == c->getMyChair()) SoundManager::playGetChip();
}

void BaCayGameView::notiGameEnd(const std::vector<int>& leavers) {
    // Leavers go first so that only the remaining seats are reloaded. Their chair numbers must be
    // valid, as removeSeat does not check them.
    for (int chair : leavers) removeSeat(chair);
    for (auto& seat : m_seats) {
        if (!seat) continue;
        seat->reload();
        seat->setViewer(false);
    }
}

void BaCayGameView::afterGameEnd() {
    clearTable();
    reloadAllPlayer();
    updateBtnStart();
    resetTableStt();
    // Has to be last: resetTableStt shows the picture for the current game state, and this hides
    // it again.
    showStt(kNoCountDownState);
}

// Plays the contest for banker: each drawn card flies to its seat and opens on landing, the title
// goes after 2 seconds, the banker mark sets off at 2.5, and the seats are reset at 3.
void BaCayGameView::thiChuong(const BaCayReceiveThiChuongResult& contest) {
    const Size win = Director::getInstance()->getWinSize();
    showStt(kNoCountDownState);
    m_countDown->stop();
    m_deckImage->setVisible(true);
    showTitle(STAGE_CONTEST);
    Sprite* title = m_contestTitle;
    later(this, 2, [title] { title->setVisible(false); });
    Sprite* picture = Sprite::create("game/bacay/thi-chuong.png");
    picture->setPosition(win.width / 2, win.height / 2 + 80);
    addChild(picture, 1000);
    picture->runAction(Sequence::create(DelayTime::create(2), RemoveSelf::create(), nullptr));
    const int winner = contest.winnerChair;
    later(this, 2.5f, [this, winner] {
        setDealer(winner);
        for (auto& seat : m_seats) {
            if (!seat) continue;
            BaCayDeck* s = seat.get();
            // The half second matches the flight of the banker icon, so the drawn cards stay until
            // it lands. The action belongs to the seat itself, and its tag lets reloadAllPlayer
            // cancel it.
            Action* reload = s->runAction(
                Sequence::create(DelayTime::create(0.5f), CallFunc::create([s] { s->reload(); }), nullptr));
            reload->setTag(kContestReloadTag);
        }
    });
    // Finds the last draw whose seat is occupied, because its card hides the deck. Taking the
    // final entry would leave the deck showing if that chair were empty. The start value equals no
    // index.
    size_t lastDealt = contest.draws.size();
    for (size_t i = 0; i < contest.draws.size(); ++i)
        if (getPlayerByChair(contest.draws[i].chair)) lastDealt = i;
    for (size_t i = 0; i < contest.draws.size(); ++i) {
        BaCayDeck* seat = getPlayerByChair(contest.draws[i].chair);
        if (!seat) continue;
        flyCardTo(seat, contest.draws[i].card, 0, true, i == lastDealt);
    }
}

// Shows a configured text at the own seat, or at (0, 0) when there is no controller or no own
// seat.
void BaCayGameView::showOwnTip(const char* key) {
    BaCayController* c = getController();
    const std::string text = ConfigLoader::getInstance()->CFS(key);
    CommonTip::showStringTip(text, c ? getChairPosition(c->getMyChair()) : Vec2(0, 0));
}
