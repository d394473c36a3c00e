/*
 * Builds the table picture, pot, banner, timers and panels once in init, then changes them as the
 * controller reports seats, stages, numbers and results. For a hand, startGame gathers the stakes
 * into the pot, receiveNum opens the peek layer, onTurnHoaDiem settles or keeps the pot, and
 * notiGameEnd clears the table; requestViewInfo rebuilds a running hand in one call. These methods
 * share the pot total, the banner titles and one count-down with its ring. Since showTitle stops
 * both timers, a new time has to be set after the title, not before it.
 */
#include "games/daudit/DauDitGameView.h"

#include <cstdio>

#include "com/security/model/RoomVO.h"
#include "com/security/model/SoundManager.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/actions/ActionProgress.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/daudit/DauDitBetView.h"
#include "games/daudit/DauDitCmdRRequestViewInfo.h"
#include "games/daudit/DauDitController.h"
#include "games/daudit/DauDitDeck.h"
#include "games/daudit/DauDitNotifyGameResult.h"
#include "games/daudit/DauDitShowNumLayer.h"
#include "games/table/CountDownEffect.h"
#include "games/table/GameProfile.h"
#include "games/table/StartButton.h"
#include "games/table/TableInfoView.h"
#include "games/table/st_PlayerFull.h"
#include "ui/CommonEffect.h"
#include "ui/NumberLabelUtil.h"

using namespace eng;

namespace {
void later(Node* node, float seconds, std::function<void()> then) {
    // The wait is an action of the node itself, so stopping that node's actions also drops the
    // pending callback. The closing nullptr ends the argument list of Sequence::create.
    node->runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(then)), nullptr));
}
}  // namespace

DauDitGameView* DauDitGameView::create() {
    return createRef<DauDitGameView>();
}

Scene* DauDitGameView::scene() {
    Scene* scene = Scene::create();
    if (DauDitGameView* view = create()) scene->addChild(view, 1, kViewTag);
    return scene;
}

DauDitGameView::DauDitGameView() : SeatedGameView("DauDitGameView") {}

DauDitGameView::~DauDitGameView() {
    // init can return before the count-down exists, so the pointer may still be null here.
    if (m_countDown) m_countDown->stop();
}

