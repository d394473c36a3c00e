/*
 * Turns calls about seats, turns, plays and results into changes on the hands, the pile, the start
 * button, the messages and the sounds. m_hands and m_statuses are indexed by chair, and
 * getLocation converts a chair into a place on screen as seen from m_myChair. setPlayer and
 * setPlayersStatus have to come before addPlayer, which reads what they store. showGameResult has
 * to come before gameEnd, which replaces the PLAYING statuses it looks for. Button taps travel the
 * other way, to the controller.
 */
#include "games/tlmn/TLMNView.h"

#include <algorithm>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/RoomVO.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "games/rules/CardId.h"
#include "games/table/CountDownEffect.h"
#include "games/table/GameProfile.h"
#include "games/table/StartButton.h"
#include "games/table/TableInfoView.h"
#include "games/table/TableScene.h"
#include "games/tlmn/TLMNCard.h"
#include "games/tlmn/TLMNController.h"
#include "games/tlmn/TLMNEffect.h"
#include "games/tlmn/TLMNHand.h"
#include "games/tlmn/TLMNOpponentHand.h"
#include "games/tlmn/TLMNThrowsCard.h"
#include "ui/DialogUtil.h"
#include "ui/OnOffMessage.h"

using namespace eng;

// Keys under which messages are shown and taken down. With two keys, the countdown message can be
// removed while the waiting one stays.
const char* const TLMNView::WAITING_TURN_LB = "waiting_turn_lb";
const char* const TLMNView::COUNT_DOWN_LB = "count_down_lb";

namespace {
constexpr float kWideAspect = 16.0f / 9.0f;
constexpr int kHandZOrder = 10;
}  // namespace

TLMNView* TLMNView::create() {
    return createRef<TLMNView>();
}

Scene* TLMNView::scene() {
    return TableScene::with<TLMNView>(0);
}

TLMNView::TLMNView() : WatchedGameView("TLMNView") {}

// The check covers a view whose init returned before the countdown was created.
TLMNView::~TLMNView() {
    if (m_countDown) m_countDown->stop();
}

