/*
 * Lays out the table and turns server messages into what the player sees. Taps on doors and bet
 * buttons only send commands; the board changes when the answer comes back through BC_Controller.
 * A round runs from notifyGameStart, which clears the doors and shakes the bowl, through betStart,
 * which opens betting, to notifyGameResult and notifyGameResultDetail, which delay the blinking
 * and payouts until the bowl hides. m_betAllowed guards the sending of bets, cancels and doubles,
 * whatever state the buttons are in.
 */
#include "games/baucua/BC_GameView.h"

#include <string>

#include "com/security/model/ScreenPort.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "engine/actions/Actions.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/baucua/BC_BatDia.h"
#include "games/baucua/BC_BetView.h"
#include "games/baucua/BC_Controller.h"
#include "games/baucua/BC_HistoryView.h"
#include "games/baucua/BC_SlotItem.h"
#include "games/baucua/BauCuaCommandIds.h"
#include "games/baucua/BauCuaReceiveNotiUpdateTableInfo.h"
#include "games/baucua/BauCuaReceiveRoomInfo.h"
#include "games/baucua/BauCuaSendBet.h"
#include "games/baucua/SocketListenerBauCua.h"
#include "games/table/CountDownEffect.h"
#include "games/table/GameProfile.h"
#include "ui/ButtonUtil.h"
#include "ui/CommonTip.h"
#include "ui/SocketSend.h"

using namespace eng;

namespace {

// Three rows: doors 0 and 1, the others below kFaces 198 apart, and the rest 88 apart. Door 3
// lands at x = 145 + 198 = 343 and door 14 at 88 x 14 - 438 = 794. Doors 0 and 1 are tested first
// because they are below kFaces too.
Vec2 doorPlace(int door) {
    if (door == 0) return Vec2(175, 413);
    if (door == 1) return Vec2(708, 413);
    if (door < BauCuaTable::kFaces) return Vec2(145 + 198 * static_cast<float>(door - 2), 277);
    return Vec2(88 * static_cast<float>(door) - 438, 166);
}

}  // namespace

Scene* BC_GameView::scene() {
    Scene* scene = Scene::create();
    // If the view fails to build, the scene is still returned, only empty.
    if (BC_GameView* view = create()) scene->addChild(view, 0, kViewTag);
    return scene;
}

BC_GameView* BC_GameView::create() {
    return createRef<BC_GameView>();
}

// The table is closed only while gameController is this view's own controller, so one that has
// replaced it is left alone.
BC_GameView::~BC_GameView() {
    if (m_countDown) m_countDown->stop();
    // The table's controller goes with its screen, unless the lobby freed it first.
    if (BaseController* controller = getBaseController())
        if (SocketListenerBauCua::gameController == controller) SocketListenerBauCua::closeTable("");
}

bool BC_GameView::init() {
    if (!Layer::init() || !BaseGameView::init()) return false;
    Director* director = Director::getInstance();
    const Size win = director->getWinSize();
    const Size visible = director->getVisibleSize();
    setBaseController(new BC_Controller(this));

    Sprite* background = Sprite::create("game/bg_banchoi.jpg");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, -100);
    m_historyButton =
        ButtonUtil::createButtonWithImage("game/baucua/btn_history.png", Color3B(166, 166, 166), this,
                                          static_cast<SEL_MenuHandler>(&BC_GameView::onHistoryBtnClicked));
    m_historyButton->setAnchorPoint(Vec2(1, 0.5f));
    m_historyButton->setPosition(win.width, win.height / 2);
    Menu* menu = Menu::create(m_historyButton);
    menu->setPosition(0, 0);
    addChild(menu, 100);

    addTableBar(static_cast<SEL_MenuHandler>(&BC_GameView::onQuitBtnClicked));
    addBettors(visible.height);

    m_history = BC_HistoryView::create();
    m_history->setOwner(this);
    addChild(m_history, 99990);
    showHistory(false);

    m_board = Sprite::create("game/baucua/bg_banchoi.png");
    m_board->setPosition(win.width / 2, win.height / 2 + 10);
    addChild(m_board, 1);
    // The bowl's place follows from the size of the board picture, but doorPlace uses fixed
    // coordinates, so a board of another size needs new numbers there.
    const Size board = m_board->getContentSize();
    addFrame(background);
    addNoticeBoard(Vec2(visible.width / 2, visible.height - 35), false, Vec2(0.5f, 0));
    addBowl(BC_BatDia::create(), Vec2(board.width / 2, board.height), nullptr);
    for (int door = 0; door < BauCuaTable::kDoors; ++door)
        addSlot(BC_SlotItem::create(door), doorPlace(door));
    fitWide(background, Vec2(win.width / 2, win.height / 2));
    addSeat(-130, 55);
    addBetView(BC_BetView::create(), -75, static_cast<SEL_MenuHandler>(&BC_GameView::onReBetBtnClicked),
               static_cast<SEL_MenuHandler>(&BC_GameView::onBetX2BtnClicked));
    return true;
}

// Differs from what the quit button sends, which is kLeaveGame.
int16_t BC_GameView::quitCommand() const {
    return BauCuaCommandIds::kQuit;
}

BC_Controller* BC_GameView::getController() const {
    return static_cast<BC_Controller*>(getBaseController());
}