bool DauDitGameView::init() {
    if (!Layer::init() || !BaseGameView::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    const Size visible = Director::getInstance()->getVisibleSize();
    const bool wide = wideScreen();
    setChairCount(kChairs);
    // The controller has to be set before the peek layer is built further down, because that layer
    // is handed getController().
    setBaseController(new DauDitController(this));

    m_table = addTablePicture();
    const Size t = m_table->getContentSize();

    m_pot = Sprite::create("game/poker/pot.png");
    m_pot->setPosition(t.width / 2, t.height / 2 + 120);
    m_table->addChild(m_pot, 2);
    const Size p = m_pot->getContentSize();
    m_potLabel = NumberLabelUtil::create(0, 30);
    m_potLabel->setAnimationTime(0.75f);
    m_potLabel->setPosition(p.width / 2 + 20, p.height / 2 + 3);
    m_pot->addChild(m_potLabel);
    Label* potText = Label::create("POT:", "fonts/UTMNeoSansIntelBold.ttf", 30);
    potText->setColor(Color3B(0, 255, 0));
    potText->setAnchorPoint(Vec2(0, 0));
    potText->setPosition(5, 5);
    m_pot->addChild(potText);

    TableInfoView* bar = TableInfoView::create();
    bar->setQuitCallback(this, static_cast<SEL_MenuHandler>(&DauDitGameView::onQuitButtonClick));
    addChild(bar, 9999);
    setTableInfoView(bar);
    m_banner = Sprite::create("game/baucua/thongBao.png");
    m_banner->setPosition(visible.width / 2, visible.height - 36);
    addChild(m_banner, 50);

    m_startButton = StartButton::create(this, static_cast<SEL_MenuHandler>(&DauDitGameView::btnStartOnClick));
    m_startButton->setPosition(win.width / 2, win.height / 2);
    m_startButton->disable();
    addChild(m_startButton.get(), 100);

    // On a screen wider than 16:9 the count-down sits 40 lower.
    const Vec2 clock(win.width / 2, win.height / 2 + (wide ? 190 : 230));
    m_countDown = CountDownEffect::create();
    m_countDown->setPosition(clock);
    m_ring = ProgressTimer::create(Sprite::create("game/xocdia/timeLine.png"));
    m_ring->setType(ProgressTimer::Type::RADIAL);
    m_ring->setReverseDirection(true);
    m_ring->setPercentage(0);
    m_ring->setPosition(clock);
    m_ring->setVisible(false);
    addChild(m_ring, 9999);
    // The badge hangs on the view, not on the table or a seat, so setDealer can fly it from one
    // seat to another.
    m_badge = Sprite::create("game/bacay/icon_chuong.png");
    m_badge->setPosition(70, 65);
    m_badge->setVisible(false);
    addChild(m_badge, 3);

    const Size b = m_banner->getContentSize();
    for (int n = 0; n < 4; ++n) {
        char name[48];
        std::snprintf(name, sizeof name, "game/text/game_stt_0%d.png", n);
        Sprite* stt = Sprite::create(name);
        stt->setAnchorPoint(Vec2(0.5f, 0));
        stt->setPosition(b.width / 2, b.height / 2 - 5);
        stt->setVisible(false);
        m_banner->addChild(stt, 999);
        m_stt[static_cast<size_t>(n)] = stt;
    }
    // The order must match enum Title, because the loop index is also the slot in m_titles: entry
    // 1, text_ketqua.png, is the one shown as RESULT. A new title needs its place in both lists,
    // before TITLES.
    static const char* const titles[TITLES] = {"game/daudit/text_datcucoj.png", "game/daudit/text_ketqua.png",
                                               "game/daudit/chonbong.png",      "game/daudit/Nantien.png",
                                               "game/daudit/hoadiem.png",       "game/daudit/text_xuhoa.png"};
    for (int i = 0; i < TITLES; ++i) {
        Sprite* title = Sprite::create(titles[i]);
        title->setAnchorPoint(Vec2(0.5f, 0));
        title->setPosition(b.width / 2, b.height / 2 - 20);
        // The banner opens with STAKE alone; the first showTitle call, whatever its code, takes it
        // down.
        title->setVisible(i == STAKE);
        m_banner->addChild(title, 1000);
        m_titles[static_cast<size_t>(i)] = title;
    }

    m_showNum = DauDitShowNumLayer::create(getController());
    m_showNum->setPosition(0, 120);
    m_table->addChild(m_showNum, 9999);
    m_showNum->setVisible(false);
    m_betView = DauDitBetView::create();
    m_betView->setPosition(t.width / 2, t.height / 2 - 50);
    m_betView->setVisible(false);
    m_table->addChild(m_betView, 9000);

    Sprite* border = Sprite::create("game/vien_banchoi.png");
    border->setAnchorPoint(Vec2(0.5f, 0));
    border->setPosition(t.width / 2, 0);
    m_table->addChild(border, 1);
    return true;
}

void DauDitGameView::btnStartOnClick(Ref*) {
    if (DauDitController* c = getController()) c->requestStartGame();
}

// The index is a place on the screen, not a chair; it must lie in 0..6, since it indexes both
// arrays directly, and anchor must not be null. Places run clockwise from the lower left. On a 900
// x 600 table, place 0 lies at (900 / 3, 600 / 4 + 50) = (300, 200) and hangs from its top centre.
Vec2 DauDitGameView::seatPosition(int index, Vec2* anchor) const {
    const Size s = m_table->getContentSize();
    const float w = s.width, h = s.height;
    static const Vec2 anchors[kChairs] = {Vec2(0.5f, 1), Vec2(0, 0.5f),    Vec2(0, 0.5f),   Vec2(0.5f, 0),
                                          Vec2(0.5f, 0), Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f)};
    const Vec2 at[kChairs] = {Vec2(w / 3, h / 4 + 50),
                              Vec2(45, h / 3 + 55),
                              Vec2(45, h / 2 + 85),
                              Vec2(w / 3 - 155, 2 * h / 3 + 35),
                              Vec2(2 * w / 3 + 155, 2 * h / 3 + 35),
                              Vec2(w - 90, h / 2 + 85),
                              Vec2(w - 90, h / 3 + 55)};
    *anchor = anchors[index];
    return at[index];
}