bool TLMNView::init() {
    if (!Layer::init() || !BaseGameView::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    m_table = TableScene::addFelt(this);
    const Size table = m_table->getContentSize();
    setChairCount(kChairs);

    m_pile = TLMNThrowsCard::create();
    m_pile->setPosition(0, 150);
    addChild(m_pile, 5);
    setBaseController(createController());

    m_startButton = StartButton::create(this, static_cast<SEL_MenuHandler>(&TLMNView::onStartBtnClick));
    m_startButton->disable();
    m_startButton->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_startButton->setPosition(table.width / 2, table.height / 2);
    m_table->addChild(m_startButton.get(), 20);
    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    m_menu->setTouchPriority(-1000);
    addChild(m_menu);

    TableInfoView* bar = TableInfoView::create();
    bar->setQuitCallback(this, static_cast<SEL_MenuHandler>(&TLMNView::onLeaveRoomBtnClick));
    addChild(bar, 9999);
    setTableInfoView(bar);

    m_countDown = CountDownEffect::create();
    m_countDown->setIgnoreAnchorPointForPosition(false);
    m_countDown->setPosition(table.width / 2 + 26, table.height * 0.62f);
    m_countDown->setScale(1.2f);

    Sprite* rim = Sprite::create("game/vien_banchoi.png");
    rim->setAnchorPoint(Vec2(0.5f, 0));
    // A window without height counts as 16:9, which avoids a division by zero.
    const float aspect = win.height > 0 ? win.width / win.height : kWideAspect;
    if (aspect > kWideAspect + 0.001f) {
        Sprite* side = Sprite::create("game/bg_banchoi_add.png");
        side->setPosition(win.width / 2, win.height / 2);
        addChild(side, -1);
        // On a wider screen the table shrinks by the ratio of the aspects: at 2:1 the scale is
        // 1.778 / 2, about 0.89. The rim then hangs on the unscaled side picture instead of the
        // table, so it keeps its full size.
        m_table->setScale(kWideAspect / aspect);
        const Size s = side->getContentSize();
        rim->setPosition(s.width / 2, s.height / 2 - win.height / 2 -
                                          rim->getContentSize().height * (1 - kWideAspect / aspect));
        side->addChild(rim);
    } else {
        rim->setPosition(table.width / 2, table.height / 2 - win.height / 2 - 20);
        m_table->addChild(rim, -1);
    }
    return true;
}

TLMNController* TLMNView::createController() {
    return new TLMNController(this);
}

// The kind of hand depends on m_myChair at this moment; changing the chair later does not convert
// a hand that already exists.
TLMNHand* TLMNView::createHand(int chair) {
    if (chair == m_myChair) return TLMNHand::create(this);
    return TLMNOpponentHand::create(this, getLocation(chair));
}

// A negative id asks for a card without an identity, which pushHandCard uses for backs.
TLMNCard* TLMNView::newCard(int id) const {
    return id < 0 ? TLMNCard::create() : TLMNCard::create(id);
}

int TLMNView::handSize() const {
    return TLMNHand::kMaxCards;
}

TLMNController* TLMNView::getController() const {
    return static_cast<TLMNController*>(getBaseController());
}

StartButton* TLMNView::getStartButton() const {
    return m_startButton.get();
}

// A chair out of range gives null, so callers can pass m_turnChair or m_myChair while they are
// still -1.
TLMNHand* TLMNView::getHand(int chair) const {
    return isChair(chair) ? m_hands[static_cast<size_t>(chair)].get() : nullptr;
}

TLMNHand* TLMNView::getMyHand() const {
    return getHand(m_myChair);
}

bool TLMNView::isLeaveAfterHand() const {
    return getController() && getController()->isLeaveAfterHand();
}

// Rotates the chairs so that the player's own one is place 0. At a table of four with m_myChair =
// 2, chair 1 becomes (1 - 2 + 4) % 4 = 3; adding kChairs keeps the left side from going negative.
// Without an own chair the numbers stay as they are.
int TLMNView::getLocation(int chair) const {
    if (m_myChair < 0) return chair;
    return (chair - m_myChair + kChairs) % kChairs;
}

// Counts the seats that hold a hand, whatever their status, so viewers and players who left during
// the hand are included.
int TLMNView::getPlayerNum() const {
    return static_cast<int>(std::count_if(m_hands.begin(), m_hands.end(),
                                          [](const RefPtr<TLMNHand>& h) { return static_cast<bool>(h); }));
}

void TLMNView::setPlayer(int chair) {
    m_myChair = isChair(chair) ? chair : -1;
}

void TLMNView::setTableInfo(int64_t bet, int tableIndex, int winLoseFlag) {
    m_winLose = winLoseFlag != 0;
    if (TableInfoView* bar = getTableInfoView()) bar->setValue(bet, tableIndex);
}

// Chairs beyond the end of a short list become EMPTY instead of keeping their old status.
void TLMNView::setPlayersStatus(const std::vector<int>& statuses) {
    for (size_t i = 0; i < m_statuses.size(); ++i) m_statuses[i] = i < statuses.size() ? statuses[i] : EMPTY;
}

// There is no range check here, so the chair must be valid. The profile entry is cleared as well,
// because it pointed to the seat of the hand being removed.
void TLMNView::removeHand(int chair) {
    RefPtr<TLMNHand>& hand = m_hands[static_cast<size_t>(chair)];
    if (hand) hand->removeFromParent();
    hand.reset();
    setProfile(chair, nullptr);
}

void TLMNView::placeHand(TLMNHand* hand, int chair) {
    const Size t = m_table->getContentSize();
    if (chair == m_myChair) {
        hand->setPosition(200, t.height * 0.25f + 25);
        return;
    }
    // Indexed by place, not by chair. Entry 0 is used only when the player has no chair of their
    // own, since otherwise place 0 is the own hand handled above.
    const Vec2 at[] = {Vec2(110, t.height / 3 - 130), Vec2(300, t.height - 290), Vec2(830, t.height - 290),
                       Vec2(t.width - 190, t.height * 0.25f + 200)};
    hand->setPosition(at[getLocation(chair)]);
}

void TLMNView::updateStartButton() {
    if (m_ownerChair < 0 || m_ownerChair != m_myChair || m_running) {
        m_startButton->disable();
        return;
    }
    if (getPlayerNum() >= 2)
        m_startButton->enable();
    else
        m_startButton->disable();
}

// Whatever hand the chair had is removed first, so calling this again for the same chair replaces
// the seat. The status is only read, for the faded look of a viewer, and has to be set beforehand.
void TLMNView::addPlayer(const st_PlayerFull& record, int chair) {
    if (!isChair(chair)) return;
    removeHand(chair);
    const bool viewer = m_statuses[static_cast<size_t>(chair)] == VIEWER;
    TLMNHand* hand = createHand(chair);
    if (chair == m_myChair) {
        hand->setPlayerInfo(record);
        hand->getSeat()->setScale(1);
        // The own seat takes its name from UserVO, the others from the record.
        hand->setUserProfile(UserVO::name, record.gold, nullptr, record.avatarUrl, record.avatarId);
    } else {
        hand->setPlayerInfo(record);
        hand->setUserProfile(record.displayName, record.gold, nullptr, record.avatarUrl, record.avatarId);
    }
    hand->getSeat()->fade(viewer);
    placeHand(hand, chair);
    m_hands[static_cast<size_t>(chair)].reset(hand);
    setProfile(chair, hand->getSeat());
    m_table->addChild(hand, chair == m_myChair ? kHandZOrder + 1 : kHandZOrder);
    hand->getSeat()->setRoomOwner(chair == m_ownerChair);
    // This has to follow the storing of the hand in m_hands, because the button depends on how
    // many hands there are.
    updateStartButton();
}

void TLMNView::setOwner(int chair) {
    if (!isChair(chair)) return;
    m_ownerChair = chair;
    for (int c = 0; c < kChairs; ++c)
        if (TLMNHand* hand = getHand(c)) hand->getSeat()->setRoomOwner(c == chair);
    if (m_ownerChair == m_myChair && !m_running && getPlayerNum() > 1)
        m_startButton->enable();
    else
        m_startButton->disable();
}

// A player who leaves during a hand keeps the seat as LEFT_IN_HAND, which excludes it from the
// results, and gameEnd removes it. In any other case the seat goes at once and the automatic start
// is stopped.
void TLMNView::playerLeaveRoom(int chair) {
    if (!isChair(chair)) return;
    if (chair == m_myChair)
        onOutRoom();
    else
        playerOutRoom();
    int& status = m_statuses[static_cast<size_t>(chair)];
    if (m_running && status == PLAYING) {
        // The seat stays until the hand is over.
        status = LEFT_IN_HAND;
    } else {
        removeHand(chair);
        status = EMPTY;
        // An owner left alone at the table cannot start a hand.
        if (m_ownerChair == m_myChair && m_ownerChair >= 0 && getPlayerNum() == 1) m_startButton->disable();
        m_countDown->stop();
    }
    OnOffMessage::getIns()->offMessages(COUNT_DOWN_LB);
    if (!m_running) showStt(STT_WAITING);
}

void TLMNView::showStt(int type) {
    static const char* const pictures[] = {"game/text/game_stt_00.png", "game/text/game_stt_04.png",
                                           "game/text/game_stt_01.png"};
    // The range check protects the index into the three pictures.
    if (type < 0 || type > 2) return;
    const Size t = m_table->getContentSize();
    Sprite* text = Sprite::create(pictures[type]);
    OnOffMessage::getIns()->onMessageWithLoading(
        m_table, type == STT_COUNT_DOWN ? COUNT_DOWN_LB : WAITING_TURN_LB, text,
        Vec2(t.width / 2, t.height / 2 + sttRise()), Vec2(0, 15), 0);
}

void TLMNView::hideStt() {
    OnOffMessage::getIns()->offMessages(WAITING_TURN_LB);
    OnOffMessage::getIns()->offMessages(COUNT_DOWN_LB);
}

void TLMNView::autoStart(int seconds) {
    m_countDown->start(seconds, m_table, false);
    OnOffMessage* messages = OnOffMessage::getIns();
    // The old waiting message comes down before the new one goes up under the same key, and
    // hideStt later removes it with that key.
    messages->offMessages(WAITING_TURN_LB);
    const Size t = m_table->getContentSize();
    messages->onMessage(m_table, WAITING_TURN_LB, Sprite::create("game/text/game_stt_01.png"),
                        Vec2(t.width / 2, t.height / 2 + sttRise()));
}

// Seats become PLAYING before deal() runs, because deal() skips every other status. A seat still
// at AFTER_HAND or VIEWER is not changed here and gets no cards.
void TLMNView::gameStart(int firstByte, int value, bool suddenWin, bool flag2, bool flag3) {
    m_running = true;
    m_suddenWin = suddenWin;
    m_startByte = firstByte;
    m_startValue = value;
    m_startFlag2 = flag2;
    m_startFlag3 = flag3;
    m_countDown->stop();
    m_startButton->disable();
    for (int& status : m_statuses)
        if (status == SEATED) status = PLAYING;
    hideStt();
    deal();
}

void TLMNView::deal() {
    SoundManager::playDealCard();
    for (int chair = 0; chair < kChairs; ++chair) {
        TLMNHand* hand = getHand(chair);
        if (!hand || m_statuses[static_cast<size_t>(chair)] != PLAYING) continue;
        // Last hand's marks go with the new deal.
        hand->hideRank();
        hand->deal();
    }
}

void TLMNView::changeTurn(int chair, int seconds, bool newRound) {
    if (!isChair(chair)) return;
    // The old timer ends before the new one starts; if the same chair is on turn again, the
    // reverse order would stop the timer just started.
    if (TLMNHand* previous = getHand(m_turnChair)) previous->getSeat()->endTimer();
    if (TLMNHand* next = getHand(chair)) next->getSeat()->runTimer(static_cast<float>(seconds), true, 0);
    // The leader of a new round has nothing to beat, hence no pass.
    if (TLMNHand* mine = getMyHand()) mine->showTurnButtons(chair == m_myChair, !newRound);
    if (newRound) {
        m_pile->newCardTurn();
        for (const auto& hand : m_hands)
            if (hand) hand->hidePassTurn();
    }
    // Stored last, since the lines above still need the previous chair.
    m_turnChair = chair;
}

void TLMNView::notifyUndateMyCard(const std::vector<int>& ids) {
    TLMNHand* mine = getMyHand();
    if (!mine) return;
    // A hand with a card twice or a card that does not exist is the server's error; the hand
    // shown stays as it was.
    if (!cardrules::isCardHand(ids)) {
        ENG_LOGW("TLMNView: own cards with a repeated or unknown id refused (%zu ids)", ids.size());
        return;
    }
    // The old cards go only after the ids have passed the check. Ids beyond handSize() are
    // ignored, and onDealCardEnd() waits until the whole hand is in place.
    mine->removeAllCard();
    for (size_t i = 0; i < ids.size() && i < static_cast<size_t>(handSize()); ++i)
        mine->addCard(newCard(ids[i]), static_cast<int>(i));
    mine->onDealCardEnd();
}

// Fills an opponent's seat with backs without the deal's motion. addCard adds to the seat's
// counter, so a seat that already has cards would end up with the sum of both.
void TLMNView::pushHandCard(int count, int chair) {
    if (!isChair(chair) || chair == m_myChair || m_statuses[static_cast<size_t>(chair)] != PLAYING) return;
    auto* hand = dynamic_cast<TLMNOpponentHand*>(getHand(chair));
    if (!hand) return;
    count = std::clamp(count, 0, handSize());
    for (int i = 0; i < count; ++i) {
        TLMNCard* back = newCard(-1);
        // addCard does not place the card, so all backs are put on the first slot here.
        back->setPosition(hand->getLocByIndex(0));
        hand->addCard(back, i);
    }
    hand->showHandCardNum();
}

void TLMNView::pushPileCards(int count) {
    m_pile->pushCard(std::clamp(count, 0, 52));
}

void TLMNView::pushLastCards(const std::vector<int>& ids) {
    // An empty list would still make addCards grey the present play and leave nothing to beat.
    if (ids.empty()) return;
    std::vector<TLMNCard*> cards;
    for (int id : ids) cards.push_back(newCard(id));
    m_pile->addCards(cards);
}

void TLMNView::playCard(const std::vector<int>& ids, int chair) {
    if (TLMNHand* hand = getHand(chair)) hand->throwCard(ids);
}

void TLMNView::passTurn(int chair) {
    if (TLMNHand* hand = getHand(chair)) hand->showPassTurn();
}

// A true flag for the own chair disables the pass button. A non-null own hand already proves that
// m_myChair is not negative, so only the upper bound is tested.
void TLMNView::passTurnInfo(const std::vector<bool>& flags) {
    TLMNHand* mine = getMyHand();
    if (!mine || m_myChair >= static_cast<int>(flags.size())) return;
    mine->setPassEnabled(!flags[static_cast<size_t>(m_myChair)]);
}

void TLMNView::endCard(int chair, int count, const std::vector<int>& ids) {
    if (TLMNHand* hand = getHand(chair)) hand->endCard(count, ids);
}

void TLMNView::showRank(int rank, int chair) {
    if (TLMNHand* hand = getHand(chair)) hand->showRank(rank);
}

void TLMNView::showGameResult(const std::vector<int64_t>& money, const std::vector<int>& ranks,
                              const std::vector<bool>& flags) {
    if (TLMNHand* turn = getHand(m_turnChair)) turn->getSeat()->endTimer();
    // Limiting the search to the shorter of the two lengths keeps the iterators inside `ranks`.
    const size_t chairs = std::min(ranks.size(), static_cast<size_t>(kChairs));
    const bool instantWin = std::find(ranks.begin(), ranks.begin() + static_cast<long>(chairs), 0) !=
                            ranks.begin() + static_cast<long>(chairs);
    const int myRank = isChair(m_myChair) && static_cast<size_t>(m_myChair) < chairs
                           ? ranks[static_cast<size_t>(m_myChair)]
                           : -1;
    // A rank 0 at any chair decides the sound before the player's own rank is looked at. The
    // choice uses the ranks as received, not the adjusted ones shown below.
    if (instantWin)
        SoundManager::playU();
    else if (myRank == 1)
        SoundManager::playWin();
    else if (myRank == 5)
        SoundManager::playMom();
    else
        SoundManager::playEndGame();
    for (int chair = 0; chair < kChairs; ++chair) {
        const size_t c = static_cast<size_t>(chair);
        TLMNHand* hand = getHand(chair);
        if (!hand || m_statuses[c] != PLAYING || c >= ranks.size()) continue;
        hand->setStatus(5);
        int rank = ranks[c];
        // On a win-or-lose table ranks 2 and 3 both show as 4, and a set flag overrides that: rank
        // 3 becomes 4, then 5 if flagged.
        if (m_winLose && (rank == 2 || rank == 3)) rank = 4;
        if (c < flags.size() && flags[c]) rank = 5;
        hand->hidePassTurn();
        hand->showRank(rank);
        if (c < money.size()) updateMoney(chair, money[c]);
    }
    if (TLMNHand* mine = getMyHand()) mine->hideButtons();
}

// Only plays the effect for the amount; the money shown at the seat is not touched.
void TLMNView::updateMoney(int chair, int64_t amount) {
    if (!isChair(chair)) return;
    TLMNEffect::createBonusEffect(getLocation(chair), amount);
}

// Seats of players who left are removed now, and each remaining hand is emptied and marked
// AFTER_HAND. The controller is told last, when the pile, the seats and the turn are already
// reset.
void TLMNView::gameEnd() {
    m_running = false;
    m_pile->newGame();
    for (int chair = 0; chair < kChairs; ++chair) {
        int& status = m_statuses[static_cast<size_t>(chair)];
        if (status == LEFT_IN_HAND) {
            removeHand(chair);
            status = EMPTY;
            continue;
        }
        if (TLMNHand* hand = getHand(chair)) {
            hand->reload();
            status = AFTER_HAND;
        }
    }
    m_turnChair = -1;
    if (m_ownerChair >= 0 && m_ownerChair == m_myChair) m_startButton->disable();
    if (TLMNController* controller = getController()) controller->onHandEnded();
}

// Clears what gameEnd leaves in place: the sudden win flag lasts until here or until the next
// gameStart sets it anew.
void TLMNView::updateMatch() {
    for (const auto& hand : m_hands)
        if (hand) hand->hideRank();
    m_turnChair = -1;
    m_suddenWin = false;
}

void TLMNView::notifyDeterminePlayer() {
    DialogUtil::showMessageDialog(ConfigLoader::getInstance()->CFS("c_m3001"), this,
                                  static_cast<SEL_MenuHandler>(&TLMNView::onDeterminePlayerConfirm));
}

void TLMNView::onDeterminePlayerConfirm(Ref* sender) {
    (void)sender;
    if (TLMNController* controller = getController()) controller->sendDeterminePlayer();
}

// The reason is stored only when it concerns the player's own chair.
void TLMNView::notifyKickFromRoom(int chair, int reason, int value) {
    (void)value;
    if (isChair(chair) && chair == m_myChair) RoomVO::outRoomReason = reason;
}

void TLMNView::notifySuddenWin(int chair, int kind) {
    if (!isChair(chair)) return;
    m_suddenWin = true;
    TLMNEffect::createToiTrangEffect(getLocation(chair), m_myChair, kind);
}

// Changes the flag alone; the start button follows at the next updateStartButton or setOwner.
void TLMNView::setGameRunning(bool running) {
    m_running = running;
}

void TLMNView::setUpSit() {
    m_startButton->disable();
}

void TLMNView::onStartBtnClick(Ref* sender) {
    (void)sender;
    SoundManager::playButtonClick();
    if (TLMNController* controller = getController()) controller->ready();
}

void TLMNView::onLeaveRoomBtnClick(Ref* sender) {
    (void)sender;
    SoundManager::playButtonClick();
    // The controller learns whether a hand is running and handles the request from there; the view
    // itself removes nothing.
    if (TLMNController* controller = getController()) controller->requestLeave(m_running);
}