void BC_GameView::joinRoomSuccess(const BauCuaReceiveRoomInfo& info) {
    seatPlayer(info);
    m_betView->setBetsValue(info.chips);
    m_history->setData(info.history);
    m_status->setString(text(info.phase == 0 ? "t_m74" : "t_m75"));
    placeStatus(-10, -10);
    // A player can join partway through a phase: with 8 seconds left the countdown starts at 8,
    // and runTimer gets 8 against a total of 20.
    m_countDown->start(info.secondsLeft, m_bowl, false);
    runTimer(static_cast<float>(info.secondsLeft), kJoinRingTotal);
}

void BC_GameView::notifyGameStart(int32_t session, int32_t seconds, const std::vector<int32_t>& chips) {
    clearRound(session);
    for (BC_SlotItem* slot : m_slots) slot->reset();
    shakeThenBet(seconds, chips);
}

void BC_GameView::betStart(float seconds) {
    openBets(seconds, -10);
}

void BC_GameView::onSlotClicked(int door) {
    if (!m_betAllowed) return;
    // No chip values yet: there is nothing to bet with.
    if (!m_betView->hasChips()) return;
    // The value comes from a list of int32_t, so the cast loses nothing. The call may also lower
    // the stored chip index to fit the list.
    BauCuaSendBet bet(door, static_cast<int32_t>(m_betView->getCurChipSelected()));
    bet.putData();
    SocketSend::send(bet);
}

void BC_GameView::receiveBet(bool own, int32_t gold, int32_t amount, int32_t bettors,
                             const std::vector<int32_t>& doors, const std::vector<int32_t>& totals,
                             const std::vector<int32_t>& ownTotals) {
    // The lists run in parallel and the shortest ends the loop: three doors with two totals update
    // at most two. The bettor count is written inside, so a message naming no door of this board
    // leaves it as it was.
    for (size_t i = 0; i < doors.size() && i < totals.size() && i < ownTotals.size(); ++i) {
        BC_SlotItem* slot = getSlot(doors[i]);
        // A door this board lacks changes nothing; the other entries still count.
        if (!slot) continue;
        m_bettors->setString(std::to_string(bettors));
        slot->setGoldTotal(totals[i]);
        if (own) slot->setGoldOwner(ownTotals[i]);
    }
    if (!own) return;
    m_seat->setChip(gold, true, 0);
    // An amount of 0 only refreshes the seat. Otherwise the tip shows the bet as money spent, 500
    // as -500, widened before the minus so that the lowest int32_t cannot overflow.
    if (amount != 0) {
        CommonTip::showMoneyTip(-static_cast<int64_t>(amount), seatPoint(), 0, 10000);
        m_betView->setControl(true);
        SoundManager::playGetChip();
    }
}

void BC_GameView::onReBetBtnClicked(Ref*) {
    if (m_betAllowed) sendEmpty(BauCuaCommandIds::kCancelBets);
}

void BC_GameView::onBetX2BtnClicked(Ref*) {
    if (m_betAllowed) sendEmpty(BauCuaCommandIds::kDoubleBets);
}

void BC_GameView::notifyGameResult(const std::vector<st_BauCuaSlotInfo>& results) {
    m_countDown->stop();
    m_betView->setControl(false);
    // Wrapping the results in a history round gives the bowl its faces and the history panel its
    // entry from the same data.
    st_BauCuaHistory round;
    round.slots = results;
    m_bowl->animShowResult(round.getSlotResult());
    m_history->pushData(round);
    m_status->setString(text("t_m92"));
    placeStatus(-10, -10);
    // The 4.5 s delay equals BC_BatDia::kHideAfter, so the doors blink as the bowl goes away;
    // change the two constants together.
    for (const st_BauCuaSlotInfo& s : results) blinkLater(s.door, kBlinkDelay);
}

// The gold is left unnamed because showTipEndGame takes the balance from UserVO, where the
// controller has stored it.
void BC_GameView::notifyGameResultDetail(int32_t change, int32_t,
                                         const std::vector<st_BauCuaSlotResult>& payouts) {
    for (const st_BauCuaSlotResult& p : payouts) {
        BC_SlotItem* slot = getSlot(p.door);
        if (slot && p.amount != 0) showPayout(slot, p.amount, kBlinkDelay, kPayoutShown);
    }
    // Without a change no tip is scheduled, and the seat is not refreshed from here.
    if (change == 0) return;
    const int64_t shown = change;
    scheduleOnce([this, shown](float) { showTipEndGame(shown); }, kBlinkDelay, "tipEnd");
}

void BC_GameView::showTipEndGame(int64_t change) {
    CommonTip::showMoneyTip(change, seatPoint(), 0, 10000);
    // Read when the timer fires, so a balance that arrived during the delay is the one shown.
    m_seat->setChip(UserVO::getGold(), true, 0);
    SoundManager::playEndGame();
}

void BC_GameView::notifyUpdateTableInfo(const BauCuaReceiveNotiUpdateTableInfo& info, bool own) {
    updateTable(info, own);
}

void BC_GameView::onQuitBtnClicked(Ref*) {
    // The coming disconnect is the player's own doing: no error dialog for it.
    ScreenPort::get()->setLobbyQuitGame(true);
    // If the server answers that the player stays, receiveLeaveGameResponse lowers the flag again.
    sendEmpty(BauCuaCommandIds::kLeaveGame);
}

void BC_GameView::onHistoryBtnClicked(Ref*) {
    showHistory(true);
}

void BC_GameView::showHistory(bool show) {
    m_history->setVisible(show);
    // The button shows only while the panel is closed, so the two swap places.
    if (m_historyButton) m_historyButton->setVisible(!show);
}