std::vector<int> DauDitGameView::getnNumbers(int chair) const {
    DauDitDeck* seat = getPlayerByChair(chair);
    return seat ? seat->getnNumbers() : std::vector<int>{};
}

void DauDitGameView::removeSeat(int chair) {
    if (!DauDitController::validChair(chair)) return;
    RefPtr<DauDitDeck>& seat = m_seats[static_cast<size_t>(chair)];
    // The seat leaves the table picture while the slot still holds it; only then are the slot and
    // the chair's profile emptied, so that getPlayerByChair finds nobody there.
    if (seat) seat->removeFromParent();
    seat.reset();
    setProfile(chair, nullptr);
}

void DauDitGameView::addPlayer(st_PlayerFull* record) {
    DauDitController* c = getController();
    if (!c || !record || !DauDitController::validChair(record->chair)) return;
    const int chair = record->chair;
    // A second record for the same chair replaces the old seat instead of stacking a new one on
    // top of it.
    removeSeat(chair);
    const bool own = chair == c->getMyChair();
    DauDitDeck* seat = DauDitDeck::create(own, c);
    keepSeat(chair, seat, record);
    seat->visibleTextNanFalse();
    seat->setIsDealer(false);
    Vec2 anchor;
    // getChairPos turns the chair into a place on the screen, and that place, not the chair, picks
    // the position, the anchor and the seat's location.
    const int index = getChairPos(chair);
    const Vec2 at = seatPosition(index, &anchor);
    placeSeat(seat, anchor, at);
    m_table->addChild(seat, 5);
    seat->setLocation(index);
}

void DauDitGameView::playerLeaveRoom(int chair) {
    DauDitController* c = getController();
    if (!c || !DauDitController::validChair(chair)) return;
    if (chair == c->getMyChair())
        onOutRoom();
    else
        SoundManager::playerOutRoom();
    updateBtnStart();
    removeSeat(chair);
    // A count-down does not go on for a lone player: with one seated player or none, both timers
    // stop.
    if (c->numPlayerSit() <= 1) stopTimers();
    c->onKickUserCompleted();
}

void DauDitGameView::setUserView(int chair) {
    if (DauDitDeck* seat = getPlayerByChair(chair)) seat->setViewer(true);
}

void DauDitGameView::kickGame(int chair, int reason) {
    DauDitController* c = getController();
    // Only the player's own removal leaves a reason behind. The seat is not touched here;
    // playerLeaveRoom takes it off.
    if (c && chair == c->getMyChair()) RoomVO::outRoomReason = reason;
}

void DauDitGameView::updateRoomInfo(const st_DauDitRoomInfo& info) {
    // One pass both sets the new banker's mark and clears the others. No badge flies here, unlike
    // in setDealer.
    for (int chair = 0; chair < kChairs; ++chair)
        if (DauDitDeck* seat = getPlayerByChair(chair)) seat->setIsDealer(chair == info.bankerChair);
}

void DauDitGameView::setDealer(int chair) {
    DauDitController* c = getController();
    if (!c) return;
    // The controller's banker chair is taken as the old banker, so it must still hold the old
    // value for the badge to fly. If the new chair is already stored there, the seat is simply
    // marked.
    const int current = c->getBankerChair();
    if (chair == current) {
        if (DauDitDeck* seat = getPlayerByChair(chair)) seat->setIsDealer(true);
        return;
    }
    for (auto& seat : m_seats)
        if (seat) seat->setIsDealer(false);
    DauDitDeck* target = getPlayerByChair(chair);
    if (!target) return;
    // With no banker before, there is no seat to fly from, so the mark appears at once.
    if (current == DauDitTable::kNoChair) {
        target->setIsDealer(true);
        return;
    }
    DauDitDeck* from = getPlayerByChair(current);
    if (!from) return;
    from->setIsDealer(false);
    // An earlier flight may still be running; without this, two moves would pull at the badge
    // together.
    m_badge->stopAllActions();
    // Seats are children of the table and the badge is a child of the view, so both ends of the
    // flight go through world space.
    m_badge->setPosition(convertToNodeSpace(from->convertToWorldSpace(Vec2(0, 0))));
    m_badge->setVisible(true);
    const Vec2 to = convertToNodeSpace(target->convertToWorldSpace(Vec2(0, 0)));
    m_badge->runAction(
        Sequence::create(MoveTo::create(0.5f, to), DelayTime::create(0.1f), Hide::create(), nullptr));
    // The seat gets its mark at 0.5 seconds, as the badge lands, and the badge hides at 0.6. The
    // captured reference keeps the seat object alive if the chair is emptied in between.
    RefPtr<DauDitDeck> keep(target);
    later(this, 0.5f, [keep] { keep->setIsDealer(true); });
}

void DauDitGameView::setReady(int chair, bool ready) {
    DauDitController* c = getController();
    if (c && chair == c->getMyChair()) resetTableStt();
    if (DauDitDeck* seat = getPlayerByChair(chair)) seat->onReady(ready);
}

void DauDitGameView::reloadAllPlayer() {
    for (auto& seat : m_seats)
        if (seat) seat->reload();
    // The pot goes back to zero along with the seats, so startGame has to call this before it adds
    // the stakes.
    m_potTotal = 0;
    m_potLabel->setNumber(0);
}

Sprite* DauDitGameView::getTitle(int title) const {
    return title >= 0 && title < TITLES ? m_titles[static_cast<size_t>(title)] : nullptr;
}

// A code without a case, such as -1, only hides STAKE and stops the timers. Titles that a case
// does not name keep their state: code 11, for one, leaves TIE_POT as it was.
void DauDitGameView::showTitle(int code) {
    auto show = [this](Title t, bool on) { m_titles[static_cast<size_t>(t)]->setVisible(on); };
    show(STAKE, false);
    stopTimers();
    switch (code) {
        case 1:
            show(OPTION, true);
            show(RESULT, false);
            break;
        case 2:
            show(RESULT, false);
            show(TIE, false);
            show(TIE_POT, false);
            show(PEEK, true);
            show(OPTION, false);
            break;
        // Code 3 shows the same title as code 2 but also reloads every seat, so anything to be
        // restored on the seats must come after it.
        case 3:
            show(PEEK, true);
            show(RESULT, false);
            show(TIE, false);
            show(TIE_POT, false);
            for (auto& seat : m_seats)
                if (seat) seat->reload();
            break;
        case 4:
            show(RESULT, true);
            show(OPTION, false);
            show(TIE, false);
            show(PEEK, false);
            break;
        // Code 5 reloads the seats and leaves the titles other than STAKE alone.
        case 5:
            for (auto& seat : m_seats)
                if (seat) seat->reload();
            break;
        case 11:
            show(RESULT, false);
            show(OPTION, false);
            show(PEEK, false);
            show(TIE, true);
            break;
        default:
            break;
    }
}

void DauDitGameView::showStt(int state) {
    // Only waiting (0) and the automatic start (1) have a picture.
    for (int n = 0; n < 4; ++n) m_stt[static_cast<size_t>(n)]->setVisible(n == state && n <= 1);
}

int DauDitGameView::getShownStt() const {
    for (int n = 0; n < 4; ++n)
        if (m_stt[static_cast<size_t>(n)]->isVisible()) return n;
    return -1;
}

void DauDitGameView::resetTableStt() {
    DauDitController* c = getController();
    if (!c) return;
    showStt(c->getGameState());
    // During a hand only the status picture is refreshed, because the peek layer, the title and
    // the option panel are still in use.
    if (c->isPlaying()) return;
    m_showNum->setVisible(false);
    m_showNum->clear();
    showTitle(-1);
    m_betView->setVisible(false);
    m_betView->setTableBong();
}

void DauDitGameView::clearTable() {
    showTitle(-1);
    showStt(-1);
    stopTimers();
    m_showNum->setVisible(false);
}

void DauDitGameView::textresultReconnect(bool shown) {
    m_titles[RESULT]->setVisible(shown);
}

void DauDitGameView::stopTimers() {
    m_countDown->stop();
    m_ring->stopActionByTag(kTimerTag);
    m_ring->setVisible(false);
}

bool DauDitGameView::isCountingDown() const {
    // The count-down is taken as running for as long as it hangs in the node tree.
    return m_countDown->getParent() != nullptr;
}

void DauDitGameView::setTime(int seconds) {
    m_countDown->start(seconds, this, false);
    m_ring->setVisible(true);
    runTimer(static_cast<float>(seconds), static_cast<float>(seconds));
}

void DauDitGameView::runTimer(float t, float total) {
    // The old sweep is removed by its tag first, so that two actions never set the ring's
    // percentage at the same time.
    m_ring->stopActionByTag(kTimerTag);
    // The ring starts at the share of time left: t = 5 of total = 20 gives 5 * 100 / 20 = 25,
    // which runs down to 0 in 5 seconds. A total of zero or less starts from 100, and a negative t
    // runs for 0 seconds.
    const float from = total > 0 ? t * 100 / total : 100;
    Action* run = m_ring->runAction(ProgressFromTo::create(t > 0 ? t : 0, from, 0));
    run->setTag(kTimerTag);
}

void DauDitGameView::autoStartGame(int seconds) {
    updateBtnStart();
    setTime(seconds);
    m_titles[RESULT]->setVisible(false);
    m_pot->setVisible(true);
    // Viewer marks set by setUserView are lifted here, so those seats start the next hand as
    // players.
    for (auto& seat : m_seats) {
        if (!seat) continue;
        seat->setViewer(false);
        seat->visibleTextNanFalse();
        seat->hideCardMoney();
    }
}

void DauDitGameView::startGame(int seconds, const std::vector<bool>& playing, int bankerChair,
                               const std::vector<int64_t>& moneyChanges) {
    (void)playing;
    DauDitController* c = getController();
    if (!c) return;
    // The view is held weakly, so the delayed step does nothing if the screen is gone by then.
    WeakRef<DauDitGameView> self(this);
    // The option panel and the clock wait two seconds, and the clock is shortened to match: with
    // seconds = 15 it starts at 13 and still ends 15 seconds after this call. The showTitle(1)
    // below stops the old timers in the meantime.
    later(this, 2, [self, seconds] {
        DauDitGameView* view = self.get();
        if (!view) return;
        view->m_betView->setVisible(true);
        view->m_countDown->start(seconds - 2, view, false);
        view->m_ring->setVisible(true);
        view->runTimer(static_cast<float>(seconds - 2), static_cast<float>(seconds - 2));
    });
    setDealer(bankerChair);
    reloadAllPlayer();
    m_startButton->disable();
    // Only the banker may pick an option; the other players see the panel without being able to
    // choose.
    m_betView->setEndableSelectBong(bankerChair == c->getMyChair());
    showStt(-1);
    showTitle(1);
    // The coins' start and target are both in world coordinates, since seats and pot have
    // different parents.
    const Vec2 potAt = m_pot->convertToWorldSpace(Vec2(90, 10)) + Vec2(20, 10);
    for (int chair = 0; chair < kChairs; ++chair) {
        DauDitDeck* seat = getPlayerByChair(chair);
        if (!seat || c->getStatus(chair) == DauDitController::EMPTY) continue;
        // A chair beyond the end of the list counts as a change of 0.
        const int64_t m =
            static_cast<size_t>(chair) < moneyChanges.size() ? moneyChanges[static_cast<size_t>(chair)] : 0;
        seat->getProfile()->addChip(m, true, 0);
        seat->addMoneyFx(m);
        seat->visibleTextNanTrue();
        seat->showBet(m);
        // A stake arrives as a negative change, so subtracting it makes the pot grow: three seats
        // with -100 each give 300. The label is set once, after the loop, with the full sum.
        m_potTotal -= m;
        CommonEffect::createFlyCoinEffect(5, seat->convertToWorldSpace(Vec2(60, 20)), potAt, 0.5f, 2.0f,
                                          0.1f);
        seat->showCardMoney();
        SoundManager::playGetChip();
    }
    m_potLabel->setNumber(m_potTotal);
}

void DauDitGameView::setBong(int option) {
    SoundManager::playButtonClick();
    m_betView->setSelectChip(option);
}

void DauDitGameView::setTableBong(int64_t pot, int bankerChair) {
    DauDitController* c = getController();
    m_betView->setVisible(true);
    // The reported pot replaces the running total; it is not added to it.
    m_potTotal = pot;
    m_potLabel->setNumber(pot);
    m_betView->setEndableSelectBong(c && bankerChair == c->getMyChair());
}

void DauDitGameView::receiveNum(const std::vector<int>& numbers) {
    SoundManager::playDealCard();
    showTitle(2);
    DauDitController* c = getController();
    // The numbers go only to the player's own seat and the peek layer; other seats just change
    // their opacity below.
    if (DauDitDeck* own = c ? getPlayerByChair(c->getMyChair()) : nullptr) own->setNumberValue(numbers);
    showNanBai(numbers);
    m_showNum->setBtnLat();
    for (auto& seat : m_seats)
        if (seat) seat->setopacityDangnan();
}

void DauDitGameView::showNanBai(const std::vector<int>& numbers) {
    m_showNum->setNumber(numbers);
    m_showNum->setVisible(true);
}

void DauDitGameView::HideNumber() {
    m_showNum->setVisibleNum();
    showStt(-1);
    showTitle(4);
}

void DauDitGameView::onTurnHoaDiem(bool tie) {
    // On a tie the pot stays: TIE shows for 5 seconds, then TIE_POT takes its place, and the label
    // keeps the total.
    if (tie) {
        m_titles[RESULT]->setVisible(false);
        m_titles[TIE_POT]->setVisible(false);
        m_titles[TIE]->setVisible(true);
        WeakRef<DauDitGameView> self(this);
        later(this, 5, [self] {
            if (DauDitGameView* view = self.get()) {
                view->m_titles[TIE]->setVisible(false);
                view->m_titles[TIE_POT]->setVisible(true);
            }
        });
        m_potLabel->setNumber(m_potTotal);
        return;
    }
    m_titles[RESULT]->setVisible(true);
    m_titles[TIE]->setVisible(false);
    m_titles[TIE_POT]->setVisible(false);
    WeakRef<DauDitGameView> self(this);
    // Only the label drops to 0, after 1.5 seconds. m_potTotal keeps its value until
    // reloadAllPlayer or a newly reported pot changes it.
    later(this, 1.5f, [self] {
        if (DauDitGameView* view = self.get()) view->m_potLabel->setNumber(0);
    });
}

void DauDitGameView::gameResult(const DauDitNotifyGameResult&) {
    showTitle(4);
    m_showNum->setVisible(false);
    m_showNum->clear();
}

void DauDitGameView::notiGameEnd() {
    for (auto& seat : m_seats) {
        if (!seat) continue;
        seat->reload();
        seat->setViewer(false);
    }
    // A leave asked for during the hand goes now, once.
    if (DauDitController* c = getController()) c->onHandEnded();
    clearTable();
    reloadAllPlayer();
    updateBtnStart();
    resetTableStt();
    // State 5 matches no picture, so this hides the one resetTableStt has just shown.
    showStt(5);
}

void DauDitGameView::requestViewInfo(const DauDitCmdRRequestViewInfo& info) {
    DauDitController* c = getController();
    if (!c) return;
    // The title goes first because each code stops the timers and codes 3 and 5 reload the seats;
    // done later, it would wipe the clock and the rows restored below.
    showTitle(info.stage);
    setTime(info.secondsLeft);
    m_betView->setVisible(true);
    m_betView->setEndableSelectBong(info.bankerChair == c->getMyChair());
    for (size_t j = 0; j < info.decks.size(); ++j) {
        const st_DauDitDeckInfo& d = info.decks[j];
        DauDitDeck* seat = getPlayerByChair(d.chair);
        // A record for an empty chair is passed over, but j still counts it, so showResult gets
        // the record's own position in the list, not its chair.
        if (!seat) continue;
        seat->restoreRow(d);
        if (info.hasResults) {
            // The row's plain tiles go before the results lay the styled ones, as in a restore.
            seat->setNumberValue(d.numbers);
            seat->showResult(info.results, j);
            m_betView->setSelectChip(info.option);
        }
    }
    if (info.optionChosen) m_betView->setSelectChip(info.option);
    setDealer(info.bankerChair);
    m_potTotal = info.pot;
    m_potLabel->setNumber(info.pot);
}
